// The steam and water library's functions in the page's build of the app: each asks the page's
// library module "steam" (library_module.cpp, loaded by the page before a screen that needs it
// opens) and gets its result copied into this module's memory. Without the library module (not
// loaded, or no page at all, as when the layouts are written at build time) a call has no value.
#include <emscripten.h>

#include <optional>

#include "platform/web/library_calls.h"
#include "steam/if97.h"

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

template <class T>
std::optional<T> Ask(Call call, double a, double b = 0) {
  T value;
  if (engcalc_js_call_library("steam", call, a, b, &value, sizeof(T)) != 1) return std::nullopt;
  return value;
}

}  // namespace

std::optional<State> FromPT(double p, double T) { return Ask<State>(kFromPT, p, T); }
std::optional<State> FromPH(double p, double h) { return Ask<State>(kFromPH, p, h); }
std::optional<State> FromPS(double p, double s) { return Ask<State>(kFromPS, p, s); }
std::optional<State> FromPX(double p, double x) { return Ask<State>(kFromPX, p, x); }
std::optional<State> FromTX(double T, double x) { return Ask<State>(kFromTX, T, x); }
std::optional<Saturation> SaturationAtP(double p) { return Ask<Saturation>(kSaturationAtP, p); }
std::optional<Saturation> SaturationAtT(double T) { return Ask<Saturation>(kSaturationAtT, T); }
std::optional<double> SaturationPressure(double T) { return Ask<double>(kSaturationPressure, T); }
std::optional<double> SaturationTemperature(double p) { return Ask<double>(kSaturationTemperature, p); }

}  // namespace engcalc::if97
