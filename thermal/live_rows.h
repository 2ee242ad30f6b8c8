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
#include "thermal/steam_calls.h"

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

// The note in which a live screen says what is wrong with its inputs: its answers' message.
template <class M>
constexpr Row<M> NoteRow() {
  return Declare<M>::Text("MessageAnswer", "Note", &M::message);
}

// A screen of the steam library's model, M (as for Declared<M>): it holds the inputs In and the
// answers A of the model's call `model` (one of steam_calls::kAnswerCalls) as its own members,
// which its rows name, and every edit and selection computes A from In by that call. Its
// answers name the field a message is about by its widget name, unless the screen gives its own
// Problem().
template <class M, auto model, class In = typename steam_calls::Signature<decltype(model)>::Inputs,
          class A = typename steam_calls::Signature<decltype(model)>::Result>
class LiveScreen : public Declared<M>, public In, public A {
 public:
  static constexpr std::string_view kLibrary = "steam";

  FieldProblem Problem() const { return {A::invalid, A::message}; }
  void Recompute() {
    static constexpr int kCall = steam_calls::NumberOf<model>(steam_calls::kAnswerCalls);
    static_assert(kCall >= 0, "a call that steam_calls::kAnswerCalls does not list");
    steam_calls::Answer(kCall, static_cast<const In*>(this), this->format(), static_cast<A*>(this));
  }
};

}  // namespace engcalc::live_rows
