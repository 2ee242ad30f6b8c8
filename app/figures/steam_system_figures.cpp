// Each sketch is drawn in a box 300 units wide, as the mechanical sketches are (sketches.cpp):
// a label of about 6.5 units a character is centred where it is placed. Streams are arrows
// (class `load`, which the page draws with a head at the end), equipment outlined (`part`),
// the water in a vessel `fluid`.
#include "app/figures/steam_system_figures.h"

#include <cmath>
#include <vector>

#include "app/figures/figure_text.h"

namespace engcalc {

namespace {

// A valve's body in a horizontal line: two triangles meeting at (x, y).
void Valve(FigureText& f, double x, double y) {
  f.Area("part", {{x - 10, y - 9}, {x + 10, y + 9}, {x + 10, y - 9}, {x - 10, y + 9}});
}

}  // namespace

std::string BoilerBalanceSketch() {
  FigureText f;
  f.View(300, 170);
  f.Rect("fluid", 95, 78, 110, 52);
  f.Rect("part", 95, 30, 110, 100);
  f.Line("part", {{95, 78}, {205, 78}});
  f.Text(150, 56, "boiler");
  f.Line("load", {{150, 30}, {150, 4}});
  f.Text(218, 12, "steam: p, T, flow");
  f.Line("load", {{6, 110}, {95, 110}});
  f.Text(50, 98, "feedwater");
  f.Line("load", {{205, 118}, {294, 118}});
  f.Text(250, 106, "blowdown b %");
  f.Line("load", {{150, 166}, {150, 130}});
  f.Text(222, 152, "fuel, efficiency η");
  return f.str();
}

std::string FlashSteamSketch() {
  FigureText f;
  f.View(300, 150);
  f.Rect("fluid", 150, 98, 70, 32);
  f.Rect("part", 150, 40, 70, 90);
  f.Text(185, 72, "vessel p");
  f.Line("load", {{6, 80}, {150, 80}});
  Valve(f, 80, 80);
  f.Text(62, 60, "inlet: p, flow");
  f.Line("load", {{185, 40}, {185, 4}});
  f.Text(245, 14, "flash steam");
  f.Line("load", {{220, 118}, {294, 118}});
  f.Text(256, 140, "condensate");
  return f.str();
}

std::string SteamValveSketch() {
  FigureText f;
  f.View(300, 140);
  f.Line("part", {{6, 60}, {250, 60}});
  f.Line("load", {{250, 60}, {294, 60}});
  Valve(f, 100, 60);
  f.Line("part", {{100, 60}, {100, 38}});
  f.Rect("part", 90, 28, 20, 10);
  f.Text(100, 14, "PRV");
  f.Text(46, 46, "inlet: p, T");
  f.Text(46, 76, "steam flow");
  f.Line("load", {{190, 122}, {190, 66}});
  f.Circle("part", 190, 60, 5);
  f.Text(190, 132, "spray water: p, T");
  f.Text(190, 44, "desuperheater");
  f.Text(262, 76, "outlet p");
  return f.str();
}

std::string SteamHeaderSketch() {
  FigureText f;
  f.View(300, 150);
  f.Rect("fluid", 20, 90, 260, 24);
  f.Rect("part", 20, 90, 260, 24);
  f.Text(90, 102, "header p");
  const double xs[] = {50, 110, 170, 230};
  const char* names[] = {"inlet 1", "inlet 2", "inlet 3", "inlet 4"};
  for (int i = 0; i < 4; ++i) {
    f.Line("load", {{xs[i], 22}, {xs[i], 90}});
    f.Text(xs[i], 12, names[i]);
  }
  f.Line("load", {{200, 114}, {200, 146}});
  f.Text(252, 132, "mixed steam");
  return f.str();
}

std::string DeaeratorSketch() {
  FigureText f;
  f.View(300, 130);
  f.Rect("fluid", 80, 84, 140, 26);
  f.Rect("part", 80, 50, 140, 60);
  f.Text(150, 68, "deaerator p");
  f.Line("load", {{120, 50}, {120, 8}});
  f.Text(78, 14, "vent v %");
  f.Line("load", {{190, 8}, {190, 50}});
  f.Text(246, 14, "heating steam");
  f.Line("load", {{6, 66}, {80, 66}});
  f.Text(40, 54, "make-up");
  f.Line("load", {{6, 98}, {80, 98}});
  f.Text(40, 86, "condensate");
  f.Line("load", {{220, 100}, {294, 100}});
  f.Text(256, 88, "feedwater");
  return f.str();
}

std::string SteamTurbineSketch() {
  FigureText f;
  f.View(300, 150);
  f.Area("part", {{110, 52}, {190, 26}, {190, 124}, {110, 98}});
  f.Text(150, 75, "turbine");
  f.Line("load", {{6, 75}, {110, 75}});
  f.Text(54, 62, "inlet: p, T");
  f.Line("load", {{190, 112}, {294, 112}});
  f.Text(246, 128, "outlet p");
  f.Line("part", {{190, 60}, {226, 60}});
  f.Circle("part", 248, 60, 22);
  f.Text(248, 60, "G");
  f.Text(248, 26, "generator η");
  f.Text(150, 142, "isentropic efficiency η");
  return f.str();
}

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
  text.Line("path", {{d.inlet.s, d.inlet.h}, {d.outlet.s, d.outlet.h}});
  const bool same = d.outlet.s == d.isentropic.s && d.outlet.h == d.isentropic.h;
  text.Point("state", d.inlet.s, d.inlet.h, inletLabel);
  if (!same) text.Point("peak", d.isentropic.s, d.isentropic.h, "isentropic");
  text.Point("range", d.outlet.s, d.outlet.h, outletLabel);
  return text.str();
}

}  // namespace engcalc
