// The steam screens' model keeps, per thread, what an edit that leaves some inputs alone can use
// again: the turbine diagram's isobars and saturation curve as written, the balances' states at
// (p, T). Each answer and figure after a run of edits that move, widen, narrow and rescale the
// diagram's window, change a pressure and come back must be the one computed afresh on a thread
// that has kept nothing.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/number_format.h"
#include "thermal/steam_system_model.h"

namespace engcalc {
namespace {

using namespace steam_system_screen;

// f() on a new thread, which has kept nothing yet.
template <class F>
auto Fresh(F f) {
  decltype(f()) result;
  std::thread([&] { result = f(); }).join();
  return result;
}

struct TurbineCase {
  const char *pressure, *temperature, *outletPressure, *efficiency;
  int64_t energyUnit;
};

TurbineAnswers Turbine(const TurbineCase& c) {
  TurbineTexts t;
  t.pressureUnit = 2;  // bar
  t.pressure = c.pressure;
  t.temperature = c.temperature;
  t.outletPressure = c.outletPressure;
  t.efficiency = c.efficiency;
  t.energyUnit = c.energyUnit;
  t.flowUnit = 1;
  t.flow = "10";
  t.generator = "95";
  return SteamTurbine(t, EnglishFormat());
}

// The points of each isobar line of a diagram text.
std::vector<size_t> IsobarPoints(const std::string& diagram) {
  std::vector<size_t> counts;
  const std::regex line("line isobar((?: [^ \n]+)*)\n");
  for (auto m = std::sregex_iterator(diagram.begin(), diagram.end(), line); m != std::sregex_iterator(); ++m) {
    const std::string numbers = (*m)[1];
    size_t words = 0;
    for (char ch : numbers) words += ch == ' ';
    counts.push_back(words / 2);
  }
  return counts;
}

TEST(SteamKeptStates, TurbineDiagramAfterEditsIsTheOneComputedAfresh) {
  const TurbineCase cases[] = {
      {"40", "400", "4", "75", 0},   {"40", "450", "4", "75", 0},    {"40", "350", "4", "75", 0},
      {"40", "400", "4", "75", 1},   {"40", "400", "4", "75", 0},    {"40", "400", "4", "100", 0},
      {"40", "400", "4", "20", 0},   {"40", "400", "0.1", "75", 0},  {"40", "560", "0.1", "75", 0},
      {"100", "540", "10", "80", 0}, {"40", "400", "4", "75", 0},    {"40", "300", "4", "75", 1},
      {"221", "600", "0.05", "85", 0}, {"40", "400", "4", "75", 0},
  };
  for (const TurbineCase& c : cases) {
    SCOPED_TRACE(std::string(c.pressure) + " bar " + c.temperature + " °C to " + c.outletPressure + " bar, η " +
                 c.efficiency + ", energy unit " + std::to_string(c.energyUnit));
    const TurbineAnswers kept = Turbine(c);
    const TurbineAnswers fresh = Fresh([&] { return Turbine(c); });
    ASSERT_EQ(kept.message, "");
    EXPECT_EQ(kept.diagram, fresh.diagram);
    EXPECT_EQ(kept.outletEnthalpy, fresh.outletEnthalpy);
    EXPECT_EQ(kept.shaftPower, fresh.shaftPower);
    // Both isobars are drawn across the window, in at least 24 steps of the grid.
    const std::vector<size_t> isobars = IsobarPoints(kept.diagram);
    ASSERT_EQ(isobars.size(), 2u);
    for (size_t points : isobars) EXPECT_GE(points, 25u);
    EXPECT_NE(kept.diagram.find("line sat"), std::string::npos);
  }
}

ValveAnswers Valve(const char* temperature, const char* outletPressure, const char* waterTemperature) {
  ValveTexts t;
  t.pressureUnit = 3;  // barg
  t.pressure = "40";
  t.inletState = 1;
  t.temperature = temperature;
  t.flowUnit = 1;
  t.flow = "10";
  t.outletPressure = outletPressure;
  t.desuperheat = 1;
  t.targetTemperature = "200";
  t.waterPressure = "18.98675";
  t.waterTemperature = waterTemperature;
  return PressureReducingValve(t, EnglishFormat());
}

HeaderAnswers Header(const char* temperature1, const char* pressure2) {
  HeaderTexts t;
  t.pressureUnit = 3;  // barg
  t.pressure = "10";
  auto& in1 = static_cast<HeaderInletTexts<1>&>(t);
  in1.pressure = "15";
  in1.temperature = temperature1;
  in1.flow = "5000";
  auto& in2 = static_cast<HeaderInletTexts<2>&>(t);
  in2.pressure = pressure2;
  in2.temperature = "300";
  in2.flow = "3000";
  auto& in4 = static_cast<HeaderInletTexts<4>&>(t);
  in4.state = 2;
  in4.pressure = "12";
  in4.quality = "0.95";
  in4.flow = "2000";
  return SteamHeader(t, EnglishFormat());
}

TEST(SteamKeptStates, ValveAndHeaderAfterEditsAreTheOnesComputedAfresh) {
  struct ValveCase {
    const char *temperature, *outletPressure, *waterTemperature;
  };
  for (const ValveCase& c : std::vector<ValveCase>{{"400", "10", "105"}, {"400", "8", "105"}, {"400", "12", "105"},
                                                   {"420", "12", "105"}, {"400", "10", "60"}, {"400", "10", "105"}}) {
    SCOPED_TRACE(std::string("valve ") + c.temperature + " " + c.outletPressure + " " + c.waterTemperature);
    const ValveAnswers kept = Valve(c.temperature, c.outletPressure, c.waterTemperature);
    const ValveAnswers fresh = Fresh([&] { return Valve(c.temperature, c.outletPressure, c.waterTemperature); });
    ASSERT_EQ(kept.message, "");
    EXPECT_EQ(kept.inletEnthalpy, fresh.inletEnthalpy);
    EXPECT_EQ(kept.valveTemperature, fresh.valveTemperature);
    EXPECT_EQ(kept.waterFlow, fresh.waterFlow);
    EXPECT_EQ(kept.outletEnthalpy, fresh.outletEnthalpy);
  }
  struct HeaderCase {
    const char *temperature1, *pressure2;
  };
  for (const HeaderCase& c : std::vector<HeaderCase>{{"250", "10"}, {"300", "10"}, {"300", "12"}, {"250", "12"},
                                                     {"250", "10"}}) {
    SCOPED_TRACE(std::string("header ") + c.temperature1 + " " + c.pressure2);
    const HeaderAnswers kept = Header(c.temperature1, c.pressure2);
    const HeaderAnswers fresh = Fresh([&] { return Header(c.temperature1, c.pressure2); });
    ASSERT_EQ(kept.message, "");
    EXPECT_EQ(kept.mixedEnthalpy, fresh.mixedEnthalpy);
    EXPECT_EQ(kept.temperature, fresh.temperature);
    EXPECT_EQ(kept.quality, fresh.quality);
    EXPECT_EQ(kept.superheat, fresh.superheat);
  }
}

}  // namespace
}  // namespace engcalc
