// Each thermal screen's layout, defined in the screen's own source.
#pragma once

#include "core/layout.h"

namespace engcalc {

const ScreenLayout& SteamTableScreen();
const ScreenLayout& HeatingValueScreen();
const ScreenLayout& BoilerEfficiencyScreen();
const ScreenLayout& SteamBoilerScreen();

}  // namespace engcalc
