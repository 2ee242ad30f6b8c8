// ApplyPreset, the one frame's step every preset drop-down takes: preset options set the value
// and write the stored text, the custom option parses the field, other indices do nothing.
#include "core/preset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/number_rules.h"

namespace engcalc {
namespace {

constexpr PresetOption kLast[] = {{0, 1.1f, "1.10"}, {1, 1.673f, "1.6730"}, {2, 8000.0f, "8000"}};
constexpr PresetList kCustomLast{kLast, 3};
constexpr PresetOption kFirst[] = {{1, 0.0994f, "0.0994"}, {2, 122.32f, "122.32"}};
constexpr PresetList kCustomFirst{kFirst, 0};

const NumberFormat& German() { return *FindNumberFormat("de"); }

struct Step {
  const PresetList* list;
  int64_t selected;
  std::string before;  // the field's text before the frame
  float expectedValue;
  std::string expectedText;
};

TEST(ApplyPreset, PresetSetsValueAndStoredTextCustomParsesOtherIndexKeepsBoth) {
  const Step steps[] = {
      {&kCustomLast, 0, "typed 5", 1.1f, "1.10"},  // typed text replaced
      {&kCustomLast, 1, "", 1.673f, "1.6730"},     // trailing zero kept
      {&kCustomLast, 2, "x", 8000.0f, "8000"},
      {&kCustomLast, 3, "2.5", 2.5f, "2.5"},       // custom: parsed, text untouched
      {&kCustomLast, 3, "1.10", 1.1f, "1.10"},     // the preset text parses back to its value
      {&kCustomLast, 4, "2.5", 7.0f, "2.5"},       // outside the options: nothing
      {&kCustomLast, -1, "2.5", 7.0f, "2.5"},
      {&kCustomFirst, 2, "", 122.32f, "122.32"},
      {&kCustomFirst, 0, "0.0994", 0.0994f, "0.0994"},
      {&kCustomFirst, 3, "1", 7.0f, "1"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.selected) + " " + step.before);
    Dropdown list{step.selected};
    InputField field{step.before};
    float value = 7.0f;
    ApplyPreset(*step.list, list, value, field, EnglishFormat());
    EXPECT_EQ(value, step.expectedValue);
    EXPECT_EQ(field.text, step.expectedText);
  }
}

TEST(ApplyPreset, FailingCustomParseThrowsAndKeepsValueAndText) {
  for (const char* text : {"", "abc", "1e"}) {
    Dropdown list{3};
    InputField field{text};
    float value = 1.673f;
    EXPECT_THROW(ApplyPreset(kCustomLast, list, value, field, EnglishFormat()), ParseError) << text;
    EXPECT_EQ(value, 1.673f);
    EXPECT_EQ(field.text, text);
  }
}

// Under a decimal-comma format the stored point would be read as a group separator ("1.6730"
// as 16730); the text is shown with the format's separator and so parses back to the preset.
TEST(ApplyPreset, StoredTextUnderDecimalCommaShowsCommaAndParsesBack) {
  const struct {
    int64_t index;
    const char* shown;
    float value;
  } cases[] = {{0, "1,10", 1.1f}, {1, "1,6730", 1.673f}, {2, "8000", 8000.0f}};
  for (const auto& c : cases) {
    Dropdown list{c.index};
    InputField field;
    float value = 0;
    ApplyPreset(kCustomLast, list, value, field, German());
    EXPECT_EQ(field.text, c.shown);
    EXPECT_EQ(value, c.value);
    list.value = kCustomLast.customIndex;  // switch to custom: the shown text parses back
    value = 0;
    ApplyPreset(kCustomLast, list, value, field, German());
    EXPECT_EQ(value, c.value) << c.shown;
    EXPECT_EQ(field.text, c.shown);
  }
}

// Every stored text of the mechanical screens' presets, parsed back in both formats, is the
// nearest float to its decimal.
TEST(ApplyPreset, EveryStoredTextParsesBackInBothFormats) {
  const char* texts[] = {"30.58", "40.77", "50.97", "61.16", "81.55", "91.74", "101.94", "122.32",
                         "71.36", "1.6730", "0.8810", "0.4610", "0.3150", "0.2400", "0.1770",
                         "0.1510", "0.1320", "0.1170", "0.1050", "0.0994", "8000", "7000", "1.00",
                         "1.25", "1.50", "2.50", "1.10", "0.90", "0.80", "0.75", "0.70"};
  for (const char* text : texts) {
    const float nearest = std::strtof(text, nullptr);
    EXPECT_EQ(ParseNumber(LocalizedStoredText(text, EnglishFormat()), EnglishFormat()), nearest) << text;
    EXPECT_EQ(ParseNumber(LocalizedStoredText(text, German()), German()), nearest) << text;
  }
}

}  // namespace
}  // namespace engcalc
