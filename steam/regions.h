// Inside the formulation: the fundamental equations of each region, the boundaries between
// them and the saturation line, as used by the public functions of if97.h and by the tests of
// the release's verification tables. Region 3 is a function of density and temperature.
#pragma once

#include <optional>

#include "steam/if97.h"

namespace engcalc::if97::detail {

// Single-phase properties from each region's equation (p, T, v, rho, h, s, u, cp, cv, w set;
// x NaN; region set; phase left for the caller). No range check.
State Region1(double p, double T);
// p, T, h, s, x (NaN) and the region of Region1's and Region2's states, to the last bit, from the
// sums those need alone; v, ρ, u, cp, cv, w are left 0.
State Region1Lean(double p, double T);
State Region2Lean(double p, double T);
State Region2(double p, double T);
State Region2Metastable(double p, double T);  // metastable-vapour form, where the release uses it
State Region3(double rho, double T);          // p from the equation
State Region5(double p, double T);

// (∂ρ/∂p)_T, kg/(m³·MPa), from each region's equation (region 3 by density). No range check.
double Region1DensitySlope(double p, double T);
double Region2DensitySlope(double p, double T);
double Region3DensitySlope(double rho, double T);
double Region5DensitySlope(double p, double T);

// Along an isobar, for solving in T (regions 1, 2 and 5): h or s at (p, T) by the region's
// equation, the same to the last bit as its State's, and with `slopes` their first and second
// derivatives in T. Regions 2 and 5 take ln p (for s; any value for h).
enum class IsobarQuantity { Enthalpy, Entropy };
struct IsobarValues {
  double q = 0;    // h or s
  double dq = 0;   // dq/dT: cp or cp/T
  double d2q = 0;  // d²q/dT²
};
IsobarValues Region1Isobar(double p, double T, IsobarQuantity what, bool slopes);
IsobarValues Region2Isobar(double p, double T, double log_p, IsobarQuantity what, bool slopes);
IsobarValues Region5Isobar(double p, double T, double log_p, IsobarQuantity what, bool slopes);

// Region 3 density at (p, T), on the side of the saturation line that T lies on; converges
// up to the critical point.
double Region3Density(double p, double T);
// Region 3 density at (p, T), T below Tc, on the liquid (ρ > ρc) or the vapour (ρ < ρc) branch
// of the isotherm. Where that branch has no root at p (only within about 1e-5 K of Tc, where
// the line's pressure can lie beyond the branch's spinodal), the density on the branch
// nearest the spinodal.
double Region3BranchDensity(double p, double T, bool liquid);

// The boundary between regions 2 and 3 (B23).
double B23Pressure(double T);
double B23Temperature(double p);

// SaturationAtP and FromPX computed afresh, without the recent results that the public
// functions keep (steam/recent.h).
std::optional<Saturation> ComputedSaturationAtP(double p);
std::optional<State> ComputedFromPX(double p, double x);
// The saturation of pressure p that SaturationAtP keeps, if it keeps one: a look, no work.
const std::optional<Saturation>* KeptSaturationAtP(double p);

// The saturation line (region 4 equations), no range check.
double Region4Pressure(double T);
double Region4Temperature(double p);

// The region of a single-phase state (1, 2, 3 or 5), 0 when outside the range.
int RegionOf(double p, double T);
// The phase of a single-phase state, by the rules of the steam screens.
Phase PhaseOf(double p, double T);

}  // namespace engcalc::if97::detail
