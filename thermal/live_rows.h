// The screens that recompute all their answers on every edit and every selection (the steam,
// steam system and pipe-flow screens), and their rows: each field and drop-down calls Recompute.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen.h"
#include "core/number_format.h"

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

// A screen of the steam library's model, M (as for Declared<M>): it holds the model's inputs In
// and answers A as its own members, which its rows name, and every edit and selection computes
// A from In (the model's Answer). Its answers name the field a message is about by its widget
// name, unless the screen gives its own Problem().
template <class M, class In, class A>
class LiveScreen : public Declared<M>, public In, public A {
 public:
  static constexpr std::string_view kLibrary = "steam";

  FieldProblem Problem() const { return {A::invalid, A::message}; }
  void Recompute() { Answer(static_cast<const In&>(*this), this->format(), static_cast<A&>(*this)); }
};

}  // namespace engcalc::live_rows
