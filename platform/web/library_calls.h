// The calls of the steam and water library as the page's library module "steam" answers them
// (library_module.cpp) and the app asks them (library_remote.cpp): one function number each,
// two arguments, and the result copied out of the module's memory whole. Both sides are built
// by the same compiler for the same target, so the State and Saturation layouts agree.
#pragma once

namespace engcalc::library_calls {

enum Call : int {
  kFromPT,
  kFromPH,
  kFromPS,
  kFromPX,
  kFromTX,
  kSaturationAtP,
  kSaturationAtT,
  kSaturationPressure,
  kSaturationTemperature,
};

}  // namespace engcalc::library_calls
