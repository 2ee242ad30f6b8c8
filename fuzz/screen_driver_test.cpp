// The screen driver's checks must fire on the faults they are there for: each case is a small
// screen with one fault, driven until the driver aborts with the matching message.
#include <gtest/gtest.h>

#include "core/layout.h"
#include "core/preset.h"
#include "fuzz/screen_driver.h"

namespace engcalc::fuzz {
namespace {

enum class Fault {
  None,
  WritesBeforeParse,
  ZeroesOnFailedParse,
  ComputeReadsInput,
  ComputeParses,
  FrameCounts,
  FrameIgnoresRange,
  PresetKeepsTypedText,
  FailedCustomZeroes,
  FrameWritesResult,
  ComputeWritesUnit,
};

// A unit drop-down that refreshes BUnit (a converter's label), and a preset drop-down for F:
// option 0 presets 1.5, option 1 is the custom option.
constexpr PresetOption kFactors[] = {{0, 1.5f, "1.50"}};
constexpr PresetList kFactorList{kFactors, 1};

template <Fault F>
class Screen final : public ScreenController {
 public:
  InputField* AInput = nullptr;
  InputField* FInput = nullptr;
  Label* AAnswer = nullptr;
  Label* BUnit = nullptr;
  Dropdown* UnitDropdown = nullptr;
  Dropdown* FDropdown = nullptr;
  float A = 0, Fv = 0;
  int frames = 0;

  void Bind(Binder& b) override {
    b.Widget("AInput", AInput);
    b.Widget("FInput", FInput);
    b.Widget("AAnswer", AAnswer);
    b.Widget("BUnit", BUnit);
    b.Widget("UnitDropdown", UnitDropdown);
    b.Widget("FDropdown", FDropdown);
    b.Operation("GetAInfo", [this] {
      if (F == Fault::WritesBeforeParse) BUnit->text = "edited";
      if (F == Fault::ZeroesOnFailedParse) A = 0;
      A = Parse(*AInput);
    });
    b.Operation("GetFInfo", [this] { Fv = Parse(*FInput); });
    b.Operation("CalculateValues", [this] {
      if (F == Fault::ComputeParses) A = Parse(*AInput);
      AAnswer->text = F == Fault::ComputeReadsInput ? AInput->text : Text(A * 2.0f) + " " + Text(Fv);
      if (F == Fault::ComputeWritesUnit) BUnit->text = "";
    });
  }
  bool HasFrameHook() const override { return true; }
  void Frame() override {
    const int64_t unit = UnitDropdown->value;
    if (F == Fault::FrameIgnoresRange) {
      BUnit->text = Text(static_cast<float>(unit));
    } else if (unit >= 0 && unit < 3) {
      BUnit->text = Text(A + static_cast<float>(unit));
      if (F == Fault::FrameCounts) BUnit->text += " " + std::to_string(++frames);
      if (F == Fault::FrameWritesResult) AAnswer->text = "";
    }
    if (F == Fault::PresetKeepsTypedText && FDropdown->value == 0) {
      Fv = 1.5f;
      if (FInput->text.empty() || FInput->text == "\x01unwritten\x01") FInput->text = "1.50";
    } else if (F == Fault::FailedCustomZeroes && FDropdown->value == 1) {
      Fv = 0;
      Fv = Parse(*FInput);
    } else {
      ApplyPreset(kFactorList, *FDropdown, Fv, *FInput, format());
    }
  }
};

template <Fault F>
void Drive(uint64_t steps) {
  static const ScreenLayout layout{"menu", "test", {Make<Screen<F>>},
                                   {InputSpec("AInput", "a", "GetAInfo"), LabelSpec("AAnswer", "a"), LabelSpec("BUnit", "b"),
                                    DropdownSpec("UnitDropdown", "unit", {"x", "y", "z"}), InputSpec("FInput", "f", "GetFInfo"),
                                    DropdownSpec("FDropdown", "factor", {"1.50", "custom"}), ButtonSpec("Go", "CalculateValues")}};
  static const ScreenLayout* const screens[] = {&layout};
  SeededChoices choices(3);
  ScreenDriver driver(screens);
  for (uint64_t i = 0; i < steps; ++i) driver.Step(choices);
}

TEST(ScreenDriver, SoundScreenRunsClean) { Drive<Fault::None>(50000); }

TEST(ScreenDriverDeathTest, CatchesEachFault) {
  EXPECT_DEATH(Drive<Fault::WritesBeforeParse>(50000), "typing into AInput changed other widgets");
  EXPECT_DEATH(Drive<Fault::ZeroesOnFailedParse>(50000), "diverged");
  EXPECT_DEATH(Drive<Fault::ComputeReadsInput>(50000), "diverged after CalculateValues");
  EXPECT_DEATH(Drive<Fault::ComputeParses>(50000), "CalculateValues on menu parsed a text");
  EXPECT_DEATH(Drive<Fault::FrameCounts>(50000), "a frame right after a frame changed widgets");
  EXPECT_DEATH(Drive<Fault::FrameIgnoresRange>(50000), "every drop-down outside its options");
  EXPECT_DEATH(Drive<Fault::PresetKeepsTypedText>(50000), "FInput on menu shows .*, not \"1.50\"");
  EXPECT_DEATH(Drive<Fault::FailedCustomZeroes>(50000), "diverged after a frame whose custom parse failed|diverged after CalculateValues");
  EXPECT_DEATH(Drive<Fault::FrameWritesResult>(50000), "a frame on menu writes AAnswer, a result of CalculateValues");
  EXPECT_DEATH(Drive<Fault::ComputeWritesUnit>(50000), "a frame on menu writes BUnit, a result of CalculateValues");
}

}  // namespace
}  // namespace engcalc::fuzz
