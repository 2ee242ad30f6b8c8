// The steam screens' model with the steam and water library as a WebAssembly module of its own
// ("steam.wasm"), which the page loads only when a screen that computes with it is first
// opened, so that the menu's start does not carry it. No imports: the page writes a call's
// arguments into one buffer and copies its answers out of another, both of fixed size; the
// model's texts live in a heap within the module's fixed memory.
#include <cstddef>
#include <cstdlib>
#include <tuple>

#include "platform/web/library_calls.h"

namespace {

using namespace engcalc::library_calls;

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

}  // namespace

extern "C" {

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
