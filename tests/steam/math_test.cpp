// The formulation's own log, exp and pow against the C library's, in units in the last place.
#include "steam/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace engcalc::if97 {
namespace {

// Distance between two finite doubles of the same sign, in representable steps.
std::int64_t UlpDistance(double a, double b) {
  std::int64_t ia = 0;
  std::int64_t ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  if (ia < 0) ia = std::numeric_limits<std::int64_t>::min() - ia;
  if (ib < 0) ib = std::numeric_limits<std::int64_t>::min() - ib;
  return ia > ib ? ia - ib : ib - ia;
}

TEST(SteamMath, LogTableAndRandom) {
  const double cases[] = {1.0,     2.0,     0.5,      10.0,   0.1,    1.0 + 1e-15, 1.0 - 1e-16,
                          0.70710678118654752, 1.4142135623730951, 611.212677e-6 / 16.53,
                          100.0 / 16.53, 1e-300, 4.9e-324, 1.7976931348623157e308, 3.0, 7.1};
  for (double x : cases) EXPECT_LE(UlpDistance(Log(x), std::log(x)), 1) << x;
  EXPECT_EQ(Log(1.0), 0.0);
  EXPECT_TRUE(std::isnan(Log(-1.0)));
  EXPECT_EQ(Log(0.0), -std::numeric_limits<double>::infinity());
  std::mt19937_64 gen(12);
  std::uniform_real_distribution<double> mantissa(0.5, 2.0);
  std::uniform_int_distribution<int> exponent(-60, 60);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::ldexp(mantissa(gen), exponent(gen));
    ASSERT_LE(UlpDistance(Log(x), std::log(x)), 1) << x;
  }
}

TEST(SteamMath, ExpTableAndRandom) {
  const double cases[] = {0.0,   1.0,    -1.0,  0.5,   1e-10, -1e-10, 0.34657359027997264,
                          -0.34657359027997264, 10.0, -10.0, 700.0, -700.0, 709.7, -744.0};
  for (double x : cases) EXPECT_LE(UlpDistance(Exp(x), std::exp(x)), 1) << x;
  EXPECT_EQ(Exp(0.0), 1.0);
  EXPECT_EQ(Exp(710.0), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Exp(-746.0), 0.0);
  std::mt19937_64 gen(13);
  std::uniform_real_distribution<double> arg(-700.0, 700.0);
  std::uniform_real_distribution<double> small(-2.0, 2.0);
  for (int i = 0; i < 200000; ++i) {
    const double x = (i % 2 == 0) ? arg(gen) : small(gen);
    ASSERT_LE(UlpDistance(Exp(x), std::exp(x)), 1) << x;
  }
}

TEST(SteamMath, PowTableAndRandom) {
  struct Case {
    double x, y;
  };
  const Case cases[] = {{2.0, 0.5},    {2.0, 10.0},  {10.0, -3.0},  {0.5, 0.25},  {16.53, 0.4},
                        {1.5, -0.294}, {3.0, 1.0 / 3.0}, {1e-5, 0.2}, {1e5, -0.2}, {0.9, 100.0}};
  for (const Case& c : cases) EXPECT_LE(UlpDistance(Pow(c.x, c.y), std::pow(c.x, c.y)), 1) << c.x << "^" << c.y;
  EXPECT_EQ(Pow(2.0, 0.0), 1.0);
  EXPECT_EQ(Pow(1.0, 1e300), 1.0);
  EXPECT_EQ(Pow(0.0, 2.5), 0.0);
  EXPECT_TRUE(std::isnan(Pow(-2.0, 0.5)));
  std::mt19937_64 gen(14);
  std::uniform_real_distribution<double> base(0.01, 100.0);
  std::uniform_real_distribution<double> power(-40.0, 40.0);
  for (int i = 0; i < 200000; ++i) {
    const double x = base(gen);
    const double y = power(gen);
    ASSERT_LE(UlpDistance(Pow(x, y), std::pow(x, y)), 1) << x << "^" << y;
  }
}

TEST(SteamMath, PowIntMatchesRepeatedProducts) {
  EXPECT_EQ(PowInt(3.0, 0), 1.0);
  EXPECT_EQ(PowInt(-2.0, 3), -8.0);
  EXPECT_EQ(PowInt(2.0, -4), 0.0625);
  EXPECT_EQ(PowInt(2.0, 1023), std::ldexp(1.0, 1023));
  std::mt19937_64 gen(15);
  std::uniform_real_distribution<double> base(0.3, 3.0);
  for (int i = 0; i < 10000; ++i) {
    const double x = base(gen);
    const int n = static_cast<int>(gen() % 41) - 20;
    // Each of the at most |n| roundings of binary powering costs up to one unit.
    EXPECT_LE(UlpDistance(PowInt(x, n), std::pow(x, n)), std::abs(n) + 1) << x << "^" << n;
  }
}

TEST(SteamMath, AtanTableAndRandom) {
  const double cases[] = {0.0, 1e-300, 1e-8, 0.19891236737965800, 0.41421356237309503, 0.5, 1.0,
                          1.0000000000000002, 2.0, 10.0, 1e8, 1e300};
  for (double x : cases) {
    EXPECT_LE(UlpDistance(Atan(x), std::atan(x)), 4) << x;
    EXPECT_EQ(Atan(-x), -Atan(x)) << x;
  }
  EXPECT_EQ(Atan(std::numeric_limits<double>::infinity()), std::atan(std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(std::isnan(Atan(std::nan(""))));
  std::mt19937_64 gen(16);
  std::uniform_real_distribution<double> mantissa(0.5, 2.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::ldexp(mantissa(gen), exponent(gen));
    // Each halving of the argument costs up to about 1.5 units.
    ASSERT_LE(UlpDistance(Atan(x), std::atan(x)), 4) << x;
  }
}

}  // namespace
}  // namespace engcalc::if97
