#include "app/figures/steam_system_figures.h"

#include <cmath>
#include <utility>

#include "app/figures/figure_text.h"

namespace engcalc {

std::string HsDiagramFigure(const steam_system_screen::HsDiagram& d, std::string_view sCaption,
                            std::string_view hCaption, std::string_view inletLabel, std::string_view outletLabel,
                            std::string room) {
  using steam_system_screen::HsPoint;
  const auto finite = [](const HsPoint& p) { return std::isfinite(p.s) && std::isfinite(p.h); };
  if (!finite(d.inlet) || !finite(d.outlet) || !finite(d.isentropic) || !(d.sMax > d.sMin) || !(d.hMax > d.hMin)) {
    return "";
  }
  room.clear();
  FigureText text(std::move(room));
  // The curves' texts, then room for the captions, the expansion and its labelled points.
  text.Reserve(d.liquid.points.size() + d.vapour.points.size() + d.inletIsobar.points.size() +
               d.outletIsobar.points.size() + sCaption.size() + hCaption.size() + inletLabel.size() +
               outletLabel.size() + 400);
  text.Plot(d.sMin, d.sMax, d.hMin, d.hMax).XLabel(sCaption).YLabel(hCaption);
  text.LinePoints("sat", d.liquid.points, d.liquid.count).LinePoints("sat", d.vapour.points, d.vapour.count);
  text.LinePoints("isobar", d.inletIsobar.points, d.inletIsobar.count);
  text.LinePoints("isobar", d.outletIsobar.points, d.outletIsobar.count);
  text.Line("axis", {{d.inlet.s, d.inlet.h}, {d.isentropic.s, d.isentropic.h}});
  text.Line("load", {{d.inlet.s, d.inlet.h}, {d.outlet.s, d.outlet.h}});
  const bool same = d.outlet.s == d.isentropic.s && d.outlet.h == d.isentropic.h;
  text.Point("state", d.inlet.s, d.inlet.h, inletLabel);
  if (!same) text.Point("peak", d.isentropic.s, d.isentropic.h, "isentropic");
  text.Point("range", d.outlet.s, d.outlet.h, outletLabel);
  return std::move(text).str();
}

}  // namespace engcalc
