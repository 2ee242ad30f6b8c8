#include "thermal/screens.h"

#include "app/screens.h"

namespace engcalc {

std::span<const ScreenLayout* const> ThermalScreens() {
  static const ScreenLayout* const screens[] = {
      &SteamTableScreen(),
      &HeatingValueScreen(),
      &BoilerEfficiencyScreen(),
      &SteamBoilerScreen(),
  };
  return screens;
}

}  // namespace engcalc
