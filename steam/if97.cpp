// The public functions: range checks, the choice of region and phase, saturation and wet steam.
// Every limit of the range is inclusive.
#include "steam/if97.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "steam/recent.h"
#include "steam/regions.h"

namespace engcalc::if97 {
namespace detail {
namespace {

constexpr double kRegion13Temperature = 623.15;  // K, the top of regions 1 and 4's lower part
constexpr double kB23MaxTemperature = 863.15;    // K, where B23 meets 100 MPa
constexpr double kCriticalBlendPressure = 3e-7;  // MPa, the line's last 1.1e-6 K up to pc

bool InSaturationPressureRange(double p) {
  return p >= kMinSaturationPressure && p <= kCriticalPressure;
}

bool InSaturationTemperatureRange(double T) {
  return T >= kMinTemperature && T <= kCriticalTemperature;
}

// The saturation line's temperature, kept inside 273.15 K to Tc (the equation meets its ends
// only to within rounding).
double SaturationTemperatureClamped(double p) {
  return std::clamp(Region4Temperature(p), kMinTemperature, kCriticalTemperature);
}

// Below pc: liquid below the saturation temperature. Pressures below the triple point's are
// all vapour in the range (T >= 273.15 K).
bool BelowSaturationTemperature(double p, double T) {
  return p >= kMinSaturationPressure && T < Region4Temperature(p);
}

}  // namespace

int RegionOf(double p, double T) {
  if (!(p > 0.0) || !(T >= kMinTemperature)) return 0;
  if (T > kMaxTemperature) return (T <= kMaxTemperatureRegion5 && p <= kMaxPressureRegion5) ? 5 : 0;
  if (!(p <= kMaxPressure)) return 0;
  if (T <= kRegion13Temperature) {
    const bool liquid = p > kCriticalPressure || BelowSaturationTemperature(p, T);
    return liquid ? 1 : 2;
  }
  if (T <= kB23MaxTemperature && p > B23Pressure(T)) return 3;
  return 2;
}

Phase PhaseOf(double p, double T) {
  if (p >= kCriticalPressure) return T >= kCriticalTemperature ? Phase::Supercritical : Phase::CompressedLiquid;
  // Every saturation temperature below pc is below Tc, whatever its rounding.
  if (T > kCriticalTemperature + 1.0) return Phase::SuperheatedSteam;
  return BelowSaturationTemperature(p, T) ? Phase::CompressedLiquid : Phase::SuperheatedSteam;
}

}  // namespace detail

using namespace detail;

namespace {

// FromPT, or with `lean` its LeanFromPT.
std::optional<State> StateAt(double p, double T, bool lean) {
  State s;
  const int region = RegionOf(p, T);
  switch (region) {
    case 1: s = lean ? Region1Lean(p, T) : Region1(p, T); break;
    case 2: s = lean ? Region2Lean(p, T) : Region2(p, T); break;
    case 3:
      s = Region3(Region3Density(p, T), T);
      s.p = p;  // the equation's pressure at the density found is p to within rounding
      break;
    case 5: s = Region5(p, T); break;
    default: return std::nullopt;
  }
  // Below pc and 623.15 K the region has told the side of the saturation line already.
  const bool sided = p < kCriticalPressure && T <= kRegion13Temperature;
  s.phase = !sided ? PhaseOf(p, T) : region == 1 ? Phase::CompressedLiquid : Phase::SuperheatedSteam;
  return s;
}

}  // namespace

std::optional<State> FromPT(double p, double T) { return StateAt(p, T, false); }

std::optional<State> LeanFromPT(double p, double T) { return StateAt(p, T, true); }

namespace {

// Liquid and vapour at a temperature of the saturation line and its pressure there.
Saturation SaturationStates(double p, double T) {
  Saturation sat;
  sat.p = p;
  sat.T = T;
  if (T <= 623.15) {
    sat.liquid = Region1(p, T);
    sat.vapour = Region2(p, T);
  } else {
    // Region 3: the roots of its equation at the line's pressure on the liquid and the vapour
    // branch, the states FromPT gives just beside the line. Region 3's equation has its own
    // critical point 1e-9 K above Tc and a slightly different pressure there, so the liquid
    // root stays 0.18 kg/m³ above ρc up to Tc. Over the last 1.1e-6 K of the line both
    // densities are drawn in linearly in p to ρc, which they are at pc: the latent heat goes
    // to 0 at the critical point.
    const double w = std::clamp((kCriticalPressure - p) / kCriticalBlendPressure, 0.0, 1.0);
    const double liquid = kCriticalDensity + w * (w > 0.0 ? Region3BranchDensity(p, T, true) - kCriticalDensity : 0.0);
    const double vapour = kCriticalDensity + w * (w > 0.0 ? Region3BranchDensity(p, T, false) - kCriticalDensity : 0.0);
    sat.liquid = Region3(liquid, T);
    sat.vapour = Region3(vapour, T);
    sat.liquid.p = p;
    sat.vapour.p = p;
  }
  sat.liquid.phase = Phase::CompressedLiquid;
  sat.vapour.phase = Phase::SuperheatedSteam;
  return sat;
}

State Mixture(const Saturation& sat, double x) {
  const State& l = sat.liquid;
  const State& v = sat.vapour;
  State s;
  s.p = sat.p;
  s.T = sat.T;
  s.v = l.v + x * (v.v - l.v);
  s.rho = 1.0 / s.v;
  s.h = l.h + x * (v.h - l.h);
  s.s = l.s + x * (v.s - l.s);
  s.u = l.u + x * (v.u - l.u);
  s.cp = s.cv = s.w = std::numeric_limits<double>::quiet_NaN();
  s.x = x;
  s.region = 4;
  s.phase = Phase::WetSteam;
  return s;
}

bool IsFraction(double x) { return x >= 0.0 && x <= 1.0; }

}  // namespace

namespace detail {

std::optional<Saturation> ComputedSaturationAtP(double p) {
  if (!InSaturationPressureRange(p)) return std::nullopt;
  return SaturationStates(p, SaturationTemperatureClamped(p));
}

std::optional<State> ComputedFromPX(double p, double x) {
  if (!IsFraction(x)) return std::nullopt;
  const std::optional<Saturation> sat = ComputedSaturationAtP(p);
  if (!sat) return std::nullopt;
  return Mixture(*sat, x);
}

namespace {

// The saturations that SaturationAtP gave last, by pressure.
Recent<std::optional<Saturation>>& KeptSaturations() {
  thread_local Recent<std::optional<Saturation>> recent;
  return recent;
}

}  // namespace

const std::optional<Saturation>* KeptSaturationAtP(double p) { return KeptSaturations().Find(p, 0.0); }

}  // namespace detail

std::optional<Saturation> SaturationAtP(double p) {
  if (!InSaturationPressureRange(p)) return std::nullopt;
  return KeptSaturations().Get(p, 0.0, [&] { return ComputedSaturationAtP(p); });
}

std::optional<Saturation> SaturationAtT(double T) {
  if (!InSaturationTemperatureRange(T)) return std::nullopt;
  thread_local Recent<std::optional<Saturation>> recent;
  return recent.Get(T, 0.0, [&] { return SaturationStates(std::min(Region4Pressure(T), kCriticalPressure), T); });
}

std::optional<double> SaturationPressure(double T) {
  if (!InSaturationTemperatureRange(T)) return std::nullopt;
  return std::min(Region4Pressure(T), kCriticalPressure);
}

std::optional<double> SaturationTemperature(double p) {
  if (!InSaturationPressureRange(p)) return std::nullopt;
  return SaturationTemperatureClamped(p);
}

std::optional<State> FromPX(double p, double x) {
  if (!IsFraction(x)) return std::nullopt;
  const std::optional<Saturation> sat = SaturationAtP(p);
  if (!sat) return std::nullopt;
  return Mixture(*sat, x);
}

std::optional<State> FromTX(double T, double x) {
  if (!IsFraction(x)) return std::nullopt;
  const std::optional<Saturation> sat = SaturationAtT(T);
  if (!sat) return std::nullopt;
  return Mixture(*sat, x);
}

}  // namespace engcalc::if97
