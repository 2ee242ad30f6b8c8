// The steam and water library as a WebAssembly module of its own ("steam.wasm"), which the page
// loads only when a screen that computes with it is first opened, so that the menu's start does
// not carry it. No imports, no allocation: each call writes its result into one buffer, which
// the page copies into the app's memory.
#include <cstring>
#include <optional>
#include <type_traits>

#include "platform/web/library_calls.h"
#include "steam/if97.h"
#include "steam/transport.h"

namespace {

using namespace engcalc::if97;
using namespace engcalc::library_calls;

alignas(8) unsigned char result[sizeof(Saturation)];

template <class T>
int Put(const std::optional<T>& value) {
  static_assert(sizeof(T) <= sizeof(result) && std::is_trivially_copyable_v<T>);
  if (!value) return 0;
  std::memcpy(result, &*value, sizeof(T));
  return 1;
}

}  // namespace

extern "C" {

// Where the last result is, in the module's memory.
__attribute__((export_name("engcalc_result"))) void* engcalc_result() { return result; }

// 1 and the result in place, or 0 when the state has no value (or the call is unknown).
__attribute__((export_name("engcalc_call"))) int engcalc_call(int call, double a, double b) {
  return []<size_t... I>(int number, double x, double y, std::index_sequence<I...>) {
    int answered = 0;
    (void)((number == static_cast<int>(I) && (answered = Put(Invoke(std::get<I>(kCalls), x, y)), true)) || ...);
    return answered;
  }(call, a, b, std::make_index_sequence<kCallCount>{});
}

}  // extern "C"
