// Water and steam properties by the IAPWS Industrial Formulation 1997 (release R7-97(2012)) and
// its supplementary backward equations, in 64-bit floating point. Pure functions of the state:
// no widgets, no texts, no units but the formulation's own (MPa, K, kJ/kg, kJ/(kg·K), m³/kg).
// A state outside the formulation's range gives no value.
#pragma once

#include <optional>

namespace engcalc::if97 {

// The critical point and the range of validity (every limit inclusive).
inline constexpr double kCriticalPressure = 22.064;       // MPa
inline constexpr double kCriticalTemperature = 647.096;   // K
inline constexpr double kCriticalDensity = 322.0;         // kg/m³
inline constexpr double kMinTemperature = 273.15;         // K
inline constexpr double kMaxTemperature = 1073.15;        // K, up to kMaxPressure
inline constexpr double kMaxTemperatureRegion5 = 2273.15; // K, up to kMaxPressureRegion5
inline constexpr double kMaxPressure = 100.0;             // MPa
inline constexpr double kMaxPressureRegion5 = 50.0;       // MPa
inline constexpr double kMinSaturationPressure = 611.212677e-6;  // MPa, at 273.15 K

enum class Phase {
  CompressedLiquid,   // below the saturation temperature, or below Tc at p >= pc
  SuperheatedSteam,   // every other single-phase state below the critical region
  Supercritical,      // p >= pc and T >= Tc
  WetSteam,           // liquid and vapour in equilibrium (from h, s or a dryness fraction)
};

// One state of water or steam. In wet steam v, h, s, u are the mixture's; cp, cv and w are
// not defined there (NaN), and x is defined only there (NaN elsewhere).
struct State {
  double p = 0;    // MPa
  double T = 0;    // K
  double v = 0;    // m³/kg
  double rho = 0;  // kg/m³
  double h = 0;    // kJ/kg
  double s = 0;    // kJ/(kg·K)
  double u = 0;    // kJ/kg
  double cp = 0;   // kJ/(kg·K)
  double cv = 0;   // kJ/(kg·K)
  double w = 0;    // m/s
  double x = 0;    // vapour mass fraction, 0 to 1
  int region = 0;  // 1, 2, 3, 4 (wet steam) or 5
  Phase phase = Phase::CompressedLiquid;
};

// Liquid and vapour on the saturation line.
struct Saturation {
  double p = 0;  // MPa
  double T = 0;  // K
  State liquid;  // x = 0 side, single-phase properties of the saturated liquid
  State vapour;  // x = 1 side, single-phase properties of the saturated vapour
};

// Single-phase state from pressure and temperature.
std::optional<State> FromPT(double p, double T);
// From pressure and specific enthalpy / entropy: single phase, or wet steam between the
// saturated liquid and vapour of that pressure.
std::optional<State> FromPH(double p, double h);
std::optional<State> FromPS(double p, double s);
// The states of FromPT, FromPH and FromPS with p, T, h, s, x, the region and the phase alone,
// each the same to the last bit: in regions 1 and 2 (and so FromPH and FromPS where they solve
// in those) v, ρ, u, cp, cv and w, which take much of the work, are left 0. For callers that
// read no more, as a balance of enthalpies does.
std::optional<State> LeanFromPT(double p, double T);
std::optional<State> LeanFromPH(double p, double h);
std::optional<State> LeanFromPS(double p, double s);
// Wet steam of vapour fraction x (0 to 1 inclusive) at a pressure or a temperature on the
// saturation line (611.213 Pa to pc; 273.15 K to Tc).
std::optional<State> FromPX(double p, double x);
std::optional<State> FromTX(double T, double x);

// The saturation line (region 4), 273.15 K to Tc.
std::optional<Saturation> SaturationAtP(double p);
std::optional<Saturation> SaturationAtT(double T);
std::optional<double> SaturationPressure(double T);     // MPa
std::optional<double> SaturationTemperature(double p);  // K

}  // namespace engcalc::if97
