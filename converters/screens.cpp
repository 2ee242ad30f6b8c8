#include "app/screens.h"

namespace engcalc {

std::span<const ScreenLayout* const> ConverterScreens() { return {}; }

}  // namespace engcalc
