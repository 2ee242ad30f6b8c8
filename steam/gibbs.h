// Properties from a dimensionless Gibbs free energy γ(π, τ) = g / (R·T), the form of regions
// 1, 2 and 5.
#pragma once

#include "steam/if97.h"
#include "steam/regions.h"
#include "steam/terms.h"

namespace engcalc::if97::detail {

// γ and its partial derivatives in π and τ.
struct Gibbs {
  double g = 0;
  double gp = 0;
  double gpp = 0;
  double gt = 0;
  double gtt = 0;
  double gpt = 0;
};

// From the whole γ (region 1).
State StateFromGibbs(double p, double T, double pi, double tau, const Gibbs& g, int region);

// From an ideal-gas part γ° = ln π + f(τ) and a residual part γʳ (regions 2 and 5), in the
// residual forms that keep their accuracy at low pressure. `ideal` holds f(τ)'s g, gt, gtt;
// log_pi is ln π (taken first by the caller, so that it overlaps the sums).
State StateFromIdealResidual(double p, double T, double pi, double log_pi, double tau, const Gibbs& ideal,
                             const Gibbs& residual, int region);

// h or s along an isobar from γ's τ derivatives (γ itself only for s: for regions 2 and 5 the
// whole γ, ln π + γ° + γʳ, summed in that order). h and s come out as in the region's State, to
// the last bit; with `slopes` also dq/dT and d²q/dT² (from γ_ττ and γ_τττ).
IsobarValues IsobarFromGibbs(double T, double tau, double g, double gt, double gtt, double gttt,
                             IsobarQuantity what, bool slopes);

// IsobarFromGibbs for an ideal-gas part and a residual part (regions 2 and 5): the residual
// sums taken at (π, y), π = p.
template <class Ideal, class Residual>
IsobarValues IdealResidualIsobar(double p, double T, double tau, double y, double log_p, IsobarQuantity what,
                                 bool slopes) {
  IdealSums o;
  TermSums r;
  if (slopes) {
    o = Ideal::template Sum<kF | kFy | kFyy | kFyyy>(tau);
    r = Residual::template Sum<kF | kFy | kFyy | kFyyy>(p, y);
  } else {
    o = Ideal::template Sum<kF | kFy>(tau);
    r = Residual::template Sum<kF | kFy>(p, y);
  }
  const double g = log_p + o.f + r.f;  // used for s only
  return IsobarFromGibbs(T, tau, g, o.fy + r.fy, o.fyy + r.fyy, o.fyyy + r.fyyy, what, slopes);
}

// (∂ρ/∂p)_T of regions 2 and 5: ρ = 1000·p / (R·T·(1 + π·γʳ_π)) with π = p (R in kJ/(kg·K)),
// so (∂ρ/∂p)_T = 1000·(1 − π²·γʳ_ππ) / (R·T·(1 + π·γʳ_π)²); the residual sums at (π, y).
template <class Residual>
double GasDensitySlope(double p, double T, double y) {
  const TermSums t = Residual::template Sum<kFx | kFxx>(p, y);
  const double a = 1.0 + p * t.fx;
  return 1000.0 * (1.0 - p * p * t.fxx) / (kGasConstant * T * a * a);
}

}  // namespace engcalc::if97::detail
