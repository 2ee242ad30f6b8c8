// Drawn in a box 300 units wide, as every sketch (sketches.cpp), labels placed clear of lines.
#include "app/figures/pipe_sketch.h"

#include "app/figures/figure_text.h"

namespace engcalc {

std::string PipeFlowSketch() {
  FigureText f;
  f.View(300, 150);
  // The pipe from x 20 to 205, cut open along its axis: walls above and below the fluid.
  f.Rect("fluid", 20, 54, 185, 42);
  f.Rect("fill", 20, 44, 185, 10).Rect("fill", 20, 96, 185, 10);
  f.Line("axis", {{14, 75}, {211, 75}});
  // The flow, above the axis, named below it.
  f.Line("load", {{40, 65}, {170, 65}});
  f.Text(105, 86, "flow ṁ");
  // The pressure tappings at the two ends.
  f.Line("part", {{40, 44}, {40, 30}}).Line("part", {{185, 44}, {185, 30}});
  f.Text(40, 20, "inlet p₁");
  f.Text(185, 20, "outlet p₂");
  // Inner diameter at the outlet end, length below.
  f.ExtendedDim(220, 54, 220, 96, 207, 226, "inner Ø D");
  f.ExtendedDim(205, 124, 20, 124, 108, 130, "length L");
  return f.str();
}

}  // namespace engcalc
