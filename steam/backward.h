// The backward equations of the formulation: temperature (and in region 3 specific volume) from
// pressure and enthalpy or entropy, without iteration, as the releases give them (R7-97(2012)
// for regions 1 and 2; the supplementary release on T(p,h), v(p,h), T(p,s), v(p,s) for region
// 3), with the boundaries that pick the subregion. Their values agree with the forward
// equations only within the releases' permissible inconsistencies (tens of millikelvin); the
// callers in from_ph_ps.cpp use them as the start of an iteration. No range checks here.
#pragma once

#include <algorithm>
#include <span>

namespace engcalc::if97::detail {

// Region 1 (p in MPa, h in kJ/kg, s in kJ/(kg·K), T in K).
double Region1TemperaturePH(double p, double h);  // eq. 11
double Region1TemperaturePS(double p, double s);  // eq. 13

// Region 2 is split into 2a (p <= 4 MPa), 2b and 2c; 2b/2c by the B2bc line in (p, h) and by
// s = 5.85 kJ/(kg·K) in (p, s).
inline constexpr double kRegion2abPressure = 4.0;   // MPa
inline constexpr double kRegion2bcEntropy = 5.85;   // kJ/(kg·K)
double B2bcPressure(double h);  // eq. 20, MPa
double B2bcEnthalpy(double p);  // eq. 21, kJ/kg, p >= 4.5257578905948 MPa
char Region2SubregionPH(double p, double h);  // 'a', 'b' or 'c'
char Region2SubregionPS(double p, double s);
double Region2TemperaturePH(double p, double h);  // eqs. 22-24 in the subregion of (p, h)
double Region2TemperaturePS(double p, double s);  // eqs. 25-27 in the subregion of (p, s)

// Region 3 is split into 3a (near the liquid) and 3b by the line h_3ab(p) in (p, h), which
// runs through the critical point, and by the critical entropy s_c in (p, s).
inline constexpr double kRegion3abEntropy = 4.41202148223476;  // kJ/(kg·K)
double Region3abEnthalpy(double p);  // eq. 1, kJ/kg
char Region3SubregionPH(double p, double h);  // 'a' or 'b'
char Region3SubregionPS(double p, double s);
double Region3TemperaturePH(double p, double h);  // eqs. 2, 3
double Region3VolumePH(double p, double h);       // eqs. 4, 5, m³/kg
double Region3TemperaturePS(double p, double s);  // eqs. 6, 7
double Region3VolumePS(double p, double s);       // eqs. 8, 9, m³/kg

// The saturation line in region 3 as pressure of enthalpy or entropy (eqs. 10, 11), for
// h'(623.15 K) <= h <= h''(623.15 K) and the same span of s; MPa.
double Region3SaturationPressureH(double h);
double Region3SaturationPressureS(double s);

// One row of a backward equation's table, Σ n·x^I·y^J, and the sum over a table in its order
// (whole powers by multiplication, from tables of the powers the table reads; shared by the
// backward_*.cpp files).
struct BackwardTerm {
  int i;
  int j;
  double n;
};

// The exponents' range of a table, Lo <= 0 <= Hi, each within kBackwardMaxExponent.
inline constexpr int kBackwardMaxExponent = 48;
struct BackwardRange {
  int i_lo = 0, i_hi = 0, j_lo = 0, j_hi = 0;
};
double SumBackwardTerms(std::span<const BackwardTerm> table, const BackwardRange& range, double x, double y);

template <const auto& kTable>
double SumBackwardTerms(double x, double y) {
  static constexpr BackwardRange kRange = [] {
    BackwardRange r;
    for (const BackwardTerm& t : kTable) {
      r.i_lo = std::min(r.i_lo, t.i);
      r.i_hi = std::max(r.i_hi, t.i);
      r.j_lo = std::min(r.j_lo, t.j);
      r.j_hi = std::max(r.j_hi, t.j);
    }
    return r;
  }();
  static_assert(-kRange.i_lo <= kBackwardMaxExponent && kRange.i_hi <= kBackwardMaxExponent &&
                -kRange.j_lo <= kBackwardMaxExponent && kRange.j_hi <= kBackwardMaxExponent);
  return SumBackwardTerms(kTable, kRange, x, y);
}

}  // namespace engcalc::if97::detail
