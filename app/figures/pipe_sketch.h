// The sketch of the pipe-flow screen, as a figure text (figure_text.h).
#pragma once

#include <string>

namespace engcalc {

// A straight pipe in section: the flow along it, the inlet and outlet pressures at its two
// tappings, its inner diameter D and its length L.
std::string PipeFlowSketch();

}  // namespace engcalc
