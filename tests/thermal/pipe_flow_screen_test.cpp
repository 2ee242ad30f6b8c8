// pipe-flow's model over random inputs: every valid set of inputs writes every number answer
// as a finite number (no NaN, no Infinity), with the outlet pressure the inlet less the drop;
// every set with one input made invalid leaves every number empty and says why in one sentence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "core/number_rules.h"
#include "thermal/steam_model.h"

namespace engcalc {
namespace {

using steam_screen::PipeFlowAnswers;
using steam_screen::PipeFlowInputs;

std::string Text(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

std::vector<const std::string*> Numbers(const PipeFlowAnswers& a) {
  return {&a.density, &a.viscosity, &a.velocity, &a.reynolds, &a.friction, &a.pressureDrop, &a.outletPressure,
          &a.diameterForTarget};
}

// The number at the start of an answer ("4.167531 kg/m³").
double Leading(const std::string& text) { return ParseNumberDouble(text.substr(0, text.find(' ')), EnglishFormat()); }

struct Random {
  std::mt19937_64 rng{20260422};
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  double LogUniform(double lo, double hi) { return std::exp(Uniform(std::log(lo), std::log(hi))); }
  int64_t Index(int64_t n) { return std::uniform_int_distribution<int64_t>(0, n - 1)(rng); }
};

// Valid inputs in MPa, °C, kg/h, mm and m: pressures from 0.01 to 20 MPa (saturated) or to
// 100 MPa, temperatures inside the releases' range, flows from 1 kg/h to 1000 t/h.
PipeFlowInputs ValidInputs(Random& r, std::vector<std::string>& keep) {
  PipeFlowInputs in;
  in.state = r.Index(3);
  in.roughnessPreset = r.Index(6);
  const double p = in.state == 0 ? r.LogUniform(0.01, 100) : r.LogUniform(0.01, 20);
  keep = {Text(p), Text(r.Uniform(1, p > 50 ? 799 : 899)), Text(r.LogUniform(1, 1e6)), Text(r.LogUniform(5, 1000)),
          Text(r.LogUniform(0.1, 5000)), Text(r.LogUniform(1e-4, 1)), r.Index(2) ? Text(r.LogUniform(0.1, 100)) : ""};
  in.pressure = keep[0];
  in.temperature = keep[1];
  in.flow = keep[2];
  in.diameter = keep[3];
  in.length = keep[4];
  in.roughness = keep[5];
  in.velocityTarget = keep[6];
  return in;
}

TEST(PipeFlowScreen, RandomValidInputsWriteFiniteNumbersAndTheOutletIsTheInletLessTheDrop) {
  Random r;
  std::vector<std::string> keep;
  int written = 0, noOutlet = 0;
  for (int i = 0; i < 3000; ++i) {
    const PipeFlowInputs in = ValidInputs(r, keep);
    const PipeFlowAnswers a = steam_screen::PipeFlowOf(in, EnglishFormat());
    const std::string context = keep[0] + " MPa " + keep[1] + " °C state " + std::to_string(in.state) + " flow " +
                                keep[2] + " D " + keep[3] + " L " + keep[4];
    if (!a.message.empty()) {
      // Only the float range may refuse valid inputs: an answer too small or large to show.
      EXPECT_NE(a.message.find("to show"), std::string::npos) << context << ": " << a.message;
      for (const std::string* n : Numbers(a)) EXPECT_EQ(*n, "") << context;
      continue;
    }
    ++written;
    for (const std::string* n : Numbers(a)) {
      EXPECT_EQ(n->find("NaN"), std::string::npos) << context;
      EXPECT_EQ(n->find("Infinity"), std::string::npos) << context;
    }
    for (const std::string* n : {&a.density, &a.viscosity, &a.velocity, &a.reynolds, &a.friction, &a.pressureDrop}) {
      ASSERT_FALSE(n->empty()) << context;
      EXPECT_GT(Leading(*n), 0) << context << ": " << *n;
    }
    EXPECT_EQ(a.diameterForTarget.empty(), in.velocityTarget.empty()) << context;
    const double p = Leading(keep[0]), drop = Leading(a.pressureDrop);
    if (a.outletPressure.empty()) {
      ++noOutlet;
      EXPECT_GE(drop, p * (1 - 1e-6)) << context;
    } else {
      EXPECT_NEAR(Leading(a.outletPressure), p - drop, 1e-6 * p) << context;
    }
    // The warnings: the drop over a tenth of the inlet, transitional Reynolds numbers.
    // (Away from the limits by more than the float's rounding of the answers.)
    const bool tenth = a.warning.find("a tenth") != std::string::npos;
    if (drop > p / 10 * (1 + 1e-6)) {
      EXPECT_TRUE(tenth) << context;
    } else if (drop < p / 10 * (1 - 1e-6)) {
      EXPECT_FALSE(tenth) << context;
    }
    const double re = Leading(a.reynolds);
    const bool transitional = a.warning.find("transitional") != std::string::npos;
    if (re > 2300.01 && re < 3999.99) {
      EXPECT_TRUE(transitional) << context;
    } else if (re < 2299.99 || re > 4000.01) {
      EXPECT_FALSE(transitional) << context;
    }
    // Laminar: f = 64/Re.
    if (re < 2299.99) {
      EXPECT_NEAR(Leading(a.friction), 64 / re, 1e-6 * 64 / re) << context;
    }
  }
  EXPECT_GT(written, 2500);
  EXPECT_GT(noOutlet, 0);
}

TEST(PipeFlowScreen, EachInvalidInputEmptiesEveryNumberAndSaysWhy) {
  Random r;
  std::vector<std::string> keep;
  const std::vector<std::string> bad = {"", "abc", "-1", "0", "nan", "1e999"};
  for (int i = 0; i < 2000; ++i) {
    PipeFlowInputs in = ValidInputs(r, keep);
    const std::string& text = bad[static_cast<size_t>(r.Index(static_cast<int64_t>(bad.size())))];
    const int64_t which = r.Index(9);
    switch (which) {
      case 0: in.pressure = text; break;
      case 1: in.state == 0 ? (void)(in.temperature = text) : (void)(in.pressure = text); break;
      case 2: in.flow = text; break;
      case 3: in.diameter = text; break;
      case 4: in.length = text; break;
      case 5:
        in.roughnessPreset = steam_screen::kOtherRoughness;
        in.roughness = text == "0" ? std::string_view("1e6") : std::string_view(text);  // 0 is a roughness; a metre is not
        break;
      case 6:
        if (text.empty()) continue;  // an empty target is no target
        in.velocityTarget = text;
        break;
      case 7: in.state = r.Index(2) ? -1 : 3; break;
      default: in.flowUnit = r.Index(2) ? -1 : 4; break;
    }
    if (which == 1 && in.state == 0 && text == "0") continue;  // 0 °C is a temperature
    const PipeFlowAnswers a = steam_screen::PipeFlowOf(in, EnglishFormat());
    const std::string context = "input " + std::to_string(which) + " \"" + text + "\"";
    ASSERT_FALSE(a.message.empty()) << context;
    EXPECT_EQ(a.message.back(), '.') << context;
    EXPECT_EQ(a.message.find(". "), std::string::npos) << context << ": " << a.message;
    for (const std::string* n : Numbers(a)) EXPECT_EQ(*n, "") << context;
    EXPECT_EQ(a.warning, "") << context;
  }
}

}  // namespace
}  // namespace engcalc
