// Each sketch is drawn in a box 300 units wide, the width at which the page draws every figure,
// so that a label of about 6.5 units a character fits where it is placed. A dimension's label
// goes on the left of the way from its first end to its second (figures.js).
#include "app/figures/sketches.h"

#include <string_view>

#include "app/figures/figure_text.h"

namespace engcalc {

namespace {

// A double-acting cylinder in section, piston at the start of its stroke: cap end on the left,
// the rod leaving through the head on the right, the pressure entering at port A.
std::string CylinderSketch(std::string_view medium, std::string_view pressure) {
  FigureText f;
  f.View(300, 160);
  // Barrel wall, with ports A (supply, x 82..90) and B (x 206..214) through its top.
  f.Rect("fill", 72, 32, 10, 8).Rect("fill", 90, 32, 116, 8).Rect("fill", 214, 32, 8, 8);
  f.Rect("fill", 72, 110, 150, 8);
  f.Rect("fill", 60, 32, 12, 86);                                   // cap
  f.Rect("fill", 222, 32, 12, 31).Rect("fill", 222, 87, 12, 31);  // head, round the rod
  f.Rect("fluid", 72, 40, 48, 70);
  f.Rect("part", 60, 32, 174, 86);
  f.Rect("fill", 120, 40, 16, 70);  // piston
  f.Rect("part", 136, 63, 114, 24);  // rod
  f.Line("part", {{82, 14}, {82, 32}}).Line("part", {{90, 14}, {90, 32}});
  f.Line("part", {{206, 22}, {206, 32}}).Line("part", {{214, 22}, {214, 32}});
  // The pressure enters at A and pushes on the piston's whole face.
  f.Line("load", {{86, 2}, {86, 44}});
  f.Line("load", {{90, 56}, {118, 56}}).Line("load", {{90, 94}, {118, 94}});
  f.Text(96, 75, medium);
  f.Text(150, 12, pressure);
  f.Text(228, 12, "B");
  // Bore, rod and stroke.
  f.ExtendedDim(50, 110, 50, 40, 58, 44, "bore Ø");
  f.ExtendedDim(260, 63, 260, 87, 252, 266, "rod Ø");
  f.ExtendedDim(222, 140, 136, 140, 120, 146, "stroke");
  return f.str();
}

}  // namespace

std::string AirCylinderSketch() { return CylinderSketch("air", "supply pressure"); }

std::string HydraulicCylinderSketch() { return CylinderSketch("oil", "working pressure"); }

// Two bolts holding a bracket's flange to a beam, the load hanging from the bracket.
std::string BoltSketch() {
  FigureText f;
  f.View(300, 192);
  f.Text(150, 8, "n bolts share the load");
  // Beam and flange in section, with the bolt holes (x 95..105 and 195..205).
  f.Rect("fill", 30, 30, 65, 22).Rect("fill", 105, 30, 90, 22).Rect("fill", 205, 30, 65, 22);
  f.Rect("fill", 70, 52, 25, 18).Rect("fill", 105, 52, 90, 18).Rect("fill", 205, 52, 25, 18);
  f.Rect("fill", 140, 70, 20, 58);  // the bracket's web
  for (const double x : {100.0, 200.0}) {
    f.Rect("part", x - 10, 20, 20, 10);  // head
    f.Rect("part", x - 5, 30, 10, 64);   // shank
    f.Rect("part", x - 10, 70, 20, 9);   // nut
  }
  f.Line("load", {{150, 128}, {150, 180}});
  f.Text(210, 156, "total load W");
  f.ExtendedDim(105, 104, 95, 104, 96, 106, "bolt Ø d");
  return f.str();
}

// A length of pipe in section, the pressure pushing on its wall from inside.
std::string PipeSketch() {
  FigureText f;
  f.View(300, 138);
  f.Rect("fluid", 60, 44, 125, 72);
  f.Rect("fill", 60, 30, 125, 14).Rect("fill", 60, 116, 125, 14);
  // The centre line, broken where its label stands.
  f.Line("axis", {{52, 80}, {88, 80}}).Line("axis", {{156, 80}, {193, 80}});
  for (const double x : {82.0, 163.0}) {
    f.Line("load", {{x, 72}, {x, 46}}).Line("load", {{x, 88}, {x, 114}});
  }
  f.Text(122, 80, "pressure P");
  f.ExtendedDim(42, 44, 42, 30, 58, 36, "wall t");
  f.ExtendedDim(202, 30, 202, 130, 187, 208, "outside Ø D");
  return f.str();
}

// A compression spring between two seats, in section: the wire's cross-sections on both sides,
// the coils in front drawn through, those behind thin.
std::string SpringSketch() {
  constexpr double kAxis = 170, kLeft = 130, kRight = 210, kWire = 6, kPitch = 27, kTop = 34;
  constexpr int kCoils = 6;
  FigureText f;
  f.View(300, 240);
  f.Line("axis", {{kAxis, 8}, {kAxis, 214}});
  for (int k = 0; k < kCoils; ++k) {
    const double y = kTop + k * kPitch;
    f.Line("part", {{kLeft, y}, {kRight, y + kPitch / 2}});
    f.Line("axis", {{kRight, y + kPitch / 2}, {kLeft, y + kPitch}});
  }
  for (int k = 0; k <= kCoils; ++k) f.Circle("fill", kLeft, kTop + k * kPitch, kWire);
  for (int k = 0; k < kCoils; ++k) f.Circle("fill", kRight, kTop + (k + 0.5) * kPitch, kWire);
  f.Rect("fill", 116, 18, 108, 10).Rect("fill", 116, 202, 108, 10);  // seats
  f.Line("load", {{kAxis, 0}, {kAxis, 17}});
  f.Text(207, 8, "load F");
  // Free height, left.
  f.ExtendedDim(106, 202, 106, 28, 114, 100, "free height");
  f.Text(54, 160, "active coils n");
  // Wire diameter on a right-hand section.
  const double wy = kTop + 2.5 * kPitch;
  f.ExtendedDim(kRight + 16, wy - kWire, kRight + 16, wy + kWire, kRight + kWire + 2, kRight + 22, "wire Ø d");
  // Mean coil diameter, between the wire's centres, below.
  f.ExtendedDim(kRight, 222, kLeft, 222, 214, 225, "mean coil Ø D");
  return f.str();
}

// The drive seen from above: the belt and its drum, the drum's shaft with a sprocket, the chain
// (or gear or belt) to the sprocket on the reducer's output shaft, the reducer and its motor.
std::string ConveyorSketch() {
  FigureText f;
  f.View(300, 250);
  f.Rect("part", 10, 38, 140, 64);  // belt
  f.Rect("fill", 30, 52, 40, 36);   // the load on it
  f.Text(108, 70, "load mass");
  f.Rect("part", 150, 30, 30, 80);   // drum
  f.Rect("part", 161, 110, 8, 40);   // drum shaft
  f.Rect("part", 153, 137, 24, 6);   // its sprocket
  f.Line("part", {{165, 137}, {222, 137}}).Line("part", {{165, 143}, {222, 143}});  // chain
  f.Rect("part", 218, 118, 8, 47);   // output shaft
  f.Rect("part", 210, 137, 24, 6);   // its sprocket
  f.Rect("part", 196, 165, 56, 40);
  f.Text(224, 185, "reducer");
  f.Rect("part", 252, 171, 46, 28);
  f.Text(275, 185, "motor");
  // Extension lines that stop short of the labels above them.
  f.ExtendedDim(150, 18, 180, 18, 28, 15, "drum Ø");
  f.ExtendedDim(210, 108, 234, 108, 135, 105, "pitch Ø");
  // The chain's pull on the output shaft.
  f.Line("load", {{290, 140}, {237, 140}});
  f.Text(270, 114, "overhung");
  f.Text(270, 127, "load");
  // Where the two factors come in.
  f.Line("axis", {{131, 149}, {190, 142}});  // from clear of the label's end
  f.Text(66, 150, "connection factor:");
  f.Text(66, 165, "chain, gear or belt");
  f.Line("axis", {{150, 222}, {182, 153}, {216, 153}});
  f.Text(76, 222, "load factor: where on");
  f.Text(76, 237, "the shaft the load acts");
  return f.str();
}

}  // namespace engcalc
