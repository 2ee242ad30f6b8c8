// The steam system screens' model: from the texts and selections of their inputs to the texts
// of their answers, through the balances of thermal/steam_system.h. It reads every field with
// the app's number grammar to 64 bits, converts the selected units to the balances' own (MPa,
// K, kJ/kg, kg/h, kJ/h), calls one balance and writes each number with the display rule (the
// text of the float nearest the 64-bit result, a blank, then its unit). When an input is
// missing, unreadable or out of range, or a relation fails, every answer is empty but the
// message, which names the first such input in layout order and the range in the selected
// units. It knows no widget: the controllers copy these texts into their labels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "thermal/steam_model.h"
#include "thermal/steam_system.h"

namespace engcalc::steam_system_screen {

using steam_screen::kCaptionsOf;

// A mass flow unit: kg/h per unit.
struct FlowUnit {
  std::string_view caption;
  double kgPerHour;
};
inline constexpr FlowUnit kFlowUnitTable[] = {
    {"kg/h", 1.0},
    {"t/h", 1000.0},
    {"kg/s", 3600.0},
    {"lb/h", 0.45359237},
};

// A heat flow or power unit: kJ/h per unit.
struct PowerUnit {
  std::string_view caption;
  double kjPerHour;
};
inline constexpr PowerUnit kPowerUnitTable[] = {
    {"kW", 3600.0},
    {"MW", 3600000.0},
    {"kcal/h", 4.1868},
    {"Mcal/h", 4186.8},
    {"Btu/h", 1.05505585262},
};

inline constexpr const auto& kFlowUnits = kCaptionsOf<kFlowUnitTable>.values;
inline constexpr const auto& kPowerUnits = kCaptionsOf<kPowerUnitTable>.values;

// The options of the screens' own drop-downs, in index order (the balances' enums).
inline constexpr std::string_view kBoilerSteamStates[] = {"Saturated steam", "Superheated steam at a temperature",
                                                          "Wet steam of a dryness fraction"};
inline constexpr std::string_view kFeedwaterStates[] = {"Saturated water at the deaerator pressure",
                                                        "Water at a temperature (at the steam pressure)"};
inline constexpr std::string_view kHeatingValues[] = {"Higher heating value", "Lower heating value"};
inline constexpr std::string_view kFlashInletStates[] = {"Saturated water (condensate)", "Water at a temperature",
                                                         "Wet steam of a dryness fraction"};
inline constexpr std::string_view kDesuperheatOptions[] = {"None", "Spray water to a target temperature"};
inline constexpr std::string_view kHeaderInletStates[] = {"Water or steam at a temperature", "Saturated steam",
                                                          "Wet steam of a dryness fraction"};
inline constexpr std::string_view kDeaeratorSteamStates[] = {"Saturated steam", "Superheated steam at a temperature"};
inline constexpr std::string_view kTurbineInletStates[] = {"Superheated or supercritical",
                                                           "Saturated steam"};
inline constexpr std::string_view kSolveOptions[] = {"From the isentropic efficiency",
                                                     "From the measured outlet temperature"};
inline constexpr std::string_view kBasisOptions[] = {"Steam flow given", "Electric power given"};

// The selected indices of the unit drop-downs (a screen without one leaves it 0). Each screen
// holds its inputs below (these indices, its texts and its own drop-downs' indices) as its own
// fields, and the model reads them where they are.
struct SystemUnits {
  int64_t pressureUnit = 0, temperatureUnit = 0, energyUnit = 0, flowUnit = 0, powerUnit = 0;
};

struct BoilerTexts : SystemUnits {
  std::string pressure, temperature, quality, steamFlow, feedPressure, feedTemperature, blowdown, efficiency;
  int64_t steamState = 0, feedwater = 0, fuel = 0, heatingValue = 0;
};
struct BoilerAnswers {
  std::string steamTemperature, steamEnthalpy, feedwaterEnthalpy, blowdownEnthalpy, feedwaterFlow, blowdownFlow,
      heatOutput, fuelHeat, fuel, message;
  std::string invalid;  // the input field the message is about (its widget name), or empty
};

struct FlashTexts : SystemUnits {
  std::string pressure, temperature, quality, flow, vesselPressure;
  int64_t inletState = 0;
};
struct FlashAnswers {
  std::string inletEnthalpy, vesselTemperature, flashFraction, flashSteam, condensate, flashEnthalpy,
      condensateEnthalpy, message;
  std::string invalid;  // the input field the message is about (its widget name), or empty
};

struct ValveTexts : SystemUnits {
  std::string pressure, temperature, quality, flow, outletPressure, targetTemperature, waterPressure,
      waterTemperature;
  int64_t inletState = 0, desuperheat = 0;
};
struct ValveAnswers {
  std::string inletEnthalpy, valveTemperature, valvePhase, valveQuality, superheat, waterFlow, outletFlow,
      outletEnthalpy, message;
  std::string invalid;  // the input field the message is about (its widget name), or empty
};

// Header inlet I (1 to 4), a base of its own so that each field is a member of the screen.
template <int I>
struct HeaderInletTexts {
  int64_t state = 0;
  std::string pressure, temperature, quality, flow;
};
struct HeaderTexts : SystemUnits, HeaderInletTexts<1>, HeaderInletTexts<2>, HeaderInletTexts<3>, HeaderInletTexts<4> {
  std::string pressure;
};
struct HeaderAnswers {
  std::string totalFlow, mixedEnthalpy, temperature, phase, quality, superheat, message;
  std::string invalid;  // the input field the message is about (its widget name), or empty
};

struct DeaeratorTexts : SystemUnits {
  std::string pressure, vent, feedwaterFlow, condensatePressure, condensateTemperature, condensateFlow,
      waterPressure, waterTemperature, steamPressure, steamTemperature;
  int64_t steamState = 0;
};
struct DeaeratorAnswers {
  std::string feedwaterTemperature, steamFlow, waterFlow, ventFlow, message;
  std::string invalid;  // the input field the message is about (its widget name), or empty
};

struct TurbineTexts : SystemUnits {
  std::string pressure, temperature, outletPressure, efficiency, outletTemperature, flow, power, generator;
  int64_t inletState = 0, solve = 0, basis = 0;
};
struct TurbineAnswers {
  std::string inletEnthalpy, inletEntropy, isentropicEnthalpy, outletEnthalpy, outletEntropy, outletTemperature,
      outletPhase, outletQuality, efficiency, flow, shaftPower, electricPower, steamRate, message;
  std::string invalid;  // the input field the message is about (its widget name), or empty
  // The h–s diagram of the expansion found (HsDiagramFigure, its isobars named by the pressures
  // as typed); empty while there is none.
  std::string diagram;
  // The expansion found, which the diagram draws (valid when `message` is empty).
  steam_system::TurbineBalance balance;
  double inletPressure = 0, outletPressure = 0;
};

BoilerAnswers SteamBoilerBalance(const BoilerTexts& in, const NumberFormat& format);
FlashAnswers FlashSteam(const FlashTexts& in, const NumberFormat& format);
ValveAnswers PressureReducingValve(const ValveTexts& in, const NumberFormat& format);
HeaderAnswers SteamHeader(const HeaderTexts& in, const NumberFormat& format);
DeaeratorAnswers Deaerator(const DeaeratorTexts& in, const NumberFormat& format);
TurbineAnswers SteamTurbine(const TurbineTexts& in, const NumberFormat& format);

// The same answers written over `answers`, in the strings they hold already: a screen's answers
// recomputed after each edit keep their room, so that writing them allocates next to nothing.
void AnswersInto(const BoilerTexts& in, const NumberFormat& format, BoilerAnswers& answers);
void AnswersInto(const FlashTexts& in, const NumberFormat& format, FlashAnswers& answers);
void AnswersInto(const ValveTexts& in, const NumberFormat& format, ValveAnswers& answers);
void AnswersInto(const HeaderTexts& in, const NumberFormat& format, HeaderAnswers& answers);
void AnswersInto(const DeaeratorTexts& in, const NumberFormat& format, DeaeratorAnswers& answers);
void AnswersInto(const TurbineTexts& in, const NumberFormat& format, TurbineAnswers& answers);

// The h–s diagram of an expansion, in the selected energy unit (h per kg, s per kg and kelvin):
// the saturation curve's branches and the two isobars across the window shown, and the three
// end points. Empty lines when the answers hold no expansion. The lines come written: their
// curves are kept written from one edit to the next, so that an edit that keeps the pressures
// neither computes nor writes them again.
struct HsPoint {
  double s = 0;
  double h = 0;
};
// A line's points as the figure text writes them (AppendFigurePoint, app/figures/figure_text.h),
// and how many: a view of the text that the model keeps written, valid until the next
// HsDiagramOf.
struct HsLine {
  std::string_view points;
  size_t count = 0;
};
struct HsDiagram {
  HsLine liquid, vapour, inletIsobar, outletIsobar;
  HsPoint inlet, outlet, isentropic;
  double sMin = 0, sMax = 0, hMin = 0, hMax = 0;
};
HsDiagram HsDiagramOf(const TurbineAnswers& answers, int64_t energyUnit);

}  // namespace engcalc::steam_system_screen
