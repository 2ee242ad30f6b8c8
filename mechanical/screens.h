// Each mechanical calculator screen's layout, defined in the screen's own source.
#pragma once

#include "core/layout.h"

namespace engcalc {

const ScreenLayout& AirCylinderScreen();
const ScreenLayout& HydraulicCylinderScreen();

}  // namespace engcalc
