// Rows of the screens that recompute all their answers on every edit and every selection (the
// steam, steam system and pipe-flow screens): each field and drop-down calls Recompute.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen.h"

namespace engcalc::live_rows {

inline constexpr std::string_view kRecompute = "Recompute";
inline constexpr std::string_view kPressureUnitCaption = "Pressure unit (g: gauge, above the atmosphere)";

template <class M>
constexpr Row<M> Live(std::string_view name, std::string_view caption, std::string M::*text) {
  return Declare<M>::Field(name, caption, text, kRecompute, &M::Recompute);
}
// A field that the drop-down `modes` shows for the indices `bits` only.
template <class M>
constexpr Row<M> LiveFor(std::string_view name, std::string_view caption, std::string M::*text,
                         std::string_view modes, uint32_t bits) {
  return Live<M>(name, caption, text).ShownFor(modes, bits);
}
template <class M>
constexpr Row<M> Pick(std::string_view name, std::string_view caption, std::span<const std::string_view> options,
                      int64_t M::*index) {
  return Declare<M>::Choice(name, caption, options, index, kRecompute, &M::Recompute);
}
template <class M>
constexpr Row<M> Pick(std::string_view name, std::string_view caption, std::vector<std::string> (*options)(),
                      int64_t M::*index) {
  return Declare<M>::Choice(name, caption, options, index, kRecompute, &M::Recompute);
}

}  // namespace engcalc::live_rows
