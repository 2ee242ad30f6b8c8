#include "steam/gibbs.h"

#include <cmath>
#include <limits>

#include "steam/terms.h"

namespace engcalc::if97::detail {

State StateFromGibbs(double p, double T, double pi, double tau, const Gibbs& g, int region) {
  const double rt = kGasConstant * T;  // kJ/kg
  State s;
  s.p = p;
  s.T = T;
  s.v = pi * g.gp * rt / (p * 1000.0);
  s.rho = 1.0 / s.v;
  s.h = tau * g.gt * rt;
  s.u = rt * (tau * g.gt - pi * g.gp);
  s.s = kGasConstant * (tau * g.gt - g.g);
  s.cp = -kGasConstant * tau * tau * g.gtt;
  const double a = g.gp - tau * g.gpt;
  s.cv = kGasConstant * (-tau * tau * g.gtt + a * a / g.gpp);
  s.w = std::sqrt(rt * 1000.0 * g.gp * g.gp / (a * a / (tau * tau * g.gtt) - g.gpp));
  s.x = std::numeric_limits<double>::quiet_NaN();
  s.region = region;
  return s;
}

State StateFromIdealResidual(double p, double T, double pi, double log_pi, double tau, const Gibbs& ideal,
                             const Gibbs& residual, int region) {
  const double rt = kGasConstant * T;
  const Gibbs& r = residual;
  const double gt = ideal.gt + r.gt;
  const double gtt = ideal.gtt + r.gtt;
  const double pgp = pi * r.gp;  // π·γʳ_π
  State s;
  s.p = p;
  s.T = T;
  s.v = rt * (1.0 + pgp) / (p * 1000.0);
  s.rho = 1.0 / s.v;
  s.h = tau * gt * rt;
  s.u = rt * (tau * gt - (1.0 + pgp));
  s.s = kGasConstant * (tau * gt - (log_pi + ideal.g + r.g));
  s.cp = -kGasConstant * tau * tau * gtt;
  const double a = 1.0 + pgp - tau * pi * r.gpt;
  const double b = 1.0 - pi * pi * r.gpp;
  s.cv = kGasConstant * (-tau * tau * gtt - a * a / b);
  s.w = std::sqrt(rt * 1000.0 * (1.0 + 2.0 * pgp + pgp * pgp) / (b + a * a / (tau * tau * gtt)));
  s.x = std::numeric_limits<double>::quiet_NaN();
  s.region = region;
  return s;
}

IsobarValues IsobarFromGibbs(double T, double tau, double g, double gt, double gtt, double gttt,
                             IsobarQuantity what, bool slopes) {
  const double rt = kGasConstant * T;
  IsobarValues v;
  const bool by_h = what == IsobarQuantity::Enthalpy;
  v.q = by_h ? tau * gt * rt : kGasConstant * (tau * gt - g);
  if (slopes) {
    // cp = −R·τ²·γ_ττ, and with dτ/dT = −τ/T: dcp/dT = R·τ²·(2·γ_ττ + τ·γ_τττ) / T.
    const double cp = -kGasConstant * tau * tau * gtt;
    const double dcp = kGasConstant * tau * tau * (2.0 * gtt + tau * gttt) / T;
    v.dq = by_h ? cp : cp / T;
    v.d2q = by_h ? dcp : (dcp - cp / T) / T;
  }
  return v;
}

}  // namespace engcalc::if97::detail
