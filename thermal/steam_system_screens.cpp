// The steam system screens: boiler-balance, flash-steam, steam-valve, steam-header, deaerator
// and steam-turbine, each a declaration of rows in layout order. Their inputs are Fields: every
// edit and every selection recomputes all answers by one call of the model
// (thermal/steam_system_model.h), which reads the texts to 64 bits, calls the screen's balance
// and says in MessageAnswer what is wrong instead of failing: no parse error leaves them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/figures/steam_system_figures.h"
#include "app/screen.h"
#include "app/screens.h"
#include "thermal/live_rows.h"
#include "thermal/steam_system_model.h"
#include "thermal/tables.h"

namespace engcalc {

namespace {

namespace model = steam_system_screen;
using steam_screen::kEnergyUnitOptions;
using steam_screen::kPressureUnits;
using steam_screen::kTemperatureUnits;

using live_rows::kPressureUnitCaption;
using live_rows::Live;
using live_rows::LiveFor;
using live_rows::Pick;

// The unit drop-downs, first on each screen: they set the unit of every field and answer below.
template <class M>
constexpr std::array<Row<M>, 4> SteamUnitRows() {
  return {
      Pick<M>("PressureUnitDropdown", kPressureUnitCaption, kPressureUnits, &M::pressureUnit),
      Pick<M>("TemperatureUnitDropdown", "Temperature unit", kTemperatureUnits, &M::temperatureUnit),
      Pick<M>("EnergyUnitDropdown", "Energy unit", kEnergyUnitOptions, &M::energyUnit),
      Pick<M>("FlowUnitDropdown", "Flow unit", model::kFlowUnits, &M::flowUnit),
  };
}
template <class M>
constexpr std::array<Row<M>, 5> AllUnitRows() {
  return Join(SteamUnitRows<M>(), std::to_array<Row<M>>({
                                      Pick<M>("PowerUnitDropdown", "Heat and power unit", model::kPowerUnits,
                                              &M::powerUnit),
                                  }));
}

// The fuels of the heating-value table, in its order.
std::vector<std::string> FuelOptions() {
  std::vector<std::string> names;
  for (const FuelRow& row : FuelRows()) names.emplace_back(row.name);
  return names;
}

class SteamBoilerBalance final : public Declared<SteamBoilerBalance>, public model::SystemUnits,
                                 public model::BoilerAnswers {
 public:
  // The field the message is about, marked on the page.
  FieldProblem Problem() const { return {invalid, message}; }
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Boiler balance: feedwater, blowdown, fuel";

  int64_t steamState = 0, feedwater = 0, fuelRow = 0, heatingValue = 0;
  std::string pressureText, temperatureText, qualityText, steamFlowText, feedPressureText, feedTemperatureText,
      blowdownText, efficiencyText;

  void Recompute() {
    model::BoilerTexts in;
    static_cast<model::SystemUnits&>(in) = *this;
    in.pressure = pressureText;
    in.steamState = steamState;
    in.temperature = temperatureText;
    in.quality = qualityText;
    in.steamFlow = steamFlowText;
    in.feedwater = feedwater;
    in.feedPressure = feedPressureText;
    in.feedTemperature = feedTemperatureText;
    in.blowdown = blowdownText;
    in.efficiency = efficiencyText;
    in.fuel = fuelRow;
    in.heatingValue = heatingValue;
    BoilerAnswers::operator=(model::SteamBoilerBalance(in, format()));
  }

  static std::span<const Row<SteamBoilerBalance>> Rows() {
    constexpr std::string_view kState = "SteamStateDropdown", kFeed = "FeedwaterDropdown";
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Sketch("sketch",
                   "Sketch of a drum boiler: feedwater in, steam out at its pressure and temperature, the "
                   "blowdown, and the fuel fired.",
                   kBoilerBalanceSketch),
            Note("The boiler's streams for a steam output: the feedwater that replaces the steam and the "
                 "blowdown, the heat, and the fuel it takes. Feed-pump work is neglected; the blowdown "
                 "leaves as saturated water at the steam pressure."),
        }),
        AllUnitRows<M>(),
        std::to_array<Row<M>>({
            Heading("Steam"),
            Live<M>("PressureInput", "Steam pressure (below the critical pressure)", &M::pressureText),
            Pick<M>(kState, "State of the steam", model::kBoilerSteamStates, &M::steamState),
            LiveFor<M>("TemperatureInput", "Steam temperature", &M::temperatureText, kState, Modes(1)),
            LiveFor<M>("QualityInput", "Dryness fraction of the steam (0 to 1)", &M::qualityText, kState, Modes(2)),
            Live<M>("SteamFlowInput", "Steam flow", &M::steamFlowText),
            Heading("Feedwater and blowdown"),
            Pick<M>(kFeed, "Feedwater", model::kFeedwaterStates, &M::feedwater),
            LiveFor<M>("FeedPressureInput", "Deaerator pressure (not above the steam pressure)", &M::feedPressureText,
                       kFeed, Modes(0)),
            LiveFor<M>("FeedTemperatureInput", "Feedwater temperature", &M::feedTemperatureText, kFeed, Modes(1)),
            Live<M>("BlowdownInput", "Blowdown (% of the feedwater flow)", &M::blowdownText),
            Heading("Fuel"),
            Live<M>("EfficiencyInput", "Boiler efficiency (% on the heating value chosen)", &M::efficiencyText),
            Pick<M>("FuelDropdown", "Fuel (heating values of the fuel table)", &FuelOptions, &M::fuelRow),
            Pick<M>("HeatingValueDropdown", "Heating value", model::kHeatingValues, &M::heatingValue),
            Heading("Balance"),
            D::Text("SteamTemperatureAnswer", "Steam temperature", &M::steamTemperature),
            D::Text("SteamEnthalpyAnswer", "Steam enthalpy", &M::steamEnthalpy),
            D::Text("FeedwaterEnthalpyAnswer", "Feedwater enthalpy", &M::feedwaterEnthalpy),
            D::Text("BlowdownEnthalpyAnswer", "Blowdown enthalpy (saturated water)", &M::blowdownEnthalpy),
            D::Text("FeedwaterFlowAnswer", "Feedwater flow", &M::feedwaterFlow).Main(),
            D::Text("BlowdownFlowAnswer", "Blowdown flow", &M::blowdownFlow),
            D::Text("HeatOutputAnswer", "Heat to the water and steam", &M::heatOutput).Main(),
            D::Text("FuelHeatAnswer", "Heat of the fuel fired", &M::fuelHeat),
            D::Text("FuelAnswer", "Fuel per hour", &M::fuel).Main(),
            D::Text("MessageAnswer", "Note", &M::message),
        }));
    return rows;
  }
};

class FlashSteam final : public Declared<FlashSteam>, public model::SystemUnits, public model::FlashAnswers {
 public:
  // The field the message is about, marked on the page.
  FieldProblem Problem() const { return {invalid, message}; }
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Flash steam from hot condensate";

  int64_t inletState = 0;
  std::string pressureText, temperatureText, qualityText, flowText, vesselPressureText;

  void Recompute() {
    model::FlashTexts in;
    static_cast<model::SystemUnits&>(in) = *this;
    in.pressure = pressureText;
    in.inletState = inletState;
    in.temperature = temperatureText;
    in.quality = qualityText;
    in.flow = flowText;
    in.vesselPressure = vesselPressureText;
    FlashAnswers::operator=(model::FlashSteam(in, format()));
  }

  static std::span<const Row<FlashSteam>> Rows() {
    constexpr std::string_view kState = "InletStateDropdown";
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Sketch("sketch",
                   "Sketch of a flash vessel: hot condensate let down through a valve into the vessel, flash "
                   "steam leaving at the top and condensate at the bottom.",
                   kFlashSteamSketch),
        }),
        SteamUnitRows<M>(),
        std::to_array<Row<M>>({
            Heading("Hot water or condensate"),
            Live<M>("PressureInput", "Upstream pressure", &M::pressureText),
            Pick<M>(kState, "State upstream", model::kFlashInletStates, &M::inletState),
            LiveFor<M>("TemperatureInput", "Water temperature", &M::temperatureText, kState, Modes(1)),
            LiveFor<M>("QualityInput", "Dryness fraction (0 to 1)", &M::qualityText, kState, Modes(2)),
            Live<M>("FlowInput", "Flow", &M::flowText),
            Live<M>("VesselPressureInput", "Flash vessel pressure (below the upstream pressure)",
                    &M::vesselPressureText),
            Heading("Flash"),
            D::Text("InletEnthalpyAnswer", "Inlet enthalpy", &M::inletEnthalpy),
            D::Text("VesselTemperatureAnswer", "Vessel temperature (saturation)", &M::vesselTemperature),
            D::Text("FlashFractionAnswer", "Flash steam share of the flow", &M::flashFraction).Main(),
            D::Text("FlashSteamAnswer", "Flash steam flow", &M::flashSteam).Main(),
            D::Text("CondensateAnswer", "Condensate flow leaving", &M::condensate).Main(),
            D::Text("FlashEnthalpyAnswer", "Flash steam enthalpy (saturated steam)", &M::flashEnthalpy),
            D::Text("CondensateEnthalpyAnswer", "Condensate enthalpy", &M::condensateEnthalpy),
            D::Text("MessageAnswer", "Note", &M::message),
        }));
    return rows;
  }
};

class PressureReducingValve final : public Declared<PressureReducingValve>, public model::SystemUnits,
                                    public model::ValveAnswers {
 public:
  // The field the message is about, marked on the page.
  FieldProblem Problem() const { return {invalid, message}; }
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Pressure reducing valve (PRV) and desuperheater";

  int64_t inletState = 0, desuperheat = 0;
  std::string pressureText, temperatureText, qualityText, flowText, outletPressureText, targetTemperatureText,
      waterPressureText, waterTemperatureText;

  void Recompute() {
    model::ValveTexts in;
    static_cast<model::SystemUnits&>(in) = *this;
    in.pressure = pressureText;
    in.inletState = inletState;
    in.temperature = temperatureText;
    in.quality = qualityText;
    in.flow = flowText;
    in.outletPressure = outletPressureText;
    in.desuperheat = desuperheat;
    in.targetTemperature = targetTemperatureText;
    in.waterPressure = waterPressureText;
    in.waterTemperature = waterTemperatureText;
    ValveAnswers::operator=(model::PressureReducingValve(in, format()));
  }

  static std::span<const Row<PressureReducingValve>> Rows() {
    constexpr std::string_view kState = "InletStateDropdown", kSpray = "DesuperheatDropdown";
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Sketch("sketch",
                   "Sketch of a pressure reducing station: inlet steam through the valve (PRV) to the outlet "
                   "pressure, then spray water into the desuperheater.",
                   kSteamValveSketch),
        }),
        SteamUnitRows<M>(),
        std::to_array<Row<M>>({
            Heading("Inlet steam"),
            Live<M>("PressureInput", "Inlet pressure", &M::pressureText),
            Pick<M>(kState, "State of the inlet steam", model::kBoilerSteamStates, &M::inletState),
            LiveFor<M>("TemperatureInput", "Inlet temperature", &M::temperatureText, kState, Modes(1)),
            LiveFor<M>("QualityInput", "Dryness fraction (0 to 1)", &M::qualityText, kState, Modes(2)),
            Live<M>("FlowInput", "Steam flow", &M::flowText),
            Live<M>("OutletPressureInput", "Outlet pressure (below the inlet pressure)", &M::outletPressureText),
            Heading("Desuperheater"),
            Pick<M>(kSpray, "Desuperheating", model::kDesuperheatOptions, &M::desuperheat),
            LiveFor<M>("TargetTemperatureInput", "Target temperature after the spray", &M::targetTemperatureText,
                       kSpray, Modes(1)),
            LiveFor<M>("WaterPressureInput", "Spray water pressure (at least the outlet pressure)",
                       &M::waterPressureText, kSpray, Modes(1)),
            LiveFor<M>("WaterTemperatureInput", "Spray water temperature", &M::waterTemperatureText, kSpray, Modes(1)),
            Heading("After the valve"),
            D::Text("InletEnthalpyAnswer", "Inlet enthalpy (kept by the valve)", &M::inletEnthalpy),
            D::Text("ValveTemperatureAnswer", "Temperature after the valve", &M::valveTemperature).Main(),
            D::Text("ValvePhaseAnswer", "Phase after the valve", &M::valvePhase),
            D::Text("ValveQualityAnswer", "Dryness fraction after the valve (wet steam only)", &M::valveQuality),
            D::Text("SuperheatAnswer", "Superheat after the valve", &M::superheat),
            D::Text("WaterFlowAnswer", "Spray water flow", &M::waterFlow).Main(),
            D::Text("OutletFlowAnswer", "Outlet steam flow", &M::outletFlow).Main(),
            D::Text("OutletEnthalpyAnswer", "Outlet enthalpy", &M::outletEnthalpy),
            D::Text("MessageAnswer", "Note", &M::message),
        }));
    return rows;
  }
};

// The names of header inlet I's rows: "Inlet2StateDropdown", "Inlet2PressureInput", ...
template <int I>
struct InletNames {
  static constexpr char kDigit = static_cast<char>('0' + I);
  static constexpr char kHeading[] = {'I', 'n', 'l', 'e', 't', ' ', kDigit, '\0'};
  static constexpr char kState[] = {'I', 'n', 'l', 'e', 't', kDigit, 'S', 't', 'a', 't', 'e',
                                    'D', 'r', 'o', 'p', 'd', 'o', 'w', 'n', '\0'};
  static constexpr char kPressure[] = {'I', 'n', 'l', 'e', 't', kDigit, 'P', 'r', 'e', 's', 's',
                                       'u', 'r', 'e', 'I', 'n', 'p', 'u', 't', '\0'};
  static constexpr char kTemperature[] = {'I', 'n', 'l', 'e', 't', kDigit, 'T', 'e', 'm', 'p', 'e', 'r',
                                          'a', 't', 'u', 'r', 'e', 'I', 'n', 'p', 'u', 't', '\0'};
  static constexpr char kQuality[] = {'I', 'n', 'l', 'e', 't', kDigit, 'Q', 'u', 'a', 'l',
                                      'i', 't', 'y', 'I', 'n', 'p', 'u', 't', '\0'};
  static constexpr char kFlow[] = {'I', 'n', 'l', 'e', 't', kDigit, 'F', 'l', 'o', 'w', 'I', 'n', 'p', 'u', 't', '\0'};
};

// The rows of header inlet I.
template <class M, int I>
constexpr std::array<Row<M>, 6> InletRows(int64_t M::*state, std::string M::*pressure, std::string M::*temperature,
                                          std::string M::*quality, std::string M::*flow) {
  using N = InletNames<I>;
  return {
      Heading(N::kHeading),
      Pick<M>(N::kState, "State", steam_system_screen::kHeaderInletStates, state),
      Live<M>(N::kPressure, "Pressure (at least the header's)", pressure),
      LiveFor<M>(N::kTemperature, "Temperature", temperature, N::kState, Modes(0)),
      LiveFor<M>(N::kQuality, "Dryness fraction (0 to 1)", quality, N::kState, Modes(2)),
      Live<M>(N::kFlow, "Flow", flow),
  };
}

class SteamHeader final : public Declared<SteamHeader>, public model::SystemUnits, public model::HeaderAnswers {
 public:
  // The field the message is about, marked on the page.
  FieldProblem Problem() const { return {invalid, message}; }
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Steam header: streams mixed";

  std::string pressureText;
  int64_t state1 = 0, state2 = 0, state3 = 0, state4 = 0;
  std::string pressure1, temperature1, quality1, flow1, pressure2, temperature2, quality2, flow2, pressure3,
      temperature3, quality3, flow3, pressure4, temperature4, quality4, flow4;

  void Recompute() {
    model::HeaderTexts in;
    static_cast<model::SystemUnits&>(in) = *this;
    in.pressure = pressureText;
    in.inlets[0] = {state1, pressure1, temperature1, quality1, flow1};
    in.inlets[1] = {state2, pressure2, temperature2, quality2, flow2};
    in.inlets[2] = {state3, pressure3, temperature3, quality3, flow3};
    in.inlets[3] = {state4, pressure4, temperature4, quality4, flow4};
    HeaderAnswers::operator=(model::SteamHeader(in, format()));
  }

  static std::span<const Row<SteamHeader>> Rows() {
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Sketch("sketch", "Sketch of a steam header: up to four inlets mixed at the header pressure, the mixed "
                             "steam leaving.",
                   kSteamHeaderSketch),
            Note("An inlet whose pressure and flow are both empty is left out."),
        }),
        SteamUnitRows<M>(),
        std::to_array<Row<M>>({
            Live<M>("HeaderPressureInput", "Header pressure (below the critical pressure)", &M::pressureText),
        }),
        InletRows<M, 1>(&M::state1, &M::pressure1, &M::temperature1, &M::quality1, &M::flow1),
        InletRows<M, 2>(&M::state2, &M::pressure2, &M::temperature2, &M::quality2, &M::flow2),
        InletRows<M, 3>(&M::state3, &M::pressure3, &M::temperature3, &M::quality3, &M::flow3),
        InletRows<M, 4>(&M::state4, &M::pressure4, &M::temperature4, &M::quality4, &M::flow4),
        std::to_array<Row<M>>({
            Heading("Mixed steam"),
            D::Text("TotalFlowAnswer", "Total flow", &M::totalFlow).Main(),
            D::Text("MixedEnthalpyAnswer", "Mixed enthalpy", &M::mixedEnthalpy),
            D::Text("HeaderTemperatureAnswer", "Header temperature", &M::temperature).Main(),
            D::Text("HeaderPhaseAnswer", "Phase in the header", &M::phase).Main(),
            D::Text("HeaderQualityAnswer", "Dryness fraction (wet steam only)", &M::quality),
            D::Text("SuperheatAnswer", "Superheat in the header", &M::superheat),
            D::Text("MessageAnswer", "Note", &M::message),
        }));
    return rows;
  }

};

class Deaerator final : public Declared<Deaerator>, public model::SystemUnits, public model::DeaeratorAnswers {
 public:
  // The field the message is about, marked on the page.
  FieldProblem Problem() const { return {invalid, message}; }
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Deaerator: heating steam and make-up water";

  int64_t steamState = 0;
  std::string pressureText, ventText, feedwaterFlowText, condensatePressureText, condensateTemperatureText,
      condensateFlowText, waterPressureText, waterTemperatureText, steamPressureText, steamTemperatureText;

  void Recompute() {
    model::DeaeratorTexts in;
    static_cast<model::SystemUnits&>(in) = *this;
    in.pressure = pressureText;
    in.vent = ventText;
    in.feedwaterFlow = feedwaterFlowText;
    in.condensatePressure = condensatePressureText;
    in.condensateTemperature = condensateTemperatureText;
    in.condensateFlow = condensateFlowText;
    in.waterPressure = waterPressureText;
    in.waterTemperature = waterTemperatureText;
    in.steamPressure = steamPressureText;
    in.steamState = steamState;
    in.steamTemperature = steamTemperatureText;
    DeaeratorAnswers::operator=(model::Deaerator(in, format()));
  }

  static std::span<const Row<Deaerator>> Rows() {
    constexpr std::string_view kState = "SteamStateDropdown";
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Sketch("sketch",
                   "Sketch of a deaerator: make-up water, returned condensate and heating steam in; feedwater "
                   "and the vent out.",
                   kDeaeratorSketch),
            Pick<M>("PressureUnitDropdown", kPressureUnitCaption, kPressureUnits, &M::pressureUnit),
            Pick<M>("TemperatureUnitDropdown", "Temperature unit", kTemperatureUnits, &M::temperatureUnit),
            Pick<M>("FlowUnitDropdown", "Flow unit", model::kFlowUnits, &M::flowUnit),
            Heading("Deaerator"),
            Live<M>("PressureInput", "Deaerator pressure (below the critical pressure)", &M::pressureText),
            Live<M>("VentInput", "Vent (% of the feedwater flow)", &M::ventText),
            Live<M>("FeedwaterFlowInput", "Feedwater flow leaving (saturated water)", &M::feedwaterFlowText),
            Heading("Returned condensate (all three empty: none)"),
            Live<M>("CondensatePressureInput", "Condensate pressure", &M::condensatePressureText),
            Live<M>("CondensateTemperatureInput", "Condensate temperature", &M::condensateTemperatureText),
            Live<M>("CondensateFlowInput", "Condensate flow", &M::condensateFlowText),
            Heading("Make-up water"),
            Live<M>("WaterPressureInput", "Make-up water pressure", &M::waterPressureText),
            Live<M>("WaterTemperatureInput", "Make-up water temperature", &M::waterTemperatureText),
            Heading("Heating steam"),
            Live<M>("SteamPressureInput", "Heating steam pressure (at least the deaerator's)", &M::steamPressureText),
            Pick<M>(kState, "State of the heating steam", model::kDeaeratorSteamStates, &M::steamState),
            LiveFor<M>("SteamTemperatureInput", "Heating steam temperature", &M::steamTemperatureText, kState,
                       Modes(1)),
            Heading("Balance"),
            D::Text("FeedwaterTemperatureAnswer", "Feedwater temperature (saturation)", &M::feedwaterTemperature).Main(),
            D::Text("SteamFlowAnswer", "Heating steam flow", &M::steamFlow).Main(),
            D::Text("WaterFlowAnswer", "Make-up water flow", &M::waterFlow).Main(),
            D::Text("VentFlowAnswer", "Vent flow", &M::ventFlow),
            D::Text("MessageAnswer", "Note", &M::message),
        }));
    return rows;
  }
};

class SteamTurbine final : public Declared<SteamTurbine>, public model::SystemUnits, public model::TurbineAnswers {
 public:
  // The field the message is about, marked on the page.
  FieldProblem Problem() const { return {invalid, message}; }
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Steam turbine: expansion and power";

  int64_t inletState = 0, solve = 0, basis = 0;
  std::string pressureText, temperatureText, outletPressureText, efficiencyText, outletTemperatureText, flowText,
      powerText, generatorText;
  std::string diagram;

  void Recompute() {
    model::TurbineTexts in;
    static_cast<model::SystemUnits&>(in) = *this;
    in.pressure = pressureText;
    in.inletState = inletState;
    in.temperature = temperatureText;
    in.outletPressure = outletPressureText;
    in.solve = solve;
    in.efficiency = efficiencyText;
    in.outletTemperature = outletTemperatureText;
    in.basis = basis;
    in.flow = flowText;
    in.power = powerText;
    in.generator = generatorText;
    TurbineAnswers::operator=(model::SteamTurbine(in, format()));
    diagram = Diagram();
  }

  static std::span<const Row<SteamTurbine>> Rows() {
    constexpr std::string_view kInlet = "InletStateDropdown", kSolve = "SolveDropdown", kBasis = "BasisDropdown";
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Sketch("sketch",
                   "Sketch of a steam turbine: inlet steam through the turbine to the outlet pressure, the shaft "
                   "turning the generator.",
                   kSteamTurbineSketch),
        }),
        AllUnitRows<M>(),
        std::to_array<Row<M>>({
            Heading("Inlet and outlet"),
            Live<M>("PressureInput", "Inlet pressure", &M::pressureText),
            Pick<M>(kInlet, "State of the inlet steam", model::kTurbineInletStates, &M::inletState),
            LiveFor<M>("TemperatureInput", "Inlet temperature", &M::temperatureText, kInlet, Modes(0)),
            Live<M>("OutletPressureInput", "Outlet pressure (below the inlet pressure)", &M::outletPressureText),
            Pick<M>(kSolve, "Outlet state", model::kSolveOptions, &M::solve),
            LiveFor<M>("EfficiencyInput", "Isentropic efficiency (%)", &M::efficiencyText, kSolve, Modes(0)),
            LiveFor<M>("OutletTemperatureInput", "Measured outlet temperature", &M::outletTemperatureText, kSolve,
                       Modes(1)),
            Heading("Flow and power"),
            Pick<M>(kBasis, "Given", model::kBasisOptions, &M::basis),
            LiveFor<M>("FlowInput", "Steam flow", &M::flowText, kBasis, Modes(0)),
            LiveFor<M>("PowerInput", "Electric power", &M::powerText, kBasis, Modes(1)),
            Live<M>("GeneratorInput", "Generator efficiency (%)", &M::generatorText),
            Heading("Expansion"),
            D::Text("InletEnthalpyAnswer", "Inlet enthalpy", &M::inletEnthalpy),
            D::Text("InletEntropyAnswer", "Inlet entropy", &M::inletEntropy),
            D::Text("IsentropicEnthalpyAnswer", "Isentropic outlet enthalpy", &M::isentropicEnthalpy),
            D::Text("OutletEnthalpyAnswer", "Outlet enthalpy", &M::outletEnthalpy),
            D::Text("OutletEntropyAnswer", "Outlet entropy", &M::outletEntropy),
            D::Text("OutletTemperatureAnswer", "Outlet temperature", &M::outletTemperature).Main(),
            D::Text("OutletPhaseAnswer", "Phase at the outlet", &M::outletPhase),
            D::Text("OutletQualityAnswer", "Dryness fraction at the outlet (wet steam only)", &M::outletQuality),
            D::Text("EfficiencyAnswer", "Isentropic efficiency", &M::efficiency),
            D::Text("FlowAnswer", "Steam flow", &M::flow).Main(),
            D::Text("ShaftPowerAnswer", "Shaft power", &M::shaftPower).Main(),
            D::Text("ElectricPowerAnswer", "Electric power", &M::electricPower).Main(),
            D::Text("SteamRateAnswer", "Steam rate (per electric kWh)", &M::steamRate),
            D::Text("MessageAnswer", "Note", &M::message),
            D::Drawing("hs-diagram",
                       "Enthalpy–entropy diagram of the expansion: the saturation curve, the inlet and outlet "
                       "isobars, and the isentropic and actual expansion lines with their end points.",
                       &M::diagram),
        }));
    return rows;
  }

 private:
  // The h–s diagram of the expansion found; empty while there is none.
  std::string Diagram() const {
    if (!message.empty() || outletPhase.empty()) return {};
    const model::HsDiagram d = model::HsDiagramOf(*this, energyUnit);
    const std::string_view energy = steam_screen::kEnergyUnitTable[energyUnit].energy;
    const std::string_view entropy = steam_screen::kEnergyUnitTable[energyUnit].entropy;
    // The isobars are named by the pressures as typed, in their unit.
    const std::string unit(steam_screen::kPressureUnitTable[pressureUnit].caption);
    return HsDiagramFigure(d, "s (" + std::string(entropy) + ")", "h (" + std::string(energy) + ")",
                           "inlet " + pressureText + " " + unit, "outlet " + outletPressureText + " " + unit);
  }
};

}  // namespace

const ScreenLayout& BoilerBalanceScreen() {
  return ScreenOf<SteamBoilerBalance>("boiler-balance", SteamBoilerBalance::kTitle);
}
const ScreenLayout& FlashSteamScreen() { return ScreenOf<FlashSteam>("flash-steam", FlashSteam::kTitle); }
const ScreenLayout& SteamValveScreen() {
  return ScreenOf<PressureReducingValve>("steam-valve", PressureReducingValve::kTitle);
}
const ScreenLayout& SteamHeaderScreen() { return ScreenOf<SteamHeader>("steam-header", SteamHeader::kTitle); }
const ScreenLayout& DeaeratorScreen() { return ScreenOf<Deaerator>("deaerator", Deaerator::kTitle); }
const ScreenLayout& SteamTurbineScreen() { return ScreenOf<SteamTurbine>("steam-turbine", SteamTurbine::kTitle); }

}  // namespace engcalc
