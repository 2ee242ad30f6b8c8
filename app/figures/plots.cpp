#include "app/figures/plots.h"

#include <algorithm>
#include <cmath>

#include "app/figures/figure_bounds.h"
#include "app/figures/figure_text.h"

namespace engcalc {

namespace {

// Height over width of the plotted area of the figure box (242 by 136 units), so that a
// trajectory drawn at one scale in both directions fills it.
constexpr double kPlotAspect =
    double(kFigureBox.plotHeight - kFigureBox.plotTop - kFigureBox.plotBottom) /
    double(kFigureBox.width - kFigureBox.plotLeft - kFigureBox.plotRight);
constexpr int kSegments = 32;

bool Finite(double v) { return std::isfinite(v); }

// x = along·u, y = start + rise·u - drop·u² for u from 0 to 1.
std::vector<FigurePoint> Parabola(double along, double start, double rise, double drop) {
  std::vector<FigurePoint> points;
  for (int i = 0; i <= kSegments; ++i) {
    const double u = static_cast<double>(i) / kSegments;
    points.push_back({along * u, start + rise * u - drop * u * u});
  }
  return points;
}

}  // namespace

std::string TrajectoryFigure(const std::optional<HorizontalPath>& horizontal,
                             const std::optional<ObliquePath>& oblique,
                             const std::optional<FallPath>& fall) {
  const bool h = horizontal && Finite(horizontal->height) && Finite(horizontal->distance);
  const bool o = oblique && Finite(oblique->peakHeight) && Finite(oblique->range);
  const bool f = fall && Finite(fall->height);
  if (!h && !o && !f) return "";
  FigureBounds box;
  box.Add(0, 0);
  if (h) {
    box.Add(0, horizontal->height);
    box.Add(horizontal->distance, 0);
  }
  if (o) {
    box.Add(oblique->range, 0);
    box.Add(oblique->range / 2, oblique->peakHeight);
  }
  if (f) box.Add(0, fall->height);
  // One scale both ways: widen whichever extent is short of the plot box's shape, with room
  // around for the marks' labels. A case of all zeros still gets a metre.
  const double dataW = box.x1 - box.x0, dataT = box.y1 - box.y0;
  double w = dataW * 1.25, t = dataT * 1.2;
  if (!(w > 0) && !(t > 0)) t = 1;
  if (t < w * kPlotAspect) t = w * kPlotAspect; else w = t / kPlotAspect;
  const double x0 = box.x0 - 0.04 * w;
  const double y0 = box.y0 < 0 ? box.y0 - 0.05 * t : box.y0;

  FigureText text;
  text.Plot(x0, x0 + w, y0, y0 + t).XLabel("distance (m)").YLabel("height (m)");
  if (f) {
    text.Line("path", {{0, fall->height}, {0, 0}});
    text.Point("state", 0, fall->height, "free fall");
  }
  if (h) {
    text.Line("path", Parabola(horizontal->distance, horizontal->height, 0, horizontal->height));
    text.Point("state", 0, horizontal->height, f && fall->height == horizontal->height ? "" : "launch");
    text.Point("range", horizontal->distance, 0, "distance");
  }
  if (o) {
    text.Line("path", Parabola(oblique->range, 0, 4 * oblique->peakHeight, 4 * oblique->peakHeight));
    text.Point("peak", oblique->range / 2, oblique->peakHeight, "peak");
    text.Point("range", oblique->range, 0, "range");
  }
  return text.str();
}

}  // namespace engcalc
