// The cheap evaluations along an isobar that FromPH and FromPS search and iterate with: h and s
// must be the full state's to the last bit (the segment search compares them with values of
// full states), and the T derivatives must be those of the equation.
#include <gtest/gtest.h>

#include <cmath>

#include "steam/if97.h"
#include "steam/math.h"
#include "steam/regions.h"

namespace engcalc::if97 {
namespace {

using detail::IsobarQuantity;
using detail::IsobarValues;

IsobarValues Along(int region, double p, double T, IsobarQuantity what, bool slopes) {
  if (region == 1) return detail::Region1Isobar(p, T, what, slopes);
  if (region == 2) return detail::Region2Isobar(p, T, Log(p), what, slopes);
  return detail::Region5Isobar(p, T, Log(p), what, slopes);
}

State Full(int region, double p, double T) {
  if (region == 1) return detail::Region1(p, T);
  if (region == 2) return detail::Region2(p, T);
  return detail::Region5(p, T);
}

struct Case {
  int region;
  double p, T;
};

// Across each region, with its edges: cold, hot, low and high pressure, near saturation.
constexpr Case kCases[] = {
    {1, 0.0035, 273.15},  {1, 3, 300},      {1, 80, 300},     {1, 3, 500},      {1, 100, 623.15},
    {1, 16.53, 623.0},    {1, 0.1, 372.7},  {2, 0.0035, 300}, {2, 0.0001, 273.15}, {2, 3, 700},
    {2, 30, 700},         {2, 16.5, 623.15}, {2, 100, 1073.15}, {2, 1, 453.1},  {5, 0.5, 1500},
    {5, 30, 1500},        {5, 50, 2273.15}, {5, 0.0001, 1073.16},
};

TEST(SteamIsobar, HAndSAreTheFullStatesToTheLastBit) {
  for (const Case& c : kCases) {
    const State st = Full(c.region, c.p, c.T);
    for (bool slopes : {false, true}) {
      EXPECT_EQ(Along(c.region, c.p, c.T, IsobarQuantity::Enthalpy, slopes).q, st.h)
          << c.region << " " << c.p << " " << c.T;
      EXPECT_EQ(Along(c.region, c.p, c.T, IsobarQuantity::Entropy, slopes).q, st.s)
          << c.region << " " << c.p << " " << c.T;
    }
  }
}

TEST(SteamIsobar, SlopesAreTheTemperatureDerivatives) {
  for (const Case& c : kCases) {
    const State st = Full(c.region, c.p, c.T);
    const IsobarValues h = Along(c.region, c.p, c.T, IsobarQuantity::Enthalpy, true);
    const IsobarValues s = Along(c.region, c.p, c.T, IsobarQuantity::Entropy, true);
    EXPECT_NEAR(h.dq, st.cp, 1e-13 * st.cp) << c.region << " " << c.p << " " << c.T;
    EXPECT_NEAR(s.dq, st.cp / c.T, 1e-13 * st.cp / c.T);
    // The second derivatives against central differences of the first, 1e-3 K apart.
    const double dT = 1e-3;
    const IsobarValues hi = Along(c.region, c.p, c.T + dT, IsobarQuantity::Entropy, true);
    const IsobarValues lo = Along(c.region, c.p, c.T - dT, IsobarQuantity::Entropy, true);
    const double dcp = (Full(c.region, c.p, c.T + dT).cp - Full(c.region, c.p, c.T - dT).cp) / (2 * dT);
    EXPECT_NEAR(h.d2q, dcp, 1e-6 * std::fabs(dcp) + 1e-9) << c.region << " " << c.p << " " << c.T;
    const double ds2 = (hi.dq - lo.dq) / (2 * dT);
    EXPECT_NEAR(s.d2q, ds2, 1e-6 * std::fabs(ds2) + 1e-12) << c.region << " " << c.p << " " << c.T;
  }
}

}  // namespace
}  // namespace engcalc::if97
