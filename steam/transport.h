// Transport properties of water and steam by the IAPWS releases that go with IF97: viscosity
// (R12-08), thermal conductivity (R15-11, its industrial formulation) and the surface tension
// of the saturated liquid (R1-76(2014)), in 64-bit floating point from the library's own
// elementary functions. Functions of temperature and density, and of a state of if97.h; no
// widgets, no texts, SI units (Pa·s, W/(m·K), N/m) but where a parameter says otherwise.
#pragma once

#include <optional>

#include "steam/if97.h"

namespace engcalc::if97 {

// The releases' upper temperature: the state functions give no value above it.
inline constexpr double kMaxTransportTemperature = 1173.15;  // K

// Dynamic viscosity, Pa·s, at T (K) and density rho (kg/m³), with the critical factor μ̄₂ = 1,
// the form R12-08 gives for industrial use. No range check.
double Viscosity(double T, double rho);

// R15-11's λ̄₀·λ̄₁ alone, W/(m·K): the conductivity without the critical enhancement.
double ConductivityBackground(double T, double rho);

// What the critical enhancement takes from the thermodynamic formulation at (T, ρ).
struct ConductivityInputs {
  double cp = 0;            // kJ/(kg·K)
  double cv = 0;            // kJ/(kg·K)
  double densitySlope = 0;  // (∂ρ/∂p)_T, kg/(m³·MPa)
};

// Thermal conductivity, W/(m·K), by R15-11's industrial formulation: λ̄₀·λ̄₁ + λ̄₂, the
// enhancement λ̄₂ from IF97's cp, cv and (∂ρ/∂p)_T, with ζ at the reference temperature 1.5 Tc
// from the formulation's polynomial in density. No range check.
double ThermalConductivity(double T, double rho, const ConductivityInputs& in);

// Surface tension of the saturated liquid, N/m, from 248.15 K (supercooled liquid, as far as
// the release reaches) to Tc, where it is 0; no value outside.
std::optional<double> SurfaceTension(double T);

// IF97's (∂ρ/∂p)_T, kg/(m³·MPa), of a single-phase state (region 1, 2, 3 or 5) from its own
// region's equation; no value in wet steam.
std::optional<double> DensitySlope(const State& s);

struct Transport {
  double viscosity = 0;           // Pa·s
  double kinematicViscosity = 0;  // m²/s
  double conductivity = 0;        // W/(m·K)
  double prandtl = 0;             // μ·cp / λ
};

// The transport properties of a single-phase state (as FromPT, FromPH, FromPS give, or either
// side of a Saturation) on IF97's density, up to kMaxTransportTemperature; no value in wet
// steam, above that temperature, or where a value would not be finite.
std::optional<Transport> TransportOf(const State& s);

// The transport properties of the state that FromPT, FromPH or FromPS gives for the same two
// numbers (TransportOf of it), and of both sides of the saturation line of SaturationAtP or
// SaturationAtT with the surface tension: for callers that pass numbers rather than states, as
// the web build's app does across to the library's own module.
std::optional<Transport> TransportAtPT(double p, double T);
std::optional<Transport> TransportAtPH(double p, double h);
std::optional<Transport> TransportAtPS(double p, double s);

struct SaturationTransport {
  std::optional<Transport> liquid, vapour;  // each side's TransportOf
  std::optional<double> surfaceTension;     // N/m
};
std::optional<SaturationTransport> SaturationTransportAtP(double p);
std::optional<SaturationTransport> SaturationTransportAtT(double T);

}  // namespace engcalc::if97
