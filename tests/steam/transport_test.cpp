// The transport releases' own check values, to the digits they print (a value passes when it
// rounds to the printed one), and IF97's (∂ρ/∂p)_T against the identity (∂ρ/∂p)_T = cp / (cv·w²)
// in every region.
#include "steam/transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "steam/if97.h"
#include "steam/math.h"
#include "steam/regions.h"

namespace engcalc::if97 {
namespace {

// Half a unit of the last printed decimal, `decimals` after the point.
void ExpectPrinted(double computed, double printed, int decimals, const char* what) {
  const double half = 0.5 * std::pow(10.0, -decimals);
  EXPECT_LE(std::fabs(computed - printed), half * (1.0 + 1e-9)) << what << ": " << computed << " printed " << printed;
}

// R12-08 Table 4: μ (µPa·s) at T (K) and ρ (kg/m³), with μ̄₂ = 1, to 6 decimals.
TEST(SteamTransport, ViscosityReleaseTable4) {
  struct Row {
    double T, rho, mu;
  };
  const Row rows[] = {
      {298.15, 998.0, 889.735100}, {298.15, 1200.0, 1437.649467}, {373.15, 1000.0, 307.883622},
      {433.15, 1.0, 14.538324},    {433.15, 1000.0, 217.685358},  {873.15, 1.0, 32.619287},
      {873.15, 100.0, 35.802262},  {873.15, 600.0, 77.430195},    {1173.15, 1.0, 44.217245},
      {1173.15, 100.0, 47.640433}, {1173.15, 400.0, 64.154608},
  };
  for (const Row& r : rows) ExpectPrinted(Viscosity(r.T, r.rho) * 1e6, r.mu, 6, "mu");
}

// R15-11 Table 4: λ (mW/(m·K)) without the critical enhancement, to 9 significant digits.
TEST(SteamTransport, ConductivityReleaseTable4) {
  struct Row {
    double T, rho, lambda;
    int decimals;
  };
  const Row rows[] = {
      {298.15, 0.0, 18.4341883, 7},
      {298.15, 998.0, 607.712868, 6},
      {298.15, 1200.0, 799.038144, 6},
      {873.15, 0.0, 79.1034659, 7},
  };
  for (const Row& r : rows) ExpectPrinted(ConductivityBackground(r.T, r.rho) * 1e3, r.lambda, r.decimals, "lambda");
}

// R15-11's check values for industrial use (Tables 7 to 9): λ (mW/(m·K)) from IF97 states
// given by T and p (regions 1 and 2) and, in region 3 near the critical point, by T and ρ,
// where the enhancement is most of the value.
TEST(SteamTransport, ConductivityIndustrialCheckValues) {
  struct ByPressure {
    double T, p, lambda;
    int decimals, region;
  };
  const ByPressure byPressure[] = {
      {620.0, 20.0, 481.485195, 6, 1},
      {620.0, 50.0, 545.038940, 6, 1},
      {650.0, 0.3, 52.2311024, 7, 2},
      {800.0, 50.0, 177.709914, 6, 2},
  };
  for (const ByPressure& r : byPressure) {
    const std::optional<State> s = FromPT(r.p, r.T);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->region, r.region) << r.T << " K " << r.p << " MPa";
    const std::optional<Transport> t = TransportOf(*s);
    ASSERT_TRUE(t);
    ExpectPrinted(t->conductivity * 1e3, r.lambda, r.decimals, "lambda(T, p)");
  }
  struct ByDensity {
    double T, rho, lambda;
    int decimals;
  };
  const ByDensity byDensity[] = {{647.35, 222.0, 366.879411, 6}, {647.35, 322.0, 1241.82415, 5}};
  for (const ByDensity& r : byDensity) {
    const std::optional<Transport> t = TransportOf(detail::Region3(r.rho, r.T));
    ASSERT_TRUE(t);
    ExpectPrinted(t->conductivity * 1e3, r.lambda, r.decimals, "lambda(T, rho)");
  }
}

// R1-76(2014) Table 1: σ (mN/m) at t (°C), to 2 decimals.
TEST(SteamTransport, SurfaceTensionReleaseTable1) {
  struct Row {
    double t, sigma;
  };
  const Row rows[] = {
      {0.01, 75.65},  {10, 74.22},  {20, 72.74},  {30, 71.19},  {40, 69.60},  {50, 67.94},  {60, 66.24},
      {70, 64.48},    {80, 62.67},  {90, 60.82},  {100, 58.91}, {120, 54.97}, {140, 50.86}, {160, 46.59},
      {180, 42.19},   {200, 37.67}, {250, 26.04}, {300, 14.36}, {350, 3.67},  {370, 0.39},
  };
  for (const Row& r : rows) {
    const std::optional<double> sigma = SurfaceTension(r.t + 273.15);
    ASSERT_TRUE(sigma) << r.t;
    ExpectPrinted(*sigma * 1e3, r.sigma, 2, "sigma");
  }
}

TEST(SteamTransport, SurfaceTensionRange) {
  EXPECT_EQ(SurfaceTension(kCriticalTemperature), 0.0);
  EXPECT_TRUE(SurfaceTension(248.15));
  EXPECT_FALSE(SurfaceTension(248.14));
  EXPECT_FALSE(SurfaceTension(std::nextafter(kCriticalTemperature, 700.0)));
  EXPECT_FALSE(SurfaceTension(std::nan("")));
}

// (∂ρ/∂p)_T from each region's equation against cp / (cv·w²) of the same state (the ratio of
// the isothermal to the isentropic compressibility), over random states of every region.
TEST(SteamTransport, DensitySlopeMatchesCompressibilityIdentity) {
  struct Box {
    int region;
    double pLo, pHi, TLo, THi;
  };
  const Box boxes[] = {
      {1, 1.0, 100.0, 273.15, 620.0}, {2, 0.001, 10.0, 650.0, 1073.15},
      {3, 25.0, 100.0, 650.0, 750.0}, {5, 0.01, 50.0, 1073.15, 2273.15},
  };
  std::mt19937_64 gen(22);
  for (const Box& b : boxes) {
    std::uniform_real_distribution<double> p(b.pLo, b.pHi), T(b.TLo, b.THi);
    for (int i = 0; i < 2000; ++i) {
      const std::optional<State> s = FromPT(p(gen), T(gen));
      ASSERT_TRUE(s);
      if (s->region != b.region) continue;
      const std::optional<double> slope = DensitySlope(*s);
      ASSERT_TRUE(slope);
      const double identity = s->cp / (s->cv * s->w * s->w) * 1e6;  // s²/m² → kg/(m³·MPa)
      ASSERT_NEAR(*slope / identity, 1.0, 1e-10) << "region " << b.region << ' ' << s->p << " MPa " << s->T << " K";
    }
  }
}

TEST(SteamTransport, StatesWithoutTransportProperties) {
  const std::optional<State> wet = FromPX(1.0, 0.5);
  ASSERT_TRUE(wet);
  EXPECT_FALSE(DensitySlope(*wet));
  EXPECT_FALSE(TransportOf(*wet));
  const std::optional<State> top = FromPT(10.0, kMaxTransportTemperature);
  ASSERT_TRUE(top);
  EXPECT_TRUE(TransportOf(*top));
  const std::optional<State> above = FromPT(10.0, std::nextafter(kMaxTransportTemperature, 2000.0));
  ASSERT_TRUE(above);
  EXPECT_FALSE(TransportOf(*above));
}

// Both sides of the saturation line, through the critical point: finite values on both sides
// (the enhancement grows without bound only at the critical point itself).
TEST(SteamTransport, SaturatedSidesUpToTheCriticalPoint) {
  for (double T : {273.15, 373.15, 623.15, 623.16, 640.0, 647.0, 647.09}) {
    const std::optional<Saturation> sat = SaturationAtT(T);
    ASSERT_TRUE(sat);
    const std::optional<Transport> liquid = TransportOf(sat->liquid);
    const std::optional<Transport> vapour = TransportOf(sat->vapour);
    ASSERT_TRUE(liquid && vapour) << T;
    EXPECT_GT(liquid->viscosity, vapour->viscosity) << T;
    EXPECT_GT(liquid->conductivity, 0.0) << T;
    EXPECT_GT(vapour->conductivity, 0.0) << T;
  }
}

}  // namespace
}  // namespace engcalc::if97
