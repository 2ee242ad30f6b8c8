// Region 3: the critical region, 623.15 K to the B23 boundary above the saturation line and
// region 2. Helmholtz free energy φ(δ, τ) = f / (R·T) = n₁·ln δ + Σ n·δ^I·τ^J,
// δ = ρ / 322 kg/m³, τ = 647.096 K / T.
#include <array>
#include <cmath>
#include <limits>

#include "steam/math.h"
#include "steam/regions.h"
#include "steam/region3.h"
#include "steam/terms.h"

namespace engcalc::if97::detail {
namespace {

// Table 30, row 1: the coefficient of ln δ.
constexpr double kRegion3Table30Log = 0.10658070028513e1;

// Table 30, rows 2 to 40: exponents I, J and coefficients n.
constexpr std::array<Term, 39> kRegion3Table30 = {{
    {0, 0, -0.15732845290239e2},
    {0, 1, 0.20944396974307e2},
    {0, 2, -0.76867707878716e1},
    {0, 7, 0.26185947787954e1},
    {0, 10, -0.28080781148620e1},
    {0, 12, 0.12053369696517e1},
    {0, 23, -0.84566812812502e-2},
    {1, 2, -0.12654315477714e1},
    {1, 6, -0.11524407806681e1},
    {1, 15, 0.88521043984318},
    {1, 17, -0.64207765181607},
    {2, 0, 0.38493460186671},
    {2, 2, -0.85214708824206},
    {2, 6, 0.48972281541877e1},
    {2, 7, -0.30502617256965e1},
    {2, 22, 0.39420536879154e-1},
    {2, 26, 0.12558408424308},
    {3, 0, -0.27999329698710},
    {3, 2, 0.13899799569460e1},
    {3, 4, -0.20189915023570e1},
    {3, 16, -0.82147637173963e-2},
    {3, 26, -0.47596035734923},
    {4, 0, 0.43984074473500e-1},
    {4, 2, -0.44476435428739},
    {4, 4, 0.90572070719733},
    {4, 26, 0.70522450087967},
    {5, 1, 0.10770512626332},
    {5, 3, -0.32913623258954},
    {5, 26, -0.50871062041158},
    {6, 0, -0.22175400873096e-1},
    {6, 2, 0.94260751665092e-1},
    {6, 26, 0.16436278447961},
    {7, 2, -0.13503372241348e-1},
    {8, 26, -0.14834345352472e-1},
    {9, 2, 0.57922953628084e-3},
    {9, 26, 0.32308904703711e-2},
    {10, 0, 0.80964802996215e-4},
    {10, 1, -0.16557679795037e-3},
    {11, 26, -0.44923899061815e-4},
}};

using Region3Terms = TermSet<kRegion3Table30>;

}  // namespace

Helmholtz Region3Helmholtz(double rho, double T) {
  const double delta = rho / kCriticalDensity;
  const double tau = kCriticalTemperature / T;
  const TermSums t = Region3Terms::Sum(delta, tau);
  const double n1 = kRegion3Table30Log;
  Helmholtz f;
  f.delta = delta;
  f.tau = tau;
  f.f = n1 * Log(delta) + t.f;
  f.fd = n1 / delta + t.fx;
  f.fdd = -n1 / (delta * delta) + t.fxx;
  f.ft = t.fy;
  f.ftt = t.fyy;
  f.fdt = t.fxy;
  return f;
}

Helmholtz Region3DensityDerivatives(double rho, double T) {
  const double delta = rho / kCriticalDensity;
  const double tau = kCriticalTemperature / T;
  const double n1 = kRegion3Table30Log;
  Helmholtz f;
  f.delta = delta;
  f.tau = tau;
  const TermSums t = Region3Terms::Sum<kFx | kFxx>(delta, tau);
  f.fd = t.fx + n1 / delta;
  f.fdd = t.fxx - n1 / (delta * delta);
  return f;
}

double Region3Pressure(double rho, double T) {
  const Helmholtz f = Region3DensityDerivatives(rho, T);
  return rho * (kGasConstant * T) * (f.delta * f.fd) / 1000.0;  // as Region3's p
}

Region3Isotherm::Region3Isotherm(double T) : rt_(kGasConstant * T) {
  const double tau = kCriticalTemperature / T;
  std::array<double, 27> powers{};
  powers[0] = 1.0;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * tau;
  for (const Term& t : kRegion3Table30) a_[static_cast<std::size_t>(t.i)] += t.n * powers[static_cast<std::size_t>(t.j)];
}

Helmholtz Region3Isotherm::At(double rho) const {
  const double delta = rho / kCriticalDensity;
  const double n1 = kRegion3Table30Log;
  // Horner's rule from the highest power of δ.
  double fd = 0, fdd = 0;
  for (int i = kMaxI; i >= 1; --i) {
    const double a = a_[static_cast<std::size_t>(i)];
    fd = fd * delta + i * a;
    if (i >= 2) fdd = fdd * delta + i * (i - 1) * a;
  }
  Helmholtz h;
  h.delta = delta;
  h.fd = n1 / delta + fd;
  h.fdd = -n1 / (delta * delta) + fdd;
  return h;
}

double Region3Isotherm::Pressure(const Helmholtz& f, double rho) const {
  return rho * rt_ * (f.delta * f.fd) / 1000.0;
}

double Region3Isotherm::PressureSlope(const Helmholtz& f) const {
  return rt_ * (2.0 * f.delta * f.fd + f.delta * f.delta * f.fdd) / 1000.0;
}

State Region3(double rho, double T) {
  const Helmholtz f = Region3Helmholtz(rho, T);
  const double rt = kGasConstant * T;
  const double dfd = f.delta * f.fd;              // δ·φ_δ
  const double a = dfd - f.delta * f.tau * f.fdt;  // δ·φ_δ − δ·τ·φ_δτ
  const double b = 2.0 * dfd + f.delta * f.delta * f.fdd;
  const double c = f.tau * f.tau * f.ftt;
  State s;
  s.T = T;
  s.rho = rho;
  s.v = 1.0 / rho;
  s.p = rho * rt * dfd / 1000.0;
  s.u = rt * f.tau * f.ft;
  s.h = rt * (f.tau * f.ft + dfd);
  s.s = kGasConstant * (f.tau * f.ft - f.f);
  s.cv = -kGasConstant * c;
  s.cp = kGasConstant * (-c + a * a / b);
  s.w = std::sqrt(rt * 1000.0 * (b - a * a / c));
  s.x = std::numeric_limits<double>::quiet_NaN();
  s.region = 3;
  return s;
}

}  // namespace engcalc::if97::detail
