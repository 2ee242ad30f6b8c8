// What the two boiler fuel-consumption screens share: their inputs, rows and look-ups. The
// fuel-kind drop-down switches the unit texts, and the steam-enthalpy drop-down presets the
// steam enthalpy.
// Results change only on CalculateValues; each screen has its own order of arithmetic for the
// consumption (thermal/boiler.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/declaration.h"
#include "core/number_rules.h"
#include "thermal/tables.h"

namespace engcalc {

// Steam output kg/h, steam enthalpy kcal/kg, feed-water temperature °C (its enthalpy in
// kcal/kg), heating value per unit of fuel, boiler efficiency in percent.
struct BoilerInputs {
  float steamOutput = 0, steamEnthalpy = 0, feedWater = 0, heatingValue = 0, efficiency = 0;
};

// The consumption per hour in the fuel kind's unit, rounded to hundredths (under
// Precision::Standard), in each screen's order. Steam 20000, enthalpy 653.75, feed water 0, heating value 5350, efficiency 62: the
// first gives 3941.8147 and shows 3941.81; the second 3941.8149, whose scaled value is exactly
// 394181.5 and rounds to the even neighbour, so it shows 3941.82.
// heat per hour over HV × BE, × 100
float BoilerEfficiencyConsumption(const BoilerInputs& in, Precision precision);
// heat per hour over BE/100 × HV
float SteamBoilerConsumption(const BoilerInputs& in, Precision precision);

// The model both screens share, apart from the calculation.
struct BoilerModel : BoilerInputs {
  int64_t kind = 0;  // the fuel kind
  std::string heatingValueUnit, consumptionUnit;
  float consumption = 0;

  bool Refresh() {
    const FuelKind* fuel = TableRow(FuelKinds(), kind);
    if (fuel == nullptr) return false;
    heatingValueUnit = fuel->heatingValueUnit;
    consumptionUnit = fuel->consumptionUnit;
    return true;
  }
};

// The enthalpy presets: the custom option, then the total heats of these rows of the steam
// table, each named by its gauge pressure (SteamEnthalpyCaptions).
inline constexpr size_t kEnthalpyRows[] = {0, 1, 3, 5, 7, 10, 12, 14, 16, 18, 20};

constexpr std::array<PresetChoice, std::size(kEnthalpyRows) + 1> SteamEnthalpyChoices() {
  std::array<PresetChoice, std::size(kEnthalpyRows) + 1> choices{};
  choices[0] = Custom("Other: type the enthalpy");
  for (size_t k = 0; k < std::size(kEnthalpyRows); ++k) choices[k + 1] = Value(kSteamRows[kEnthalpyRows[k]].total);
  return choices;
}
inline constexpr auto kSteamEnthalpies = SteamEnthalpyChoices();
std::vector<std::string> SteamEnthalpyCaptions();

// What the calculation writes.
inline constexpr std::string_view kBoilerAnswers[] = {"GasAnswer"};

// The fuel kinds' captions, in drop-down order.
std::vector<std::string> FuelKindNames();

// The rows of both screens.
template <class M>
constexpr std::array<Row<M>, 12> BoilerRows(std::string_view title) {
  using D = Declare<M>;
  return {
      Heading(title),
      D::Input("ASInput", "Steam output (kg/h)", &M::steamOutput, "GetASInfo"),
      D::Preset("THDropdown", "Saturated steam by gauge pressure (its enthalpy)", &M::steamEnthalpy, "THInput", kSteamEnthalpies)
          .Captions(&SteamEnthalpyCaptions),
      D::Input("THInput", "Steam enthalpy (kcal/kg)", &M::steamEnthalpy, "GetTHInfo"),
      D::Input("WTInput", "Feed-water temperature (°C)", &M::feedWater, "GetWTInfo"),
      D::Choice("STDropdown", "Fuel kind (sets the units of heating value and consumption)", &FuelKindNames, &M::kind),
      D::Input("HVInput", "Heating value of the fuel (per unit of fuel)", &M::heatingValue, "GetHVInfo"),
      D::Text("HVText", "Heating value unit", &M::heatingValueUnit).UnitOf("HVInput"),
      D::Input("BEInput", "Boiler efficiency (%)", &M::efficiency, "GetBEInfo"),
      D::Calculate("Calculate", "CalculateValues", &M::CalculateValues, kBoilerAnswers),
      D::Answer("GasAnswer", "Fuel consumption per hour", &M::consumption),
      D::Text("AnswerUnit", "Fuel consumption unit", &M::consumptionUnit).UnitOf("GasAnswer"),
  };
}

}  // namespace engcalc
