// The recent results the public functions keep: a call answered from them is the function's own
// result to the last bit, keys are told apart bit for bit, and the entries asked for most
// recently stay while others come and go.
#include "steam/recent.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "steam/if97.h"
#include "steam/regions.h"

namespace engcalc::if97 {
namespace {

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }

void ExpectSameState(const State& a, const State& b) {
  for (auto field : {&State::p, &State::T, &State::v, &State::rho, &State::h, &State::s, &State::u, &State::cp,
                     &State::cv, &State::w, &State::x}) {
    EXPECT_EQ(Bits(a.*field), Bits(b.*field));
  }
  EXPECT_EQ(a.region, b.region);
  EXPECT_EQ(a.phase, b.phase);
}

void ExpectSameSaturation(const std::optional<Saturation>& a, const std::optional<Saturation>& b) {
  ASSERT_EQ(a.has_value(), b.has_value());
  if (!a) return;
  EXPECT_EQ(Bits(a->p), Bits(b->p));
  EXPECT_EQ(Bits(a->T), Bits(b->T));
  ExpectSameState(a->liquid, b->liquid);
  ExpectSameState(a->vapour, b->vapour);
}

TEST(SteamRecent, AnswersAreTheFreshResultsInAnyOrderOfCalls) {
  // Regions 1 and 2 and region 3 on the line, the ends of the range, outside it; more pressures
  // than entries, asked in turn and again, so that answers come both computed and kept.
  const std::vector<double> pressures = {0.1,  1.101325, 1.301325, 10, 16.5, 20, 22.064, kMinSaturationPressure,
                                         0.1, 22.064,   1.101325, 25, 0,    10, 1.301325, 1.101325};
  for (int round = 0; round < 3; ++round) {
    for (const double p : pressures) {
      SCOPED_TRACE(p);
      ExpectSameSaturation(SaturationAtP(p), detail::ComputedSaturationAtP(p));
      for (const double x : {0.0, 0.25, 1.0}) {
        const std::optional<State> kept = FromPX(p, x), fresh = detail::ComputedFromPX(p, x);
        ASSERT_EQ(kept.has_value(), fresh.has_value());
        if (kept) ExpectSameState(*kept, *fresh);
      }
    }
  }
  // By temperature: the answer the first time, before anything was kept, is the fresh one.
  const std::vector<double> temperatures = {300, 450, 623.15, 640, 647.096, 273.15};
  std::vector<std::optional<Saturation>> first;
  for (const double T : temperatures) first.push_back(SaturationAtT(T));
  for (int round = 0; round < 3; ++round) {
    for (size_t k = temperatures.size(); k-- > 0;) ExpectSameSaturation(SaturationAtT(temperatures[k]), first[k]);
  }
}

TEST(SteamRecent, FromPHAndFromPSAreTheSameWithTheSaturationKeptOrNot) {
  // Below 623.15 K FromPH and FromPS read the saturated states' h and s from SaturationAtP when
  // it keeps them for the pressure, and otherwise from the regions' equations at the saturation
  // temperature: the wet-steam test and the dryness fraction must not tell the two apart.
  // Liquid, wet across the dome and vapour, at pressures from the lowest to region 3's span.
  const std::vector<double> pressures = {0.00223457, 0.0701325, 0.4, 1.234567, 4.5, 12.5, 16.4, 18.25, 21.5};
  const std::vector<double> others = {0.05, 0.5, 5, 15};  // as many as SaturationAtP keeps
  for (const double p : pressures) {
    SCOPED_TRACE(p);
    const std::optional<Saturation> sat = detail::ComputedSaturationAtP(p);
    ASSERT_TRUE(sat);
    // (h, s) across the isobar: liquid 5 K below the line, the line's ends, wet, and vapour.
    const std::optional<State> liquid = FromPT(p, sat->T - 5);
    ASSERT_TRUE(liquid);
    std::vector<std::pair<double, double>> hs = {{liquid->h, liquid->s}};
    for (const double x : {0.0, 1e-9, 0.3, 0.999, 1.0, 1.3}) {
      hs.emplace_back(sat->liquid.h + x * (sat->vapour.h - sat->liquid.h),
                      sat->liquid.s + x * (sat->vapour.s - sat->liquid.s));
    }
    for (const auto& [h, s] : hs) {
      // Each first with p no longer kept (wet steam keeps it again), then with it kept.
      for (const double q : others) SaturationAtP(q);
      const std::optional<State> byH = FromPH(p, h);
      for (const double q : others) SaturationAtP(q);
      const std::optional<State> byS = FromPS(p, s);
      SaturationAtP(p);
      const std::optional<State> keptH = FromPH(p, h), keptS = FromPS(p, s);
      ASSERT_TRUE(byH && keptH && byS && keptS);
      ExpectSameState(*byH, *keptH);
      ExpectSameState(*byS, *keptS);
    }
  }
}

TEST(SteamRecent, KeepsTheMostRecentlyAskedAndTellsKeysApartByBits) {
  detail::Recent<double, 4> recent;
  int computed = 0;
  const auto get = [&](double a, double b) {
    return recent.Get(a, b, [&] {
      ++computed;
      return a * 10 + b;
    });
  };
  EXPECT_EQ(get(1, 0), 10);
  EXPECT_EQ(get(2, 0), 20);
  EXPECT_EQ(computed, 2);
  // Two keys asked for again and again stay while new ones keep arriving.
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(get(1, 0), 10);
    EXPECT_EQ(get(2, 0), 20);
    EXPECT_EQ(get(100 + k, 1), (100 + k) * 10 + 1);
  }
  EXPECT_EQ(computed, 2 + 20);
  // The oldest of the new ones is gone; the newest two are kept.
  EXPECT_EQ(get(119, 1), 1191);
  EXPECT_EQ(get(118, 1), 1181);
  EXPECT_EQ(computed, 22);
  EXPECT_EQ(get(100, 1), 1001);
  EXPECT_EQ(computed, 23);
  // Minus zero is its own key, as is each operand's place.
  EXPECT_EQ(get(-0.0, 5), 5);
  EXPECT_EQ(get(0.0, 5), 5);
  EXPECT_EQ(get(5, 0), 50);
  EXPECT_EQ(computed, 26);
}

}  // namespace
}  // namespace engcalc::if97
