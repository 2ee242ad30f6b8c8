// The two boiler fuel-consumption screens: the same rows, each its own order of arithmetic.
#include "thermal/boiler.h"

#include "app/screen.h"
#include "app/screens.h"

namespace engcalc {

float BoilerEfficiencyConsumption(const BoilerInputs& in, Precision precision) {
  return RoundToHundredths(in.steamOutput * (in.steamEnthalpy - in.feedWater) / (in.heatingValue * in.efficiency) * 100.0f, precision);
}

float SteamBoilerConsumption(const BoilerInputs& in, Precision precision) {
  return RoundToHundredths(in.steamOutput * (in.steamEnthalpy - in.feedWater) / ((in.efficiency / 100.0f) * in.heatingValue), precision);
}

std::vector<std::string> FuelKindNames() {
  std::vector<std::string> kinds;
  for (const FuelKind& kind : FuelKinds()) kinds.emplace_back(kind.name);
  return kinds;
}

std::vector<std::string> SteamEnthalpyCaptions() {
  std::vector<std::string> captions{std::string(kSteamEnthalpies[0].caption)};
  for (const size_t row : kEnthalpyRows) captions.push_back(SteamRowPressure(row));
  return captions;
}

namespace {

// A boiler screen: the shared model and rows, with the screen's own calculation and title.
template <class M, float (*Consumption)(const BoilerInputs&, Precision)>
class BoilerScreen : public Declared<M>, public BoilerModel {
 public:
  void CalculateValues() { consumption = Consumption(*this, this->precision()); }
  static std::span<const Row<M>> Rows() {
    static constexpr auto rows = BoilerRows<M>(M::kTitle);
    return rows;
  }
};

// Boiler fuel consumption: the steam's heat per hour over the product of heating value and
// efficiency, then scaled by 100 for the percent.
class BoilerEffi final : public BoilerScreen<BoilerEffi, &BoilerEfficiencyConsumption> {
 public:
  static constexpr std::string_view kTitle = "Boiler fuel consumption";
};

// Steam boiler fuel consumption: the efficiency is made a fraction first, and the steam's heat
// per hour is divided by the fraction times the heating value.
class Steamboiler final : public BoilerScreen<Steamboiler, &SteamBoilerConsumption> {
 public:
  static constexpr std::string_view kTitle = "Steam boiler fuel consumption";
};

}  // namespace

const ScreenLayout& BoilerEfficiencyScreen() { return ScreenOf<BoilerEffi>("boiler-efficiency", BoilerEffi::kTitle); }

const ScreenLayout& SteamBoilerScreen() { return ScreenOf<Steamboiler>("steam-boiler", Steamboiler::kTitle); }

}  // namespace engcalc
