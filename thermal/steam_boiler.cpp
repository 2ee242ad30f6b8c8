// Steam boiler fuel consumption, the second of the two boiler screens: the efficiency is made
// a fraction first, and the steam's heat per hour is divided by the fraction times the
// heating value.
#include "thermal/boiler.h"
#include "thermal/screens.h"

namespace engcalc {

namespace {

class Steamboiler final : public BoilerScreen {
 protected:
  // AS 20000, TH 653.75, WT 0, HV 5350, BE 62: the scaled quotient is exactly 394181.5, which
  // rounds to the even 394182 and shows 3941.82 (the boiler-efficiency screen shows 3941.81).
  float Consumption() const override { return AS * (TH - WT) / ((BE / 100.0f) * HV); }
};

}  // namespace

const ScreenLayout& SteamBoilerScreen() {
  static const ScreenLayout layout = BoilerLayout("steam-boiler", "Steam boiler fuel consumption", Make<Steamboiler>);
  return layout;
}

}  // namespace engcalc
