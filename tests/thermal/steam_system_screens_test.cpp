// The six steam system screens driven through the runtime on the null host with random valid
// inputs across their ranges, in random units: no answer is ever a NaN or an infinity, no flow
// is shown negative, the answers are all there or all empty but the message, and an input made
// empty, unreadable or out of range is a message that names it (the first of two, in layout order).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/null_host.h"
#include "steam/if97.h"

namespace engcalc {
namespace {

constexpr double kAtm = 0.101325;
constexpr double kPressureFactor[] = {1.0, 0.001, 0.1, 0.1, 0.0980665, 0.0980665, 0.006894757293168, 0.006894757293168};
constexpr bool kGauge[] = {false, false, false, true, false, true, false, true};
constexpr double kFlowFactor[] = {1.0, 1000.0, 3600.0, 0.45359237};                     // kg/h per unit
constexpr double kPowerFactor[] = {3600.0, 3600000.0, 4.1868, 4186.8, 1.05505585262};  // kJ/h per unit

// The units chosen for one case, and the texts of quantities in them.
struct Units {
  int pressure = 0, temperature = 0, energy = 0, flow = 0, power = 0;

  static std::string Text(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.12g", value);
    return buffer;
  }
  std::string P(double mpa) const {
    return Text((kGauge[pressure] ? mpa - kAtm : mpa) / kPressureFactor[pressure]);
  }
  std::string T(double kelvin) const {
    const double c = kelvin - 273.15;
    return Text(temperature == 0 ? c : temperature == 1 ? kelvin : c * 1.8 + 32);
  }
  std::string F(double kgPerHour) const { return Text(kgPerHour / kFlowFactor[flow]); }
  std::string W(double kjPerHour) const { return Text(kjPerHour / kPowerFactor[power]); }
};

// One step of a case: type a text or select an index; `name` is the input's name in messages
// (empty for a drop-down).
struct Step {
  std::string widget, text;
  int index = -1;
  std::string name;
};

class Driver {
 public:
  explicit Driver(const std::string& screen) : runtime_(AllScreens(), host_) {
    EXPECT_TRUE(runtime_.Load(screen));
  }
  void Apply(const Step& s) {
    const auto w = runtime_.FindWidget(s.widget);
    ASSERT_TRUE(w) << s.widget;
    if (s.index >= 0) {
      runtime_.Select(*w, s.index);
    } else {
      runtime_.Edit(*w, s.text);
    }
  }
  // Every answer label of the screen (name ending in "Answer"), message last.
  std::vector<std::pair<std::string, std::string>> Answers() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const WidgetState& w : runtime_.Widgets()) {
      const std::string& name = w.spec->name;
      if (w.spec->kind == WidgetKind::Label && name.size() > 6 && name.ends_with("Answer")) {
        out.emplace_back(name, w.label.text);
      }
    }
    return out;
  }
  std::string Message() {
    for (auto& [name, text] : Answers()) {
      if (name == "MessageAnswer") return text;
    }
    return "?";
  }

 private:
  NullHost host_;
  Runtime runtime_;
};

bool IsPhaseOrMessage(const std::string& name) {
  return name == "MessageAnswer" || name.find("Phase") != std::string::npos;
}

// The answers' form: each number answer empty or one number and its unit, none NaN or
// infinite, no flow negative; with an empty message every number answer but the optional
// ones is shown, with a message every answer is empty (but the boiler's lone missing fuel).
void CheckAnswers(Driver& d, const std::string& context) {
  static const std::regex number(R"(^-?[0-9]+(\.[0-9]+)?(E[-+][0-9]+)?( \S.*)?$)");
  const std::string message = d.Message();
  for (const auto& [name, text] : d.Answers()) {
    if (IsPhaseOrMessage(name)) continue;
    if (text.empty()) continue;
    EXPECT_TRUE(std::regex_match(text, number)) << context << ": " << name << " = " << text;
    EXPECT_EQ(text.find("NaN"), std::string::npos) << context << ": " << name;
    EXPECT_EQ(text.find("Infinity"), std::string::npos) << context << ": " << name;
    const bool flow = text.ends_with("kg/h") || text.ends_with("t/h") || text.ends_with("kg/s") ||
                      text.ends_with("lb/h") || text.ends_with("kg/kWh");
    if (flow) {
      EXPECT_NE(text[0], '-') << context << ": " << name << " = " << text;
    }
    const bool fuelOnly = name != "FuelAnswer" && message.ends_with("has no lower heating value: choose the higher one.");
    if (!message.empty() && !fuelOnly) ADD_FAILURE() << context << ": " << name << " shown with " << message;
  }
}

using Generator = std::function<std::vector<Step>(std::mt19937&, const Units&)>;

double Uniform(std::mt19937& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}
int Pick(std::mt19937& rng, int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
// A pressure spread over decades between two limits (MPa).
double PressureBetween(std::mt19937& rng, double low, double high) {
  return std::exp(Uniform(rng, std::log(low), std::log(high)));
}

// The saturation temperature of a pressure (the critical temperature from the critical
// pressure on), to keep the generated states a margin away from it.
double SaturationGuess(double mpa) {
  return mpa >= if97::kCriticalPressure ? if97::kCriticalTemperature : if97::SaturationTemperature(mpa).value_or(0);
}

struct Screen {
  std::string name;
  bool energy, power;
  Generator steps;
  int validAtLeast;  // of 200 cases, how many must compute
};

// Steps for the unit drop-downs of a case.
std::vector<Step> UnitSteps(const Units& u, bool energy, bool power) {
  std::vector<Step> s = {{"PressureUnitDropdown", "", u.pressure, ""}, {"TemperatureUnitDropdown", "", u.temperature, ""}};
  if (energy) s.push_back({"EnergyUnitDropdown", "", u.energy, ""});
  s.push_back({"FlowUnitDropdown", "", u.flow, ""});
  if (power) s.push_back({"PowerUnitDropdown", "", u.power, ""});
  return s;
}

std::vector<Screen> Screens() {
  std::vector<Screen> screens;
  screens.push_back({"boiler-balance", true, true, [](std::mt19937& r, const Units& u) {
    const double p = PressureBetween(r, 0.15, 20);
    const int state = Pick(r, 3), feed = Pick(r, 2);
    std::vector<Step> s = {{"PressureInput", u.P(p), -1, "steam pressure"}, {"SteamStateDropdown", "", state, ""}};
    if (state == 1) s.push_back({"TemperatureInput", u.T(SaturationGuess(p) + Uniform(r, 20, 300)), -1, "steam temperature"});
    if (state == 2) s.push_back({"QualityInput", Units::Text(Uniform(r, 0.5, 1)), -1, "dryness fraction"});
    s.push_back({"SteamFlowInput", u.F(PressureBetween(r, 10, 1e6)), -1, "steam flow"});
    s.push_back({"FeedwaterDropdown", "", feed, ""});
    if (feed == 0) s.push_back({"FeedPressureInput", u.P(PressureBetween(r, 0.01, p * 0.95)), -1, "deaerator pressure"});
    if (feed == 1) s.push_back({"FeedTemperatureInput", u.T(Uniform(r, 275, SaturationGuess(p) - 10)), -1, "feedwater temperature"});
    s.push_back({"BlowdownInput", Units::Text(Uniform(r, 0, 20)), -1, "blowdown"});
    s.push_back({"EfficiencyInput", Units::Text(Uniform(r, 50, 100)), -1, "boiler efficiency"});
    s.push_back({"FuelDropdown", "", Pick(r, 28), ""});
    s.push_back({"HeatingValueDropdown", "", Pick(r, 2), ""});
    return s;
  }, 190});
  screens.push_back({"flash-steam", true, false, [](std::mt19937& r, const Units& u) {
    const double p = PressureBetween(r, 0.2, 20);
    const int state = Pick(r, 3);
    std::vector<Step> s = {{"PressureInput", u.P(p), -1, "upstream pressure"}, {"InletStateDropdown", "", state, ""}};
    if (state == 1) s.push_back({"TemperatureInput", u.T(Uniform(r, 280, SaturationGuess(p) - 5)), -1, "inlet temperature"});
    if (state == 2) s.push_back({"QualityInput", Units::Text(Uniform(r, 0.01, 0.4)), -1, "dryness fraction"});
    s.push_back({"FlowInput", u.F(PressureBetween(r, 1, 1e6)), -1, "inlet flow"});
    s.push_back({"VesselPressureInput", u.P(PressureBetween(r, 0.005, p * 0.9)), -1, "flash vessel pressure"});
    return s;
  }, 190});
  screens.push_back({"steam-valve", true, false, [](std::mt19937& r, const Units& u) {
    const double p = PressureBetween(r, 0.3, 20);
    const double pOut = PressureBetween(r, 0.02, p * 0.8);
    const double tIn = SaturationGuess(p) + Uniform(r, 30, 400);
    const int state = Pick(r, 3), spray = Pick(r, 2);
    std::vector<Step> s = {{"PressureInput", u.P(p), -1, "inlet pressure"}, {"InletStateDropdown", "", state, ""}};
    if (state == 1) s.push_back({"TemperatureInput", u.T(tIn), -1, "inlet temperature"});
    if (state == 2) s.push_back({"QualityInput", Units::Text(Uniform(r, 0.9, 1)), -1, "dryness fraction"});
    s.push_back({"FlowInput", u.F(PressureBetween(r, 1, 1e6)), -1, "steam flow"});
    s.push_back({"OutletPressureInput", u.P(pOut), -1, "outlet pressure"});
    s.push_back({"DesuperheatDropdown", "", spray, ""});
    if (spray == 1) {
      const double ts = SaturationGuess(pOut);
      s.push_back({"TargetTemperatureInput", u.T(ts + Uniform(r, 3, 25)), -1, "target temperature"});
      const double pw = pOut * Uniform(r, 1.0, 3.0);
      s.push_back({"WaterPressureInput", u.P(pw), -1, "spray water pressure"});
      s.push_back({"WaterTemperatureInput", u.T(Uniform(r, 280, SaturationGuess(pw) - 5)), -1, "spray water temperature"});
    }
    return s;
  }, 150});
  screens.push_back({"steam-header", true, false, [](std::mt19937& r, const Units& u) {
    const double p = PressureBetween(r, 0.05, 10);
    std::vector<Step> s = {{"HeaderPressureInput", u.P(p), -1, "header pressure"}};
    for (int i = 1; i <= 4; ++i) {
      if (i > 1 && Pick(r, 3) == 0) continue;  // left out
      const std::string n = "Inlet" + std::to_string(i);
      const std::string of = " of inlet " + std::to_string(i);
      const double pi = p * Uniform(r, 1.0, 2.0);
      const int state = Pick(r, 3);
      s.push_back({n + "StateDropdown", "", state, ""});
      s.push_back({n + "PressureInput", u.P(pi), -1, "pressure" + of});
      if (state == 0) s.push_back({n + "TemperatureInput", u.T(Uniform(r, 280, 900)), -1, "temperature" + of});
      if (state == 2) s.push_back({n + "QualityInput", Units::Text(Uniform(r, 0.01, 1)), -1, "dryness fraction" + of});
      s.push_back({n + "FlowInput", u.F(PressureBetween(r, 1, 1e5)), -1, "flow" + of});
    }
    return s;
  }, 150});
  screens.push_back({"deaerator", false, false, [](std::mt19937& r, const Units& u) {
    const double p = PressureBetween(r, 0.11, 0.6);
    const double m = PressureBetween(r, 100, 1e6);
    std::vector<Step> s = {{"PressureInput", u.P(p), -1, "deaerator pressure"},
                           {"VentInput", Units::Text(Uniform(r, 0, 2)), -1, "vent"},
                           {"FeedwaterFlowInput", u.F(m), -1, "feedwater flow"}};
    if (Pick(r, 2) == 0) {
      s.push_back({"CondensatePressureInput", u.P(0.3), -1, "condensate pressure"});
      s.push_back({"CondensateTemperatureInput", u.T(Uniform(r, 300, 360)), -1, "condensate temperature"});
      s.push_back({"CondensateFlowInput", u.F(m * Uniform(r, 0.05, 0.5)), -1, "condensate flow"});
    }
    s.push_back({"WaterPressureInput", u.P(0.3), -1, "make-up water pressure"});
    s.push_back({"WaterTemperatureInput", u.T(Uniform(r, 280, 320)), -1, "make-up water temperature"});
    const double ps = p * Uniform(r, 1.0, 5.0);
    const int state = Pick(r, 2);
    s.push_back({"SteamPressureInput", u.P(ps), -1, "heating steam pressure"});
    s.push_back({"SteamStateDropdown", "", state, ""});
    if (state == 1) s.push_back({"SteamTemperatureInput", u.T(SaturationGuess(ps) + Uniform(r, 5, 200)), -1, "heating steam temperature"});
    return s;
  }, 190});
  screens.push_back({"steam-turbine", true, true, [](std::mt19937& r, const Units& u) {
    const int state = Pick(r, 2), solve = Pick(r, 2), basis = Pick(r, 2);
    const double p = PressureBetween(r, 0.5, state == 0 ? 60 : 20);
    const double pOut = PressureBetween(r, 0.005, p * 0.5);
    std::vector<Step> s = {{"PressureInput", u.P(p), -1, "inlet pressure"}, {"InletStateDropdown", "", state, ""}};
    if (state == 0) s.push_back({"TemperatureInput", u.T(std::max(SaturationGuess(std::min(p, 21.0)), 650.0) + Uniform(r, 20, 300)), -1, "inlet temperature"});
    s.push_back({"OutletPressureInput", u.P(pOut), -1, "outlet pressure"});
    s.push_back({"SolveDropdown", "", solve, ""});
    if (solve == 0) s.push_back({"EfficiencyInput", Units::Text(Uniform(r, 40, 100)), -1, "isentropic efficiency"});
    if (solve == 1) s.push_back({"OutletTemperatureInput", u.T(SaturationGuess(pOut) + Uniform(r, 3, 60)), -1, "measured outlet temperature"});
    s.push_back({"BasisDropdown", "", basis, ""});
    if (basis == 0) s.push_back({"FlowInput", u.F(PressureBetween(r, 10, 1e6)), -1, "steam flow"});
    if (basis == 1) s.push_back({"PowerInput", u.W(PressureBetween(r, 1e3, 1e9)), -1, "electric power"});
    s.push_back({"GeneratorInput", Units::Text(Uniform(r, 80, 100)), -1, "generator efficiency"});
    return s;
  }, 140});
  return screens;
}

// A text that the field cannot take: empty, no number, or out of every range here.
std::string BadText(std::mt19937& r, const std::string& widget) {
  switch (Pick(r, 3)) {
    case 0: return "";
    case 1: return "x1";
    default: return widget.find("Pressure") != std::string::npos ? "1e9" : widget.find("Temperature") != std::string::npos ? "1e6" : "-1e9";
  }
}

TEST(SteamSystemScreens, RandomValidInputsShowNumbersOrOneMessage) {
  for (const Screen& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    std::mt19937 rng(21);
    int computed = 0;
    for (int n = 0; n < 200; ++n) {
      Driver d(screen.name);
      CheckAnswers(d, "fresh");
      for (const auto& [name, text] : d.Answers()) EXPECT_EQ(text, "") << name << " before the first edit";
      Units u{Pick(rng, 8), Pick(rng, 3), Pick(rng, 2), Pick(rng, 4), Pick(rng, 5)};
      std::vector<Step> steps = UnitSteps(u, screen.energy, screen.power);
      for (const Step& s : screen.steps(rng, u)) steps.push_back(s);
      std::string context;
      for (const Step& s : steps) {
        d.Apply(s);
        context += s.widget + "=" + (s.index >= 0 ? std::to_string(s.index) : s.text) + " ";
        CheckAnswers(d, context);
      }
      if (d.Message().empty()) ++computed;
    }
    EXPECT_GE(computed, screen.validAtLeast) << "too few cases computed: the generator is off";
  }
}

TEST(SteamSystemScreens, AnInvalidInputIsAMessageThatNamesTheFirstInLayoutOrder) {
  for (const Screen& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    std::mt19937 rng(2121);
    int checked = 0;
    for (int n = 0; n < 200; ++n) {
      Units u{Pick(rng, 8), Pick(rng, 3), Pick(rng, 2), Pick(rng, 4), Pick(rng, 5)};
      std::vector<Step> steps = UnitSteps(u, screen.energy, screen.power);
      const size_t units = steps.size();
      for (const Step& s : screen.steps(rng, u)) steps.push_back(s);
      {
        Driver valid(screen.name);
        for (const Step& s : steps) valid.Apply(s);
        if (!valid.Message().empty()) continue;  // only cases that compute
      }
      // The fields, in layout order; one made bad, and perhaps one after it too.
      std::vector<size_t> fields;
      for (size_t i = units; i < steps.size(); ++i) {
        if (steps[i].index < 0) fields.push_back(i);
      }
      const size_t first = fields[static_cast<size_t>(Pick(rng, static_cast<int>(fields.size())))];
      std::vector<Step> bad = steps;
      bad[first].text = BadText(rng, bad[first].widget);
      for (size_t i : fields) {
        if (i > first && Pick(rng, 2) == 0) {
          bad[i].text = BadText(rng, bad[i].widget);
          break;
        }
      }
      Driver d(screen.name);
      for (const Step& s : bad) d.Apply(s);
      const std::string message = d.Message();
      const std::string& name = bad[first].name;
      EXPECT_NE(message.find(name), std::string::npos) << bad[first].widget << " = \"" << bad[first].text << "\": " << message;
      if (bad[first].text.empty() && bad[first].widget.find("Inlet") == std::string::npos &&
          bad[first].widget.find("Condensate") == std::string::npos) {
        EXPECT_EQ(message.rfind("Enter the " + name, 0), 0u) << message;
      }
      CheckAnswers(d, "bad " + bad[first].widget);
      ++checked;
    }
    EXPECT_GE(checked, 50);
  }
}

}  // namespace
}  // namespace engcalc
