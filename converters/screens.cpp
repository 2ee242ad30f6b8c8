#include "converters/screens.h"

#include "app/screens.h"

namespace engcalc {

std::span<const ScreenLayout* const> ConverterScreens() {
  static const ScreenLayout* const screens[] = {
      &LengthScreen(),      &AreaScreen(),        &VolumeScreen(), &WeightScreen(), &SpeedScreen(),
      &TemperatureScreen(), &FuelEconomyScreen(), &PressureScreen(), &PowerScreen(), &EnergyScreen(),
  };
  return screens;
}

}  // namespace engcalc
