// Colebrook–White in x = 1/√f: g(x) = x + (2/ln 10)·ln(a + b·x) = 0 with a = ε/(3.7·D) and
// b = 2.51/Re. g rises (g' = 1 + (2/ln 10)·b/(a + b·x) > 1) and is concave, from below 0 next
// to x = 0 (where a < 1) to +∞, so the root is single and bracketed. The logarithm is the
// steam library's, built from correctly rounded operations only, so that native and
// WebAssembly builds find the same root.
#include "thermal/pipe_flow.h"

#include <cmath>

#include "steam/math.h"

namespace engcalc {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoOverLn10 = 0.8685889638065037;  // 2 / ln 10

bool Positive(double x) { return x > 0.0 && std::isfinite(x); }

struct Colebrook {
  double a, b;
  double G(double x) const { return x + kTwoOverLn10 * if97::Log(a + b * x); }
  double Slope(double x) const { return 1.0 + kTwoOverLn10 * b / (a + b * x); }
};

}  // namespace

std::optional<double> ColebrookFrictionFactor(double reynolds, double relativeRoughness) {
  if (!Positive(reynolds) || !(relativeRoughness >= 0.0 && std::isfinite(relativeRoughness))) return std::nullopt;
  const Colebrook c{relativeRoughness / 3.7, 2.51 / reynolds};
  if (!(c.a < 1.0)) return std::nullopt;  // g(0) >= 0: no root at x > 0
  // The bracket: g < 0 at lo (at 0 in the limit), g > 0 at hi.
  double lo = 0.0, hi = 1.0;
  for (int i = 0; i < 64 && !(c.G(hi) > 0.0); ++i) {
    lo = hi;
    hi *= 2.0;
  }
  if (!(c.G(hi) > 0.0)) return std::nullopt;
  double x = 0.5 * (lo + hi);
  for (int i = 0; i < 200; ++i) {
    const double g = c.G(x);
    if (g == 0.0) break;
    (g < 0.0 ? lo : hi) = x;
    if (std::nextafter(lo, hi) >= hi) break;  // the bracket is two neighbouring doubles
    double next = x - g / c.Slope(x);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (next == x) break;
    x = next;
  }
  // The last bit: of the iterate and the bracket's ends, the one where |g| is least.
  double best = x;
  for (double candidate : {lo, hi}) {
    if (candidate > 0.0 && std::fabs(c.G(candidate)) < std::fabs(c.G(best))) best = candidate;
  }
  return 1.0 / (best * best);
}

std::optional<double> DarcyFrictionFactor(double reynolds, double relativeRoughness) {
  if (Positive(reynolds) && reynolds < kLaminarReynolds && relativeRoughness >= 0.0 && std::isfinite(relativeRoughness)) {
    return 64.0 / reynolds;
  }
  return ColebrookFrictionFactor(reynolds, relativeRoughness);
}

std::optional<PipeFlow> ComputePipeFlow(const PipeFlowInputs& in) {
  const bool valid = Positive(in.density) && Positive(in.viscosity) && Positive(in.massFlow) && Positive(in.diameter) &&
                     in.length >= 0.0 && std::isfinite(in.length) && in.roughness >= 0.0 && std::isfinite(in.roughness);
  if (!valid) return std::nullopt;
  PipeFlow out;
  const double area = kPi * in.diameter * in.diameter / 4.0;
  out.velocity = in.massFlow / (in.density * area);
  out.reynolds = in.density * out.velocity * in.diameter / in.viscosity;
  const std::optional<double> f = DarcyFrictionFactor(out.reynolds, in.roughness / in.diameter);
  if (!f) return std::nullopt;
  out.friction = *f;
  out.pressureDrop = out.friction * (in.length / in.diameter) * in.density * out.velocity * out.velocity / 2.0;
  const bool finite = std::isfinite(out.velocity) && Positive(out.reynolds) && std::isfinite(out.pressureDrop);
  if (!finite) return std::nullopt;
  return out;
}

std::optional<double> DiameterForVelocity(double massFlow, double density, double velocity) {
  if (!Positive(massFlow) || !Positive(density) || !Positive(velocity)) return std::nullopt;
  const double d = std::sqrt(4.0 * massFlow / (kPi * density * velocity));
  if (!Positive(d)) return std::nullopt;
  return d;
}

}  // namespace engcalc
