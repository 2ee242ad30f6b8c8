// The live screens' answers written over the answers before (AnswersInto, which the screens use
// so that their strings keep their room): after any run of valid inputs, messages and other
// modes, every answer must be the one that the call computes afresh.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "thermal/steam_model.h"
#include "thermal/steam_system_model.h"

namespace engcalc {
namespace {

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }

std::vector<std::string> Texts(const steam_screen::PropertiesAnswers& a) {
  return {a.phase, a.pressure,     a.temperature, a.density,   a.volume,   a.enthalpy,
          a.entropy, a.internalEnergy, a.cp,     a.cv,        a.speed,    a.viscosity,
          a.kinematicViscosity, a.conductivity, a.prandtl, a.quality, a.message, a.invalid};
}

TEST(SteamAnswersInto, PropertiesOverEarlierAnswersAreTheFreshOnes) {
  using steam_screen::PropertiesInputs;
  struct Case {
    int64_t mode;
    const char *p, *t, *h, *x;
  };
  // Liquid, steam with every transport answer, wet steam (no cp, cv, w, transport), region 5
  // (no transport), a missing and an unreadable input, the critical point, then back.
  const Case cases[] = {
      {0, "10", "350", "", ""},  {0, "10", "20", "", ""},    {3, "1", "", "", "0.5"}, {0, "1", "1500", "", ""},
      {0, "10", "600", "", ""},  {0, "", "350", "", ""},     {0, "10", "x", "", ""},  {1, "10", "", "3000", ""},
      {0, "22.064", "373.946", "", ""}, {4, "", "150", "", "1"}, {0, "10", "350", "", ""},
  };
  steam_screen::PropertiesAnswers over;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.p + " " + c.t + " " + c.h + " " + c.x);
    PropertiesInputs in;
    in.mode = c.mode;
    in.pressure = c.p;
    in.temperature = c.t;
    in.enthalpy = c.h;
    in.quality = c.x;
    steam_screen::AnswersInto(in, EnglishFormat(), over);
    const steam_screen::PropertiesAnswers fresh = steam_screen::SteamProperties(in, EnglishFormat());
    EXPECT_EQ(Texts(over), Texts(fresh));
    for (auto field : {&if97::State::p, &if97::State::T, &if97::State::h, &if97::State::s, &if97::State::x}) {
      EXPECT_EQ(Bits(over.state.*field), Bits(fresh.state.*field));
    }
    EXPECT_EQ(over.state.phase, fresh.state.phase);
  }
}

// The T–s diagrams written over the diagram before (the screens' own string, which keeps its
// room): after runs of states, units, messages and pressures, each is the diagram drawn afresh
// into an empty string, for properties and saturation alike.
TEST(SteamAnswersInto, DiagramsOverEarlierDiagramsAreTheFreshOnes) {
  struct Case {
    int64_t mode, pressureUnit, temperatureUnit, energyUnit;
    const char *p, *t;
  };
  // Compressed water, steam, a message (no diagram), another pressure and unit, the critical
  // point, a supercritical state far up, then back to the first.
  const Case cases[] = {
      {0, 0, 0, 0, "10", "20"},   {0, 0, 0, 0, "10", "500"},     {0, 0, 0, 0, "10", "x"},
      {0, 2, 2, 1, "5", "300"},   {0, 0, 0, 0, "22.064", "373.946"}, {0, 0, 1, 0, "80", "2000"},
      {0, 0, 0, 0, "10", "20"},
  };
  constexpr int64_t kKept = 901, kFresh = 902;  // screen numbers of their own for the diagrams' caches
  std::string properties = "not a diagram", saturation = properties;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.p) + " " + c.t + " units " + std::to_string(c.pressureUnit) +
                 std::to_string(c.temperatureUnit) + std::to_string(c.energyUnit));
    steam_screen::PropertiesInputs in;
    in.mode = c.mode;
    in.pressureUnit = c.pressureUnit;
    in.temperatureUnit = c.temperatureUnit;
    in.energyUnit = c.energyUnit;
    in.pressure = c.p;
    in.temperature = c.t;
    const steam_screen::PropertiesAnswers a = steam_screen::SteamProperties(in, EnglishFormat());
    steam_screen::PropertiesDiagramInto(a, in, kKept, properties);
    EXPECT_EQ(properties, steam_screen::PropertiesDiagram(a, in, kFresh));
    EXPECT_EQ(properties.empty(), !a.message.empty());
    const steam_screen::SaturationAnswers sat = steam_screen::SteamSaturation(in, EnglishFormat());
    steam_screen::SaturationDiagramInto(sat, in, kKept, saturation);
    EXPECT_EQ(saturation, steam_screen::SaturationDiagram(sat, in, kFresh));
    EXPECT_EQ(saturation.empty(), !sat.message.empty());
  }
}

using namespace steam_system_screen;

std::vector<std::string> Texts(const TurbineAnswers& a) {
  return {a.inletEnthalpy, a.inletEntropy, a.isentropicEnthalpy, a.outletEnthalpy, a.outletEntropy,
          a.outletTemperature, a.outletPhase, a.outletQuality, a.efficiency, a.flow, a.shaftPower,
          a.electricPower, a.steamRate, a.message, a.invalid, a.diagram};
}

std::vector<std::string> Texts(const ValveAnswers& a) {
  return {a.inletEnthalpy, a.valveTemperature, a.valvePhase, a.valveQuality, a.superheat,
          a.waterFlow,     a.outletFlow,       a.outletEnthalpy, a.message, a.invalid};
}

TEST(SteamAnswersInto, TurbineAndValveOverEarlierAnswersAreTheFreshOnes) {
  struct TurbineCase {
    const char *temperature, *outletPressure, *efficiency;
    int64_t solve;
  };
  // A wet and a superheated outlet, an outlet pressure above the inlet's and a missing
  // efficiency (messages, no diagram), the measured outlet temperature, then back.
  const TurbineCase turbines[] = {{"400", "4", "75", 0},  {"500", "4", "75", 0}, {"400", "50", "75", 0},
                                  {"400", "4", "", 0},    {"400", "4", "", 1},   {"450", "0.1", "100", 0},
                                  {"400", "4", "75", 0}};
  TurbineAnswers turbine;
  for (const TurbineCase& c : turbines) {
    SCOPED_TRACE(std::string("turbine ") + c.temperature + " " + c.outletPressure + " " + c.efficiency);
    TurbineTexts t;
    t.pressureUnit = 2;  // bar
    t.pressure = "40";
    t.temperature = c.temperature;
    t.outletPressure = c.outletPressure;
    t.solve = c.solve;
    t.efficiency = c.efficiency;
    t.outletTemperature = "200";
    t.flowUnit = 1;
    t.flow = "10";
    t.generator = "95";
    AnswersInto(t, EnglishFormat(), turbine);
    const TurbineAnswers fresh = SteamTurbine(t, EnglishFormat());
    EXPECT_EQ(Texts(turbine), Texts(fresh));
    EXPECT_EQ(Bits(turbine.balance.outletEnthalpy), Bits(fresh.balance.outletEnthalpy));
    EXPECT_EQ(Bits(turbine.balance.flow), Bits(fresh.balance.flow));
    EXPECT_EQ(Bits(turbine.inletPressure), Bits(fresh.inletPressure));
    EXPECT_EQ(Bits(turbine.outletPressure), Bits(fresh.outletPressure));
  }
  // With spray water and without, an outlet pressure above the inlet's, then back.
  struct ValveCase {
    const char* outletPressure;
    int64_t desuperheat;
  };
  ValveAnswers valve;
  for (const ValveCase& c : std::vector<ValveCase>{{"10", 1}, {"10", 0}, {"50", 1}, {"8", 1}, {"12", 0}}) {
    SCOPED_TRACE(std::string("valve ") + c.outletPressure + " " + std::to_string(c.desuperheat));
    ValveTexts t;
    t.pressureUnit = 3;  // bar g
    t.pressure = "40";
    t.inletState = 1;
    t.temperature = "400";
    t.flowUnit = 1;
    t.flow = "10";
    t.outletPressure = c.outletPressure;
    t.desuperheat = c.desuperheat;
    t.targetTemperature = "200";
    t.waterPressure = "18.98675";
    t.waterTemperature = "105";
    AnswersInto(t, EnglishFormat(), valve);
    EXPECT_EQ(Texts(valve), Texts(PressureReducingValve(t, EnglishFormat())));
  }
}

}  // namespace
}  // namespace engcalc
