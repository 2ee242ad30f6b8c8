// The screens' declarations checked as data, apart from what the screens compute: widget names
// unique on each screen, every preset drop-down's options one per caption with their values
// reading back from their texts and equal to the floats the arithmetic was written with, and
// every preset caption stating the value it sets.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "core/number_rules.h"

namespace engcalc {
namespace {

TEST(Declarations, WidgetNamesAreUniqueOnEachScreen) {
  for (const ScreenLayout* screen : AllScreens()) {
    std::set<std::string> names;
    for (const WidgetSpec& w : screen->widgets) {
      if (w.name.empty()) continue;
      EXPECT_TRUE(names.insert(w.name).second) << screen->name << ": " << w.name << " twice";
    }
  }
}

TEST(Declarations, PresetOptionsStateTheirValues) {
  const NumberFormat& de = *FindNumberFormat("de");
  size_t lists = 0;
  for (const ScreenLayout* screen : AllScreens()) {
    for (const WidgetSpec& w : screen->widgets) {
      if (w.kind != WidgetKind::Dropdown || w.target.empty()) continue;
      ++lists;
      SCOPED_TRACE(screen->name + " " + w.name);
      // One option per preset and one custom option; the presets' indices are the others.
      ASSERT_EQ(w.options.size(), w.presets.size() + 1);
      ASSERT_GE(w.customIndex, 0);
      ASSERT_LT(w.customIndex, static_cast<int64_t>(w.options.size()));
      int64_t expected = 0;
      for (const PresetOption& p : w.presets) {
        if (expected == w.customIndex) ++expected;
        EXPECT_EQ(p.index, expected++);
        const std::string& caption = w.options[static_cast<size_t>(p.index)];
        const std::string text(p.text);
        // The caption shows the text, or names the steam-table row (by its pressure) whose total
        // heat it is.
        if (!caption.ends_with(" kgf/cm² gauge")) {
          EXPECT_NE(caption.find(text), std::string::npos) << caption << " does not state " << text;
        }
        // The value is the one its text reads as, in both formats.
        EXPECT_EQ(p.value, std::strtof(text.c_str(), nullptr)) << text;
        EXPECT_EQ(p.value, ParseNumber(text, EnglishFormat())) << text;
        EXPECT_EQ(p.value, ParseNumber(LocalizedStoredText(text, de), de)) << text;
      }
      // The input it fills is on the same screen.
      bool found = false;
      for (const WidgetSpec& input : screen->widgets) {
        found = found || (input.kind == WidgetKind::Input && input.name == w.target);
      }
      EXPECT_TRUE(found) << "no input " << w.target;
    }
  }
  // bolt, flow, spring, conveyor (two), the two boiler screens.
  EXPECT_EQ(lists, 7u);
}

// Each preset's value is read from its text; these are the float literals the screens' arithmetic
// used when every value was written beside its text, so a text that reads as another float
// (a digit lost, a parse that rounds otherwise) shows here.
TEST(Declarations, PresetValuesAreTheFloatsTheArithmeticUsed) {
  struct Presets {
    const char* screen;
    const char* list;
    std::vector<float> values;  // in option order, the custom option left out
  };
  const std::vector<float> enthalpies = {639.15f, 646.35f, 653.75f, 657.99f, 660.85f, 663.77f,
                                         665.15f, 666.23f, 667.08f, 667.74f, 668.25f};
  const Presets cases[] = {
      {"bolt", "TSDropdown", {30.58f, 40.77f, 40.77f, 50.97f, 50.97f, 61.16f, 81.55f, 91.74f, 101.94f, 122.32f,
                              50.97f, 71.36f, 81.55f}},
      {"conveyor", "CDropdown", {1.0f, 1.25f, 1.5f, 2.5f}},
      {"conveyor", "LoadDropdown", {1.1f, 1.0f, 0.9f, 0.8f, 0.75f, 0.7f}},
      {"flow", "SVDropdown", {1.673f, 0.881f, 0.461f, 0.315f, 0.24f, 0.177f, 0.151f, 0.132f, 0.117f, 0.105f, 0.0994f}},
      {"spring", "HTDropdown", {8000.0f, 7000.0f}},
      {"boiler-efficiency", "THDropdown", enthalpies},
      {"steam-boiler", "THDropdown", enthalpies},
  };
  for (const Presets& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.list);
    const WidgetSpec* list = nullptr;
    for (const ScreenLayout* screen : AllScreens()) {
      if (screen->name != c.screen) continue;
      for (const WidgetSpec& w : screen->widgets) {
        if (w.name == c.list) list = &w;
      }
    }
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->presets.size(), c.values.size());
    for (size_t k = 0; k < c.values.size(); ++k) {
      EXPECT_EQ(std::bit_cast<uint32_t>(list->presets[k].value), std::bit_cast<uint32_t>(c.values[k]))
          << list->presets[k].text;
    }
  }
}

}  // namespace
}  // namespace engcalc
