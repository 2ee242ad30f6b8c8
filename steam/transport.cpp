// Viscosity (IAPWS R12-08), thermal conductivity (IAPWS R15-11) and surface tension (IAPWS
// R1-76(2014)). Reduced variables T̄ = T / Tc, ρ̄ = ρ / ρc, with IF97's critical constants (the
// releases' own); μ̄ = μ / (1 µPa·s), λ̄ = λ / (1 mW/(m·K)).
#include "steam/transport.h"

#include <array>
#include <cmath>

#include "steam/math.h"

namespace engcalc::if97 {
namespace {

// R12-08 Table 1: coefficients H_i of the dilute-gas part μ̄₀ (eq. 11).
constexpr std::array<double, 4> kViscosityTable1 = {1.67752, 2.20462, 0.6366564, -0.241605};

// R12-08 Table 2: coefficients H_ij of the residual part μ̄₁ (eq. 12), row i (power of
// 1/T̄ − 1), column j (power of ρ̄ − 1); the coefficients the table leaves out are 0.
constexpr std::array<std::array<double, 7>, 6> kViscosityTable2 = {{
    {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0.0, 0.0},
    {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0.0, 0.0, 0.0},
    {-1.08374, 1.88797, -7.72479e-1, 0.0, 0.0, 0.0, 0.0},
    {-2.89555e-1, 1.26613, -4.89837e-1, 0.0, 6.98452e-2, 0.0, -4.35673e-3},
    {0.0, 0.0, -2.57040e-1, 0.0, 0.0, 8.72102e-3, 0.0},
    {0.0, 1.20573e-1, 0.0, 0.0, 0.0, 0.0, -5.93264e-4},
}};

// R15-11 Table 1: coefficients L_k of the dilute-gas part λ̄₀ (eq. 16).
constexpr std::array<double, 5> kConductivityTable1 = {2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3,
                                                       4.096266e-4};

// R15-11 Table 2: coefficients L_ij of the residual part λ̄₁ (eq. 17), row i (power of
// 1/T̄ − 1), column j (power of ρ̄ − 1).
constexpr std::array<std::array<double, 6>, 5> kConductivityTable2 = {{
    {1.60397357, -0.646013523, 0.111443906, 0.102997357, -0.0504123634, 0.00609859258},
    {2.33771842, -2.78843778, 1.53616167, -0.463045512, 0.0832827019, -0.00719201245},
    {2.19650529, -4.54580785, 3.55777244, -1.40944978, 0.275418278, -0.0205938816},
    {-1.21051378, 1.60812989, -0.621178141, 0.0716373224, 0.0, 0.0},
    {-2.7203370, 4.57586331, -3.18369245, 1.1168348, -0.19268305, 0.012913842},
}};

// R15-11 Table 3: the critical-region constants.
constexpr double kLambda = 177.8514;
constexpr double kInverseWaveNumber = 0.40;  // q̄_D⁻¹, nm
constexpr double kNu = 0.630;
constexpr double kGamma = 1.239;
constexpr double kXi0 = 0.13;  // nm
constexpr double kGamma0 = 0.06;
constexpr double kReferenceTemperature = 1.5;  // T̄_R

// R15-11 Table 6: coefficients A_ij of ζ at T̄_R for industrial use (eq. 25),
// ζ = 1 / Σ_i A_ij·ρ̄^i, row i, one column j per interval of ρ̄ (each up to and including its
// bound, the last one above the last bound).
constexpr std::array<double, 4> kConductivityTable6Bounds = {0.310559006, 0.776397516, 1.242236025, 1.863354037};
constexpr std::array<std::array<double, 5>, 6> kConductivityTable6 = {{
    {6.53786807199516, 6.52717759281799, 5.35500529896124, 1.55225959906681, 1.11999926419994},
    {-5.61149954923348, -6.30816983387575, -3.96415689925446, 0.464621290821181, 0.595748562571649},
    {3.39624167361325, 8.08379285492595, 8.91990208918795, 8.93237374861479, 9.88952565078920},
    {-2.27492629730878, -9.82240510197603, -12.0338729505790, -11.0321960061126, -10.3255051147040},
    {10.2631854662709, 12.1358413791395, 9.19494865194302, 6.16780999933360, 4.66861294457414},
    {1.97815050331519, -5.54349664571295, -2.16866274479712, -0.965458722086812, -0.503243546373828},
}};

// R15-11's specific gas constant for c̄_p = c_p / R (IAPWS-95's), kJ/(kg·K).
constexpr double kConductivityGasConstant = 0.46151805;

// R1-76(2014): σ = B·τ^μ·(1 + b·τ), τ = 1 − T/Tc.
constexpr double kTensionB = 235.8e-3;  // N/m
constexpr double kTensionLowB = -0.625;
constexpr double kTensionMu = 1.256;
constexpr double kMinTensionTemperature = 248.15;  // K

constexpr double kPi = 3.141592653589793;

// Σ_i x^i·Σ_j c_ij·y^j, both by Horner's rule.
template <std::size_t I, std::size_t J>
double DoubleSum(const std::array<std::array<double, J>, I>& c, double x, double y) {
  double outer = 0.0;
  for (std::size_t i = I; i-- > 0;) {
    double inner = 0.0;
    for (std::size_t j = J; j-- > 0;) inner = inner * y + c[i][j];
    outer = outer * x + inner;
  }
  return outer;
}

// Σ_k c_k / T̄^k.
template <std::size_t N>
double InverseSum(const std::array<double, N>& c, double tr) {
  double sum = 0.0;
  for (std::size_t k = N; k-- > 0;) sum = sum / tr + c[k];
  return sum;
}

// μ̄ (eq. 10 with μ̄₂ = 1).
double ReducedViscosity(double tr, double dr) {
  const double mu0 = 100.0 * std::sqrt(tr) / InverseSum(kViscosityTable1, tr);
  const double mu1 = Exp(dr * DoubleSum(kViscosityTable2, 1.0 / tr - 1.0, dr - 1.0));
  return mu0 * mu1;
}

// λ̄₀·λ̄₁ (eqs. 16 and 17).
double ReducedBackground(double tr, double dr) {
  const double lambda0 = std::sqrt(tr) / InverseSum(kConductivityTable1, tr);
  const double lambda1 = Exp(dr * DoubleSum(kConductivityTable2, 1.0 / tr - 1.0, dr - 1.0));
  return lambda0 * lambda1;
}

// ζ at T̄_R (eq. 25).
double ReferenceZeta(double dr) {
  std::size_t j = 0;
  while (j < kConductivityTable6Bounds.size() && dr > kConductivityTable6Bounds[j]) ++j;
  double sum = 0.0;
  for (std::size_t i = kConductivityTable6.size(); i-- > 0;) sum = sum * dr + kConductivityTable6[i][j];
  return 1.0 / sum;
}

// Z(y) (eq. 19), 0 below y = 1.2e-7.
double CrossoverFunction(double y, double dr, double kappa) {
  if (!(y >= 1.2e-7)) return 0.0;
  const double inverseKappa = 1.0 / kappa;
  const double tail = 1.0 - Exp(-1.0 / (1.0 / y + y * y / (3.0 * dr * dr)));
  return 2.0 / (kPi * y) * (((1.0 - inverseKappa) * Atan(y) + inverseKappa * y) - tail);
}

// λ (eqs. 15 to 25) at T̄ and ρ̄; μ̄(T̄, ρ̄) (ReducedViscosity) from `viscosity`, called only
// where the critical enhancement needs it.
template <class Viscosity>
double Conductivity(double tr, double dr, const ConductivityInputs& in, Viscosity viscosity) {
  // Δχ̄ (eq. 21), ζ = (∂ρ̄/∂p̄)_T; below 0 it is 0 and so is the enhancement.
  const double zeta = kCriticalPressure / kCriticalDensity * in.densitySlope;
  const double chi = dr * (zeta - ReferenceZeta(dr) * kReferenceTemperature / tr);
  double enhancement = 0.0;
  if (chi > 0.0) {
    const double xi = kXi0 * Pow(chi / kGamma0, kNu / kGamma);  // eq. 22, nm
    const double y = xi / kInverseWaveNumber;                    // eq. 20
    const double cp = in.cp / kConductivityGasConstant;
    enhancement = kLambda * dr * cp * tr / viscosity() * CrossoverFunction(y, dr, in.cp / in.cv);
  }
  return 1e-3 * (ReducedBackground(tr, dr) + enhancement);
}

}  // namespace

double Viscosity(double T, double rho) {
  return 1e-6 * ReducedViscosity(T / kCriticalTemperature, rho / kCriticalDensity);
}

double ConductivityBackground(double T, double rho) {
  return 1e-3 * ReducedBackground(T / kCriticalTemperature, rho / kCriticalDensity);
}

double ThermalConductivity(double T, double rho, const ConductivityInputs& in) {
  const double tr = T / kCriticalTemperature;
  const double dr = rho / kCriticalDensity;
  return Conductivity(tr, dr, in, [&] { return ReducedViscosity(tr, dr); });
}

std::optional<double> SurfaceTension(double T) {
  if (!(T >= kMinTensionTemperature && T <= kCriticalTemperature)) return std::nullopt;
  const double tau = 1.0 - T / kCriticalTemperature;
  return kTensionB * Pow(tau, kTensionMu) * (1.0 + kTensionLowB * tau);
}

std::optional<Transport> TransportOf(const State& s) {
  if (!(s.T <= kMaxTransportTemperature)) return std::nullopt;
  const std::optional<double> slope = DensitySlope(s);
  if (!slope) return std::nullopt;
  // μ̄ once, for the viscosity and the conductivity's critical enhancement (Viscosity and
  // ThermalConductivity, to the last bit).
  const double tr = s.T / kCriticalTemperature;
  const double dr = s.rho / kCriticalDensity;
  const double reducedViscosity = ReducedViscosity(tr, dr);
  Transport t;
  t.viscosity = 1e-6 * reducedViscosity;
  t.kinematicViscosity = t.viscosity / s.rho;
  t.conductivity = Conductivity(tr, dr, {s.cp, s.cv, *slope}, [&] { return reducedViscosity; });
  t.prandtl = t.viscosity * s.cp * 1000.0 / t.conductivity;
  const bool finite = std::isfinite(t.viscosity) && std::isfinite(t.kinematicViscosity) &&
                      std::isfinite(t.conductivity) && std::isfinite(t.prandtl);
  if (!finite) return std::nullopt;
  return t;
}

}  // namespace engcalc::if97
