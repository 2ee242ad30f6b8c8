// Rows that the mechanical calculators share.
#pragma once

#include <span>
#include <string_view>

#include "core/declaration.h"

namespace engcalc {

// The calculate button of a screen with one calculation: runs the model's CalculateValues, then
// writes the answer rows named in `writes`.
template <class M>
constexpr Row<M> CalculateButton(std::span<const std::string_view> writes) {
  return Declare<M>::Calculate("Calculate", "CalculateValues", &M::CalculateValues, writes);
}

}  // namespace engcalc
