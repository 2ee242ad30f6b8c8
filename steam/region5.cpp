// Region 5: high-temperature steam, 1073.15 K to 2273.15 K up to 50 MPa. Gibbs free energy
// γ = γ° + γʳ, π = p / 1 MPa, τ = 1000 K / T: γ° = ln π + Σ n°·τ^J°, γʳ = Σ n·π^I·τ^J.
#include <array>

#include "steam/gibbs.h"
#include "steam/math.h"
#include "steam/regions.h"
#include "steam/terms.h"

namespace engcalc::if97::detail {
namespace {

// Table 37: exponents J° and coefficients n° of the ideal-gas part.
constexpr std::array<IdealTerm, 6> kRegion5Table37 = {{
    {0, -0.13179983674201e2},
    {1, 0.68540841634434e1},
    {-3, -0.24805148933466e-1},
    {-2, 0.36901534980333},
    {-1, -0.31161318213925e1},
    {2, -0.32961626538917},
}};

// Table 38: exponents I, J and coefficients n of the residual part.
constexpr std::array<Term, 6> kRegion5Table38 = {{
    {1, 1, 0.15736404855259e-2},
    {1, 2, 0.90153761673944e-3},
    {1, 3, -0.50270077677648e-2},
    {2, 3, 0.22440037409485e-5},
    {2, 9, -0.41163275453471e-5},
    {3, 7, 0.37919454822955e-7},
}};

using Region5Ideal = IdealTermSet<kRegion5Table37>;
using Region5Residual = TermSet<kRegion5Table38>;

}  // namespace

State Region5(double p, double T) {
  const double pi = p;
  const double log_pi = Log(pi);
  const double tau = 1000.0 / T;
  const IdealSums o = Region5Ideal::Sum(tau);
  const TermSums r = Region5Residual::Sum(pi, tau);
  const Gibbs go{o.f, 0, 0, o.fy, o.fyy, 0};
  const Gibbs gr{r.f, r.fx, r.fxx, r.fy, r.fyy, r.fxy};
  return StateFromIdealResidual(p, T, pi, log_pi, tau, go, gr, 5);
}

IsobarValues Region5Isobar(double p, double T, double log_p, IsobarQuantity what, bool slopes) {
  const double tau = 1000.0 / T;
  return IdealResidualIsobar<Region5Ideal, Region5Residual>(p, T, tau, tau, log_p, what, slopes);
}

double Region5DensitySlope(double p, double T) { return GasDensitySlope<Region5Residual>(p, T, 1000.0 / T); }

}  // namespace engcalc::if97::detail
