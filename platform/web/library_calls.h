// The calls of the steam and water library as the page's library module "steam" answers them
// (library_module.cpp) and the app asks them (library_remote.cpp): one list, a call's number
// its place in it, one or two arguments, and the result copied out of the module's memory
// whole (the transport properties too, keyed by the same numbers as the states, since a State
// cannot be passed). Both sides are built by the same compiler for the same target, so the State and
// Saturation layouts agree.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "steam/if97.h"
#include "steam/transport.h"

namespace engcalc::library_calls {

inline constexpr std::tuple kCalls{
    &if97::FromPT,        &if97::FromPH,        &if97::FromPS,
    &if97::FromPX,        &if97::FromTX,        &if97::SaturationAtP,
    &if97::SaturationAtT, &if97::SaturationPressure, &if97::SaturationTemperature,
    &if97::TransportAtPT, &if97::TransportAtPH, &if97::TransportAtPS,
    &if97::SaturationTransportAtP, &if97::SaturationTransportAtT,
};
inline constexpr size_t kCallCount = std::tuple_size_v<decltype(kCalls)>;

// The number of the call F.
template <auto F>
constexpr int NumberOf() {
  return []<size_t... I>(std::index_sequence<I...>) {
    int number = -1;
    const auto is = [](auto g) {
      if constexpr (std::is_same_v<decltype(g), decltype(F)>) return g == F;
      return false;
    };
    ((number = number < 0 && is(std::get<I>(kCalls)) ? static_cast<int>(I) : number), ...);
    return number;
  }(std::make_index_sequence<kCallCount>{});
}

// Calls f with its one or two arguments.
template <class F>
auto Invoke(F f, double a, double b) {
  if constexpr (std::is_invocable_v<F, double, double>) {
    return f(a, b);
  } else {
    return f(a);
  }
}

}  // namespace engcalc::library_calls
