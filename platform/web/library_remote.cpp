// The steam screens' model in the page's build of the app: each call (the screens' recompute,
// steam_calls::Answer, and the diagrams) sends its arguments as bytes to the page's library
// module "steam" (library_module.cpp, loaded by the page before a screen that needs it opens),
// which runs the model, and reads its answers back, a screen's into its own. Without the library module (not loaded, or no page at all) the answers are empty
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

// How one call's answers are read into them, at `to`, and their message set (where they have
// one).
struct AnswersOf {
  void (*read)(ByteReader& reader, void* to);
  void (*say)(void* to, const char* why);
};

// Sends the arguments that `writer` wrote as call number `call` and reads its answers into
// `to`. Answers that are not all there are none: every text empty (read from bytes that are all
// zero: empty texts and zero values), but for a message that says why.
void Exchange(int call, const ByteWriter& writer, void* to, AnswersOf of) {
  const char* why = "The inputs are too long: shorten them.";
  if (writer.Ok()) {
    why = "The steam library could not compute this: reload the page.";
    const int size = engcalc_js_call_library("steam", call, arguments, writer.Size(), answers, sizeof answers);
    if (size >= 0) {
      ByteReader reader(answers, static_cast<size_t>(size));
      of.read(reader, to);
      if (reader.Done()) return;
    }
  }
  ByteReader none(kNone, sizeof kNone);
  of.read(none, to);
  of.say(to, why);
}

// Asks the library module for call F, whose number is its place in the list of calls, and
// reads its answers into `r`.
template <auto F, class R, class... A>
void AskInto(R& r, const A&... values) {
  constexpr int call = NumberOf<F>();
  static_assert(call >= 0, "a call of the model that library_calls.h does not list");
  static_assert(std::is_same_v<R, typename Signature<decltype(F)>::Result>);
  // No answers take more bytes than their own size: a text's length takes less than a text.
  static_assert(sizeof(R) <= sizeof kNone);
  ByteWriter writer(arguments, sizeof arguments);
  writer(values...);
  Exchange(call, writer, &r,
           {[](ByteReader& reader, void* to) { reader(*static_cast<R*>(to)); },
            [](void* to, const char* why) {
              if constexpr (requires(R& a) { a.message = why; }) static_cast<R*>(to)->message = why;
            }});
}

// The answers of call F as a value.
template <auto F, class... A>
typename Signature<decltype(F)>::Result Ask(const A&... values) {
  typename Signature<decltype(F)>::Result r{};
  AskInto<F>(r, values...);
  return r;
}

}  // namespace

namespace steam_calls {

void Answer(int call, const void* in, const NumberFormat& format, void* answers) {
  ForCall<kAnswerCalls>(call, [&]<auto F>() {
    using S = Signature<decltype(F)>;
    AskInto<F>(*static_cast<typename S::Result*>(answers), *static_cast<const typename S::Inputs*>(in), format);
  });
}

}  // namespace steam_calls

namespace steam_screen {

std::string PropertiesDiagram(const PropertiesAnswers& a, const Units& units, int64_t screen) {
  return Ask<&PropertiesDiagram>(a, units, screen);
}
std::string SaturationDiagram(const SaturationAnswers& a, const Units& units, int64_t screen) {
  return Ask<&SaturationDiagram>(a, units, screen);
}
// The same calls, their answer read into the screen's own string.
void PropertiesDiagramInto(const PropertiesAnswers& a, const Units& units, int64_t screen, std::string& diagram) {
  AskInto<&PropertiesDiagram>(diagram, a, units, screen);
}
void SaturationDiagramInto(const SaturationAnswers& a, const Units& units, int64_t screen, std::string& diagram) {
  AskInto<&SaturationDiagram>(diagram, a, units, screen);
}

}  // namespace steam_screen

}  // namespace engcalc
