// The computed figures, as figure texts (figure_text.h): the projectile screen's trajectories
// and the steam screen's temperature-entropy diagram. They draw the values they are given and
// compute no physics of their own beyond the shape of a parabola through them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thermal/steam_model.h"

namespace engcalc {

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

// A point of the diagram: specific entropy s in kJ/(kg·K), temperature t in the unit of the
// diagram's caption; the steam model's own points, drawn as it gives them.
using TsPoint = steam_screen::TsPoint;

// Temperature against entropy: the saturation curve (`liquid` and `vapour`, each ordered from
// its lowest temperature up to the critical point, joined there), the isobar through the state
// (labelled `isobarLabel` at its hot end when not empty) and the state point. Points that are
// not finite are left out. Empty text when there is nothing to draw.
std::string TsDiagramFigure(const std::vector<TsPoint>& liquid, const std::vector<TsPoint>& vapour,
                            const std::vector<TsPoint>& isobar, std::optional<TsPoint> state,
                            std::string_view sCaption, std::string_view tCaption,
                            std::string_view isobarLabel = {});

}  // namespace engcalc
