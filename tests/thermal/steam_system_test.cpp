// The steam system's balances: hand-worked cases from IF97 states, published worked examples,
// the relations that must fail and how, the balances' identities on random valid streams, and
// random inputs across and beyond the range (never a NaN, a negative flow or a silent bad input).
#include "thermal/steam_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "steam/if97.h"
#include "thermal/tables.h"

namespace engcalc::steam_system {
namespace {

constexpr double kAtm = 0.101325;        // MPa
constexpr double kKgfCm2 = 0.0980665;    // MPa
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kIdentity = 1e-12;      // relative, the balances' identities

double Tsat(double p) { return *if97::SaturationTemperature(p); }
if97::Saturation Sat(double p) { return *if97::SaturationAtP(p); }

// |a − b| within `rel` of the larger magnitude.
::testing::AssertionResult Near(double a, double b, double rel) {
  const double scale = std::max(std::fabs(a), std::fabs(b));
  if (std::fabs(a - b) <= rel * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b << " (relative " << std::fabs(a - b) / scale << ")";
}

// Hand-worked values below come from the states' printed digits, so they hold to about 1e-9.
constexpr double kHand = 1e-8;

// ---------------------------------------------------------------------------------------------
// Hand-worked cases. Each comment lists the IF97 states (checked first against the library)
// and the arithmetic of the contract's formulas.

// 20 t/h of saturated steam at 10 kgf/cm² g (1.082 MPa), feedwater 80 °C at the steam pressure,
// 3 % blowdown, 85 % on the higher value of diesel (9050 kcal/ℓ).
//   h″ = 2780.06339, h′ = 777.958694 (T_s = 456.488871 K = 183.339 °C), h_fw = 335.7720743
//   m_fw = 20000 / 0.97 = 20618.5567; m_b = 618.556701
//   Q = 20000·2780.06339 + 618.556701·777.958694 − 20618.5567·335.7720743 = 49 159 343.81 kJ/h
//   fuel heat 49 159 343.81 / 0.85 = 57 834 522.13 kJ/h; fuel 57 834 522.13 / (9050·4.1868) = 1526.3578 ℓ/h
TEST(BoilerBalance, HandWorkedSaturatedSteamWithFeedwaterTemperature) {
  const double p = 10 * kKgfCm2 + kAtm;
  EXPECT_TRUE(Near(Sat(p).vapour.h, 2780.06339, kHand));
  EXPECT_TRUE(Near(Sat(p).liquid.h, 777.958694, kHand));
  EXPECT_TRUE(Near(if97::FromPT(p, 353.15)->h, 335.7720743, kHand));
  BoilerInputs in;
  in.pressure = p;
  in.steamFlow = 20000;
  in.feedwater = FeedwaterState::AtTemperature;
  in.feedTemperature = 353.15;
  in.blowdown = 3;
  in.efficiency = 85;
  in.fuel = 4;  // diesel
  const BoilerBalance b = BalanceBoiler(in);
  ASSERT_FALSE(b.error);
  EXPECT_TRUE(Near(b.steamTemperature, 456.488871, kHand));
  EXPECT_TRUE(Near(b.feedwaterFlow, 20618.5567010, kHand));
  EXPECT_TRUE(Near(b.blowdownFlow, 618.5567010, kHand));
  EXPECT_TRUE(Near(b.heatOutput, 49159343.81, kHand));
  EXPECT_TRUE(Near(b.fuelHeat, 57834522.13, kHand));
  EXPECT_TRUE(Near(b.fuel, 1526.3578226, kHand));
  EXPECT_FALSE(b.fuelError);
}

// 10 t/h at 4 MPa, 400 °C; feedwater saturated at a deaerator's 0.12 MPa; 5 % blowdown; 90 %.
//   h = 3214.373509, h′(4 MPa) = 1087.426024, h′(0.12 MPa) = 439.2993637
//   m_fw = 10000 / 0.95 = 10526.31579; m_b = 526.3157895
//   Q = 10000·3214.373509 + 526.3157895·1087.426024 − 10526.31579·439.2993637 = 28 091 860.75 kJ/h
//   fuel heat 31 213 178.61 kJ/h: city gas (LNG) on its lower value 9550 kcal/Nm³ gives
//   31 213 178.61 / (9550·4.1868) = 780.64289 Nm³/h; electricity 31 213 178.61 / 3600 = 8670.3274 kW;
//   firewood has no lower value, so only the fuel is missing.
TEST(BoilerBalance, HandWorkedSuperheatedSteamAndTheFuelRows) {
  BoilerInputs in;
  in.pressure = 4;
  in.steamState = SteamState::Superheated;
  in.temperature = 673.15;
  in.steamFlow = 10000;
  in.feedPressure = 0.12;
  in.blowdown = 5;
  in.efficiency = 90;
  in.heatingValue = HeatingValue::Lower;
  struct Case {
    int fuel;
    double amount;
    bool missing;
  };
  const Case cases[] = {{19, 780.6428933, false}, {27, 8670.327391, false}, {28, 0, true}};
  ASSERT_EQ(FuelRows()[27].unit, "kcal/kWh");
  ASSERT_EQ(FuelRows()[28].lower, "-");
  for (const Case& c : cases) {
    in.fuel = c.fuel;
    const BoilerBalance b = BalanceBoiler(in);
    ASSERT_FALSE(b.error) << c.fuel;
    EXPECT_TRUE(Near(b.steamEnthalpy, 3214.373509, kHand));
    EXPECT_TRUE(Near(b.blowdownEnthalpy, 1087.426024, kHand));
    EXPECT_TRUE(Near(b.feedwaterEnthalpy, 439.2993637, kHand));
    EXPECT_TRUE(Near(b.heatOutput, 28091860.75, kHand));
    EXPECT_TRUE(Near(b.fuelHeat, 31213178.61, kHand));
    EXPECT_EQ(static_cast<bool>(b.fuelError), c.missing) << c.fuel;
    if (c.missing) {
      EXPECT_EQ(b.fuelError.rule, Rule::NoHeatingValue);
      EXPECT_EQ(b.fuelError.input, Input::HeatingValue);
      EXPECT_EQ(b.fuel, 0);
    } else {
      EXPECT_TRUE(Near(b.fuel, c.amount, kHand)) << c.fuel;
    }
  }
  in.fuel = 28;
  in.heatingValue = HeatingValue::Higher;  // 4500 kcal/kg
  const BoilerBalance higher = BalanceBoiler(in);
  EXPECT_FALSE(higher.fuelError);
  EXPECT_TRUE(Near(higher.fuel, 31213178.61 / (4500 * 4.1868), kHand));
}

// Wet steam of dryness 0.97 at 1.082 MPa: h = h′ + 0.97 (h″ − h′) = 777.958694 + 0.97·2002.104696
// = 2720.000249; otherwise the first case: Q = 20000·2720.000249 + 481 211.67 − 6 923 135.74
// = 47 958 080.99 kJ/h.
TEST(BoilerBalance, HandWorkedWetSteam) {
  BoilerInputs in;
  in.pressure = 10 * kKgfCm2 + kAtm;
  in.steamState = SteamState::Wet;
  in.quality = 0.97;
  in.steamFlow = 20000;
  in.feedwater = FeedwaterState::AtTemperature;
  in.feedTemperature = 353.15;
  in.blowdown = 3;
  in.efficiency = 85;
  const BoilerBalance b = BalanceBoiler(in);
  ASSERT_FALSE(b.error);
  EXPECT_TRUE(Near(b.steamEnthalpy, 2720.000249, kHand));
  EXPECT_TRUE(Near(b.heatOutput, 47958080.99, kHand));
}

// Flash: x = (h_in − h′)/(h″ − h′) at the vessel pressure.
TEST(FlashSteam, HandWorkedCases) {
  struct Case {
    const char* name;
    FlashInputs in;
    double hIn, hl, hv, x, flash, condensate, hCondensate;
  };
  const Case cases[] = {
      // Condensate at 10 bar g to 1 bar g, 1000 kg/h: h′(1.101325) = 781.4344771;
      // h′, h″(0.201325) = 505.5719003, 2706.544261; x = 275.8625768 / 2200.972361 = 0.1253366838.
      {"10 bar g to 1 bar g", {1.101325, FlashInlet::SaturatedWater, 0, 0, 1000, 0.201325},
       781.4344771, 505.5719003, 2706.544261, 0.1253366838, 125.3366838, 874.6633162, 505.5719003},
      // Water at 0.5 MPa, 140 °C (h = 589.2899898) into 0.2 MPa: h′, h″ = 504.6838455, 2706.241341;
      // x = 84.6061443 / 2201.557496 = 0.03843013161 of 2000 kg/h.
      {"water 140 °C into 0.2 MPa", {0.5, FlashInlet::Water, 413.15, 0, 2000, 0.2},
       589.2899898, 504.6838455, 2706.241341, 0.03843013161, 76.86026322, 1923.139737, 504.6838455},
      // Water at 90 °C (h = 377.3010167) into 0.101325 MPa, h′ = 419.1: x < 0, nothing flashes and the
      // water leaves as it came.
      {"nothing flashes", {0.5, FlashInlet::Water, 363.15, 0, 2000, kAtm},
       377.3010167, 0, 2675.531466, 0, 0, 2000, 377.3010167},
      // Wet steam x = 0.2 at 1 MPa: h = 762.6828443 + 0.2·2014.436694 = 1165.570183; into 0.1 MPa
      // (h′, h″ = 417.4364858, 2674.949641): x = 748.1336972 / 2257.513155 = 0.3313972703.
      {"wet steam into 0.1 MPa", {1, FlashInlet::Wet, 0, 0.2, 500, 0.1},
       1165.570183, 417.4364858, 2674.949641, 0.3313972703, 165.6986351, 334.3013649, 417.4364858},
  };
  for (const Case& c : cases) {
    const FlashBalance b = BalanceFlash(c.in);
    ASSERT_FALSE(b.error) << c.name;
    EXPECT_TRUE(Near(b.inletEnthalpy, c.hIn, kHand)) << c.name;
    if (c.hl != 0) {
      EXPECT_TRUE(Near(Sat(c.in.vesselPressure).liquid.h, c.hl, kHand)) << c.name;
    }
    EXPECT_TRUE(Near(b.flashEnthalpy, c.hv, kHand)) << c.name;
    EXPECT_TRUE(Near(b.vesselTemperature, Tsat(c.in.vesselPressure), 0)) << c.name;
    EXPECT_TRUE(Near(b.fraction, c.x, kHand)) << c.name;
    EXPECT_TRUE(Near(b.flashSteam, c.flash, kHand)) << c.name;
    EXPECT_TRUE(Near(b.condensate, c.condensate, kHand)) << c.name;
    EXPECT_TRUE(Near(b.condensateEnthalpy, c.hCondensate, kHand)) << c.name;
  }
}

// 40 bar g, 400 °C to 10 bar g, sprayed to 200 °C with water at 2 MPa, 105 °C; 10 t/h.
//   h_in = 3212.599078; after the valve (1.101325 MPa, 3212.599078): 649.6342948 K = 376.484 °C,
//   superheated by 649.6342948 − 457.2730688 = 192.361226 K; h_t = h(1.101325, 473.15) = 2822.180659,
//   h_w = 441.6031898; m_w = 10000·390.418419 / 2380.577469 = 1640.015601 kg/h.
TEST(SteamValve, HandWorkedThrottleAndSpray) {
  EXPECT_TRUE(Near(if97::FromPT(2.0, 378.15)->h, 441.6031898, kHand));
  ValveInputs in;
  in.pressure = 4 + kAtm;
  in.inletState = SteamState::Superheated;
  in.temperature = 673.15;
  in.flow = 10000;
  in.outletPressure = 1 + kAtm;
  in.desuperheat = true;
  in.targetTemperature = 473.15;
  in.waterPressure = 2.0;
  in.waterTemperature = 378.15;
  const ValveBalance b = BalanceValve(in);
  ASSERT_FALSE(b.error);
  EXPECT_TRUE(Near(b.inletEnthalpy, 3212.599078, kHand));
  EXPECT_TRUE(Near(b.valveTemperature, 649.6342948, kHand));
  EXPECT_EQ(b.valvePhase, if97::Phase::SuperheatedSteam);
  EXPECT_FALSE(b.valveQuality);
  ASSERT_TRUE(b.superheat);
  EXPECT_TRUE(Near(*b.superheat, 192.361226, kHand));
  ASSERT_TRUE(b.outletEnthalpy && b.waterFlow);
  EXPECT_TRUE(Near(*b.outletEnthalpy, 2822.180659, kHand));
  EXPECT_TRUE(Near(*b.waterFlow, 1640.015601, kHand));
  EXPECT_TRUE(Near(b.outletFlow, 11640.015601, kHand));

  in.desuperheat = false;  // the same valve without spray water: m leaves, the other two empty
  const ValveBalance dry = BalanceValve(in);
  ASSERT_FALSE(dry.error);
  EXPECT_EQ(dry.outletFlow, 10000);
  EXPECT_FALSE(dry.waterFlow);
  EXPECT_FALSE(dry.outletEnthalpy);
}

// Throttling wet steam dries it; throttling saturated steam above about 3 MPa wets it.
//   x = 0.98 at 1 MPa: h = 762.6828443 + 0.98·2014.436694 = 2736.830804; at 0.2 MPa h″ = 2706.241341,
//   so superheated (407.6785672 K, 14.31702122 K above 393.3615459 K).
//   h″(10 MPa) = 2725.472566 at 5 MPa: x = (2725.472566 − 1154.502042)/(2794.227066 − 1154.502042)
//   = 0.9580694940, at T_s = 537.0928712 K, no superheat.
TEST(SteamValve, HandWorkedPhasesAfterTheValve) {
  ValveInputs wet;
  wet.pressure = 1;
  wet.inletState = SteamState::Wet;
  wet.quality = 0.98;
  wet.flow = 1000;
  wet.outletPressure = 0.2;
  const ValveBalance a = BalanceValve(wet);
  ASSERT_FALSE(a.error);
  EXPECT_TRUE(Near(a.inletEnthalpy, 2736.830804, kHand));
  EXPECT_EQ(a.valvePhase, if97::Phase::SuperheatedSteam);
  EXPECT_TRUE(Near(a.valveTemperature, 407.6785672, kHand));
  EXPECT_TRUE(Near(a.superheat.value_or(0), 14.31702122, 1e-7));

  ValveInputs saturated;
  saturated.pressure = 10;
  saturated.flow = 1000;
  saturated.outletPressure = 5;
  const ValveBalance b = BalanceValve(saturated);
  ASSERT_FALSE(b.error);
  EXPECT_EQ(b.valvePhase, if97::Phase::WetSteam);
  EXPECT_TRUE(Near(b.valveQuality.value_or(0), 0.9580694940, kHand));
  EXPECT_TRUE(Near(b.valveTemperature, 537.0928712, kHand));
  EXPECT_FALSE(b.superheat);
}

// A header at 1 bar g... 1.101325 MPa, inlets 1, 2 and 4 (3 left out):
//   5000 kg/h at 1.601325 MPa, 250 °C: h = 2919.881417; 3000 kg/h saturated at 1.101325: 2780.711001;
//   2000 kg/h of x = 0.95 at 1.301325: 2687.949461.
//   h = (14 599 407.09 + 8 342 133.00 + 5 375 898.92) / 10000 = 2831.743901: superheated at
//   477.0007474 K, 19.7276786 K above T_s = 457.2730688 K.
// With 20 t/h of water at 100 °C (420.2259963) in inlet 1 and 30 t/h of steam in inlet 2:
//   h = (8 404 519.93 + 83 421 330.03 + 5 375 898.92) / 52000 = 1869.264402, wet:
//   x = (1869.264402 − 781.4344771) / 1999.276524 = 0.5441117881.
TEST(SteamHeader, HandWorkedMixes) {
  HeaderInputs in;
  in.pressure = 1 + kAtm;
  in.inlets[0] = {HeaderInletState::AtTemperature, 1.5 + kAtm, 523.15, 0, 5000.0};
  in.inlets[1] = {HeaderInletState::SaturatedSteam, 1 + kAtm, 0, 0, 3000.0};
  in.inlets[3] = {HeaderInletState::Wet, 1.2 + kAtm, 0, 0.95, 2000.0};
  EXPECT_TRUE(Near(if97::FromPT(1.5 + kAtm, 523.15)->h, 2919.881417, kHand));
  EXPECT_TRUE(Near(if97::FromPX(1.2 + kAtm, 0.95)->h, 2687.949461, kHand));
  const HeaderBalance a = BalanceHeader(in);
  ASSERT_FALSE(a.error);
  EXPECT_EQ(a.totalFlow, 10000);
  EXPECT_TRUE(Near(a.mixedEnthalpy, 2831.743901, kHand));
  EXPECT_EQ(a.phase, if97::Phase::SuperheatedSteam);
  EXPECT_TRUE(Near(a.temperature, 477.0007474, kHand));
  EXPECT_TRUE(Near(a.superheat.value_or(0), 19.7276786, 1e-7));
  EXPECT_FALSE(a.quality);

  in.inlets[0].temperature = 373.15;
  in.inlets[0].flow = 20000.0;
  in.inlets[1].flow = 30000.0;
  const HeaderBalance b = BalanceHeader(in);
  ASSERT_FALSE(b.error);
  EXPECT_EQ(b.totalFlow, 52000);
  EXPECT_TRUE(Near(b.mixedEnthalpy, 1869.264402, kHand));
  EXPECT_EQ(b.phase, if97::Phase::WetSteam);
  EXPECT_TRUE(Near(b.quality.value_or(0), 0.5441117881, kHand));
  EXPECT_TRUE(Near(b.temperature, 457.2730688, kHand));
  EXPECT_FALSE(b.superheat);
}

// A deaerator at 0.2 kgf/cm² g (0.120938 MPa): 20.6 t/h of feedwater, 0.5 % vent, 12 t/h of
// condensate at 0.3 MPa, 90 °C; make-up at 0.3 MPa, 20 °C; steam at 3 kgf/cm² g, 160 °C.
//   h′, h″ = 440.2497222, 2683.406699 (T_s = 378.1586589 K); h_s = 2775.528093; h_w = 84.20001793;
//   h_c = 377.1462621; m_v = 103; M = 20600 + 103 − 12000 = 8703;
//   E = 20600·440.2497222 + 103·2683.406699 − 12000·377.1462621 = 4 819 780.022;
//   m_s = (4 819 780.022 − 8703·84.20001793) / 2691.328075 = 1518.576388; m_w = 7184.423612.
TEST(Deaerator, HandWorkedWithCondensate) {
  DeaeratorInputs in;
  in.pressure = 0.2 * kKgfCm2 + kAtm;
  in.vent = 0.5;
  in.feedwaterFlow = 20600;
  in.condensatePressure = 0.3;
  in.condensateTemperature = 363.15;
  in.condensateFlow = 12000;
  in.waterPressure = 0.3;
  in.waterTemperature = 293.15;
  in.steamPressure = 3 * kKgfCm2 + kAtm;
  in.steamState = DeaeratorSteam::Superheated;
  in.steamTemperature = 433.15;
  const DeaeratorBalance b = BalanceDeaerator(in);
  ASSERT_FALSE(b.error);
  EXPECT_TRUE(Near(b.feedwaterTemperature, 378.1586589, kHand));
  EXPECT_TRUE(Near(b.steamEnthalpy, 2775.528093, kHand));
  EXPECT_TRUE(Near(b.condensateEnthalpy, 377.1462621, kHand));
  EXPECT_EQ(b.ventFlow, 103);
  EXPECT_TRUE(Near(b.steamFlow, 1518.576388, kHand));
  EXPECT_TRUE(Near(b.waterFlow, 7184.423612, kHand));
}

// 40 bar, 400 °C to 4 bar at 75 %, 10 t/h, generator 95 %.
//   h_in = 3214.373509, s_in = 6.771191994; at 0.4 MPa s′, s″ = 1.776598174, 6.895417726, so the
//   isentropic outlet is wet: x = 4.99459382 / 5.118819552 = 0.9757315665,
//   h_is = 604.7234742 + 0.9757315665·2133.333149 = 2686.283969;
//   h_out = 3214.373509 − 0.75·528.08954 = 2818.306354 (superheated, 452.9942491 K);
//   shaft 10000·396.067155 = 3 960 671.55 kJ/h (1100.19 kW); electric 3 762 637.97 kJ/h;
//   steam rate 10000 / (3 762 637.97 / 3600) = 9.567755459 kg/kWh.
// From 1000 kW electric: m = 3 600 000 / (0.95·396.067155) = 9567.755459 kg/h.
TEST(SteamTurbine, HandWorkedExpansion) {
  TurbineInputs in;
  in.pressure = 4;
  in.temperature = 673.15;
  in.outletPressure = 0.4;
  in.efficiency = 75;
  in.flow = 10000;
  in.generator = 95;
  const TurbineBalance b = BalanceTurbine(in);
  ASSERT_FALSE(b.error);
  EXPECT_TRUE(Near(b.inletEntropy, 6.771191994, kHand));
  EXPECT_TRUE(Near(b.isentropicQuality.value_or(0), 0.9757315665, kHand));
  EXPECT_TRUE(Near(b.isentropicEnthalpy, 2686.283969, kHand));
  EXPECT_TRUE(Near(b.outletEnthalpy, 2818.306354, kHand));
  EXPECT_EQ(b.outletPhase, if97::Phase::SuperheatedSteam);
  EXPECT_TRUE(Near(b.outletTemperature, 452.9942491, kHand));
  EXPECT_FALSE(b.outletQuality);
  EXPECT_TRUE(Near(b.shaftPower, 3960671.55, kHand));
  EXPECT_TRUE(Near(b.electricPower, 3762637.97, kHand));
  EXPECT_TRUE(Near(b.steamRate, 9.567755459, kHand));
  EXPECT_EQ(b.efficiency, 75);

  in.basis = TurbineBasis::Power;
  in.power = 1000 * 3600.0;
  const TurbineBalance p = BalanceTurbine(in);
  ASSERT_FALSE(p.error);
  EXPECT_TRUE(Near(p.flow, 9567.755459, kHand));
  EXPECT_EQ(p.electricPower, 3600000);
  EXPECT_TRUE(Near(p.steamRate, 9.567755459, kHand));

  // At 100 % the outlet is the isentropic state itself.
  in.efficiency = 100;
  const TurbineBalance ideal = BalanceTurbine(in);
  ASSERT_FALSE(ideal.error);
  EXPECT_EQ(ideal.outletEnthalpy, ideal.isentropicEnthalpy);
  EXPECT_EQ(ideal.outletEntropy, ideal.inletEntropy);
  EXPECT_EQ(ideal.outletPhase, if97::Phase::WetSteam);
}

// ---------------------------------------------------------------------------------------------
// Published worked examples, matched to the digits they print.

// Y. A. Çengel and M. A. Boles, Thermodynamics: An Engineering Approach, the example on the
// isentropic efficiency of a steam turbine: 3 MPa, 400 °C to 50 kPa, 100 °C, 2 MW: η = 66.7 %,
// 3.64 kg/s (h_is = 2407.9 there). And the end-of-chapter problem 8 MPa, 500 °C, 3 kg/s to
// 30 kPa at 90 %: the exit at 69.1 °C (wet) and 3054 kW.
TEST(PublishedExamples, CengelTurbines) {
  TurbineInputs measured;
  measured.pressure = 3;
  measured.temperature = 673.15;
  measured.outletPressure = 0.05;
  measured.solve = TurbineSolve::FromOutletTemperature;
  measured.outletTemperature = 373.15;
  measured.basis = TurbineBasis::Power;
  measured.power = 2000 * 3600.0;
  measured.generator = 100;
  const TurbineBalance a = BalanceTurbine(measured);
  ASSERT_FALSE(a.error);
  EXPECT_NEAR(a.efficiency, 66.7, 0.05);
  EXPECT_NEAR(a.flow / 3600, 3.64, 0.005);
  EXPECT_NEAR(a.isentropicEnthalpy, 2407.9, 0.1);

  TurbineInputs given;
  given.pressure = 8;
  given.temperature = 773.15;
  given.outletPressure = 0.03;
  given.efficiency = 90;
  given.flow = 3 * 3600.0;
  given.generator = 100;
  const TurbineBalance b = BalanceTurbine(given);
  ASSERT_FALSE(b.error);
  EXPECT_EQ(b.outletPhase, if97::Phase::WetSteam);
  EXPECT_NEAR(b.outletTemperature - 273.15, 69.1, 0.05);
  EXPECT_NEAR(b.shaftPower / 3600, 3054, 0.5);
}

// The same book's ideal regenerative Rankine cycle example: 15 MPa, 600 °C, bled at 1.2 MPa to an
// open feedwater heater fed at h = 193.01 kJ/kg by the condensate pump; the bled fraction
// y = 0.2270 (the book's bled steam h = 2860.2; IF97's isentropic state gives 2858.9).
// Without a vent the deaerator is that heater.
TEST(PublishedExamples, CengelOpenFeedwaterHeater) {
  const auto turbineInlet = *if97::FromPT(15, 873.15);
  const auto bled = *if97::FromPS(1.2, turbineInlet.s);
  const auto pumped = *if97::FromPH(1.2, 193.01);
  DeaeratorInputs in;
  in.pressure = 1.2;
  in.feedwaterFlow = 1;
  in.waterPressure = 1.2;
  in.waterTemperature = pumped.T;
  in.steamPressure = 1.2;
  in.steamState = DeaeratorSteam::Superheated;
  in.steamTemperature = bled.T;
  const DeaeratorBalance b = BalanceDeaerator(in);
  ASSERT_FALSE(b.error);
  EXPECT_NEAR(b.steamFlow, 0.2270, 0.0005);
  EXPECT_NEAR(b.feedwaterEnthalpy, 798.33, 0.2);
}

// The same book's mixing chamber problem: water at 300 kPa, 20 °C, 1.8 kg/s, heated by steam at
// 300 kPa, 300 °C to 60 °C takes 0.107 kg/s of steam. The header with those two inlets mixes
// to 60 °C (to the 0.5 % of the rounded 0.107).
TEST(PublishedExamples, CengelMixingChamber) {
  HeaderInputs in;
  in.pressure = 0.3;
  in.inlets[0] = {HeaderInletState::AtTemperature, 0.3, 293.15, 0, 1.8};
  in.inlets[2] = {HeaderInletState::AtTemperature, 0.3, 573.15, 0, 0.107};
  const HeaderBalance b = BalanceHeader(in);
  ASSERT_FALSE(b.error);
  EXPECT_EQ(b.phase, if97::Phase::CompressedLiquid);
  EXPECT_NEAR(b.temperature - 273.15, 60, 0.3);
}

// The flash steam table of The Engineering ToolBox ("Flash Steam Generation - SI-units"):
// percent of condensate flashing from an absolute pressure before the trap (kPa) to one after.
TEST(PublishedExamples, EngineeringToolboxFlashTable) {
  struct Case {
    double before, after, percent;
  };
  const Case cases[] = {{1150, 101.33, 16.5}, {800, 101.33, 13.4}, {1500, 400, 11.3},
                        {500, 170, 7.1},      {1500, 35, 23.2},    {400, 260, 3.0}};
  for (const Case& c : cases) {
    FlashInputs in{c.before / 1000, FlashInlet::SaturatedWater, 0, 0, 1000, c.after / 1000};
    const FlashBalance b = BalanceFlash(in);
    ASSERT_FALSE(b.error) << c.before;
    EXPECT_NEAR(100 * b.fraction, c.percent, 0.1) << c.before << " to " << c.after;
  }
}

// Blowdown as a share of the feedwater: the U.S. Department of Energy's steam tip sheet on
// minimizing boiler blowdown (100 000 lb/h of steam: 108 695 lb/h of feedwater at 8 %, 106 383 at
// 6 %) and the U.S. facilities criteria UFC 3-240-13FN (5 kg/s of steam at 5 %: 5.26 kg/s of
// feedwater, 0.26 blown down).
TEST(PublishedExamples, BlowdownShares) {
  struct Case {
    double steam, blowdown, feedwater, tolerance;
  };
  const Case cases[] = {{100000, 8, 108695, 1}, {100000, 6, 106383, 1}, {5, 5, 5.26, 0.005}};
  for (const Case& c : cases) {
    BoilerInputs in;
    in.pressure = 1.1;
    in.steamFlow = c.steam;
    in.feedPressure = 0.12;
    in.blowdown = c.blowdown;
    in.efficiency = 80;
    const BoilerBalance b = BalanceBoiler(in);
    ASSERT_FALSE(b.error);
    EXPECT_NEAR(b.feedwaterFlow, c.feedwater, c.tolerance);
    EXPECT_NEAR(b.blowdownFlow, c.feedwater - c.steam, c.tolerance);
  }
}

// ---------------------------------------------------------------------------------------------
// Relations that must fail: the input named, the rule, and the range in SI units.

struct Failure {
  const char* name;
  std::function<Error()> error;
  Input input;
  int inlet;
  Rule rule;
  double low, high;  // NaN: no range expected
};

void ExpectFailures(const std::vector<Failure>& cases) {
  for (const Failure& c : cases) {
    const Error e = c.error();
    EXPECT_EQ(e.input, c.input) << c.name;
    EXPECT_EQ(e.inlet, c.inlet) << c.name;
    EXPECT_EQ(e.rule, c.rule) << c.name;
    if (std::isnan(c.low)) {
      EXPECT_FALSE(e.range) << c.name;
    } else {
      ASSERT_TRUE(e.range) << c.name;
      EXPECT_TRUE(Near(e.range->low, c.low, 1e-12)) << c.name;
      EXPECT_TRUE(Near(e.range->high, c.high, 1e-12)) << c.name;
    }
  }
}

BoilerInputs Boiler() {
  BoilerInputs in;
  in.pressure = 1;
  in.steamFlow = 1000;
  in.feedPressure = 0.12;
  in.blowdown = 3;
  in.efficiency = 85;
  return in;
}
ValveInputs Valve() {
  ValveInputs in{4, SteamState::Superheated, 673.15, 0, 1000, 1, true, 473.15, 2, 378.15};
  return in;
}
TurbineInputs Turbine() {
  TurbineInputs in;
  in.pressure = 4;
  in.temperature = 673.15;
  in.outletPressure = 0.4;
  in.efficiency = 75;
  in.outletTemperature = 473.15;
  in.flow = 1000;
  in.power = 1e6;
  in.generator = 95;
  return in;
}
DeaeratorInputs Deaerator() {
  DeaeratorInputs in;
  in.pressure = 0.12;
  in.vent = 0.5;
  in.feedwaterFlow = 1000;
  in.waterPressure = 0.3;
  in.waterTemperature = 293.15;
  in.steamPressure = 0.5;
  return in;
}

TEST(SteamSystemErrors, RelationsNameTheirInputAndRange) {
  const double pc = if97::kCriticalPressure;
  const double pmin = if97::kMinSaturationPressure;
  const std::vector<Failure> cases = {
      {"boiler above the critical pressure", [] { auto in = Boiler(); in.pressure = 22.064; return BalanceBoiler(in).error; },
       Input::Pressure, 0, Rule::OutOfRange, pmin, pc},
      {"boiler superheated at saturation", [] { auto in = Boiler(); in.steamState = SteamState::Superheated; in.temperature = Tsat(1); return BalanceBoiler(in).error; },
       Input::Temperature, 0, Rule::NotSuperheated, Tsat(1), 2273.15},
      {"boiler dryness 0", [] { auto in = Boiler(); in.steamState = SteamState::Wet; in.quality = 0; return BalanceBoiler(in).error; },
       Input::Quality, 0, Rule::OutOfRange, 0, 1},
      {"feed pressure above the steam", [] { auto in = Boiler(); in.feedPressure = 1.2; return BalanceBoiler(in).error; },
       Input::FeedPressure, 0, Rule::PressureAbove, pmin, 1},
      {"feedwater boiling", [] { auto in = Boiler(); in.feedwater = FeedwaterState::AtTemperature; in.feedTemperature = Tsat(1); return BalanceBoiler(in).error; },
       Input::FeedTemperature, 0, Rule::NotWater, 273.15, Tsat(1)},
      {"blowdown 100 %", [] { auto in = Boiler(); in.blowdown = 100; return BalanceBoiler(in).error; },
       Input::Blowdown, 0, Rule::OutOfRange, 0, 100},
      {"efficiency 0", [] { auto in = Boiler(); in.efficiency = 0; return BalanceBoiler(in).error; },
       Input::Efficiency, 0, Rule::OutOfRange, 0, 100},
      {"fuel row 29", [] { auto in = Boiler(); in.fuel = 29; return BalanceBoiler(in).error; },
       Input::Fuel, 0, Rule::OutOfRange, 0, 28},
      {"flash into the upstream pressure", [] { return BalanceFlash({1, FlashInlet::SaturatedWater, 0, 0, 10, 1}).error; },
       Input::VesselPressure, 0, Rule::PressureNotBelow, pmin, 1},
      {"flash vessel at the critical pressure", [] { return BalanceFlash({30, FlashInlet::Water, 600, 0, 10, if97::kCriticalPressure}).error; },
       Input::VesselPressure, 0, Rule::OutOfRange, pmin, pc},
      {"flash water at its boiling point", [] { return BalanceFlash({1, FlashInlet::Water, Tsat(1), 0, 10, 0.1}).error; },
       Input::Temperature, 0, Rule::NotWater, 273.15, Tsat(1)},
      // Dry steam at 3 MPa (h″ = 2803.26) holds more than h″(0.1 MPa) = 2674.95: the dryness that
      // just leaves saturated is (2674.95 − 1008.37)/(2803.26 − 1008.37) = 0.92851.
      {"flash to superheated steam", [] { return BalanceFlash({3, FlashInlet::Wet, 0, 1, 10, 0.1}).error; },
       Input::Quality, 0, Rule::FlashesSuperheated, 0,
       (Sat(0.1).vapour.h - Sat(3).liquid.h) / (Sat(3).vapour.h - Sat(3).liquid.h)},
      {"valve outlet above the inlet", [] { auto in = Valve(); in.outletPressure = 5; return BalanceValve(in).error; },
       Input::OutletPressure, 0, Rule::PressureNotBelow, pmin, 4},
      {"valve target below the outlet saturation", [] { auto in = Valve(); in.targetTemperature = 400; return BalanceValve(in).error; },
       Input::TargetTemperature, 0, Rule::TargetNotBetween, Tsat(1), BalanceValve(Valve()).valveTemperature},
      {"valve target above the valve's outlet", [] { auto in = Valve(); in.targetTemperature = 700; return BalanceValve(in).error; },
       Input::TargetTemperature, 0, Rule::TargetNotBetween, Tsat(1), BalanceValve(Valve()).valveTemperature},
      {"spray water below the outlet pressure", [] { auto in = Valve(); in.waterPressure = 0.5; return BalanceValve(in).error; },
       Input::WaterPressure, 0, Rule::PressureBelow, 1, 100},
      {"spray water hotter than its boiling point", [] { auto in = Valve(); in.waterTemperature = 500; return BalanceValve(in).error; },
       Input::WaterTemperature, 0, Rule::NotWater, 273.15, Tsat(2)},
      {"header inlet below the header", [] {
         HeaderInputs in{1, {}};
         in.inlets[1] = {HeaderInletState::SaturatedSteam, 0.9, 0, 0, 10.0};
         return BalanceHeader(in).error; },
       Input::InletiPressure, 2, Rule::PressureBelow, 1, pc},
      {"header inlet with a flow but no pressure", [] {
         HeaderInputs in{1, {}};
         in.inlets[0] = {HeaderInletState::SaturatedSteam, 1.5, 0, 0, 10.0};
         in.inlets[2] = {HeaderInletState::SaturatedSteam, std::nullopt, 0, 0, 10.0};
         return BalanceHeader(in).error; },
       Input::InletiPressure, 3, Rule::Missing, kNaN, kNaN},
      {"header inlet with a pressure but no flow", [] {
         HeaderInputs in{1, {}};
         in.inlets[3] = {HeaderInletState::SaturatedSteam, 1.5, 0, 0, std::nullopt};
         return BalanceHeader(in).error; },
       Input::InletiFlow, 4, Rule::Missing, kNaN, kNaN},
      {"header without inlets", [] { return BalanceHeader(HeaderInputs{1, {}}).error; },
       Input::InletiPressure, 1, Rule::NoInlet, kNaN, kNaN},
      {"deaerator condensate without a temperature", [] {
         auto in = Deaerator(); in.condensatePressure = 0.3; in.condensateFlow = 100.0; return BalanceDeaerator(in).error; },
       Input::CondensateTemperature, 0, Rule::Missing, kNaN, kNaN},
      {"deaerator steam below its pressure", [] { auto in = Deaerator(); in.steamPressure = 0.1; return BalanceDeaerator(in).error; },
       Input::SteamPressure, 0, Rule::PressureBelow, 0.12, pc},
      // Make-up water at 5 MPa, 250 °C (h = 1085.8) is hotter than the feedwater's 439.3.
      {"deaerator make-up water too hot", [] {
         auto in = Deaerator(); in.waterPressure = 5; in.waterTemperature = 523.15; return BalanceDeaerator(in).error; },
       Input::None, 0, Rule::NegativeSteamFlow, kNaN, kNaN},
      // More condensate than the feedwater asks for leaves a negative make-up.
      {"deaerator too much condensate", [] {
         auto in = Deaerator(); in.condensatePressure = 0.3; in.condensateTemperature = 293.15; in.condensateFlow = 2000.0;
         return BalanceDeaerator(in).error; },
       Input::None, 0, Rule::NegativeWaterFlow, kNaN, kNaN},
      {"turbine outlet above the inlet", [] { auto in = Turbine(); in.outletPressure = 4; return BalanceTurbine(in).error; },
       Input::OutletPressure, 0, Rule::PressureNotBelow, pmin, 4},
      {"turbine inlet not superheated", [] { auto in = Turbine(); in.temperature = 500; return BalanceTurbine(in).error; },
       Input::Temperature, 0, Rule::NotSuperheated, Tsat(4), 2273.15},
      {"turbine supercritical inlet below Tc", [] { auto in = Turbine(); in.pressure = 30; in.temperature = 640; return BalanceTurbine(in).error; },
       Input::Temperature, 0, Rule::NotSuperheated, 647.096, 2273.15},
      {"turbine generator above 100 %", [] { auto in = Turbine(); in.generator = 101; return BalanceTurbine(in).error; },
       Input::Generator, 0, Rule::OutOfRange, 0, 100},
  };
  ExpectFailures(cases);
}

// A measured outlet temperature means 0 < η <= 100 % only between the isentropic outlet's
// temperature (or the saturation, when that is wet) and the throttled state's.
TEST(SteamSystemErrors, MeasuredTurbineOutletBeyondTheEfficiencies) {
  TurbineInputs in = Turbine();
  in.solve = TurbineSolve::FromOutletTemperature;
  in.outletPressure = 2;
  const double sIn = if97::FromPT(4, 673.15)->s;
  const double lowest = if97::FromPS(2, sIn)->T;  // superheated: 2 MPa, s 6.77 lies above s″
  const double highest = if97::FromPH(2, if97::FromPT(4, 673.15)->h)->T;
  for (double t : {lowest - 1, highest + 0.5, highest + 20}) {
    in.outletTemperature = t;
    const Error e = BalanceTurbine(in).error;
    EXPECT_EQ(e.rule, Rule::EfficiencyNotBetween) << t;
    EXPECT_EQ(e.input, Input::OutletTemperature) << t;
    ASSERT_TRUE(e.range);
    EXPECT_EQ(e.range->low, lowest);
    EXPECT_TRUE(e.range->lowIncluded);
    EXPECT_EQ(e.range->high, highest);
    EXPECT_FALSE(e.range->highIncluded);
  }
  for (double t : {lowest + 0.1, (lowest + highest) / 2, highest - 0.1}) {
    in.outletTemperature = t;
    const TurbineBalance b = BalanceTurbine(in);
    ASSERT_FALSE(b.error) << t;
    EXPECT_GT(b.efficiency, 0);
    EXPECT_LE(b.efficiency, 100);
  }
}

TEST(SteamSystemErrors, WidgetNames) {
  EXPECT_EQ(WidgetName(Input::Pressure), "PressureInput");
  EXPECT_EQ(WidgetName(Input::SteamState), "SteamStateDropdown");
  EXPECT_EQ(WidgetName(Input::InletiFlow, 3), "Inlet3FlowInput");
  EXPECT_EQ(WidgetName(Input::InletiState, 1), "Inlet1StateDropdown");
  EXPECT_EQ(WidgetName(Input::Generator), "GeneratorInput");
  EXPECT_EQ(WidgetName(Input::None), "");
}

// ---------------------------------------------------------------------------------------------
// Random valid streams across the range: identities, and one input at a time made invalid.

class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
  double Log(double low, double high) { return std::exp(Uniform(std::log(low), std::log(high))); }
  int Index(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
  bool Coin() { return Index(2) == 1; }
  // A value from anywhere: the special ones, and magnitudes far outside every range.
  double Wild() {
    static constexpr double kSpecial[] = {kNaN, kInf, -kInf, 0, -1, 1e-300, 1e300, 22.064, 100, 273.15, 647.096};
    switch (Index(4)) {
      case 0: return kSpecial[Index(static_cast<int>(std::size(kSpecial)))];
      case 1: return Uniform(-10, 1000);
      case 2: return Log(1e-6, 1e9);
      default: return Uniform(0, 30);
    }
  }

 private:
  std::mt19937_64 engine_;
};

constexpr int kRuns = 3000;

double Below(Random& r, double p) {  // a temperature of water at p
  const double top = p < if97::kCriticalPressure ? Tsat(p) : if97::kCriticalTemperature;
  return r.Uniform(273.15, top - 1e-6 * (top - 273.15));
}
double Above(Random& r, double p, double span) {  // of superheated steam at p < pc
  const double ts = Tsat(p);
  return r.Uniform(ts + 1e-3, std::min(ts + span, 2273.15));
}

BoilerInputs RandomBoiler(Random& r) {
  BoilerInputs in;
  in.pressure = r.Log(1e-3, 22);
  in.steamState = static_cast<SteamState>(r.Index(3));
  in.temperature = Above(r, in.pressure, 1000);
  in.quality = r.Uniform(1e-6, 1);
  in.steamFlow = r.Log(1e-3, 1e7);
  in.feedwater = static_cast<FeedwaterState>(r.Index(2));
  in.feedPressure = std::min(in.pressure, r.Log(if97::kMinSaturationPressure, in.pressure));
  in.feedTemperature = Below(r, in.pressure);
  in.blowdown = r.Coin() ? 0 : r.Uniform(0, 99.9);
  in.efficiency = r.Uniform(0.1, 100);
  in.fuel = r.Index(29);
  in.heatingValue = static_cast<HeatingValue>(r.Index(2));
  return in;
}

FlashInputs RandomFlash(Random& r) {
  FlashInputs in;
  in.inletState = static_cast<FlashInlet>(r.Index(3));
  in.pressure = in.inletState == FlashInlet::Water ? r.Log(2e-3, 100) : r.Log(2e-3, 22);
  in.temperature = Below(r, in.pressure);
  in.quality = r.Uniform(1e-6, 1);
  in.flow = r.Log(1e-3, 1e7);
  in.vesselPressure = r.Log(if97::kMinSaturationPressure, std::min(in.pressure, 22.0));
  if (in.inletState == FlashInlet::Wet) {
    // At most the dryness that just leaves saturated steam in the vessel.
    const auto up = Sat(in.pressure);
    const double top = (Sat(in.vesselPressure).vapour.h - up.liquid.h) / (up.vapour.h - up.liquid.h);
    in.quality = r.Uniform(1e-6, std::min(1.0, top));
  }
  return in;
}

ValveInputs RandomValve(Random& r) {
  ValveInputs in;
  in.pressure = r.Log(2e-3, 22);
  in.inletState = static_cast<SteamState>(r.Index(3));
  in.temperature = Above(r, in.pressure, 1000);
  in.quality = r.Uniform(1e-6, 1);
  in.flow = r.Log(1e-3, 1e7);
  // Not the saturation line's lowest pressure itself, where the library finds no state from (p, h).
  in.outletPressure = std::max(1.001 * if97::kMinSaturationPressure, in.pressure * r.Uniform(0.01, 0.999));
  const ValveBalance throttled = BalanceValve(in);
  const double ts = Tsat(in.outletPressure);
  in.desuperheat = throttled.valveTemperature > ts + 0.01 && r.Coin();
  if (in.desuperheat) {
    in.targetTemperature = r.Uniform(ts + 0.001, throttled.valveTemperature - 0.001);
    in.waterPressure = std::min(100.0, in.outletPressure * r.Log(1, 50));
    in.waterTemperature = Below(r, in.waterPressure);
  }
  return in;
}

HeaderInputs RandomHeader(Random& r) {
  HeaderInputs in;
  in.pressure = r.Log(1e-3, 22);
  const int first = r.Index(4);
  for (int i = 0; i < 4; ++i) {
    if (i != first && r.Coin()) continue;
    HeaderInlet& inlet = in.inlets[static_cast<size_t>(i)];
    inlet.state = static_cast<HeaderInletState>(r.Index(3));
    const double top = inlet.state == HeaderInletState::AtTemperature ? 100 : 22.06;
    inlet.pressure = std::min(top, in.pressure * r.Log(1, 20));
    inlet.temperature = r.Uniform(273.15, 1073.15);
    inlet.quality = r.Uniform(1e-6, 1);
    inlet.flow = r.Log(1e-3, 1e7);
  }
  return in;
}

// Streams that always balance with both flows at least zero (up to 3 MPa, where h″ is largest).
DeaeratorInputs RandomDeaerator(Random& r) {
  DeaeratorInputs in;
  in.pressure = r.Log(2e-3, 3);
  in.vent = r.Coin() ? 0 : r.Uniform(0, 20);
  in.feedwaterFlow = r.Log(1e-3, 1e7);
  const double ts = Tsat(in.pressure);
  if (r.Coin()) {
    in.condensatePressure = in.pressure * r.Uniform(1, 3);
    in.condensateTemperature = r.Uniform(273.15, std::min(ts, Tsat(*in.condensatePressure)) - 1e-6);
    in.condensateFlow = in.feedwaterFlow * r.Uniform(1e-6, 0.5);
  }
  in.waterPressure = in.pressure * r.Uniform(1, 3);
  in.waterTemperature = r.Uniform(273.15, std::min(ts, Tsat(in.waterPressure)) - 1e-6);
  in.steamPressure = std::min(3.0, in.pressure * r.Uniform(1, 3));
  in.steamState = static_cast<DeaeratorSteam>(r.Index(2));
  in.steamTemperature = Above(r, in.steamPressure, 500);
  return in;
}

TurbineInputs RandomTurbine(Random& r) {
  TurbineInputs in;
  in.pressure = r.Log(0.01, 100);
  in.inletState = in.pressure < 22 && r.Coin() ? TurbineInlet::SaturatedSteam : TurbineInlet::AtTemperature;
  in.temperature = in.pressure < 22 ? Above(r, in.pressure, 700)
                                    : r.Uniform(if97::kCriticalTemperature, in.pressure <= 50 ? 1500 : 1073.15);
  in.outletPressure = std::max(0.001, in.pressure * r.Log(1e-4, 0.99));
  in.efficiency = r.Uniform(1, 100);
  in.basis = static_cast<TurbineBasis>(r.Index(2));
  in.flow = r.Log(1e-3, 1e7);
  in.power = r.Log(1, 1e10);
  in.generator = r.Uniform(1, 100);
  // A measured outlet where the outlet found from the efficiency is superheated (or supercritical).
  const TurbineBalance given = BalanceTurbine(in);
  if (!given.error && given.outletPhase != if97::Phase::WetSteam &&
      given.outletPhase != if97::Phase::CompressedLiquid && in.efficiency > 2 && in.efficiency < 98 && r.Coin()) {
    in.solve = TurbineSolve::FromOutletTemperature;
    in.outletTemperature = given.outletTemperature;
  }
  return in;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

TEST(SteamSystemIdentities, BoilerMassAndEnergy) {
  Random r(21001);
  for (int run = 0; run < kRuns; ++run) {
    const BoilerInputs in = RandomBoiler(r);
    const BoilerBalance b = BalanceBoiler(in);
    ASSERT_FALSE(b.error) << run;
    const FuelRow& row = FuelRows()[static_cast<size_t>(in.fuel)];
    EXPECT_EQ(static_cast<bool>(b.fuelError), in.heatingValue == HeatingValue::Lower && row.lower == "-") << run;
    EXPECT_TRUE(Near(b.feedwaterFlow, in.steamFlow + b.blowdownFlow, kIdentity)) << run;
    EXPECT_TRUE(Near(b.feedwaterFlow * b.feedwaterEnthalpy + b.heatOutput,
                     in.steamFlow * b.steamEnthalpy + b.blowdownFlow * b.blowdownEnthalpy, kIdentity)) << run;
    EXPECT_TRUE(Near(b.blowdownFlow, b.feedwaterFlow * in.blowdown / 100, 1e-9)) << run;
    EXPECT_TRUE(Near(b.fuelHeat * in.efficiency / 100, b.heatOutput, kIdentity)) << run;
    EXPECT_GT(b.heatOutput, 0) << run;
    EXPECT_GE(b.blowdownFlow, 0) << run;
  }
}

TEST(SteamSystemIdentities, FlashMassAndEnergy) {
  Random r(21002);
  for (int run = 0; run < kRuns; ++run) {
    const FlashInputs in = RandomFlash(r);
    const FlashBalance b = BalanceFlash(in);
    ASSERT_FALSE(b.error) << run;
    EXPECT_GE(b.fraction, 0);
    EXPECT_LE(b.fraction, 1);
    EXPECT_TRUE(Near(b.flashSteam + b.condensate, in.flow, kIdentity)) << run;
    EXPECT_TRUE(Near(b.flashSteam * b.flashEnthalpy + b.condensate * b.condensateEnthalpy, in.flow * b.inletEnthalpy,
                     kIdentity)) << run;
  }
}

TEST(SteamSystemIdentities, ValveKeepsEnthalpyAndSprayBalances) {
  Random r(21003);
  int sprayed = 0;
  for (int run = 0; run < kRuns; ++run) {
    const ValveInputs in = RandomValve(r);
    const ValveBalance b = BalanceValve(in);
    ASSERT_FALSE(b.error) << run;
    // The state after the valve has the inlet's enthalpy (backward equations within 1e-6).
    if (b.valvePhase != if97::Phase::WetSteam) {
      EXPECT_TRUE(Near(if97::FromPT(in.outletPressure, b.valveTemperature)->h, b.inletEnthalpy, 1e-6)) << run;
    }
    if (!in.desuperheat) {
      EXPECT_EQ(b.outletFlow, in.flow);
      continue;
    }
    ++sprayed;
    ASSERT_TRUE(b.waterFlow && b.outletEnthalpy);
    const double hw = if97::FromPT(in.waterPressure, in.waterTemperature)->h;
    EXPECT_GT(*b.waterFlow, 0) << run;
    EXPECT_TRUE(Near(in.flow + *b.waterFlow, b.outletFlow, kIdentity)) << run;
    EXPECT_TRUE(Near(in.flow * b.inletEnthalpy + *b.waterFlow * hw, b.outletFlow * *b.outletEnthalpy, kIdentity)) << run;
  }
  EXPECT_GT(sprayed, kRuns / 5);
}

TEST(SteamSystemIdentities, HeaderMassAndEnergy) {
  Random r(21004);
  for (int run = 0; run < kRuns; ++run) {
    const HeaderInputs in = RandomHeader(r);
    const HeaderBalance b = BalanceHeader(in);
    ASSERT_FALSE(b.error) << run;
    double mass = 0, energy = 0;
    for (const HeaderInlet& inlet : in.inlets) {
      if (!inlet.flow) continue;
      const double p = *inlet.pressure;
      const double h = inlet.state == HeaderInletState::AtTemperature ? if97::FromPT(p, inlet.temperature)->h
                       : inlet.state == HeaderInletState::SaturatedSteam ? Sat(p).vapour.h
                                                                          : if97::FromPX(p, inlet.quality)->h;
      mass += *inlet.flow;
      energy += *inlet.flow * h;
    }
    EXPECT_TRUE(Near(b.totalFlow, mass, kIdentity)) << run;
    EXPECT_TRUE(Near(b.totalFlow * b.mixedEnthalpy, energy, kIdentity)) << run;
  }
}

TEST(SteamSystemIdentities, DeaeratorMassAndEnergy) {
  Random r(21005);
  for (int run = 0; run < kRuns; ++run) {
    const DeaeratorInputs in = RandomDeaerator(r);
    const DeaeratorBalance b = BalanceDeaerator(in);
    ASSERT_FALSE(b.error) << run << " " << static_cast<int>(b.error.rule);
    EXPECT_GE(b.steamFlow, 0);
    EXPECT_GE(b.waterFlow, 0);
    EXPECT_TRUE(Near(b.steamFlow + b.waterFlow + b.condensateFlow, in.feedwaterFlow + b.ventFlow, kIdentity)) << run;
    EXPECT_TRUE(Near(b.steamFlow * b.steamEnthalpy + b.waterFlow * b.waterEnthalpy + b.condensateFlow * b.condensateEnthalpy,
                     in.feedwaterFlow * b.feedwaterEnthalpy + b.ventFlow * b.ventEnthalpy, kIdentity)) << run;
  }
}

TEST(SteamSystemIdentities, TurbineEnergyAndEfficiency) {
  Random r(21006);
  int measured = 0;
  for (int run = 0; run < kRuns; ++run) {
    const TurbineInputs in = RandomTurbine(r);
    const TurbineBalance b = BalanceTurbine(in);
    ASSERT_FALSE(b.error) << run;
    if (in.solve == TurbineSolve::FromOutletTemperature) ++measured;
    EXPECT_GT(b.efficiency, 0);
    EXPECT_LE(b.efficiency, 100 * (1 + 1e-12));
    EXPECT_TRUE(Near(b.efficiency, 100 * (b.inletEnthalpy - b.outletEnthalpy) / (b.inletEnthalpy - b.isentropicEnthalpy),
                     1e-9)) << run;
    EXPECT_TRUE(Near(b.shaftPower, b.flow * (b.inletEnthalpy - b.outletEnthalpy), kIdentity)) << run;
    EXPECT_TRUE(Near(b.electricPower, b.shaftPower * in.generator / 100, kIdentity)) << run;
    EXPECT_TRUE(Near(b.steamRate * b.electricPower / 3600, b.flow, kIdentity)) << run;
    EXPECT_GE(b.outletEntropy, b.inletEntropy - 1e-9) << run;  // no expansion lowers the entropy
  }
  EXPECT_GT(measured, kRuns / 10);
}

// One input of a valid case made invalid is the input the error names, whatever the others.
template <class Inputs, class Balance>
void ExpectCorruptionsCaught(uint64_t seed, Inputs (*random)(Random&), Balance (*balance)(const Inputs&),
                             const std::vector<std::pair<Input, std::function<void(Inputs&, Random&)>>>& corruptions) {
  Random r(seed);
  for (int run = 0; run < kRuns; ++run) {
    Inputs in = random(r);
    const auto& [input, corrupt] = corruptions[static_cast<size_t>(r.Index(static_cast<int>(corruptions.size())))];
    corrupt(in, r);
    const Error e = balance(in).error;
    EXPECT_EQ(e.input, input) << run << ": " << WidgetName(input) << " got " << WidgetName(e.input);
    EXPECT_NE(e.rule, Rule::None) << run;
  }
}

double Bad(Random& r, std::initializer_list<double> values) {
  return values.begin()[r.Index(static_cast<int>(values.size()))];
}

TEST(SteamSystemProperties, BoilerCatchesEachBadInput) {
  ExpectCorruptionsCaught<BoilerInputs, BoilerBalance>(21011, RandomBoiler, BalanceBoiler, {
      {Input::Pressure, [](BoilerInputs& in, Random& r) { in.pressure = Bad(r, {kNaN, 0, -1, 22.064, 30, 1e-4, kInf}); }},
      {Input::SteamState, [](BoilerInputs& in, Random&) { in.steamState = static_cast<SteamState>(3); }},
      {Input::Temperature, [](BoilerInputs& in, Random& r) {
         in.steamState = SteamState::Superheated;
         in.temperature = Bad(r, {kNaN, Tsat(in.pressure), Tsat(in.pressure) - 5, 2300, 200});
       }},
      {Input::Quality, [](BoilerInputs& in, Random& r) { in.steamState = SteamState::Wet; in.quality = Bad(r, {kNaN, 0, -0.1, 1.0001}); }},
      {Input::SteamFlow, [](BoilerInputs& in, Random& r) { in.steamFlow = Bad(r, {kNaN, 0, -5, kInf}); }},
      {Input::FeedPressure, [](BoilerInputs& in, Random& r) {
         in.feedwater = FeedwaterState::SaturatedAtFeedPressure;
         in.feedPressure = Bad(r, {kNaN, 0, in.pressure * 1.01, 1e-4});
       }},
      {Input::FeedTemperature, [](BoilerInputs& in, Random& r) {
         in.feedwater = FeedwaterState::AtTemperature;
         in.feedTemperature = Bad(r, {kNaN, Tsat(in.pressure), Tsat(in.pressure) + 1, 273.1});
       }},
      {Input::Blowdown, [](BoilerInputs& in, Random& r) { in.blowdown = Bad(r, {kNaN, 100, -0.01, 150}); }},
      {Input::Efficiency, [](BoilerInputs& in, Random& r) { in.efficiency = Bad(r, {kNaN, 0, -1, 100.01}); }},
      {Input::Fuel, [](BoilerInputs& in, Random& r) { in.fuel = r.Coin() ? -1 : 29; }},
      {Input::HeatingValue, [](BoilerInputs& in, Random&) { in.heatingValue = static_cast<HeatingValue>(2); }},
  });
}

TEST(SteamSystemProperties, FlashCatchesEachBadInput) {
  ExpectCorruptionsCaught<FlashInputs, FlashBalance>(21012, RandomFlash, BalanceFlash, {
      {Input::Pressure, [](FlashInputs& in, Random& r) { in.pressure = Bad(r, {kNaN, 0, -1, 101, 1e-4}); }},
      {Input::Temperature, [](FlashInputs& in, Random& r) {
         in.inletState = FlashInlet::Water;
         in.temperature = Bad(r, {kNaN, 273, 2000});
       }},
      {Input::Quality, [](FlashInputs& in, Random& r) {
         in.inletState = FlashInlet::Wet;
         in.pressure = std::min(in.pressure, 20.0);
         in.quality = Bad(r, {kNaN, 0, 1.5}); }},
      {Input::Flow, [](FlashInputs& in, Random& r) { in.flow = Bad(r, {kNaN, 0, -1, kInf}); }},
      {Input::VesselPressure, [](FlashInputs& in, Random& r) { in.vesselPressure = Bad(r, {kNaN, 0, in.pressure, 1e-4, 1000}); }},
  });
}

TEST(SteamSystemProperties, ValveCatchesEachBadInput) {
  ExpectCorruptionsCaught<ValveInputs, ValveBalance>(21013, RandomValve, BalanceValve, {
      {Input::Pressure, [](ValveInputs& in, Random& r) { in.pressure = Bad(r, {kNaN, 0, 22.064, 50}); }},
      {Input::Temperature, [](ValveInputs& in, Random& r) {
         in.inletState = SteamState::Superheated;
         in.temperature = Bad(r, {kNaN, Tsat(in.pressure), 250, 3000});
       }},
      {Input::Quality, [](ValveInputs& in, Random& r) { in.inletState = SteamState::Wet; in.quality = Bad(r, {kNaN, 0, 2}); }},
      {Input::Flow, [](ValveInputs& in, Random& r) { in.flow = Bad(r, {kNaN, 0, -3}); }},
      {Input::OutletPressure, [](ValveInputs& in, Random& r) { in.outletPressure = Bad(r, {kNaN, 0, in.pressure, in.pressure * 2}); }},
      {Input::TargetTemperature, [](ValveInputs& in, Random& r) {
         in.desuperheat = true;
         const double ts = Tsat(in.outletPressure);
         in.targetTemperature = Bad(r, {kNaN, ts, ts - 10, 3000});
         in.waterPressure = in.outletPressure;
         in.waterTemperature = 293.15;
       }},
      {Input::WaterPressure, [](ValveInputs& in, Random& r) {
         if (!in.desuperheat) in = Valve();  // read only with spray water
         in.waterPressure = Bad(r, {kNaN, in.outletPressure * 0.99, 101});
       }},
  });
}

TEST(SteamSystemProperties, HeaderCatchesEachBadInput) {
  ExpectCorruptionsCaught<HeaderInputs, HeaderBalance>(21014, RandomHeader, BalanceHeader, {
      {Input::HeaderPressure, [](HeaderInputs& in, Random& r) { in.pressure = Bad(r, {kNaN, 0, 22.064, 1e-4}); }},
      {Input::InletiPressure, [](HeaderInputs& in, Random& r) {
         for (HeaderInlet& inlet : in.inlets) {  // the first inlet given
           if (!inlet.pressure) continue;
           inlet.pressure = Bad(r, {kNaN, in.pressure * 0.99, 0, 101});
           if (r.Coin()) inlet.pressure.reset();
           break;
         }
       }},
      {Input::InletiFlow, [](HeaderInputs& in, Random& r) {
         for (HeaderInlet& inlet : in.inlets) {
           if (!inlet.flow) continue;
           inlet.flow = Bad(r, {kNaN, 0, -1, kInf});
           if (r.Coin()) inlet.flow.reset();
           break;
         }
       }},
  });
}

TEST(SteamSystemProperties, DeaeratorCatchesEachBadInput) {
  ExpectCorruptionsCaught<DeaeratorInputs, DeaeratorBalance>(21015, RandomDeaerator, BalanceDeaerator, {
      {Input::Pressure, [](DeaeratorInputs& in, Random& r) { in.pressure = Bad(r, {kNaN, 0, 22.064}); }},
      {Input::Vent, [](DeaeratorInputs& in, Random& r) { in.vent = Bad(r, {kNaN, 100, -1}); }},
      {Input::FeedwaterFlow, [](DeaeratorInputs& in, Random& r) { in.feedwaterFlow = Bad(r, {kNaN, 0, -1, kInf}); }},
      {Input::CondensateFlow, [](DeaeratorInputs& in, Random& r) {
         in.condensatePressure = in.pressure;
         in.condensateTemperature = 273.2;
         in.condensateFlow = r.Coin() ? std::optional<double>() : std::optional<double>(Bad(r, {kNaN, 0, -1}));
       }},
      {Input::WaterTemperature, [](DeaeratorInputs& in, Random& r) {
         in.waterTemperature = Bad(r, {kNaN, Tsat(in.waterPressure), 1000, 200});
       }},
      {Input::SteamPressure, [](DeaeratorInputs& in, Random& r) { in.steamPressure = Bad(r, {kNaN, in.pressure * 0.99, 22.064}); }},
      {Input::SteamTemperature, [](DeaeratorInputs& in, Random& r) {
         in.steamState = DeaeratorSteam::Superheated;
         in.steamTemperature = Bad(r, {kNaN, Tsat(in.steamPressure), 250});
       }},
  });
}

TEST(SteamSystemProperties, TurbineCatchesEachBadInput) {
  ExpectCorruptionsCaught<TurbineInputs, TurbineBalance>(21016, RandomTurbine, BalanceTurbine, {
      {Input::Pressure, [](TurbineInputs& in, Random& r) { in.pressure = Bad(r, {kNaN, 0, -1, 101}); }},
      {Input::OutletPressure, [](TurbineInputs& in, Random& r) { in.outletPressure = Bad(r, {kNaN, 0, in.pressure, in.pressure * 3}); }},
      {Input::Efficiency, [](TurbineInputs& in, Random& r) {
         in.solve = TurbineSolve::FromEfficiency;
         in.efficiency = Bad(r, {kNaN, 0, -10, 100.5});
       }},
      {Input::OutletTemperature, [](TurbineInputs& in, Random& r) {
         in.solve = TurbineSolve::FromOutletTemperature;
         in.outletTemperature = Bad(r, {kNaN, 273, 2400});  // every outlet below 273.15 K or above the range
       }},
      {Input::Flow, [](TurbineInputs& in, Random& r) { in.basis = TurbineBasis::Flow; in.flow = Bad(r, {kNaN, 0, -1}); }},
      {Input::Power, [](TurbineInputs& in, Random& r) { in.basis = TurbineBasis::Power; in.power = Bad(r, {kNaN, 0, -1}); }},
      {Input::Generator, [](TurbineInputs& in, Random& r) { in.generator = Bad(r, {kNaN, 0, 101}); }},
  });
}

// Inputs from anywhere: each call returns (no crash, no hang), and a balance without an error
// holds only finite numbers and no negative flow.
TEST(SteamSystemProperties, WildInputsNeverGiveNaNOrNegativeFlows) {
  Random r(21020);
  int balanced = 0;
  for (int run = 0; run < 20000; ++run) {
    const BoilerBalance boiler = BalanceBoiler({r.Wild(), static_cast<SteamState>(r.Index(3)), r.Wild(), r.Wild(),
                                                r.Wild(), static_cast<FeedwaterState>(r.Index(2)), r.Wild(), r.Wild(),
                                                r.Wild(), r.Wild(), r.Index(31) - 1, static_cast<HeatingValue>(r.Index(2))});
    if (!boiler.error) {
      ++balanced;
      EXPECT_TRUE(AllFinite({boiler.feedwaterFlow, boiler.blowdownFlow, boiler.heatOutput, boiler.fuelHeat, boiler.fuel}));
      EXPECT_GE(boiler.blowdownFlow, 0);
      EXPECT_GE(boiler.fuel, 0);
    }
    const FlashBalance flash = BalanceFlash({r.Wild(), static_cast<FlashInlet>(r.Index(3)), r.Wild(), r.Wild(), r.Wild(), r.Wild()});
    if (!flash.error) {
      ++balanced;
      EXPECT_TRUE(AllFinite({flash.fraction, flash.flashSteam, flash.condensate, flash.condensateEnthalpy}));
      EXPECT_GE(flash.flashSteam, 0);
      EXPECT_GE(flash.condensate, 0);
    }
    const ValveBalance valve = BalanceValve({r.Wild(), static_cast<SteamState>(r.Index(3)), r.Wild(), r.Wild(), r.Wild(),
                                             r.Wild(), r.Coin(), r.Wild(), r.Wild(), r.Wild()});
    if (!valve.error) {
      ++balanced;
      EXPECT_TRUE(AllFinite({valve.inletEnthalpy, valve.valveTemperature, valve.outletFlow, valve.waterFlow.value_or(0)}));
      EXPECT_GE(valve.waterFlow.value_or(0), 0);
    }
    HeaderInputs header{r.Wild(), {}};
    for (HeaderInlet& inlet : header.inlets) {
      inlet.state = static_cast<HeaderInletState>(r.Index(3));
      if (r.Coin()) inlet.pressure = r.Wild();
      inlet.temperature = r.Wild();
      inlet.quality = r.Wild();
      if (r.Coin()) inlet.flow = r.Wild();
    }
    const HeaderBalance mixed = BalanceHeader(header);
    if (!mixed.error) {
      ++balanced;
      EXPECT_TRUE(AllFinite({mixed.totalFlow, mixed.mixedEnthalpy, mixed.temperature}));
      EXPECT_GT(mixed.totalFlow, 0);
    }
    DeaeratorInputs d{r.Wild(), r.Wild(), r.Wild(), std::nullopt, std::nullopt, std::nullopt, r.Wild(), r.Wild(),
                      r.Wild(), static_cast<DeaeratorSteam>(r.Index(2)), r.Wild()};
    if (r.Coin()) d.condensatePressure = r.Wild();
    if (r.Coin()) d.condensateTemperature = r.Wild();
    if (r.Coin()) d.condensateFlow = r.Wild();
    const DeaeratorBalance dea = BalanceDeaerator(d);
    if (!dea.error) {
      ++balanced;
      EXPECT_TRUE(AllFinite({dea.steamFlow, dea.waterFlow, dea.ventFlow}));
      EXPECT_GE(dea.steamFlow, 0);
      EXPECT_GE(dea.waterFlow, 0);
    }
    const TurbineBalance turbine = BalanceTurbine({r.Wild(), static_cast<TurbineInlet>(r.Index(2)), r.Wild(), r.Wild(),
                                                   static_cast<TurbineSolve>(r.Index(2)), r.Wild(), r.Wild(),
                                                   static_cast<TurbineBasis>(r.Index(2)), r.Wild(), r.Wild(), r.Wild()});
    if (!turbine.error) {
      ++balanced;
      EXPECT_TRUE(AllFinite({turbine.flow, turbine.shaftPower, turbine.electricPower, turbine.steamRate, turbine.efficiency}));
      EXPECT_GT(turbine.flow, 0);
      EXPECT_GT(turbine.efficiency, 0);
      EXPECT_LE(turbine.efficiency, 100);
    }
  }
  EXPECT_GT(balanced, 100);  // the wild values do reach the arithmetic now and then
}

}  // namespace
}  // namespace engcalc::steam_system
