// The lean states (LeanFromPT, LeanFromPH, LeanFromPS) are the full ones in every member they
// keep: p, T, h, s, x, the region and the phase, bit for bit, in every region and in wet steam,
// and none where the full function gives none.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "steam/if97.h"

namespace engcalc::if97 {
namespace {

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }

void ExpectLeanOf(const std::optional<State>& full, const std::optional<State>& lean) {
  ASSERT_EQ(full.has_value(), lean.has_value());
  if (!full) return;
  for (auto field : {&State::p, &State::T, &State::h, &State::s, &State::x}) {
    EXPECT_EQ(Bits((*full).*field), Bits((*lean).*field));
  }
  EXPECT_EQ(full->region, lean->region);
  EXPECT_EQ(full->phase, lean->phase);
}

TEST(SteamLeanStates, KeepTheFullStatesMembersInEveryRegion) {
  // Regions 1, 2, 3 (both sides of the line and above pc), 5, outside the range, and along
  // each isobar the states of its h and s (wet steam between the line's ends).
  const double pressures[] = {kMinSaturationPressure, 0.0035, 0.4, 4, 10, 16.6, 20, 22.064, 30, 50, 100, 120};
  for (const double p : pressures) {
    for (double T = 250; T <= 2300; T += 12.5) {
      SCOPED_TRACE(std::to_string(p) + " MPa, " + std::to_string(T) + " K");
      ExpectLeanOf(FromPT(p, T), LeanFromPT(p, T));
      if (const std::optional<State> s = FromPT(p, T)) {
        ExpectLeanOf(FromPH(p, s->h), LeanFromPH(p, s->h));
        ExpectLeanOf(FromPS(p, s->s), LeanFromPS(p, s->s));
      }
    }
    if (const std::optional<Saturation> sat = SaturationAtP(p)) {
      for (const double x : {0.0, 0.5, 1.0}) {
        const double h = sat->liquid.h + x * (sat->vapour.h - sat->liquid.h);
        const double s = sat->liquid.s + x * (sat->vapour.s - sat->liquid.s);
        ExpectLeanOf(FromPH(p, h), LeanFromPH(p, h));
        ExpectLeanOf(FromPS(p, s), LeanFromPS(p, s));
      }
    }
  }
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> logP(std::log(1e-4), std::log(100.0)), h(-10, 4300), s(-0.01, 12.5);
  for (int k = 0; k < 3000; ++k) {
    const double p = std::exp(logP(rng)), hk = h(rng), sk = s(rng);
    SCOPED_TRACE(std::to_string(p) + " MPa, h " + std::to_string(hk) + ", s " + std::to_string(sk));
    ExpectLeanOf(FromPH(p, hk), LeanFromPH(p, hk));
    ExpectLeanOf(FromPS(p, sk), LeanFromPS(p, sk));
  }
}

}  // namespace
}  // namespace engcalc::if97
