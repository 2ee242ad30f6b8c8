// The steam and water screens' model: from the texts and selections of their inputs to the
// texts of their answers, through the IF97 library. It parses with the app's number grammar
// to 64 bits, converts units, checks the formulation's range and writes each number with the
// display rule (the text of the float nearest the 64-bit result, then a blank and its unit).
// It knows no widget: the controllers copy these texts into their labels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "core/number_rules.h"
#include "steam/if97.h"
#include "steam/transport.h"

namespace engcalc::steam_screen {

// The units of the drop-downs, one row per option in drop-down order.
struct PressureUnit {
  std::string_view caption;
  double mpa;  // MPa per unit
  bool gauge;  // above the atmosphere (0.101325 MPa)
};
inline constexpr PressureUnit kPressureUnitTable[] = {
    {"MPa", 1.0, false},
    {"kPa", 0.001, false},
    {"bar", 0.1, false},
    {"bar g", 0.1, true},
    {"kgf/cm²", 0.0980665, false},
    {"kgf/cm² g", 0.0980665, true},
    {"psi", 0.006894757293168, false},
    {"psi g", 0.006894757293168, true},
};

// kelvin = (value - origin) ÷ perKelvin + kelvinAtOrigin.
struct TemperatureUnit {
  std::string_view caption;
  double origin;
  double perKelvin;
  double kelvinAtOrigin;
};
inline constexpr TemperatureUnit kTemperatureUnitTable[] = {
    {"°C", 0.0, 1.0, 273.15},
    {"K", 0.0, 1.0, 0.0},
    {"°F", 32.0, 1.8, 273.15},
};

// One unit for enthalpies and energies and its per-kelvin unit for entropies and heat capacities.
struct EnergyUnit {
  std::string_view caption;  // the drop-down's option
  std::string_view energy, entropy;
  double kj;  // kJ per unit
};
inline constexpr EnergyUnit kEnergyUnitTable[] = {
    {"kJ/kg and kJ/(kg·K)", "kJ/kg", "kJ/(kg·K)", 1.0},
    {"kcal/kg and kcal/(kg·K)", "kcal/kg", "kcal/(kg·K)", 4.1868},
};

inline constexpr double kAtmosphere = 0.101325;  // MPa, the zero of a gauge pressure

// A number's text, a blank, then its unit, written into the number's own string.
inline std::string WithUnit(std::string number, std::string_view unit) {
  number.reserve(number.size() + 1 + unit.size());
  number += ' ';
  number += unit;
  return number;
}

// A screen's selected pressure, temperature and energy units: conversions between them and the
// formulation's (MPa, K, kJ), their captions, and numbers written in the screen's format.
class UnitConversions {
 public:
  UnitConversions(const PressureUnit& pressure, const TemperatureUnit& temperature, const EnergyUnit& energy,
                  const NumberFormat& format)
      : pressure_(pressure), temperature_(temperature), energy_(energy), format_(format) {}

  double PressureFromUnit(double value) const {
    const double p = value * pressure_.mpa;
    return pressure_.gauge ? p + kAtmosphere : p;
  }
  double PressureToUnit(double mpa) const { return (pressure_.gauge ? mpa - kAtmosphere : mpa) / pressure_.mpa; }
  double TemperatureFromUnit(double value) const {
    return (value - temperature_.origin) / temperature_.perKelvin + temperature_.kelvinAtOrigin;
  }
  double TemperatureToUnit(double kelvin) const {
    return (kelvin - temperature_.kelvinAtOrigin) * temperature_.perKelvin + temperature_.origin;
  }
  double EnergyFromUnit(double value) const { return value * energy_.kj; }
  double EnergyToUnit(double kj) const { return kj / energy_.kj; }

  std::string_view PressureUnit() const { return pressure_.caption; }
  std::string_view TemperatureUnit() const { return temperature_.caption; }
  std::string_view EnergyUnit() const { return energy_.energy; }
  std::string_view EntropyUnit() const { return energy_.entropy; }
  bool Gauge() const { return pressure_.gauge; }

  std::string Number(double value) const { return NumberText(static_cast<float>(value), format_); }
  const NumberFormat& format() const { return format_; }

 protected:
  const steam_screen::PressureUnit& pressure_;
  const steam_screen::TemperatureUnit& temperature_;
  const steam_screen::EnergyUnit& energy_;
  const NumberFormat& format_;
};

// A ModeDropdown option: the mode it selects and its caption.
template <class Mode>
struct ModeOption {
  Mode mode;
  std::string_view caption;
};

// What a steam-properties state is given by; the value is the ModeDropdown index.
enum class PropertiesMode : int64_t {
  PressureTemperature,
  PressureEnthalpy,
  PressureEntropy,
  PressureQuality,
  TemperatureQuality,
};
inline constexpr ModeOption<PropertiesMode> kPropertiesModeTable[] = {
    {PropertiesMode::PressureTemperature, "Pressure and temperature"},
    {PropertiesMode::PressureEnthalpy, "Pressure and enthalpy"},
    {PropertiesMode::PressureEntropy, "Pressure and entropy"},
    {PropertiesMode::PressureQuality, "Pressure and dryness fraction"},
    {PropertiesMode::TemperatureQuality, "Temperature and dryness fraction"},
};

// What a steam-saturation state is given by; the value is the ModeDropdown index.
enum class SaturationMode : int64_t { ByPressure, ByTemperature };
inline constexpr ModeOption<SaturationMode> kSaturationModeTable[] = {
    {SaturationMode::ByPressure, "By pressure"},
    {SaturationMode::ByTemperature, "By temperature"},
};

// The captions of a table, in its order: a drop-down's options.
template <std::size_t N>
struct CaptionList {
  std::string_view values[N];
};
template <class Row, std::size_t N>
constexpr CaptionList<N> Captions(const Row (&rows)[N]) {
  CaptionList<N> captions{};
  for (std::size_t i = 0; i < N; ++i) captions.values[i] = rows[i].caption;
  return captions;
}
// A table's drop-down options: an array of its captions, in index order.
template <const auto& rows>
inline constexpr CaptionList kCaptionsOf = Captions(rows);

// Each mode table lists its enum's values in order, so an index is a mode.
template <class Row, std::size_t N>
constexpr bool InEnumOrder(const Row (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].mode) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(kPropertiesModeTable) && InEnumOrder(kSaturationModeTable));


// Drop-down options, in index order.
inline constexpr const auto& kPressureUnits = kCaptionsOf<kPressureUnitTable>.values;
inline constexpr const auto& kTemperatureUnits = kCaptionsOf<kTemperatureUnitTable>.values;
inline constexpr const auto& kEnergyUnitOptions = kCaptionsOf<kEnergyUnitTable>.values;
inline constexpr const auto& kPropertiesModes = kCaptionsOf<kPropertiesModeTable>.values;
inline constexpr const auto& kSaturationModes = kCaptionsOf<kSaturationModeTable>.values;

// The selected indices of the three unit drop-downs.
struct Units {
  int64_t pressureUnit = 0;
  int64_t temperatureUnit = 0;
  int64_t energyUnit = 0;
};

// The mode, pressure and temperature that both screens read. The screens hold these inputs as
// their own fields, and the model reads them where they are.
struct StateTexts : Units {
  int64_t mode = 0;
  std::string pressure, temperature;
};

struct PropertiesInputs : StateTexts {
  std::string enthalpy, entropy, quality;
};

// Every text empty but `message` when an input is missing or out of range; `invalid` is then
// the quantity of that input ("pressure", "temperature", "enthalpy", "entropy", "dryness
// fraction"), empty when the message is about no one input.
struct PropertiesAnswers {
  std::string phase, pressure, temperature, density, volume, enthalpy, entropy, internalEnergy,
      cp, cv, speed, viscosity, kinematicViscosity, conductivity, prandtl, quality, message;
  std::string invalid;
  // The state found, for the T–s diagram (valid when `message` is empty).
  if97::State state;
};

using SaturationInputs = StateTexts;

struct SaturationAnswers {
  std::string pressure, temperature, liquidDensity, vapourDensity, liquidVolume, vapourVolume,
      liquidEnthalpy, vapourEnthalpy, latentHeat, liquidEntropy, vapourEntropy, liquidViscosity,
      vapourViscosity, liquidConductivity, vapourConductivity, surfaceTension, message;
  std::string invalid;  // as PropertiesAnswers::invalid
  // The saturated states found, for the T–s diagram (valid when `message` is empty).
  if97::Saturation saturation;
};

PropertiesAnswers SteamProperties(const PropertiesInputs& in, const NumberFormat& format);
// The same answers written over `a`, in the strings it holds already: a screen's answers
// recomputed after each edit keep their room, so that writing them allocates nothing.
void AnswersInto(const PropertiesInputs& in, const NumberFormat& format, PropertiesAnswers& a);
SaturationAnswers SteamSaturation(const SaturationInputs& in, const NumberFormat& format);

// The mass flow units of pipe-flow's FlowUnitDropdown.
struct FlowUnit {
  std::string_view caption;
  double kgPerSecond;
};
inline constexpr FlowUnit kFlowUnitTable[] = {
    {"kg/h", 1.0 / 3600.0},
    {"t/h", 1000.0 / 3600.0},
    {"kg/s", 1.0},
    {"lb/h", 0.45359237 / 3600.0},
};

// What pipe-flow's fluid is; the value is the StateDropdown index.
enum class PipeState : int64_t { AtTemperature, SaturatedSteam, SaturatedWater };
inline constexpr ModeOption<PipeState> kPipeStateTable[] = {
    {PipeState::AtTemperature, "Water or steam at the temperature"},
    {PipeState::SaturatedSteam, "Saturated steam"},
    {PipeState::SaturatedWater, "Saturated water"},
};
static_assert(InEnumOrder(kPipeStateTable));

// The roughness presets of RoughnessDropdown; the last option reads RoughnessInput.
struct RoughnessOption {
  std::string_view caption;
  double mm;  // < 0: the typed roughness
};
inline constexpr RoughnessOption kRoughnessTable[] = {
    {"Commercial steel 0.045 mm", 0.045},
    {"Stainless steel 0.015 mm", 0.015},
    {"Galvanised steel 0.15 mm", 0.15},
    {"Cast iron 0.26 mm", 0.26},
    {"Copper and plastic 0.0015 mm", 0.0015},
    {"Other (mm)", -1.0},
};
inline constexpr int64_t kOtherRoughness = 5;

inline constexpr const auto& kFlowUnits = kCaptionsOf<kFlowUnitTable>.values;
inline constexpr const auto& kPipeStates = kCaptionsOf<kPipeStateTable>.values;
inline constexpr const auto& kRoughnesses = kCaptionsOf<kRoughnessTable>.values;

struct PipeFlowInputs {
  int64_t state = 0, roughnessPreset = 0;
  int64_t pressureUnit = 0, temperatureUnit = 0, flowUnit = 0;
  std::string pressure, temperature, flow, diameter, length, roughness, velocityTarget;
};

// Every text empty but `message` when an input is missing or out of range; `outletPressure`
// empty when the drop reaches the inlet's absolute pressure, `diameterForTarget` without a
// target; `warning` empty or one sentence for each warning that holds.
struct PipeFlowAnswers {
  std::string density, viscosity, velocity, reynolds, friction, pressureDrop, outletPressure,
      diameterForTarget, message, warning;
  std::string invalid;  // the input field the message is about (its widget name), or empty
};

PipeFlowAnswers PipeFlowOf(const PipeFlowInputs& in, const NumberFormat& format);

// Points of the T–s diagram: specific entropy s in the selected entropy unit, temperature t in
// the selected temperature unit.
struct TsPoint {
  double s = 0;
  double t = 0;
};

// The diagram's curves: the saturation curve's liquid and vapour branches up to the critical
// point, and the isobar of pressure p (MPa) from 273.15 K up to `top` (K), across the dome at
// the saturation temperature. Units outside the tables are taken as their first row.
struct TsCurves {
  std::vector<TsPoint> liquid, vapour, isobar;
};
TsCurves TsCurvesOf(double p, double top, int64_t temperatureUnit, int64_t energyUnit);

// The temperature (K) up to which the diagram of a state at (p, T) draws its isobar: the
// first of 150 K above the critical point, 1173.15 K and 2273.15 K that is at least 100 K above
// the state, within the formulation's range (few heights, so that the states of a pressure
// share their diagrams).
double TsTop(double p, double T);

// A state's point in the units.
TsPoint TsPointOf(double s, double T, int64_t temperatureUnit, int64_t energyUnit);

// The T–s diagram of the answers of steam-properties (the state, marked with its temperature
// and entropy as the answers show them) or of steam-saturation (the saturated liquid and
// vapour), in the screen's units; empty while the answers hold no state. `screen` is the
// drawing screen's own number (above 0): each of the last few screens that drew keeps its
// diagrams' fixed parts for their pressures, so that an edit of the temperature alone only
// moves the marks.
std::string PropertiesDiagram(const PropertiesAnswers& a, const Units& units, int64_t screen);
std::string SaturationDiagram(const SaturationAnswers& a, const Units& units, int64_t screen);
// The same diagrams written over `diagram`, which keeps its room from the one it held: a
// screen's diagram redrawn after each edit allocates nothing once it has grown.
void PropertiesDiagramInto(const PropertiesAnswers& a, const Units& units, int64_t screen, std::string& diagram);
void SaturationDiagramInto(const SaturationAnswers& a, const Units& units, int64_t screen, std::string& diagram);

// A phase as the answers name it: "wet steam", "supercritical fluid", "compressed liquid",
// "superheated steam".
std::string_view PhaseText(if97::Phase phase);

// The saturation states a diagram draws its curve through: `steps` steps from the triple point
// to the critical point, closer near the top, where the liquid and vapour branches turn into
// each other.
std::vector<if97::Saturation> SaturationSteps(int steps);

// A diagram's saturation curve in `steps` steps: its liquid and vapour branches, each state's
// point as point(state, T) makes it.
template <class Point>
struct SaturationBranches {
  std::vector<Point> liquid, vapour;
};
template <class Point, class MakePoint>
SaturationBranches<Point> SaturationBranchesOf(int steps, MakePoint point) {
  SaturationBranches<Point> c;
  for (const if97::Saturation& sat : SaturationSteps(steps)) {
    c.liquid.push_back(point(sat.liquid, sat.T));
    c.vapour.push_back(point(sat.vapour, sat.T));
  }
  return c;
}

}  // namespace engcalc::steam_screen
