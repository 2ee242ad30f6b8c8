// The balances of a plant's steam system: boiler, flash vessel, pressure reducing valve with
// desuperheater, header, deaerator and turbine. Pure functions of plain numbers; every state of
// water and steam comes from the IF97 library (steam/if97.h), none is worked out here. They
// read no text and write none: a screen converts its fields to the units below, calls one
// function, shows the numbers and words the error in its own units.
//
// Units, in and out: pressure MPa absolute, temperature K, specific enthalpy kJ/kg, specific
// entropy kJ/(kg·K), mass flow kg/h, heat flow and power kJ/h, dryness fraction 0 to 1,
// percentages in % (a blowdown of 5 is 5 %), a temperature difference in K. The fuel per hour
// is in the unit of its heating-value row (kg/h, ℓ/h, Nm³/h; kW for electricity).
//
// Each function checks its inputs in the screens' layout order and stops at the first that
// fails: the result then holds that error and every number is 0. The enums' values are the
// drop-downs' indices; a value outside them is an error too (checked first where the range of
// an input before the drop-down depends on it).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "steam/if97.h"

namespace engcalc::steam_system {

// An input, named as its widget without "Input" or "Dropdown" (WidgetName gives the whole name).
enum class Input {
  None,
  // shared
  Pressure, Temperature, Quality, Flow, OutletPressure, Efficiency,
  // boiler-balance
  SteamState, SteamFlow, Feedwater, FeedPressure, FeedTemperature, Blowdown, Fuel, HeatingValue,
  // flash-steam, steam-valve
  InletState, VesselPressure, Desuperheat, TargetTemperature, WaterPressure, WaterTemperature,
  // steam-header, with Error::inlet 1 to 4
  HeaderPressure, InletiState, InletiPressure, InletiTemperature, InletiQuality, InletiFlow,
  // deaerator (also WaterPressure, WaterTemperature, SteamState)
  Vent, FeedwaterFlow, CondensatePressure, CondensateTemperature, CondensateFlow, SteamPressure,
  SteamTemperature,
  // steam-turbine
  Solve, OutletTemperature, Basis, Power, Generator,
};

// Why an input fails.
enum class Rule {
  None,
  OutOfRange,          // outside its own range: a flow not above 0, a percentage, the formulation's limits
  Missing,             // given without the other inputs of its stream (a header inlet, the condensate)
  NotWater,            // a water stream at or above the saturation temperature of its pressure
  NotSuperheated,      // a superheated stream at or below the saturation temperature of its pressure
  PressureNotBelow,    // must be below the pressure `other` (an outlet, the vessel)
  PressureAbove,       // must not be above the pressure `other` (the deaerator's feedwater)
  PressureBelow,       // must be at least the pressure `other` (spray water, a header inlet, heating steam)
  TargetNotBetween,    // a target not above the outlet's saturation and below the valve's outlet
                       // temperature (an empty range: the steam after the valve is not superheated)
  FlashesSuperheated,  // the inlet holds more heat than saturated steam at the vessel pressure
  EfficiencyNotBetween,  // the measured outlet temperature means an efficiency outside 0 to 100 %
  NegativeSteamFlow,   // deaerator: the entering water is already hotter than the feedwater needs
  NegativeWaterFlow,   // deaerator: the steam is too cold for the heat asked, or too much condensate
  NoBalance,           // a balance's denominator is not above zero (no expansion, spray water not
                       // colder than the outlet)
  NoInlet,             // a header with no inlet given
  NoHeatingValue,      // the fuel's row has no such heating value
  OutsideFormulation,  // a state found falls outside IF97's range, or the library gave none
  TooLarge,            // an answer would not be a finite number (or a power would round to 0)
};

// The values an input may take, in its unit above.
struct Range {
  double low = 0, high = 0;
  bool lowIncluded = true, highIncluded = true;
  bool Contains(double value) const;  // false for NaN
};

struct Error {
  Input input = Input::None;  // the first input in layout order that fails (None: the streams together)
  int inlet = 0;              // 1 to 4 for a header inlet's input, else 0
  Rule rule = Rule::None;
  Input other = Input::None;  // the input a relation compares with (an inlet pressure, ...)
  std::optional<Range> range;
  explicit operator bool() const { return rule != Rule::None; }
};

// The widget's whole name: "PressureInput", "SteamStateDropdown", "Inlet3FlowInput"; empty for None.
std::string WidgetName(Input input, int inlet = 0);

// boiler-balance: a drum boiler's streams for a steam output. Feed-pump work is neglected; the
// blowdown leaves as saturated water at the steam pressure.
enum class SteamState { Saturated, Superheated, Wet };
enum class FeedwaterState { SaturatedAtFeedPressure, AtTemperature };
enum class HeatingValue { Higher, Lower };

struct BoilerInputs {
  double pressure = 0;  // steam, below the critical pressure
  SteamState steamState = SteamState::Saturated;
  double temperature = 0;  // superheated steam only
  double quality = 0;      // wet steam only, 0 < x <= 1
  double steamFlow = 0;
  FeedwaterState feedwater = FeedwaterState::SaturatedAtFeedPressure;
  double feedPressure = 0;     // saturated feedwater, at most the steam pressure
  double feedTemperature = 0;  // water at the steam pressure
  double blowdown = 0;         // % of the feedwater flow, 0 <= b < 100
  double efficiency = 0;       // %, on the heating value chosen, 0 < η <= 100
  int fuel = 0;                // the row of the heating-value table (FuelRows)
  HeatingValue heatingValue = HeatingValue::Higher;
};

struct BoilerBalance {
  Error error;
  double steamTemperature = 0, steamEnthalpy = 0, feedwaterEnthalpy = 0, blowdownEnthalpy = 0;
  double feedwaterFlow = 0, blowdownFlow = 0;
  double heatOutput = 0;  // Q = m_s h_s + m_b h′ − m_fw h_fw
  double fuelHeat = 0;    // Q ÷ (η/100)
  double fuel = 0;        // per hour; 0 when fuelError is set
  Error fuelError;        // the row has no lower heating value: only `fuel` is missing
};

BoilerBalance BalanceBoiler(const BoilerInputs& in);

// flash-steam: hot water or condensate let down into a vessel at a lower pressure.
enum class FlashInlet { SaturatedWater, Water, Wet };

struct FlashInputs {
  double pressure = 0;  // upstream
  FlashInlet inletState = FlashInlet::SaturatedWater;
  double temperature = 0;  // water only
  double quality = 0;      // wet only
  double flow = 0;
  double vesselPressure = 0;  // below the upstream and the critical pressure
};

struct FlashBalance {
  Error error;
  double inletEnthalpy = 0, vesselTemperature = 0;
  double fraction = 0;  // x = (h_in − h′)/(h″ − h′) at the vessel pressure, 0 when below 0
  double flashSteam = 0, condensate = 0;
  double flashEnthalpy = 0;       // h″
  double condensateEnthalpy = 0;  // h′, or h_in when nothing flashes
};

FlashBalance BalanceFlash(const FlashInputs& in);

// steam-valve: steam throttled to a lower pressure (enthalpy kept), optionally cooled back to a
// target temperature by spray water.
struct ValveInputs {
  double pressure = 0;  // inlet, below the critical pressure
  SteamState inletState = SteamState::Saturated;
  double temperature = 0, quality = 0, flow = 0;
  double outletPressure = 0;  // below the inlet pressure
  bool desuperheat = false;
  double targetTemperature = 0;  // above the outlet's saturation, below the valve's outlet
  double waterPressure = 0;      // at least the outlet pressure
  double waterTemperature = 0;   // water
};

struct ValveBalance {
  Error error;
  double inletEnthalpy = 0;
  double valveTemperature = 0;  // the state (p_out, h_in) after the valve
  if97::Phase valvePhase = if97::Phase::SuperheatedSteam;
  std::optional<double> valveQuality;  // wet steam only
  std::optional<double> superheat;     // T − T_s after the valve, superheated steam only
  std::optional<double> waterFlow;     // m_w = m (h_in − h_t)/(h_t − h_w); spray water only
  double outletFlow = 0;               // m + m_w
  std::optional<double> outletEnthalpy;  // h_t; spray water only
};

ValveBalance BalanceValve(const ValveInputs& in);

// steam-header: up to four streams mixed at the header pressure.
enum class HeaderInletState { AtTemperature, SaturatedSteam, Wet };

struct HeaderInlet {
  HeaderInletState state = HeaderInletState::AtTemperature;
  std::optional<double> pressure;  // at least the header's; with the flow both empty, no inlet
  double temperature = 0;          // at temperature only, water or steam
  double quality = 0;              // wet only
  std::optional<double> flow;
};

struct HeaderInputs {
  double pressure = 0;  // the header's, below the critical pressure
  std::array<HeaderInlet, 4> inlets;
};

struct HeaderBalance {
  Error error;
  double totalFlow = 0;
  double mixedEnthalpy = 0;  // Σ m_i h_i ÷ Σ m_i
  double temperature = 0;
  if97::Phase phase = if97::Phase::SuperheatedSteam;
  std::optional<double> quality;    // wet steam only
  std::optional<double> superheat;  // superheated steam only
};

HeaderBalance BalanceHeader(const HeaderInputs& in);

// deaerator: steam heats the entering water to saturation at the deaerator pressure; a share
// of the feedwater flow leaves as saturated steam through the vent.
enum class DeaeratorSteam { Saturated, Superheated };

struct DeaeratorInputs {
  double pressure = 0;       // below the critical pressure
  double vent = 0;           // % of the feedwater flow, 0 <= v < 100
  double feedwaterFlow = 0;  // leaving, saturated water
  // Returned condensate: all three empty means none.
  std::optional<double> condensatePressure, condensateTemperature, condensateFlow;
  double waterPressure = 0, waterTemperature = 0;  // make-up water, whose flow is found
  double steamPressure = 0;  // at least the deaerator's, below the critical pressure
  DeaeratorSteam steamState = DeaeratorSteam::Saturated;
  double steamTemperature = 0;  // superheated only
};

struct DeaeratorBalance {
  Error error;
  double feedwaterTemperature = 0;  // saturation at the deaerator pressure
  double steamFlow = 0, waterFlow = 0, ventFlow = 0;
  // The streams' enthalpies: feedwater h′, vent h″, steam, make-up water, condensate (0 if none).
  double feedwaterEnthalpy = 0, ventEnthalpy = 0, steamEnthalpy = 0, waterEnthalpy = 0,
         condensateEnthalpy = 0;
  double condensateFlow = 0;  // as given, 0 if none
};

DeaeratorBalance BalanceDeaerator(const DeaeratorInputs& in);

// steam-turbine: an expansion from the inlet to the outlet pressure.
enum class TurbineInlet { AtTemperature, SaturatedSteam };
enum class TurbineSolve { FromEfficiency, FromOutletTemperature };
enum class TurbineBasis { Flow, Power };

struct TurbineInputs {
  double pressure = 0;
  TurbineInlet inletState = TurbineInlet::AtTemperature;
  double temperature = 0;     // superheated or supercritical
  double outletPressure = 0;  // below the inlet pressure
  TurbineSolve solve = TurbineSolve::FromEfficiency;
  double efficiency = 0;         // isentropic, %, 0 < η <= 100
  double outletTemperature = 0;  // measured, above the outlet's saturation
  TurbineBasis basis = TurbineBasis::Flow;
  double flow = 0;
  double power = 0;      // electric, kJ/h
  double generator = 0;  // %, 0 < η_g <= 100
};

struct TurbineBalance {
  Error error;
  double inletEnthalpy = 0, inletEntropy = 0;
  double isentropicEnthalpy = 0;  // h(p_out, s_in)
  double isentropicTemperature = 0;
  std::optional<double> isentropicQuality;  // wet only
  double outletEnthalpy = 0, outletEntropy = 0, outletTemperature = 0;
  if97::Phase outletPhase = if97::Phase::SuperheatedSteam;
  std::optional<double> outletQuality;  // wet only
  double efficiency = 0;                // %
  double flow = 0, shaftPower = 0, electricPower = 0;
  double steamRate = 0;  // kg per electric kWh
};

TurbineBalance BalanceTurbine(const TurbineInputs& in);

}  // namespace engcalc::steam_system
