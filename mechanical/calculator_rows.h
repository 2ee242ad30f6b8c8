// Rows that the mechanical calculators share.
#pragma once

#include <array>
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

// An entry, then the preset drop-down that fills it: the drop-down sets the entry's value and
// writes its option's text into the entry (the custom option leaves the entry to the user).
template <class M>
constexpr std::array<Row<M>, 2> WithPresets(const Row<M>& input, std::string_view name, std::string_view caption,
                                            std::span<const PresetChoice> choices) {
  return {input, Declare<M>::Preset(name, caption, input.number, input.name, choices)};
}

}  // namespace engcalc
