// The computed figures, as figure texts (figure_text.h): the projectile screen's trajectories
// and the steam screen's temperature-entropy diagram. They draw the values they are given and
// compute no physics of their own beyond the shape of a parabola through them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "thermal/steam_model.h"

namespace engcalc {

class FigureText;

// The box the page draws every figure in, in its units: `width` across; a sketch scaled into it
// inside `margin` on each side; a plot `plotHeight` high, its plotted area inside the room its
// axes and captions take on the left, right, top and bottom. The page reads it from the layout
// document (platform/web/layout_document.cpp).
struct FigureBox {
  int width;
  int margin;
  int plotHeight;
  int plotLeft;
  int plotRight;
  int plotTop;
  int plotBottom;
};
inline constexpr FigureBox kFigureBox{300, 4, 200, 46, 12, 24, 40};

// The paths drawn, named apart from the projectile screen's results of the same throws.
// Horizontal throw: launched level from `height` (m), landing `distance` (m) away.
struct HorizontalPath {
  float height;
  float distance;
};

// Oblique throw from the ground: top of the path `peakHeight` (m) high halfway along `range` (m).
struct ObliquePath {
  float peakHeight;
  float range;
};

// Free fall from `height` (m).
struct FallPath {
  float height;
};

// Each case the user has computed, to one scale (a metre as long across as up), the oblique
// throw's peak and range and the horizontal throw's landing point marked. Empty text when no
// case is given or none has finite values.
std::string TrajectoryFigure(const std::optional<HorizontalPath>& horizontal,
                             const std::optional<ObliquePath>& oblique,
                             const std::optional<FallPath>& fall);

// A point of the diagram: specific entropy s and temperature t in the units of the diagram's
// captions; the steam model's own points, drawn as they are given.
using TsPoint = steam_screen::TsPoint;

// A state marked on the diagram: a dot with a ring, and its label (one line a text, usually its
// name and then its values) set beside it where it crosses no line and no other label. The
// lines are the caller's, read while the diagram is written.
struct TsMark {
  TsPoint at;
  std::span<const std::string_view> label;
};

// The part of a T–s diagram that does not move with the state: the plot's range and captions,
// the saturation curve (`liquid` and `vapour`, each ordered from its lowest temperature up to
// the critical point, joined there) and the isobar (labelled `isobarLabel` beside its hot end,
// which carries no dot). Made once for a pressure and its units; each state's marks are then
// drawn over it. Points that are not finite are left out; the range holds the curves and the
// points `alsoShown`.
class TsDiagramBase {
 public:
  TsDiagramBase(const std::vector<TsPoint>& liquid, const std::vector<TsPoint>& vapour,
                const std::vector<TsPoint>& isobar, std::string_view sCaption, std::string_view tCaption,
                std::string_view isobarLabel, const std::vector<TsPoint>& alsoShown = {});

  // Whether the point lies inside the plot's range (a mark outside it needs a base of its own).
  bool Shows(const TsPoint& p) const;
  // The figure text, written over `text` (which keeps its room from the text it held): the
  // base, then the marks inside the range. Empty when there is nothing to draw at all.
  void With(std::span<const TsMark> marks, std::string& text) const;

  // Where things are in the page's plot box, 242 by 136 units with y downward (the units in
  // which the page sizes labels).
  struct Spot {
    double x, y;
  };
  struct Box {
    double x0, y0, x1, y1;
  };

 private:
  Spot Plot(const TsPoint& p) const;
  TsPoint Data(const Spot& s) const;
  // Text lines centred in a box beside `at` where they cross the least (`avoid` and the curves),
  // written as text commands; returns the box.
  Box Label(FigureText& text, const Spot& at, std::span<const std::string_view> lines, double gap,
            std::span<const Box> avoid) const;

  std::string text_;
  bool empty_ = true;
  double x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
  // The plot box in cells, each row a mask of the columns that a curve passes through, then
  // the masks of runs of rows: what a label's place is tested against, two reads a place.
  bool Crosses(const Box& b) const;

  std::vector<uint64_t> cells_;  // one a row, then one a run of 2, 4, ... rows
  std::vector<Box> taken_;       // the isobar's label
};

// The whole diagram in one call: a base for the curves and the state, marked "state" (or no
// mark). Empty text when there is nothing to draw.
std::string TsDiagramFigure(const std::vector<TsPoint>& liquid, const std::vector<TsPoint>& vapour,
                            const std::vector<TsPoint>& isobar, std::optional<TsPoint> state,
                            std::string_view sCaption, std::string_view tCaption,
                            std::string_view isobarLabel = {});

}  // namespace engcalc
