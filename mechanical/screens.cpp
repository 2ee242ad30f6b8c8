#include "mechanical/screens.h"

#include "app/screens.h"

namespace engcalc {

std::span<const ScreenLayout* const> MechanicalScreens() {
  static const ScreenLayout* const screens[] = {
      &AirCylinderScreen(),
      &HydraulicCylinderScreen(),
      &BoltScreen(),
      &PipeScreen(),
      &ProjectileScreen(),
      &KineticPotentialScreen(),
      &FlowScreen(),
      &SpringScreen(),
      &ConveyorScreen(),
  };
  return screens;
}

}  // namespace engcalc
