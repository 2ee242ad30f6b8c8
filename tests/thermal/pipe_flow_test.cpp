// The pipe-flow arithmetic: Colebrook–White's root against its own equation and against
// published friction factors, laminar flow against Hagen–Poiseuille, and a steam main worked
// by hand.
#include "thermal/pipe_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "steam/if97.h"
#include "steam/transport.h"

namespace engcalc {
namespace {

constexpr double kPi = 3.141592653589793;

// 1/√f + 2·log₁₀(ε/(3.7·D) + 2.51/(Re·√f)), relative to 1/√f: 0 at the root.
double ColebrookResidual(double f, double reynolds, double relativeRoughness) {
  const double x = 1.0 / std::sqrt(f);
  return (x + 2.0 * std::log10(relativeRoughness / 3.7 + 2.51 * x / reynolds)) / x;
}

TEST(PipeFlow, ColebrookRootSolvesItsEquation) {
  for (double re : {2300.0, 4000.0, 1e4, 1.28e5, 1e6, 1.18e6, 1e7, 1e8, 1e10}) {
    for (double rr : {0.0, 1.5e-5, 1e-4, 4.4e-4, 1e-3, 1e-2, 5e-2, 0.5}) {
      const std::optional<double> f = ColebrookFrictionFactor(re, rr);
      ASSERT_TRUE(f) << re << ' ' << rr;
      EXPECT_LE(std::fabs(ColebrookResidual(*f, re, rr)), 1e-15) << "Re " << re << " eps/D " << rr << " f " << *f;
    }
  }
}

// Published values: F. M. White, Fluid Mechanics (5th ed.), Example 6.7, after Moody (1944):
// Re = 128,000 and ε/d = 0.0013 (cast iron), read as f ≈ 0.0225 from the Moody chart and
// 0.0227 from Colebrook's formula. The chart's smooth-pipe line at Re = 10⁵ reads 0.0180, and
// its fully rough limit at ε/D = 0.01, von Kármán's 1/√f = −2·log₁₀(ε/(3.7·D)), is 0.0379, which
// Colebrook's reaches at Re = 10⁸.
TEST(PipeFlow, ColebrookMatchesPublishedFrictionFactors) {
  struct Row {
    double re, rr, f, within;
  };
  const Row rows[] = {
      {128000.0, 0.0013, 0.0227, 0.00005},
      {128000.0, 0.0013, 0.0225, 0.0003},  // the chart reading
      {1e5, 0.0, 0.0180, 0.00005},
      {1e8, 0.01, 0.0379, 0.00005},
  };
  for (const Row& r : rows) {
    const std::optional<double> f = ColebrookFrictionFactor(r.re, r.rr);
    ASSERT_TRUE(f);
    EXPECT_NEAR(*f, r.f, r.within) << "Re " << r.re << " eps/D " << r.rr;
  }
}

TEST(PipeFlow, LaminarBelow2300AndColebrookFromThere) {
  EXPECT_EQ(*DarcyFrictionFactor(1000.0, 0.01), 0.064);
  EXPECT_EQ(*DarcyFrictionFactor(std::nextafter(2300.0, 0.0), 0.0), 64.0 / std::nextafter(2300.0, 0.0));
  EXPECT_EQ(*DarcyFrictionFactor(2300.0, 0.0), *ColebrookFrictionFactor(2300.0, 0.0));
  // Laminar Δp is Hagen–Poiseuille's, 128·μ·L·Q / (π·D⁴), whatever the roughness.
  const PipeFlowInputs in{1260.0, 1.49, 0.5, 0.05, 20.0, 0.26e-3};  // glycerol-like, Re about 8.5
  const std::optional<PipeFlow> flow = ComputePipeFlow(in);
  ASSERT_TRUE(flow);
  EXPECT_LT(flow->reynolds, 10.0);
  const double q = in.massFlow / in.density;
  const double poiseuille = 128.0 * in.viscosity * in.length * q / (kPi * std::pow(in.diameter, 4));
  EXPECT_NEAR(flow->pressureDrop / poiseuille, 1.0, 1e-14);
}

// 5 t/h of saturated steam at 7 bar g (0.801325 MPa) through 100 m of DN 100 (inner Ø
// 102.3 mm), commercial steel ε = 0.045 mm. Worked by hand from IF97's saturated vapour at
// 0.801325 MPa (T = 443.632 K = 170.48 °C, ρ = 4.167531 kg/m³) and R12-08's μ = 14.66121 µPa·s:
//   ṁ = 5000/3600 = 1.388889 kg/s;  A = π·0.1023²/4 = 8.219420e-3 m²
//   w = 1.388889 / (4.167531 · 8.219420e-3) = 40.54596 m/s
//   Re = 4.167531 · 40.54596 · 0.1023 / 14.66121e-6 = 1.179050e6;  ε/D = 4.398827e-4
//   Colebrook by substitution, a = ε/(3.7·D) = 1.188872e-4, b = 2.51/Re = 2.128833e-6:
//     f = 0.02     → 1/√f = −2·log₁₀(a + b/√0.02)  = 7.746177, f = 0.01666576
//     f = 0.01666576 → 7.736907, f = 0.01670572;  → 7.737033, f = 0.01670518;  → 7.737032
//     f = 0.01670518 (unchanged in 7 digits from here on)
//   Δp = 0.01670518 · (100 / 0.1023) · 4.167531 · 40.54596² / 2 = 55,940 Pa = 0.5594 bar,
//   7.0 % of the inlet's absolute pressure (below the tenth where the screen warns).
TEST(PipeFlow, SteamMainWorkedByHand) {
  const std::optional<if97::State> steam = if97::FromPX(0.801325, 1.0);
  ASSERT_TRUE(steam);
  const std::optional<if97::Transport> t = if97::TransportOf(if97::SaturationAtP(0.801325)->vapour);
  ASSERT_TRUE(t);
  EXPECT_NEAR(steam->rho, 4.167531, 5e-7);
  EXPECT_NEAR(t->viscosity * 1e6, 14.66121, 5e-6);
  const std::optional<PipeFlow> flow = ComputePipeFlow({steam->rho, t->viscosity, 5000.0 / 3600.0, 0.1023, 100.0, 0.045e-3});
  ASSERT_TRUE(flow);
  EXPECT_NEAR(flow->velocity, 40.54596, 5e-5);
  EXPECT_NEAR(flow->reynolds, 1.179050e6, 0.5);
  EXPECT_NEAR(flow->friction, 0.01670518, 5e-9);
  EXPECT_NEAR(flow->pressureDrop, 55940.0, 0.5);
  EXPECT_LT(flow->pressureDrop, 0.1 * 0.801325e6);
}

TEST(PipeFlow, DiameterForTargetVelocityGivesThatVelocity) {
  for (double w : {0.5, 2.0, 25.0, 40.0}) {
    const std::optional<double> d = DiameterForVelocity(1.388889, 4.167531, w);
    ASSERT_TRUE(d);
    const std::optional<PipeFlow> flow = ComputePipeFlow({4.167531, 14.66e-6, 1.388889, *d, 100.0, 0.045e-3});
    ASSERT_TRUE(flow);
    EXPECT_NEAR(flow->velocity / w, 1.0, 1e-15);
  }
  EXPECT_NEAR(*DiameterForVelocity(5000.0 / 3600.0, 4.167531, 40.54596), 0.1023, 1e-7);
}

TEST(PipeFlow, InputsOutOfRangeGiveNoValue) {
  EXPECT_FALSE(ColebrookFrictionFactor(0.0, 0.001));
  EXPECT_FALSE(ColebrookFrictionFactor(-1e5, 0.001));
  EXPECT_FALSE(ColebrookFrictionFactor(1e5, -0.001));
  EXPECT_FALSE(ColebrookFrictionFactor(1e5, 3.7));  // ε/(3.7·D) = 1: no root
  EXPECT_FALSE(ColebrookFrictionFactor(std::nan(""), 0.001));
  EXPECT_FALSE(ColebrookFrictionFactor(INFINITY, 0.001));
  EXPECT_TRUE(ColebrookFrictionFactor(1e5, 3.69));
  const PipeFlowInputs good{1000.0, 1e-3, 1.0, 0.05, 10.0, 0.045e-3};
  EXPECT_TRUE(ComputePipeFlow(good));
  PipeFlowInputs bad[7] = {good, good, good, good, good, good, good};
  bad[0].density = 0;
  bad[1].viscosity = -1e-3;
  bad[2].massFlow = 0;
  bad[3].diameter = std::nan("");
  bad[4].length = -1;
  bad[5].roughness = -1e-6;
  bad[6].roughness = 1.0;  // ε/D = 20: Colebrook has no root
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(ComputePipeFlow(bad[i])) << i;
  EXPECT_FALSE(DiameterForVelocity(1.0, 1000.0, 0.0));
  EXPECT_FALSE(DiameterForVelocity(0.0, 1000.0, 1.0));
  EXPECT_FALSE(DiameterForVelocity(1.0, INFINITY, 1.0));
}

}  // namespace
}  // namespace engcalc
