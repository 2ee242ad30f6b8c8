#include "app/figures/steam_system_figures.h"

#include <cmath>
#include <vector>

#include "app/figures/figure_text.h"

namespace engcalc {

std::string HsDiagramFigure(const steam_system_screen::HsDiagram& d, std::string_view sCaption,
                            std::string_view hCaption, std::string_view inletLabel, std::string_view outletLabel) {
  using steam_system_screen::HsPoint;
  const auto finite = [](const HsPoint& p) { return std::isfinite(p.s) && std::isfinite(p.h); };
  if (!finite(d.inlet) || !finite(d.outlet) || !finite(d.isentropic) || !(d.sMax > d.sMin) || !(d.hMax > d.hMin)) {
    return "";
  }
  const auto line = [&](const std::vector<HsPoint>& points) {
    std::vector<FigurePoint> out;
    for (const HsPoint& p : points) {
      if (finite(p)) out.push_back({p.s, p.h});
    }
    return out;
  };
  FigureText text;
  text.Plot(d.sMin, d.sMax, d.hMin, d.hMax).XLabel(sCaption).YLabel(hCaption);
  text.Line("sat", line(d.liquid)).Line("sat", line(d.vapour));
  text.Line("isobar", line(d.inletIsobar)).Line("isobar", line(d.outletIsobar));
  text.Line("axis", {{d.inlet.s, d.inlet.h}, {d.isentropic.s, d.isentropic.h}});
  text.Line("load", {{d.inlet.s, d.inlet.h}, {d.outlet.s, d.outlet.h}});
  const bool same = d.outlet.s == d.isentropic.s && d.outlet.h == d.isentropic.h;
  text.Point("state", d.inlet.s, d.inlet.h, inletLabel);
  if (!same) text.Point("peak", d.isentropic.s, d.isentropic.h, "isentropic");
  text.Point("range", d.outlet.s, d.outlet.h, outletLabel);
  return text.str();
}

}  // namespace engcalc
