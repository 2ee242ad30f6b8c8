// The steam and water library's functions in the page's build of the app: each asks the page's
// library module "steam" (library_module.cpp, loaded by the page before a screen that needs it
// opens) and gets its result copied into this module's memory. Without the library module (not
// loaded, or no page at all, as when the layouts are written at build time) a call has no value.
#include <emscripten.h>

#include <optional>

#include "platform/web/library_calls.h"
#include "steam/if97.h"
#include "steam/transport.h"

// 1 when the page's library module answered and `size` bytes of its result are at `out`.
EM_JS(int, engcalc_js_call_library, (const char* library, int call, double a, double b, void* out, size_t size), {
  const page = Module.page;
  const result = page && page.callLibrary ? page.callLibrary(UTF8ToString(library), call, a, b, size) : null;
  if (!result) return 0;
  HEAPU8.set(result, out);
  return 1;
});

namespace engcalc::if97 {

namespace {

using namespace library_calls;

// Asks the library module for call F, whose number is its place in the list of calls.
template <auto F>
auto Ask(double a, double b = 0) -> decltype(Invoke(F, a, b)) {
  typename decltype(Invoke(F, a, b))::value_type value;
  constexpr int call = NumberOf<F>();
  static_assert(call >= 0, "a call of the library that library_calls.h does not list");
  if (engcalc_js_call_library("steam", call, a, b, &value, sizeof value) != 1) return std::nullopt;
  return value;
}

}  // namespace

std::optional<State> FromPT(double p, double T) { return Ask<&FromPT>(p, T); }
std::optional<State> FromPH(double p, double h) { return Ask<&FromPH>(p, h); }
std::optional<State> FromPS(double p, double s) { return Ask<&FromPS>(p, s); }
std::optional<State> FromPX(double p, double x) { return Ask<&FromPX>(p, x); }
std::optional<State> FromTX(double T, double x) { return Ask<&FromTX>(T, x); }
std::optional<Saturation> SaturationAtP(double p) { return Ask<&SaturationAtP>(p); }
std::optional<Saturation> SaturationAtT(double T) { return Ask<&SaturationAtT>(T); }
std::optional<double> SaturationPressure(double T) { return Ask<&SaturationPressure>(T); }
std::optional<double> SaturationTemperature(double p) { return Ask<&SaturationTemperature>(p); }
std::optional<Transport> TransportAtPT(double p, double T) { return Ask<&TransportAtPT>(p, T); }
std::optional<Transport> TransportAtPH(double p, double h) { return Ask<&TransportAtPH>(p, h); }
std::optional<Transport> TransportAtPS(double p, double s) { return Ask<&TransportAtPS>(p, s); }
std::optional<SaturationTransport> SaturationTransportAtP(double p) { return Ask<&SaturationTransportAtP>(p); }
std::optional<SaturationTransport> SaturationTransportAtT(double T) { return Ask<&SaturationTransportAtT>(T); }

}  // namespace engcalc::if97
