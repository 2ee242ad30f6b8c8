// IF97's (∂ρ/∂p)_T, the input the thermal conductivity's critical enhancement takes from the
// formulation: from each region's own equation, region 3's by density.
#include <cmath>

#include "steam/region3.h"
#include "steam/regions.h"
#include "steam/terms.h"
#include "steam/transport.h"

namespace engcalc::if97 {
namespace detail {

// (∂p/∂ρ)_T = R·T·(2δ·φ_δ + δ²·φ_δδ), /1000 for MPa.
double Region3DensitySlope(double rho, double T) {
  const Helmholtz f = Region3DensityDerivatives(rho, T);
  return 1000.0 / (kGasConstant * T * (2.0 * f.delta * f.fd + f.delta * f.delta * f.fdd));
}

}  // namespace detail

std::optional<double> DensitySlope(const State& s) {
  switch (s.region) {
    case 1: return detail::Region1DensitySlope(s.p, s.T);
    case 2: return detail::Region2DensitySlope(s.p, s.T);
    case 3: return detail::Region3DensitySlope(s.rho, s.T);
    case 5: return detail::Region5DensitySlope(s.p, s.T);
    default: return std::nullopt;
  }
}

}  // namespace engcalc::if97
