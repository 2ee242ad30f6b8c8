// Properties from a dimensionless Gibbs free energy γ(π, τ) = g / (R·T), the form of regions
// 1, 2 and 5.
#pragma once

#include "steam/if97.h"
#include "steam/regions.h"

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

}  // namespace engcalc::if97::detail
