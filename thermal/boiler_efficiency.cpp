// Boiler fuel consumption, the first of the two boiler screens: the steam's heat per hour over
// the product of heating value and efficiency, then scaled by 100 for the percent.
#include "thermal/boiler.h"
#include "thermal/screens.h"

namespace engcalc {

namespace {

class BoilerEffi final : public BoilerScreen {
 protected:
  // AS 20000, TH 653.75, WT 0, HV 5350, BE 62 gives 3941.8147 and shows 3941.81; the
  // steam-boiler screen's order gives 3941.8149, whose scaled value is exactly 394181.5 and
  // rounds to the even neighbour, so it shows 3941.82.
  float Consumption() const override { return AS * (TH - WT) / (HV * BE) * 100.0f; }
};

}  // namespace

const ScreenLayout& BoilerEfficiencyScreen() {
  static const ScreenLayout layout = BoilerLayout("boiler-efficiency", "Boiler fuel consumption", Make<BoilerEffi>);
  return layout;
}

}  // namespace engcalc
