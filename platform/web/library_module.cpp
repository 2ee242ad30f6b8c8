// The steam screens' model with the steam and water library as a WebAssembly module of its own
// ("steam.wasm"), which the page loads only when a screen that computes with it is first
// opened, so that the menu's start does not carry it. No imports: the page writes a call's
// arguments into one buffer and copies its answers out of another, both of fixed size; the
// model's texts live in a heap within the module's fixed memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <tuple>

#include "core/number_format.h"
#include "platform/web/library_calls.h"
#include "thermal/steam_model.h"

namespace {

using namespace engcalc::library_calls;
namespace steam_screen = engcalc::steam_screen;

alignas(8) unsigned char arguments[kArgumentCapacity];
alignas(8) unsigned char answers[kAnswerCapacity];

// Reads the arguments of F from `size` bytes, calls it and writes its answers: their size, or 0
// when the bytes are not F's arguments or the answers do not fit.
template <auto F>
size_t Answer(size_t size) {
  using S = Signature<decltype(F)>;
  typename S::Arguments values;
  ByteReader reader(arguments, size);
  std::apply([&](auto&... v) { reader(v...); }, values);
  if (!reader.Done()) return 0;
  const typename S::Result result = std::apply(F, values);
  ByteWriter writer(answers, sizeof answers);
  writer(result);
  return writer.Ok() ? writer.Size() : 0;
}

// The states a warm-up computes, in the drop-downs' first units (MPa, °C, kJ/kg): each mode of
// steam-properties in every region it reaches, and saturation by pressure and by temperature,
// near the critical point too, each with its diagram.
struct WarmState {
  steam_screen::PropertiesMode mode;
  const char* first;
  const char* second;
};
constexpr WarmState kWarmStates[] = {
    {steam_screen::PropertiesMode::PressureTemperature, "0.1", "20"},
    {steam_screen::PropertiesMode::PressureTemperature, "1", "300"},
    {steam_screen::PropertiesMode::PressureTemperature, "25", "380"},
    {steam_screen::PropertiesMode::PressureTemperature, "10", "1000"},
    {steam_screen::PropertiesMode::PressureEnthalpy, "25", "2000"},
    {steam_screen::PropertiesMode::PressureEnthalpy, "1", "1500"},
    {steam_screen::PropertiesMode::PressureEnthalpy, "1", "3000"},
    {steam_screen::PropertiesMode::PressureEnthalpy, "10", "500"},
    {steam_screen::PropertiesMode::PressureEntropy, "25", "4.2"},
    {steam_screen::PropertiesMode::PressureEntropy, "1", "7"},
    {steam_screen::PropertiesMode::PressureEntropy, "1", "1"},
    {steam_screen::PropertiesMode::PressureQuality, "1", "0.5"},
    {steam_screen::PropertiesMode::TemperatureQuality, "373.9", "0.5"},
};
constexpr const char* kWarmSaturation[][2] = {{"1", "100"}, {"22.06", "373.9"}};
// The diagrams' screen number of the warm-up: none of the screens' own (theirs count up from 1).
constexpr int64_t kWarmScreen = -1;

}  // namespace

extern "C" {

// One step of the warm-up: the model run once on the step's state, with its diagram. The
// browser compiles a module's functions when they are first called, which would otherwise fall
// on the user's first keystrokes; the page runs the steps while it is idle. Returns 1 while
// steps remain after `step`, 0 after the last.
__attribute__((export_name("engcalc_warm"))) int engcalc_warm(int step) {
  constexpr int kStates = static_cast<int>(std::size(kWarmStates));
  constexpr int kSteps = kStates + static_cast<int>(std::size(kWarmSaturation));
  if (step < 0 || step >= kSteps) return 0;
  try {
    const engcalc::NumberFormat& format = engcalc::EnglishFormat();
    if (step < kStates) {
      const WarmState& state = kWarmStates[step];
      steam_screen::PropertiesInputs in;
      in.mode = static_cast<int64_t>(state.mode);
      const bool byTemperature = state.mode == steam_screen::PropertiesMode::TemperatureQuality;
      (byTemperature ? in.temperature : in.pressure) = state.first;
      switch (state.mode) {
        case steam_screen::PropertiesMode::PressureTemperature: in.temperature = state.second; break;
        case steam_screen::PropertiesMode::PressureEnthalpy: in.enthalpy = state.second; break;
        case steam_screen::PropertiesMode::PressureEntropy: in.entropy = state.second; break;
        default: in.quality = state.second; break;
      }
      const steam_screen::PropertiesAnswers computed = steam_screen::SteamProperties(in, format);
      steam_screen::PropertiesDiagram(computed, in, kWarmScreen);
    } else {
      const auto& [pressure, temperature] = kWarmSaturation[step - kStates];
      for (const auto mode : {steam_screen::SaturationMode::ByPressure, steam_screen::SaturationMode::ByTemperature}) {
        steam_screen::SaturationInputs in;
        in.mode = static_cast<int64_t>(mode);
        in.pressure = pressure;
        in.temperature = temperature;
        const steam_screen::SaturationAnswers saturation = steam_screen::SteamSaturation(in, format);
        steam_screen::SaturationDiagram(saturation, in, kWarmScreen);
      }
    }
  } catch (...) {
  }
  return step + 1 < kSteps ? 1 : 0;
}

// The end of a module that cannot go on (an abort, an exception not caught): a trap, which the
// page sees as the call failing, rather than an import of the system's exit.
void _Exit(int) { __builtin_trap(); }

// Where the page writes a call's `size` bytes of arguments; null when they would not fit.
__attribute__((export_name("engcalc_input"))) void* engcalc_input(size_t size) {
  return size <= sizeof arguments ? arguments : nullptr;
}

// Where the answers of the last call are.
__attribute__((export_name("engcalc_result"))) void* engcalc_result() { return answers; }

// The size of the answers of the call numbered `call` to the `size` bytes of arguments in place;
// 0 when there are none (an unknown call, arguments that are not its own, answers too large,
// or no memory left for the model's texts).
__attribute__((export_name("engcalc_call"))) size_t engcalc_call(int call, size_t size) {
  if (size > sizeof arguments) return 0;
  try {
    size_t answered = 0;
    ForCall<kCalls>(call, [&]<auto F>() { answered = Answer<F>(size); });
    return answered;
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
