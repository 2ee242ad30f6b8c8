// The live screens' calls, made by the model itself (the page's build asks the library module
// instead: platform/web/library_remote.cpp).
#include "thermal/steam_calls.h"

namespace engcalc::steam_calls {

void Answer(int call, const void* in, const NumberFormat& format, void* answers) {
  ForCall<kAnswerCalls>(call, [&]<auto F>() {
    using S = Signature<decltype(F)>;
    *static_cast<typename S::Result*>(answers) = F(*static_cast<const typename S::Inputs*>(in), format);
  });
}

}  // namespace engcalc::steam_calls
