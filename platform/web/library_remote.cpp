// The steam screens' model in the page's build of the app: each function sends its arguments as
// bytes to the page's library module "steam" (library_module.cpp, loaded by the page before a
// screen that needs it opens), which runs the model, and reads its answers back. Without the
// library module (not loaded, or no page at all) the answers are empty but for a message.
#include <emscripten.h>

#include <cstddef>

#include "platform/web/library_calls.h"

// The size of the answers the page's library module gave, copied to `to`; -1 when it gave none
// or they would take more than `capacity` bytes.
EM_JS(int, engcalc_js_call_library,
      (const char* library, int call, const void* from, size_t size, void* to, size_t capacity), {
  const page = Module.page;
  const answers = page && page.callLibrary ? page.callLibrary(UTF8ToString(library), call, HEAPU8.subarray(from, from + size)) : null;
  if (!answers || answers.length > capacity) return -1;
  HEAPU8.set(answers, to);
  return answers.length;
});

namespace engcalc {

namespace {

using namespace library_calls;

alignas(8) unsigned char arguments[kArgumentCapacity];
alignas(8) unsigned char answers[kAnswerCapacity];

// Sends the arguments that `writer` wrote as call number `call`: the size of the answers, or -1
// when there are none, and then `why` says why.
int Exchange(int call, const ByteWriter& writer, const char*& why) {
  if (!writer.Ok()) {
    why = "The inputs are too long: shorten them.";
    return -1;
  }
  why = "The steam library could not compute this: reload the page.";
  return engcalc_js_call_library("steam", call, arguments, writer.Size(), answers, sizeof answers);
}

// Asks the library module for call F, whose number is its place in the list of calls. Answers
// that are not all there are none: empty, but for a message that says why where they have one.
template <auto F, class... A>
typename Signature<decltype(F)>::Result Ask(const A&... values) {
  constexpr int call = NumberOf<F>();
  static_assert(call >= 0, "a call of the model that library_calls.h does not list");
  typename Signature<decltype(F)>::Result r{};
  ByteWriter writer(arguments, sizeof arguments);
  writer(values...);
  const char* why = nullptr;
  const int size = Exchange(call, writer, why);
  const size_t n = size >= 0 ? static_cast<size_t>(size) : 0;
  ByteReader check(answers, n, true);
  check(r);
  if (size >= 0 && check.Done()) {
    ByteReader reader(answers, n);
    reader(r);
  } else if constexpr (requires { r.message = why; }) {
    r.message = why;
  }
  return r;
}

}  // namespace

namespace steam_screen {

PropertiesAnswers SteamProperties(const PropertiesInputs& in, const NumberFormat& format) {
  return Ask<&SteamProperties>(in, format);
}
SaturationAnswers SteamSaturation(const SaturationInputs& in, const NumberFormat& format) {
  return Ask<&SteamSaturation>(in, format);
}
PipeFlowAnswers PipeFlowOf(const PipeFlowInputs& in, const NumberFormat& format) {
  return Ask<&PipeFlowOf>(in, format);
}
std::string PropertiesDiagram(const PropertiesAnswers& a, const Units& units, int64_t screen) {
  return Ask<&PropertiesDiagram>(a, units, screen);
}
std::string SaturationDiagram(const SaturationAnswers& a, const Units& units, int64_t screen) {
  return Ask<&SaturationDiagram>(a, units, screen);
}

}  // namespace steam_screen

namespace steam_system_screen {

BoilerAnswers SteamBoilerBalance(const BoilerTexts& in, const NumberFormat& format) {
  return Ask<&SteamBoilerBalance>(in, format);
}
FlashAnswers FlashSteam(const FlashTexts& in, const NumberFormat& format) { return Ask<&FlashSteam>(in, format); }
ValveAnswers PressureReducingValve(const ValveTexts& in, const NumberFormat& format) {
  return Ask<&PressureReducingValve>(in, format);
}
HeaderAnswers SteamHeader(const HeaderTexts& in, const NumberFormat& format) { return Ask<&SteamHeader>(in, format); }
DeaeratorAnswers Deaerator(const DeaeratorTexts& in, const NumberFormat& format) {
  return Ask<&Deaerator>(in, format);
}
TurbineAnswers SteamTurbine(const TurbineTexts& in, const NumberFormat& format) {
  return Ask<&SteamTurbine>(in, format);
}

}  // namespace steam_system_screen

}  // namespace engcalc
