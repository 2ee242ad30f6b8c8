// The calls by which the live screens of the steam library's model recompute their answers
// (live_rows::LiveScreen): one list, a call's number its place in it. Each call takes a screen's
// inputs and its number format and gives its answers. Native builds make the call itself; the
// page's build asks the library module, which answers the same list (platform/web/).
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/number_format.h"
#include "thermal/steam_model.h"
#include "thermal/steam_system_model.h"

namespace engcalc::steam_calls {

inline constexpr std::tuple kAnswerCalls{
    &steam_screen::SteamProperties,
    &steam_screen::SteamSaturation,
    &steam_screen::PipeFlowOf,
    &steam_system_screen::SteamBoilerBalance,
    &steam_system_screen::FlashSteam,
    &steam_system_screen::PressureReducingValve,
    &steam_system_screen::SteamHeader,
    &steam_system_screen::Deaerator,
    &steam_system_screen::SteamTurbine,
};

// A call's arguments as values and its answer type; a screen's call's inputs.
template <class F>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Result = R;
  using Arguments = std::tuple<std::decay_t<A>...>;
  using Inputs = std::tuple_element_t<0, Arguments>;
};

// The number of the call F in `calls`, -1 when it is not one of them.
template <auto F, class Calls>
constexpr int NumberOf(const Calls& calls) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    int number = -1;
    const auto is = [](auto g) {
      if constexpr (std::is_same_v<decltype(g), decltype(F)>) return g == F;
      return false;
    };
    ((number = number < 0 && is(std::get<I>(calls)) ? static_cast<int>(I) : number), ...);
    return number;
  }(std::make_index_sequence<std::tuple_size_v<Calls>>{});
}

// Runs `body.template operator()<F>()` for the call F numbered `call` in `calls`; false when
// there is none.
template <const auto& calls, class Body>
bool ForCall(int call, Body body) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return ((call == static_cast<int>(I) && (body.template operator()<std::get<I>(calls)>(), true)) || ...);
  }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(calls)>>>{});
}

// The answers of the call numbered `call` in kAnswerCalls for the inputs at `in`, written over
// the answers at `answers` (both of that call's own types).
void Answer(int call, const void* in, const NumberFormat& format, void* answers);

}  // namespace engcalc::steam_calls
