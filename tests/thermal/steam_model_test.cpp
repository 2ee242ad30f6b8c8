// The steam and water screens' answers: published IF97 values written by the display rule in
// the selected units, the phase names, and the one-sentence messages for missing or
// out-of-range inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/number_rules.h"
#include "thermal/steam_model.h"

namespace engcalc::steam_screen {
namespace {

std::string Shown(double published, std::string_view unit) {
  return NumberText(static_cast<float>(published), EnglishFormat()) + " " + std::string(unit);
}

PropertiesAnswers Properties(int64_t mode, Units units, std::string_view p, std::string_view t, std::string_view h,
                             std::string_view s, std::string_view x) {
  PropertiesInputs in;
  static_cast<Units&>(in) = units;
  in.mode = mode;
  in.pressure = p;
  in.temperature = t;
  in.enthalpy = h;
  in.entropy = s;
  in.quality = x;
  return SteamProperties(in, EnglishFormat());
}

SaturationAnswers Saturation(int64_t mode, Units units, std::string_view p, std::string_view t) {
  SaturationInputs in;
  static_cast<Units&>(in) = units;
  in.mode = mode;
  in.pressure = p;
  in.temperature = t;
  return SteamSaturation(in, EnglishFormat());
}

// The number of an answer ("2087.547 kJ/kg" gives "2087.547").
std::string NumberOf(const std::string& answer) { return answer.substr(0, answer.find(' ')); }

// Every answer of a state, numbers and phase, in answer order.
std::vector<std::string> Texts(const PropertiesAnswers& a) {
  return {a.phase, a.pressure, a.temperature, a.density, a.volume, a.enthalpy, a.entropy,
          a.internalEnergy, a.cp, a.cv, a.speed, a.quality};
}

// Verification values of the release (regions 1, 2, 3 by (p, T), region 5), in MPa and K.
TEST(SteamPropertiesAnswers, PublishedStatesInTheFormulationsUnits) {
  struct Case {
    const char *p, *t;
    double v, h, u, s, cp, w;
    const char* phase;
  };
  const Case cases[] = {
      {"3", "300", 0.100215168e-2, 0.115331273e3, 0.112324818e3, 0.392294792, 0.417301218e1, 0.150773921e4, "compressed liquid"},
      {"80", "300", 0.971180894e-3, 0.184142828e3, 0.106448356e3, 0.368563852, 0.401008987e1, 0.163469054e4, "compressed liquid"},
      {"3", "500", 0.120241800e-2, 0.975542239e3, 0.971934985e3, 0.258041912e1, 0.465580682e1, 0.124071337e4, "compressed liquid"},
      {"0.0035", "300", 0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1, 0.191300162e1, 0.427920172e3, "superheated steam"},
      {"30", "700", 0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2, 0.480386523e3, "supercritical fluid"},
      {"0.5", "1500", 0.138455090e1, 0.521976855e4, 0.452749310e4, 0.965408875e1, 0.261609445e1, 0.917068690e3, "superheated steam"},
  };
  for (const Case& c : cases) {
    PropertiesInputs in;
    in.pressure = c.p;
    in.temperature = c.t;
    static_cast<Units&>(in) = {0, 1, 0};  // MPa, K, kJ/kg
    const PropertiesAnswers a = SteamProperties(in, EnglishFormat());
    EXPECT_EQ(a.message, "") << c.p << " " << c.t;
    EXPECT_EQ(a.phase, c.phase) << c.p << " " << c.t;
    EXPECT_EQ(a.volume, Shown(c.v, "m³/kg")) << c.p << " " << c.t;
    EXPECT_EQ(a.enthalpy, Shown(c.h, "kJ/kg")) << c.p << " " << c.t;
    EXPECT_EQ(a.internalEnergy, Shown(c.u, "kJ/kg")) << c.p << " " << c.t;
    EXPECT_EQ(a.entropy, Shown(c.s, "kJ/(kg·K)")) << c.p << " " << c.t;
    EXPECT_EQ(a.cp, Shown(c.cp, "kJ/(kg·K)")) << c.p << " " << c.t;
    EXPECT_EQ(a.speed, Shown(c.w, "m/s")) << c.p << " " << c.t;
    EXPECT_EQ(a.quality, "");
  }
}

// The same state in the plant's units: 3 MPa = 30 bar = 28.898675 bar g; 300 K = 26.85 °C =
// 80.33 °F; 115.331273 kJ/kg = 27.54640 kcal/kg.
TEST(SteamPropertiesAnswers, UnitsConvertBothWays) {
  struct Case {
    Units units;
    const char *p, *t;
    const char *pressure, *temperature, *enthalpy;
  };
  const Case cases[] = {
      {{2, 0, 1}, "30", "26.85", "30 bar", "26.85 °C", "27.5464 kcal/kg"},
      {{3, 2, 0}, "28.98675", "80.33", "28.98675 bar g", "80.33 °F", "115.3313 kJ/kg"},
      {{1, 1, 0}, "3000", "300", "3000 kPa", "300 K", "115.3313 kJ/kg"},
  };
  for (const Case& c : cases) {
    PropertiesInputs in;
    in.pressure = c.p;
    in.temperature = c.t;
    static_cast<Units&>(in) = c.units;
    const PropertiesAnswers a = SteamProperties(in, EnglishFormat());
    EXPECT_EQ(a.message, "");
    EXPECT_EQ(a.pressure, c.pressure);
    EXPECT_EQ(a.temperature, c.temperature);
    EXPECT_EQ(a.enthalpy, c.enthalpy) << c.p;
  }
}

// Wet steam by dryness fraction: the mixture of the saturated liquid and vapour at 1 MPa
// (453.035632 K; h' 762.682 kJ/kg, h'' 2777.12 kJ/kg by the release's equations).
TEST(SteamPropertiesAnswers, WetSteamHasQualityAndNoHeatCapacities) {
  PropertiesInputs in;
  in.mode = 3;
  in.pressure = "1";
  in.quality = "0.5";
  static_cast<Units&>(in) = {0, 1, 0};
  const PropertiesAnswers a = SteamProperties(in, EnglishFormat());
  EXPECT_EQ(a.message, "");
  EXPECT_EQ(a.phase, "wet steam");
  EXPECT_EQ(a.quality, "0.5");
  EXPECT_EQ(a.cp, "");
  EXPECT_EQ(a.cv, "");
  EXPECT_EQ(a.speed, "");
  EXPECT_EQ(a.temperature.substr(0, 7), "453.035");
  in.quality = "1";
  EXPECT_EQ(SteamProperties(in, EnglishFormat()).phase, "wet steam");
}

TEST(SteamPropertiesAnswers, MissingOrOutOfRangeInputsSayWhatIsAllowed) {
  struct Case {
    int64_t mode;
    const char *p, *t, *x;
    const char* message;
  };
  const Case cases[] = {
      {0, "", "300", "", "Enter the pressure: above 0 MPa and up to 100 MPa."},
      {0, "abc", "300", "", "The pressure is not a number: enter one above 0 MPa and up to 100 MPa."},
      {0, "0", "300", "", "The pressure must be above 0 MPa and up to 100 MPa."},
      {0, "100.0001", "300", "", "The pressure must be above 0 MPa and up to 100 MPa."},
      {0, "3", "", "", "Enter the temperature: from 273.15 K to 2273.15 K."},
      {0, "3", "273.1", "", "The temperature must be from 273.15 K to 2273.15 K."},
      {0, "60", "1100", "", "The temperature must be from 273.15 K to 1073.15 K above 50 MPa."},
      {3, "23", "", "0.5", "The pressure must be from 0.0006112127 MPa to 22.064 MPa."},
      {3, "1", "", "1.5", "The dryness fraction must be from 0 to 1."},
      {4, "", "700", "0.5", "The temperature must be from 273.15 K to 647.096 K."},
      {7, "1", "300", "0.5", "Choose from the list what the state is given by."},
  };
  for (const Case& c : cases) {
    PropertiesInputs in;
    in.mode = c.mode;
    in.pressure = c.p;
    in.temperature = c.t;
    in.quality = c.x;
    static_cast<Units&>(in) = {0, 1, 0};
    const PropertiesAnswers a = SteamProperties(in, EnglishFormat());
    EXPECT_EQ(a.message, c.message) << c.p << " " << c.t;
    EXPECT_EQ(a.phase, "");
    EXPECT_EQ(a.enthalpy, "");
  }
  // Every limit is inclusive.
  PropertiesInputs in;
  in.pressure = "100";
  in.temperature = "1073.15";
  static_cast<Units&>(in) = {0, 1, 0};
  EXPECT_EQ(SteamProperties(in, EnglishFormat()).message, "");
  in.pressure = "50";
  in.temperature = "2273.15";
  EXPECT_EQ(SteamProperties(in, EnglishFormat()).message, "");
}

// A message about one input names that input's quantity, for the page to mark its field; a
// message about no one input (the mode, a state beyond reach) names none.
TEST(SteamPropertiesAnswers, AMessageNamesTheInputItIsAbout) {
  struct Case {
    int64_t mode;
    const char *p, *t, *h, *x;
    std::string_view invalid;
  };
  const Case cases[] = {
      {0, "", "300", "", "", "pressure"},       {0, "abc", "300", "", "", "pressure"},
      {0, "3", "4000", "", "", "temperature"},  {0, "60", "1100", "", "", "temperature"},
      {1, "3", "", "99999", "", "enthalpy"},    {1, "3", "", "x", "", "enthalpy"},
      {2, "3", "", "", "", "entropy"},          {3, "1", "", "", "1.5", "dryness fraction"},
      {4, "", "700", "", "0.5", "temperature"}, {7, "1", "300", "", "0.5", ""},
      {0, "3", "500", "", "", ""},
  };
  for (const Case& c : cases) {
    const PropertiesAnswers a = Properties(c.mode, {0, 1, 0}, c.p, c.t, c.h, "", c.x);
    EXPECT_EQ(a.invalid, c.invalid) << c.mode << " " << c.p << " " << c.t << " " << c.h << ": " << a.message;
    EXPECT_EQ(a.invalid.empty(), a.message.empty() || c.mode == 7) << a.message;
  }
  EXPECT_EQ(Saturation(0, {}, "30", "").invalid, "pressure");
  EXPECT_EQ(Saturation(1, {}, "", "abc").invalid, "temperature");
  EXPECT_EQ(Saturation(0, {}, "1", "").invalid, "");
}

// Saturation at 1 MPa and at 500 K (the release's saturation check values).
TEST(SteamSaturationAnswers, ByPressureAndByTemperature) {
  SaturationInputs in;
  static_cast<Units&>(in) = {0, 1, 0};
  in.pressure = "0.1";
  EXPECT_EQ(SteamSaturation(in, EnglishFormat()).temperature, Shown(0.372755919e3, "K"));
  in.mode = 1;
  in.temperature = "500";
  const SaturationAnswers a = SteamSaturation(in, EnglishFormat());
  EXPECT_EQ(a.message, "");
  EXPECT_EQ(a.pressure, Shown(0.263889776e1, "MPa"));
  in.temperature = "647.097";
  EXPECT_EQ(SteamSaturation(in, EnglishFormat()).message, "The temperature must be from 273.15 K to 647.096 K.");
  EXPECT_EQ(SteamSaturation(in, EnglishFormat()).pressure, "");
}

TEST(SteamPropertiesAnswers, DecimalCommaInAndOut) {
  const NumberFormat& de = *FindNumberFormat("de");
  PropertiesInputs in;
  in.pressure = "0,0035";
  in.temperature = "300";
  static_cast<Units&>(in) = {0, 1, 0};
  EXPECT_EQ(SteamProperties(in, de).enthalpy, NumberText(static_cast<float>(0.254991145e4), de) + " kJ/kg");
}

// The pressure units, stated apart from the model: MPa per unit and whether gauge.
struct PressureUnitCase {
  double mpa;
  bool gauge;
};
constexpr PressureUnitCase kUnits[] = {
    {1.0, false},       {0.001, false},     {0.1, false},
    {0.1, true},        {0.0980665, false}, {0.0980665, true},
    {0.006894757293168, false}, {0.006894757293168, true},
};

// The display text of a pressure given in MPa, in a unit.
std::string PressureIn(double mpa, int64_t unit) {
  const PressureUnitCase& u = kUnits[unit];
  return NumberText(static_cast<float>((u.gauge ? mpa - 0.101325 : mpa) / u.mpa), EnglishFormat());
}

// The limits a message shows: every number after "from" or "to" ("up to" included, "above"
// not: an exclusive limit is not allowed itself).
std::vector<std::string> LimitsIn(const std::string& message) {
  static const std::regex limit(R"((?:from|to) (-?[0-9][0-9.]*(?:E[-+][0-9]+)?) )");
  std::vector<std::string> limits;
  for (auto m = std::sregex_iterator(message.begin(), message.end(), limit); m != std::sregex_iterator(); ++m) {
    limits.push_back((*m)[1]);
  }
  return limits;
}

// Each limit of a range message, typed back into its field, is accepted: every mode, several
// pressures, every unit. The message rounds each limit toward the inside, where the nearest
// text (0.05966225 kJ/kg for 0.059662253 at 0.1 MPa) would fall outside.
TEST(SteamRangeMessages, EveryLimitShownIsAcceptedTypedBack) {
  const double pressures[] = {0.000612, 0.01, 0.1, 1, 4.2, 16.5, 22.064, 30, 50, 75, 100};
  int tried = 0;
  // `message` comes from an empty field; `typed(limit)` is the message with the limit typed in.
  const auto check = [&](const std::string& message, const std::string& expectedStart, const auto& typed,
                         const std::string& context) {
    if (message.rfind(expectedStart, 0) != 0) return;  // the other input is out of range itself
    const std::vector<std::string> limits = LimitsIn(message);
    EXPECT_FALSE(limits.empty()) << message;
    for (const std::string& limit : limits) {
      EXPECT_EQ(typed(limit), "") << context << ": " << message << " Typed back: " << limit;
      ++tried;
    }
  };
  for (int64_t pu = 0; pu < 8; ++pu) {
    for (int64_t tu = 0; tu < 3; ++tu) {
      for (int64_t eu = 0; eu < 2; ++eu) {
        const Units u{pu, tu, eu};
        const std::string context = "units " + std::to_string(pu) + " " + std::to_string(tu) + " " + std::to_string(eu);
        // The pressure's ranges, with the other input valid in every unit.
        check(Properties(0, u, "", "400", "", "", "").message, "Enter the pressure",
              [&](const std::string& p) { return Properties(0, u, p, "400", "", "", "").message; }, context);
        check(Properties(3, u, "", "", "", "", "0.5").message, "Enter the pressure",
              [&](const std::string& p) { return Properties(3, u, p, "", "", "", "0.5").message; }, context);
        check(Saturation(0, u, "", "").message, "Enter the pressure",
              [&](const std::string& p) { return Saturation(0, u, p, "").message; }, context);
        // The saturation temperature's.
        check(Properties(4, u, "", "", "", "", "0.5").message, "Enter the temperature",
              [&](const std::string& t) { return Properties(4, u, "", t, "", "", "0.5").message; }, context);
        check(Saturation(1, u, "", "").message, "Enter the temperature",
              [&](const std::string& t) { return Saturation(1, u, "", t).message; }, context);
        for (double mpa : pressures) {
          const std::string p = PressureIn(mpa, pu);
          const std::string at = context + " at " + p;
          const std::string message = Properties(0, u, p, "", "", "", "").message;
          check(message, "Enter the temperature",
                [&](const std::string& t) { return Properties(0, u, p, t, "", "", "").message; }, at);
          // "to 1073.15 K above 50 MPa": every pressure above the one named is above 50 MPa.
          if (const size_t above = message.find(" above "); message.starts_with("Enter") && above != std::string::npos) {
            const double q = ParseNumberDouble(message.substr(above + 7, message.find(' ', above + 7) - above - 7),
                                               EnglishFormat());
            EXPECT_GE(q * kUnits[pu].mpa + (kUnits[pu].gauge ? 0.101325 : 0.0), 50.0) << message;
          }
          check(Properties(1, u, p, "", "", "", "").message, "Enter the enthalpy",
                [&](const std::string& h) { return Properties(1, u, p, "", h, "", "").message; }, at);
          check(Properties(2, u, p, "", "", "", "").message, "Enter the entropy",
                [&](const std::string& s) { return Properties(2, u, p, "", "", s, "").message; }, at);
        }
      }
    }
  }
  EXPECT_GT(tried, 2000);
}

// An input whose answers would fall outside the float's normal range is out of range: no
// "0" for a positive value, no "Infinity", and a message that says which are too small or too
// large to show.
TEST(SteamFloatRange, AnswersBeyondAFloatAreOutOfRange) {
  struct Case {
    int64_t mode;
    Units units;
    const char *p, *t, *h, *x;
    const char* message;
  };
  const char* const kLowPressure =
      "The pressure and density of this state are too small to show, and its specific volume is too large.";
  const Case cases[] = {
      {0, {0, 0, 0}, "1e-100", "200", "", "", kLowPressure},
      {0, {0, 0, 0}, "4.9e-324", "200", "", "", kLowPressure},
      {0, {6, 2, 1}, "1e-60", "200", "", "", kLowPressure},
      // 1e-36 kPa: only the density (4.6e-39 kg/m³) is below a float's normal range; 1e-37 kPa:
      // the specific volume is above it too.
      {0, {1, 0, 0}, "1e-36", "200", "", "", "The density of this state is too small to show."},
      {0, {1, 0, 0}, "1e-37", "200", "", "",
       "The density of this state is too small to show, and its specific volume is too large."},
      // A gauge pressure's answer is the near-zero difference; the density still fails.
      {0, {3, 0, 0}, "-1.01325", "200", "", "", "The pressure must be above -1.01325 bar g and up to 998.9867 bar g."},
      {1, {0, 0, 0}, "1e-100", "", "2600", "", kLowPressure},
      {1, {0, 0, 0}, "1e-100", "", "", "", "The pressure of this state is too small to show."},
      {3, {0, 1, 0}, "1", "", "", "1e-40", "The dryness fraction of this state is too small to show."},
      {4, {0, 1, 0}, "", "400", "", "1e-45", "The dryness fraction of this state is too small to show."},
  };
  for (const Case& c : cases) {
    const PropertiesAnswers a = Properties(c.mode, c.units, c.p, c.t, c.h, "", c.x);
    EXPECT_EQ(a.message, c.message) << c.p << " " << c.x;
    for (const std::string& text : Texts(a)) EXPECT_EQ(text, "") << c.p << " " << c.x;
  }
  // Just inside: 1e-37 MPa writes every number.
  const PropertiesAnswers a = Properties(0, {0, 0, 0}, "1e-37", "200", "", "", "");
  EXPECT_EQ(a.message, "");
  EXPECT_EQ(a.pressure, "1E-37 MPa");
  EXPECT_EQ(a.density.substr(0, 5), "4.579");
}

// A sweep of pressures down to the smallest double, in every pressure unit and from
// temperature, enthalpy and entropy: either every answer is written as a number of a float's
// normal range (and above zero where the quantity is), or none is and the message says why.
TEST(SteamFloatRange, NoAnswerIsInfinityOrZeroForAPositiveValue) {
  int written = 0, refused = 0;
  for (int64_t pu = 0; pu < 8; ++pu) {
    for (int k = 0; k <= 324; k += 3) {
      const std::string p = k == 324 ? "4.9e-324" : "1e-" + std::to_string(k);
      for (int64_t mode : {0, 1, 2}) {
        const PropertiesAnswers a = Properties(mode, {pu, 0, 0}, p, "150", "3000", "9", "");
        if (!a.message.empty()) {
          for (const std::string& text : Texts(a)) EXPECT_EQ(text, "") << p << " " << a.message;
          ++refused;
          continue;
        }
        ++written;
        const bool gauge = kUnits[pu].gauge;
        const std::vector<std::pair<std::string, bool>> numbers = {
            {a.pressure, !gauge}, {a.temperature, false}, {a.density, true}, {a.volume, true},
            {a.enthalpy, false},  {a.entropy, false},     {a.internalEnergy, false},
            {a.cp, true},         {a.cv, true},           {a.speed, true}};
        for (const auto& [text, positive] : numbers) {
          const double value = std::fabs(ParseNumberDouble(NumberOf(text), EnglishFormat()));
          EXPECT_TRUE(std::isfinite(value)) << p << " " << text;
          EXPECT_LE(value, std::numeric_limits<float>::max()) << p << " " << text;
          if (value != 0 || positive) {
            EXPECT_GE(value, std::numeric_limits<float>::min()) << p << " " << text;
          }
        }
      }
    }
  }
  EXPECT_GT(written, 300);
  EXPECT_GT(refused, 300);
}

// At 22.064 MPa and 647.096 K every mode gives the same state (the end of the saturation line,
// at the critical density), in every unit that writes the point exactly: (p, T), (p, x) and
// (T, x) at any fraction, (p, h) and (p, s) with the enthalpy and entropy shown, and the
// saturated liquid and vapour. The phase follows the mode.
TEST(SteamCriticalPoint, EveryModeGivesTheSameNumbers) {
  struct Case {
    Units units;
    const char *p, *t;
  };
  const Case cases[] = {
      {{0, 1, 0}, "22.064", "647.096"},
      {{1, 0, 1}, "22064", "373.946"},
      {{2, 2, 0}, "220.64", "705.1028"},
      {{3, 1, 1}, "219.62675", "647.096"},
  };
  const auto state = [](const PropertiesAnswers& a) {
    return std::vector<std::string>{a.pressure, a.temperature, a.density, a.volume,
                                    a.enthalpy, a.entropy,     a.internalEnergy};
  };
  const auto heat = [](const PropertiesAnswers& a) { return std::vector<std::string>{a.cp, a.cv, a.speed}; };
  for (const Case& c : cases) {
    const PropertiesAnswers pt = Properties(0, c.units, c.p, c.t, "", "", "");
    ASSERT_EQ(pt.message, "") << c.p;
    EXPECT_EQ(pt.phase, "supercritical fluid");
    EXPECT_EQ(pt.density, "322 kg/m³") << c.p;
    EXPECT_NE(pt.cp, "");
    EXPECT_EQ(pt.cp.front() == '-', false) << pt.cp;
    const PropertiesAnswers ph = Properties(1, c.units, c.p, "", NumberOf(pt.enthalpy), "", "");
    const PropertiesAnswers ps = Properties(2, c.units, c.p, "", "", NumberOf(pt.entropy), "");
    for (const PropertiesAnswers* a : {&ph, &ps}) {
      EXPECT_EQ(a->message, "") << c.p;
      EXPECT_EQ(a->phase, "supercritical fluid") << c.p;
      EXPECT_EQ(state(*a), state(pt)) << c.p;
      EXPECT_EQ(heat(*a), heat(pt)) << c.p;
    }
    for (const char* x : {"0", "0.5", "1"}) {
      const PropertiesAnswers px = Properties(3, c.units, c.p, "", "", "", x);
      const PropertiesAnswers tx = Properties(4, c.units, "", c.t, "", "", x);
      for (const PropertiesAnswers* a : {&px, &tx}) {
        EXPECT_EQ(a->message, "") << c.p << " " << x;
        EXPECT_EQ(a->phase, "wet steam") << c.p << " " << x;
        EXPECT_EQ(state(*a), state(pt)) << c.p << " " << x;
        EXPECT_EQ(a->quality, x);
      }
    }
    for (const SaturationAnswers& sat : {Saturation(0, c.units, c.p, ""), Saturation(1, c.units, "", c.t)}) {
      EXPECT_EQ(sat.message, "") << c.p;
      EXPECT_EQ(sat.temperature, pt.temperature);
      EXPECT_EQ(sat.liquidEnthalpy, pt.enthalpy);
      EXPECT_EQ(sat.vapourEnthalpy, pt.enthalpy);
      EXPECT_EQ(sat.liquidDensity, pt.density);
      EXPECT_EQ(sat.vapourEntropy, pt.entropy);
    }
  }
}

}  // namespace
}  // namespace engcalc::steam_screen
