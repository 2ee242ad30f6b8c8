// Each mechanical calculator screen's layout, defined in the screen's own source.
#pragma once

#include "core/layout.h"

namespace engcalc {

const ScreenLayout& AirCylinderScreen();
const ScreenLayout& HydraulicCylinderScreen();
const ScreenLayout& BoltScreen();
const ScreenLayout& PipeScreen();
const ScreenLayout& ProjectileScreen();
const ScreenLayout& KineticPotentialScreen();
const ScreenLayout& FlowScreen();
const ScreenLayout& SpringScreen();
const ScreenLayout& ConveyorScreen();

}  // namespace engcalc
