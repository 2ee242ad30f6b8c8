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
using live_rows::LiveScreen;
using live_rows::NoteRow;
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

class SteamBoilerBalance final : public LiveScreen<SteamBoilerBalance, &model::SteamBoilerBalance> {
 public:
  static constexpr std::string_view kTitle = "Boiler balance: feedwater, blowdown, fuel";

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
            Live<M>("PressureInput", "Steam pressure (below the critical pressure)", &M::pressure),
            Pick<M>(kState, "State of the steam", model::kBoilerSteamStates, &M::steamState),
            LiveFor<M>("TemperatureInput", "Steam temperature", &M::temperature, kState, Modes(1)),
            LiveFor<M>("QualityInput", "Dryness fraction of the steam (0 to 1)", &M::quality, kState, Modes(2)),
            Live<M>("SteamFlowInput", "Steam flow", &M::steamFlow),
            Heading("Feedwater and blowdown"),
            Pick<M>(kFeed, "Feedwater", model::kFeedwaterStates, &M::feedwater),
            LiveFor<M>("FeedPressureInput", "Deaerator pressure (not above the steam pressure)", &M::feedPressure,
                       kFeed, Modes(0)),
            LiveFor<M>("FeedTemperatureInput", "Feedwater temperature", &M::feedTemperature, kFeed, Modes(1)),
            Live<M>("BlowdownInput", "Blowdown (% of the feedwater flow)", &M::blowdown),
            Heading("Fuel"),
            Live<M>("EfficiencyInput", "Boiler efficiency (% on the heating value chosen)", &M::efficiency),
            Pick<M>("FuelDropdown", "Fuel (heating values of the fuel table)", &FuelOptions, &model::BoilerTexts::fuel),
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
            D::Text("FuelAnswer", "Fuel per hour", &model::BoilerAnswers::fuel).Main(),
            NoteRow<M>(),
        }));
    return rows;
  }
};

class FlashSteam final : public LiveScreen<FlashSteam, &model::FlashSteam> {
 public:
  static constexpr std::string_view kTitle = "Flash steam from hot condensate";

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
            Live<M>("PressureInput", "Upstream pressure", &M::pressure),
            Pick<M>(kState, "State upstream", model::kFlashInletStates, &M::inletState),
            LiveFor<M>("TemperatureInput", "Water temperature", &M::temperature, kState, Modes(1)),
            LiveFor<M>("QualityInput", "Dryness fraction (0 to 1)", &M::quality, kState, Modes(2)),
            Live<M>("FlowInput", "Flow", &M::flow),
            Live<M>("VesselPressureInput", "Flash vessel pressure (below the upstream pressure)",
                    &M::vesselPressure),
            Heading("Flash"),
            D::Text("InletEnthalpyAnswer", "Inlet enthalpy", &M::inletEnthalpy),
            D::Text("VesselTemperatureAnswer", "Vessel temperature (saturation)", &M::vesselTemperature),
            D::Text("FlashFractionAnswer", "Flash steam share of the flow", &M::flashFraction).Main(),
            D::Text("FlashSteamAnswer", "Flash steam flow", &M::flashSteam).Main(),
            D::Text("CondensateAnswer", "Condensate flow leaving", &M::condensate).Main(),
            D::Text("FlashEnthalpyAnswer", "Flash steam enthalpy (saturated steam)", &M::flashEnthalpy),
            D::Text("CondensateEnthalpyAnswer", "Condensate enthalpy", &M::condensateEnthalpy),
            NoteRow<M>(),
        }));
    return rows;
  }
};

class PressureReducingValve final : public LiveScreen<PressureReducingValve, &model::PressureReducingValve> {
 public:
  static constexpr std::string_view kTitle = "Pressure reducing valve (PRV) and desuperheater";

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
            Live<M>("PressureInput", "Inlet pressure", &M::pressure),
            Pick<M>(kState, "State of the inlet steam", model::kBoilerSteamStates, &M::inletState),
            LiveFor<M>("TemperatureInput", "Inlet temperature", &M::temperature, kState, Modes(1)),
            LiveFor<M>("QualityInput", "Dryness fraction (0 to 1)", &M::quality, kState, Modes(2)),
            Live<M>("FlowInput", "Steam flow", &M::flow),
            Live<M>("OutletPressureInput", "Outlet pressure (below the inlet pressure)", &M::outletPressure),
            Heading("Desuperheater"),
            Pick<M>(kSpray, "Desuperheating", model::kDesuperheatOptions, &M::desuperheat),
            LiveFor<M>("TargetTemperatureInput", "Target temperature after the spray", &M::targetTemperature,
                       kSpray, Modes(1)),
            LiveFor<M>("WaterPressureInput", "Spray water pressure (at least the outlet pressure)",
                       &M::waterPressure, kSpray, Modes(1)),
            LiveFor<M>("WaterTemperatureInput", "Spray water temperature", &M::waterTemperature, kSpray, Modes(1)),
            Heading("After the valve"),
            D::Text("InletEnthalpyAnswer", "Inlet enthalpy (kept by the valve)", &M::inletEnthalpy),
            D::Text("ValveTemperatureAnswer", "Temperature after the valve", &M::valveTemperature).Main(),
            D::Text("ValvePhaseAnswer", "Phase after the valve", &M::valvePhase),
            D::Text("ValveQualityAnswer", "Dryness fraction after the valve (wet steam only)", &M::valveQuality),
            D::Text("SuperheatAnswer", "Superheat after the valve", &M::superheat),
            D::Text("WaterFlowAnswer", "Spray water flow", &M::waterFlow).Main(),
            D::Text("OutletFlowAnswer", "Outlet steam flow", &M::outletFlow).Main(),
            D::Text("OutletEnthalpyAnswer", "Outlet enthalpy", &M::outletEnthalpy),
            NoteRow<M>(),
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
constexpr std::array<Row<M>, 6> InletRows() {
  using N = InletNames<I>;
  using T = model::HeaderInletTexts<I>;
  return {
      Heading(N::kHeading),
      Pick<M>(N::kState, "State", steam_system_screen::kHeaderInletStates, &T::state),
      Live<M>(N::kPressure, "Pressure (at least the header's)", &T::pressure),
      LiveFor<M>(N::kTemperature, "Temperature", &T::temperature, N::kState, Modes(0)),
      LiveFor<M>(N::kQuality, "Dryness fraction (0 to 1)", &T::quality, N::kState, Modes(2)),
      Live<M>(N::kFlow, "Flow", &T::flow),
  };
}

class SteamHeader final : public LiveScreen<SteamHeader, &model::SteamHeader> {
 public:
  static constexpr std::string_view kTitle = "Steam header: streams mixed";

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
            Live<M>("HeaderPressureInput", "Header pressure (below the critical pressure)", &M::pressure),
        }),
        InletRows<M, 1>(),
        InletRows<M, 2>(),
        InletRows<M, 3>(),
        InletRows<M, 4>(),
        std::to_array<Row<M>>({
            Heading("Mixed steam"),
            D::Text("TotalFlowAnswer", "Total flow", &M::totalFlow).Main(),
            D::Text("MixedEnthalpyAnswer", "Mixed enthalpy", &M::mixedEnthalpy),
            D::Text("HeaderTemperatureAnswer", "Header temperature", &model::HeaderAnswers::temperature).Main(),
            D::Text("HeaderPhaseAnswer", "Phase in the header", &M::phase).Main(),
            D::Text("HeaderQualityAnswer", "Dryness fraction (wet steam only)", &model::HeaderAnswers::quality),
            D::Text("SuperheatAnswer", "Superheat in the header", &M::superheat),
            NoteRow<M>(),
        }));
    return rows;
  }

};

class Deaerator final : public LiveScreen<Deaerator, &model::Deaerator> {
 public:
  static constexpr std::string_view kTitle = "Deaerator: heating steam and make-up water";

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
            Live<M>("PressureInput", "Deaerator pressure (below the critical pressure)", &M::pressure),
            Live<M>("VentInput", "Vent (% of the feedwater flow)", &M::vent),
            Live<M>("FeedwaterFlowInput", "Feedwater flow leaving (saturated water)", &M::feedwaterFlow),
            Heading("Returned condensate (all three empty: none)"),
            Live<M>("CondensatePressureInput", "Condensate pressure", &M::condensatePressure),
            Live<M>("CondensateTemperatureInput", "Condensate temperature", &M::condensateTemperature),
            Live<M>("CondensateFlowInput", "Condensate flow", &M::condensateFlow),
            Heading("Make-up water"),
            Live<M>("WaterPressureInput", "Make-up water pressure", &M::waterPressure),
            Live<M>("WaterTemperatureInput", "Make-up water temperature", &M::waterTemperature),
            Heading("Heating steam"),
            Live<M>("SteamPressureInput", "Heating steam pressure (at least the deaerator's)", &M::steamPressure),
            Pick<M>(kState, "State of the heating steam", model::kDeaeratorSteamStates, &M::steamState),
            LiveFor<M>("SteamTemperatureInput", "Heating steam temperature", &M::steamTemperature, kState,
                       Modes(1)),
            Heading("Balance"),
            D::Text("FeedwaterTemperatureAnswer", "Feedwater temperature (saturation)", &M::feedwaterTemperature).Main(),
            D::Text("SteamFlowAnswer", "Heating steam flow", &M::steamFlow).Main(),
            D::Text("WaterFlowAnswer", "Make-up water flow", &M::waterFlow).Main(),
            D::Text("VentFlowAnswer", "Vent flow", &M::ventFlow),
            NoteRow<M>(),
        }));
    return rows;
  }
};

class SteamTurbine final : public LiveScreen<SteamTurbine, &model::SteamTurbine> {
 public:
  static constexpr std::string_view kTitle = "Steam turbine: expansion and power";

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
            Live<M>("PressureInput", "Inlet pressure", &M::pressure),
            Pick<M>(kInlet, "State of the inlet steam", model::kTurbineInletStates, &M::inletState),
            LiveFor<M>("TemperatureInput", "Inlet temperature", &M::temperature, kInlet, Modes(0)),
            Live<M>("OutletPressureInput", "Outlet pressure (below the inlet pressure)", &model::TurbineTexts::outletPressure),
            Pick<M>(kSolve, "Outlet state", model::kSolveOptions, &M::solve),
            LiveFor<M>("EfficiencyInput", "Isentropic efficiency (%)", &model::TurbineTexts::efficiency, kSolve, Modes(0)),
            LiveFor<M>("OutletTemperatureInput", "Measured outlet temperature", &model::TurbineTexts::outletTemperature, kSolve,
                       Modes(1)),
            Heading("Flow and power"),
            Pick<M>(kBasis, "Given", model::kBasisOptions, &M::basis),
            LiveFor<M>("FlowInput", "Steam flow", &model::TurbineTexts::flow, kBasis, Modes(0)),
            LiveFor<M>("PowerInput", "Electric power", &M::power, kBasis, Modes(1)),
            Live<M>("GeneratorInput", "Generator efficiency (%)", &M::generator),
            Heading("Expansion"),
            D::Text("InletEnthalpyAnswer", "Inlet enthalpy", &M::inletEnthalpy),
            D::Text("InletEntropyAnswer", "Inlet entropy", &M::inletEntropy),
            D::Text("IsentropicEnthalpyAnswer", "Isentropic outlet enthalpy", &M::isentropicEnthalpy),
            D::Text("OutletEnthalpyAnswer", "Outlet enthalpy", &M::outletEnthalpy),
            D::Text("OutletEntropyAnswer", "Outlet entropy", &M::outletEntropy),
            D::Text("OutletTemperatureAnswer", "Outlet temperature", &model::TurbineAnswers::outletTemperature).Main(),
            D::Text("OutletPhaseAnswer", "Phase at the outlet", &M::outletPhase),
            D::Text("OutletQualityAnswer", "Dryness fraction at the outlet (wet steam only)", &M::outletQuality),
            D::Text("EfficiencyAnswer", "Isentropic efficiency", &model::TurbineAnswers::efficiency),
            D::Text("FlowAnswer", "Steam flow", &model::TurbineAnswers::flow).Main(),
            D::Text("ShaftPowerAnswer", "Shaft power", &M::shaftPower).Main(),
            D::Text("ElectricPowerAnswer", "Electric power", &M::electricPower).Main(),
            D::Text("SteamRateAnswer", "Steam rate (per electric kWh)", &M::steamRate),
            NoteRow<M>(),
            D::Drawing("hs-diagram",
                       "Enthalpy–entropy diagram of the expansion: the saturation curve, the inlet and outlet "
                       "isobars, and the isentropic and actual expansion lines with their end points.",
                       &M::diagram),
        }));
    return rows;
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
