// The screen driver's checks must fire on the faults they are there for: each case is a small
// screen with one fault, driven until the driver aborts with the matching message.
#include <gtest/gtest.h>

#include "core/layout.h"
#include "fuzz/screen_driver.h"

namespace engcalc::fuzz {
namespace {

enum class Fault { None, WritesBeforeParse, ZeroesOnFailedParse, ComputeReadsInput, ComputeParses, FrameCounts, FrameIgnoresRange };

template <Fault F>
class Screen final : public ScreenController {
 public:
  InputField* AInput = nullptr;
  Label* AAnswer = nullptr;
  Label* BUnit = nullptr;
  Dropdown* UnitDropdown = nullptr;
  float A = 0;
  int frames = 0;

  void Bind(Binder& b) override {
    b.Widget("AInput", AInput);
    b.Widget("AAnswer", AAnswer);
    b.Widget("BUnit", BUnit);
    b.Widget("UnitDropdown", UnitDropdown);
    b.Operation("GetAInfo", [this] {
      if (F == Fault::WritesBeforeParse) BUnit->text = "edited";
      if (F == Fault::ZeroesOnFailedParse) A = 0;
      A = Parse(*AInput);
    });
    b.Operation("CalculateValues", [this] {
      if (F == Fault::ComputeParses) A = Parse(*AInput);
      AAnswer->text = F == Fault::ComputeReadsInput ? AInput->text : Text(A * 2.0f);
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
    }
  }
};

template <Fault F>
void Drive(uint64_t steps) {
  static const ScreenLayout layout{"menu", "test", {Make<Screen<F>>},
                                   {InputSpec("AInput", "a", "GetAInfo"), LabelSpec("AAnswer", "a"), LabelSpec("BUnit", "b"),
                                    DropdownSpec("UnitDropdown", "unit", {"x", "y", "z"}), ButtonSpec("Go", "CalculateValues")}};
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
}

}  // namespace
}  // namespace engcalc::fuzz
