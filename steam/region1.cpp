// Region 1: compressed liquid, 273.15 K to 623.15 K from the saturation pressure to 100 MPa.
// Gibbs free energy γ(π, τ) = Σ n·(7.1 − π)^I·(τ − 1.222)^J, π = p / 16.53 MPa, τ = 1386 K / T.
#include <array>

#include <limits>

#include "steam/gibbs.h"
#include "steam/regions.h"
#include "steam/terms.h"

namespace engcalc::if97::detail {
namespace {

// Table 2: exponents I, J and coefficients n of the dimensionless Gibbs free energy.
constexpr std::array<Term, 34> kRegion1Table2 = {{
    {0, -2, 0.14632971213167},
    {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},
    {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},
    {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},
    {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},
    {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},
    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},
    {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},
    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},
    {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},
    {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},
    {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},
    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},
    {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},
    {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18},
    {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},
    {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
}};

using Region1Terms = TermSet<kRegion1Table2>;

}  // namespace

State Region1(double p, double T) {
  const double pi = p / 16.53;
  const double tau = 1386.0 / T;
  const TermSums t = Region1Terms::Sum(7.1 - pi, tau - 1.222);
  // d/dπ of (7.1 − π)^I is −I·(7.1 − π)^(I−1).
  const Gibbs g{t.f, -t.fx, t.fxx, t.fy, t.fyy, -t.fxy};
  return StateFromGibbs(p, T, pi, tau, g, 1);
}

State Region1Lean(double p, double T) {
  const double pi = p / 16.53;
  const double tau = 1386.0 / T;
  const TermSums t = Region1Terms::Sum<kF | kFy>(7.1 - pi, tau - 1.222);
  // As StateFromGibbs writes them.
  const double rt = kGasConstant * T;
  State s;
  s.p = p;
  s.T = T;
  s.h = tau * t.fy * rt;
  s.s = kGasConstant * (tau * t.fy - t.f);
  s.x = std::numeric_limits<double>::quiet_NaN();
  s.region = 1;
  return s;
}

IsobarValues Region1Isobar(double p, double T, IsobarQuantity what, bool slopes) {
  const double pi = p / 16.53;
  const double tau = 1386.0 / T;
  const double x = 7.1 - pi, y = tau - 1.222;
  TermSums t;
  if (slopes) {
    t = Region1Terms::Sum<kF | kFy | kFyy | kFyyy>(x, y);
  } else {
    t = Region1Terms::Sum<kF | kFy>(x, y);
  }
  return IsobarFromGibbs(T, tau, t.f, t.fy, t.fyy, t.fyyy, what, slopes);
}

// v = (R·T / p*)·γ_π and (∂v/∂p)_T = (R·T / p*²)·γ_ππ; (∂ρ/∂p)_T = −(∂v/∂p)_T / v².
double Region1DensitySlope(double p, double T) {
  const TermSums t = Region1Terms::Sum<kFx | kFxx>(7.1 - p / 16.53, 1386.0 / T - 1.222);
  const double fx = t.fx, fxx = t.fxx;
  const double v = kGasConstant * T * -fx / 16530.0;                 // m³/kg
  const double dvdp = kGasConstant * T * fxx / (16.53 * 16530.0);     // m³/(kg·MPa)
  return -dvdp / (v * v);
}

}  // namespace engcalc::if97::detail
