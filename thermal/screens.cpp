#include "app/screens.h"

namespace engcalc {

std::span<const ScreenLayout* const> ThermalScreens() { return {}; }

}  // namespace engcalc
