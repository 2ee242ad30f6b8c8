// Each unit-converter screen's layout, defined in the screen's own source.
#pragma once

#include "core/layout.h"

namespace engcalc {

const ScreenLayout& LengthScreen();
const ScreenLayout& AreaScreen();
const ScreenLayout& VolumeScreen();
const ScreenLayout& WeightScreen();
const ScreenLayout& SpeedScreen();
const ScreenLayout& TemperatureScreen();
const ScreenLayout& FuelEconomyScreen();
const ScreenLayout& PressureScreen();
const ScreenLayout& PowerScreen();
const ScreenLayout& EnergyScreen();

}  // namespace engcalc
