// Worked examples and edge cases of the number rules, one table per rule.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/number_rules.h"

namespace engcalc {
namespace {

const NumberFormat& En() { return *FindNumberFormat("en"); }
const NumberFormat& De() { return *FindNumberFormat("de"); }

uint32_t Bits(float x) { return std::bit_cast<uint32_t>(x); }

struct TextCase {
  float value;
  const char* shown;
};

TEST(NumberText, WorkedExamples) {
  const TextCase cases[] = {
      {12.5f, "12.5"},
      {0.12f, "0.12"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {1.0f / 3.0f, "0.3333333"},
      {3.1415927f, "3.141593"},
      {123.456789f, "123.4568"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {10000000.0f, "1E+07"},
      {0.0001f, "0.0001"},
      {0.00012345678f, "0.0001234568"},
      {0.00001f, "1E-05"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},  // 0x7f7fffff
      {-0.0f, "0"},
      {0.0f, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {0.01f, "0.01"},  // stored as 0.0099999998, rounds up to 0.01000000
      {1200.0f, "1200"},
      {123456.78f, "123456.8"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NumberText(c.value, En()), c.shown) << c.shown;
}

TEST(NumberText, BoundaryRoundsAwayFromZero) {
  // Exact halves at the seventh digit go away from zero, unlike printf's ties to even.
  const TextCase cases[] = {
      {1234567.5f, "1234568"},
      {12345685.0f, "1.234569E+07"},
      {-12345685.0f, "-1.234569E+07"},
      {12345675.0f, "1.234568E+07"},
      {9999999.5f, "1E+07"},  // rounding carries into an eighth digit
      {99999992.0f, "9.999999E+07"},  // 99999995 is no float: its neighbour stays below
      {16777215.0f, "1.677722E+07"},
      {0.00099999999f, "0.001"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NumberText(c.value, En()), c.shown) << c.shown;
}

TEST(NumberText, NotationSwitchesAtExponentLimits) {
  const TextCase cases[] = {
      {9999999.0f, "9999999"},
      {0.000012345f, "1.2345E-05"},
      {0.00010000001f, "0.0001"},
      {1e-45f, "1.401298E-45"},  // smallest subnormal, 0x00000001
      {1e30f, "1E+30"},
      {-1e-10f, "-1E-10"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NumberText(c.value, En()), c.shown) << c.shown;
}

TEST(NumberText, DecimalCommaFormat) {
  EXPECT_EQ(NumberText(12.5f, De()), "12,5");
  EXPECT_EQ(NumberText(12345678.0f, De()), "1,234568E+07");
  EXPECT_EQ(ParseNumber(NumberText(12.5f, De()), De()), 12.5f);
  EXPECT_EQ(ResultText(12.5f, "kg", De()), "12,5kg");
}

TEST(ResultText, NumberThenUnitWithNoSpace) {
  EXPECT_EQ(ResultText(12.5f, "kg", En()), "12.5kg");
  EXPECT_EQ(ResultText(std::numeric_limits<float>::quiet_NaN(), "kW", En()), "NaNkW");
  EXPECT_EQ(ResultText(std::numeric_limits<float>::infinity(), "kg", En()), "Infinitykg");
}

struct ParseCase {
  const char* text;
  float value;
};

TEST(ParseNumber, AcceptedTexts) {
  const ParseCase cases[] = {
      {" 12.5 ", 12.5f},   {"\t12.5\n", 12.5f}, {"+5", 5.0f},       {".5", 0.5f},
      {"5.", 5.0f},        {"1,000.5", 1000.5f}, {"1e3", 1000.0f},  {"-1E-2", -0.01f},
      {"1e-50", 0.0f},     {"1,,0,", 10.0f},     {"1E+2", 100.0f},  {"0.079", 0.079f},
      {"3.4028235e38", std::numeric_limits<float>::max()},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(Bits(ParseNumber(c.text, En())), Bits(c.value)) << c.text;
}

TEST(ParseNumber, SymbolsAndSignedZero) {
  EXPECT_EQ(Bits(ParseNumber("-0", En())), Bits(-0.0f));
  EXPECT_EQ(Bits(ParseNumber("-1e-60", En())), Bits(-0.0f));
  EXPECT_TRUE(std::isnan(ParseNumber("NaN", En())));
  EXPECT_EQ(ParseNumber(" Infinity ", En()), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseNumber("-Infinity", En()), -std::numeric_limits<float>::infinity());
}

ParseError::Kind FailureOf(const char* text, const NumberFormat& format) {
  try {
    ParseNumber(text, format);
  } catch (const ParseError& e) {
    return e.kind;
  }
  ADD_FAILURE() << "parsed: " << text;
  return ParseError::Kind::Format;
}

TEST(ParseNumber, RejectedTexts) {
  using K = ParseError::Kind;
  const std::pair<const char*, K> cases[] = {
      {"", K::Format},       {"   ", K::Format},    {"abc", K::Format},   {"12.5kg", K::Format},
      {"1e", K::Format},     {"1e+", K::Format},   {"nan", K::Format},   {"infinity", K::Format},
      {"+Infinity", K::Format}, {"-", K::Format},  {".", K::Format},     {",5", K::Format},
      {"1.2.3", K::Format},  {"1.5,0", K::Format}, {"0x10", K::Format},  {"$5", K::Format},
      {"(5)", K::Format},    {"5-", K::Format},    {"1 2", K::Format},   {"1e2.5", K::Format},
      {"1e39", K::Overflow}, {"-1e39", K::Overflow}, {"3.4028236e38", K::Overflow},
      {"1e400", K::Overflow}, {"1e99999999999999999999", K::Overflow},
  };
  for (const auto& [text, kind] : cases) EXPECT_EQ(FailureOf(text, En()), kind) << '"' << text << '"';
}

TEST(ParseNumber, DecimalCommaFormat) {
  EXPECT_EQ(ParseNumber("1.000,5", De()), 1000.5f);
  EXPECT_EQ(ParseNumber("1,5", De()), 1.5f);
  EXPECT_EQ(ParseNumber("1.5", De()), 15.0f);  // the point groups digits here
  EXPECT_EQ(FailureOf("1,5,0", De()), ParseError::Kind::Format);
}

TEST(ParseNumber, DoubleRoundingThroughDoubleIsKept) {
  // 1 + 2^-24 + 2^-60 rounds to 1 + 2^-24 as a double, a tie that goes to 1 as a float; a
  // direct decimal-to-float conversion would give 1 + 2^-23.
  EXPECT_EQ(ParseNumber("1.000000059604644776412", En()), 1.0f);
}

TEST(ParseNumber, LongTextsStayLinearAndExact) {
  std::string digits(200000, '0');
  digits[0] = '1';
  EXPECT_EQ(FailureOf(digits.c_str(), En()), ParseError::Kind::Overflow);
  const std::string small = "0." + std::string(100000, '0') + "1";
  EXPECT_EQ(ParseNumber(small, En()), 0.0f);
  // 0.1 followed by many digits: the cut keeps the value exact.
  const std::string tenth = "0.1" + std::string(5000, '0') + "1";
  EXPECT_EQ(ParseNumber(tenth, En()), 0.1f);
}

TEST(ParseNumberDouble, AcceptedTextsGiveTheNearestDouble) {
  const struct { const char* text; double value; } cases[] = {
      {"273.15", 273.15},
      {" 12.5 ", 12.5},
      {"1,000.5", 1000.5},
      {".5", 0.5},
      {"-1E-2", -0.01},
      {"1e39", 1e39},  // beyond float, a double
      {"1e23", 1e23},  // 10^23 is no exact double: beyond the single-operation range
      {"1.000000059604644776412", 1.0000000596046448},  // no double rounding to float here
      {"9007199254740993", 9007199254740992.0},          // 2^53 + 1: exact tie, to even
      {"9007199254740995", 9007199254740996.0},
      {"4503599627370496.5", 4503599627370496.0},        // tie with a decimal fraction
      {"4503599627370497.5", 4503599627370498.0},
      {"4503599627370497.5000000000001", 4503599627370498.0},
      {"4503599627370496.5000000000001", 4503599627370497.0},  // just above the tie
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},  // above half of it
      {"2.4703282292062327e-324", 0.0},                                        // below
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"0.000000000000000000000000000001234", 1.234e-30},  // leading zeros beyond 19 digits
      {"-0", -0.0},
      {"1e-400", 0.0},
      {"1,,0,", 10.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::bit_cast<uint64_t>(ParseNumberDouble(c.text, En())), std::bit_cast<uint64_t>(c.value)) << c.text;
  }
  EXPECT_EQ(ParseNumberDouble("1.000,5", De()), 1000.5);
  EXPECT_EQ(ParseNumberDouble(" Infinity ", En()), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumberDouble("-Infinity", En()), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(ParseNumberDouble("NaN", En())));
}

TEST(ParseNumberDouble, RefusesWhatParseNumberRefuses) {
  using K = ParseError::Kind;
  const std::pair<const char*, K> cases[] = {
      {"", K::Format},      {"abc", K::Format},    {"12.5kg", K::Format},  {"1e", K::Format},
      {"1e+", K::Format},   {"nan", K::Format},    {"+Infinity", K::Format}, {".", K::Format},
      {",5", K::Format},    {"1.2.3", K::Format},  {"1.5,0", K::Format},   {"1 2", K::Format},
      {"1e2.5", K::Format}, {"0x10", K::Format},   {"1e400", K::Overflow}, {"-1e309", K::Overflow},
      {"1.8e308", K::Overflow}, {"1e99999999999999999999", K::Overflow},
  };
  for (const auto& [text, kind] : cases) {
    EXPECT_EQ(FailureOf(text, En()), kind) << '"' << text << '"';
    try {
      ParseNumberDouble(text, En());
      ADD_FAILURE() << "parsed: " << text;
    } catch (const ParseError& e) {
      EXPECT_EQ(e.kind, kind) << '"' << text << '"';
      EXPECT_EQ(e.text, text);
    }
  }
}

TEST(RoundToHundredths, TiesAreDecidedOnTheFloatProduct) {
  const std::pair<float, float> cases[] = {
      {0.125f, 0.12f}, {0.375f, 0.38f}, {-0.125f, -0.12f}, {0.015f, 0.02f},
      {0.025f, 0.02f}, {12.345f, 12.34f}, {99.995f, 100.0f}, {2.675f, 2.68f},
      {0.005f, 0.0f},
  };
  for (const auto& [x, expected] : cases) EXPECT_EQ(Bits(RoundToHundredths(x)), Bits(expected)) << x;
  EXPECT_EQ(RoundToHundredths(1e37f), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(RoundToHundredths(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_EQ(NumberText(RoundToHundredths(99.995f), En()), "100");
}

// Standard is RoundToHundredths itself and All leaves every float as it is, bit for bit, over
// a stride through all 2^32 patterns (NaN payloads, infinities, subnormals and ties among them)
// and the tie cases above.
TEST(RoundToHundredths, PrecisionStandardRoundsAndAllKeepsEveryBit) {
  std::vector<uint32_t> patterns = {0x00000000u, 0x80000000u, 0x7f800000u, 0xff800000u, 0x7fc00001u,
                                    0x00000001u, 0x7f7fffffu, Bits(0.125f), Bits(2.675f), Bits(0.00625f)};
  for (uint64_t b = 0; b <= 0xffffffffu; b += 65521) patterns.push_back(static_cast<uint32_t>(b));
  for (const uint32_t p : patterns) {
    const float x = std::bit_cast<float>(p);
    EXPECT_EQ(Bits(RoundToHundredths(x, Precision::Standard)), Bits(RoundToHundredths(x))) << std::hex << p;
    EXPECT_EQ(Bits(RoundToHundredths(x, Precision::All)), p) << std::hex << p;
  }
}

TEST(FindPrecision, OnlyTheTwoWordsName) {
  EXPECT_EQ(FindPrecision("standard"), Precision::Standard);
  EXPECT_EQ(FindPrecision("all"), Precision::All);
  for (const char* word : {"", "Standard", "ALL", "all ", " all", "full", "al", "standardx", "0", "1"}) {
    EXPECT_EQ(FindPrecision(word), std::nullopt) << '"' << word << '"';
  }
}

TEST(RoundToWhole, HalvesGoToEven) {
  const std::pair<float, float> cases[] = {
      {2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {2.4999f, 2.0f}, {12.5f, 12.0f},
      {13.5f, 14.0f}, {-13.5f, -14.0f}, {0.5f, 0.0f}, {8388609.0f, 8388609.0f},
  };
  for (const auto& [y, expected] : cases) EXPECT_EQ(RoundToWhole(y), expected) << y;
  EXPECT_EQ(RoundToWhole(-std::numeric_limits<float>::infinity()), -std::numeric_limits<float>::infinity());
}

TEST(RoundToScale, SevenDecimalsDivideByTheScale) {
  // 0.05 * 1/9 at seven decimals, as the conveyor's GD² at the motor shaft shows it.
  EXPECT_EQ(NumberText(RoundToScale(0.0540484f, 10000000.0f), En()), "0.0540484");
}

TEST(LocalizedStoredText, PointBecomesTheDecimalSeparator) {
  EXPECT_EQ(LocalizedStoredText("1.6730", En()), "1.6730");
  EXPECT_EQ(LocalizedStoredText("1.6730", De()), "1,6730");
  EXPECT_EQ(LocalizedStoredText("-", De()), "-");
  EXPECT_EQ(ParseNumber(LocalizedStoredText("639.15", De()), De()), 639.15f);
}

}  // namespace
}  // namespace engcalc
