// The live screens' calls, made by the model itself (the page's build asks the library module
// instead: platform/web/library_remote.cpp).
#include "thermal/steam_calls.h"

namespace engcalc::steam_calls {

void Answer(int call, const void* in, const NumberFormat& format, void* answers) {
  ForCall<kAnswerCalls>(call, [&]<auto F>() {
    using S = Signature<decltype(F)>;
    const auto& inputs = *static_cast<const typename S::Inputs*>(in);
    auto& into = *static_cast<typename S::Result*>(answers);
    // Over the answers before where the model writes in place (the same answers as F's).
    if constexpr (requires { AnswersInto(inputs, format, into); }) {
      AnswersInto(inputs, format, into);
    } else {
      into = F(inputs, format);
    }
  });
}

}  // namespace engcalc::steam_calls
