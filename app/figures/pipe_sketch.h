// The sketch of the pipe-flow screen: a fixed figure text (figure_text.h), written as FigureText
// writes it, in a box 300 units wide as every sketch (sketches.cpp), labels placed clear of lines.
#pragma once

#include <string_view>

namespace engcalc {

// A straight pipe in section: the flow along it, the inlet and outlet pressures at its two
// tappings, its inner diameter D and its length L.
inline constexpr std::string_view kPipeFlowSketch =
    "view 300 150\n"
    // The pipe from x 20 to 205, cut open along its axis: walls above and below the fluid.
    "rect fluid 20 54 185 42\n"
    "rect fill 20 44 185 10\n"
    "rect fill 20 96 185 10\n"
    "line axis 14 75 211 75\n"
    // The flow, above the axis, named below it.
    "line load 40 65 170 65\n"
    "text 105 86 flow ṁ\n"
    // The pressure tappings at the two ends.
    "line part 40 44 40 30\n"
    "line part 185 44 185 30\n"
    "text 40 20 inlet p₁\n"
    "text 185 20 outlet p₂\n"
    // Inner diameter at the outlet end, length below.
    "line axis 207 54 226 54\n"
    "line axis 207 96 226 96\n"
    "dim 220 54 220 96 inner Ø D\n"
    "line axis 20 108 20 130\n"
    "line axis 205 108 205 130\n"
    "dim 205 124 20 124 length L\n";

}  // namespace engcalc
