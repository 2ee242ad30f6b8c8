// Every working screen's layout, each defined in its screen's own source, by group in menu
// order (the lists are in app/registry.cpp).
#pragma once

#include "core/layout.h"

namespace engcalc {

// converters/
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

// mechanical/
const ScreenLayout& AirCylinderScreen();
const ScreenLayout& HydraulicCylinderScreen();
const ScreenLayout& BoltScreen();
const ScreenLayout& PipeScreen();
const ScreenLayout& ProjectileScreen();
const ScreenLayout& KineticPotentialScreen();
const ScreenLayout& FlowScreen();
const ScreenLayout& SpringScreen();
const ScreenLayout& ConveyorScreen();

// thermal/
const ScreenLayout& SteamTableScreen();
const ScreenLayout& SteamPropertiesScreen();
const ScreenLayout& SteamSaturationScreen();
const ScreenLayout& HeatingValueScreen();
const ScreenLayout& BoilerEfficiencyScreen();
const ScreenLayout& SteamBoilerScreen();

// thermal/: the steam system
const ScreenLayout& BoilerBalanceScreen();
const ScreenLayout& FlashSteamScreen();
const ScreenLayout& SteamValveScreen();
const ScreenLayout& SteamHeaderScreen();
const ScreenLayout& DeaeratorScreen();
const ScreenLayout& SteamTurbineScreen();
const ScreenLayout& PipeFlowScreen();

}  // namespace engcalc
