// The steam screens' model in the page's build of the app: each function sends its arguments as
// bytes to the page's library module "steam" (library_module.cpp, loaded by the page before a
// screen that needs it opens), which runs the model, and reads its answers back into the
// screen's own. Without the library module (not loaded, or no page at all) the answers are empty
// but for a message.
#include <emscripten.h>

#include <cstddef>
#include <string>
#include <type_traits>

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
// Bytes that read as answers with every text empty.
alignas(8) const unsigned char kNone[4096] = {};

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

// Asks the library module for call F, whose number is its place in the list of calls, and
// reads its answers into `r`. Answers that are not all there are none: every text empty (read
// from bytes that are all zero: empty texts and zero values), but for a message that says why
// where they have one.
template <auto F, class R, class... A>
void AskInto(R& r, const A&... values) {
  constexpr int call = NumberOf<F>();
  static_assert(call >= 0, "a call of the model that library_calls.h does not list");
  static_assert(std::is_same_v<R, typename Signature<decltype(F)>::Result>);
  ByteWriter writer(arguments, sizeof arguments);
  writer(values...);
  const char* why = nullptr;
  if (const int size = Exchange(call, writer, why); size >= 0) {
    ByteReader reader(answers, static_cast<size_t>(size));
    reader(r);
    if (reader.Done()) return;
  }
  // No answers take more bytes than their own size: a text's length takes less than a text.
  static_assert(sizeof(R) <= sizeof kNone);
  ByteReader none(kNone, sizeof kNone);
  none(r);
  if constexpr (requires { r.message = why; }) r.message = why;
}

}  // namespace

namespace steam_screen {

void Answer(const PropertiesInputs& in, const NumberFormat& format, PropertiesAnswers& a) {
  AskInto<&SteamProperties>(a, in, format);
}
void Answer(const SaturationInputs& in, const NumberFormat& format, SaturationAnswers& a) {
  AskInto<&SteamSaturation>(a, in, format);
}
void Answer(const PipeFlowInputs& in, const NumberFormat& format, PipeFlowAnswers& a) {
  AskInto<&PipeFlowOf>(a, in, format);
}
std::string PropertiesDiagram(const PropertiesAnswers& a, const Units& units, int64_t screen) {
  std::string diagram;
  AskInto<&PropertiesDiagram>(diagram, a, units, screen);
  return diagram;
}
std::string SaturationDiagram(const SaturationAnswers& a, const Units& units, int64_t screen) {
  std::string diagram;
  AskInto<&SaturationDiagram>(diagram, a, units, screen);
  return diagram;
}

}  // namespace steam_screen

namespace steam_system_screen {

void Answer(const BoilerTexts& in, const NumberFormat& format, BoilerAnswers& a) {
  AskInto<&SteamBoilerBalance>(a, in, format);
}
void Answer(const FlashTexts& in, const NumberFormat& format, FlashAnswers& a) { AskInto<&FlashSteam>(a, in, format); }
void Answer(const ValveTexts& in, const NumberFormat& format, ValveAnswers& a) {
  AskInto<&PressureReducingValve>(a, in, format);
}
void Answer(const HeaderTexts& in, const NumberFormat& format, HeaderAnswers& a) {
  AskInto<&SteamHeader>(a, in, format);
}
void Answer(const DeaeratorTexts& in, const NumberFormat& format, DeaeratorAnswers& a) {
  AskInto<&Deaerator>(a, in, format);
}
void Answer(const TurbineTexts& in, const NumberFormat& format, TurbineAnswers& a) {
  AskInto<&SteamTurbine>(a, in, format);
}

}  // namespace steam_system_screen

}  // namespace engcalc
