// The arithmetic of the pipe-flow screen: velocity, Reynolds number, Darcy friction factor and
// pressure drop of water or steam in a straight round pipe, at the inlet's density and
// viscosity held constant along it; and the inner diameter for a target velocity. Pure
// functions in 64-bit floating point, SI units (kg/m³, Pa·s, kg/s, m, m/s, Pa); no widgets,
// texts or steam properties (the caller supplies ρ and μ).
#pragma once

#include <optional>

namespace engcalc {

// Below this Reynolds number the flow is laminar, f = 64/Re; from it on f is Colebrook–White's.
inline constexpr double kLaminarReynolds = 2300.0;
// Up to this one the flow is transitional (the screen warns).
inline constexpr double kTurbulentReynolds = 4000.0;

// The root f of Colebrook–White, 1/√f = −2·log₁₀(ε/(3.7·D) + 2.51/(Re·√f)), for Re > 0 and
// relative roughness ε/D >= 0: f = 1/x² of the double nearest the root in x = 1/√f (Newton
// steps kept in a bracket, to the last bit). No value where the equation has no root (ε/D >= 3.7) or for
// inputs out of that range.
std::optional<double> ColebrookFrictionFactor(double reynolds, double relativeRoughness);

// Darcy's f: 64/Re below kLaminarReynolds, Colebrook–White's from it on.
std::optional<double> DarcyFrictionFactor(double reynolds, double relativeRoughness);

struct PipeFlowInputs {
  double density = 0;    // kg/m³, > 0
  double viscosity = 0;  // Pa·s, > 0
  double massFlow = 0;   // kg/s, > 0
  double diameter = 0;   // inner, m, > 0
  double length = 0;     // m, >= 0
  double roughness = 0;  // m, >= 0
};

struct PipeFlow {
  double velocity = 0;      // w = ṁ / (ρ·π·D²/4), m/s
  double reynolds = 0;      // Re = ρ·w·D / μ
  double friction = 0;      // Darcy f
  double pressureDrop = 0;  // Δp = f·(L/D)·ρ·w²/2, Pa
};

// No value for inputs outside their ranges (or not finite), or where a result would not be.
std::optional<PipeFlow> ComputePipeFlow(const PipeFlowInputs& in);

// The inner diameter, m, at which `massFlow` (kg/s) of density `density` moves at `velocity`
// (m/s): D = √(4·ṁ / (π·ρ·w)). No value unless all three are above 0 and finite.
std::optional<double> DiameterForVelocity(double massFlow, double density, double velocity);

}  // namespace engcalc
