// Bolt diameter screen: the diameter a bolt needs to carry its share of a load, judged against
// the diameter the user plans to use. Load in kgf, tensile strength in kgf/mm², diameter in mm.
// The strength comes from a preset drop-down (steel and stainless property classes) or, with
// its last option, from the user's own entry.
#include <array>
#include <cmath>

#include "app/figures/sketches.h"
#include "app/screen.h"
#include "mechanical/calculator_rows.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

BoltSize RequiredBolt(float planned, float load, float bolts, float strength, float safety) {
  const float a = (load / bolts) * 8.0f;
  const float b = (strength / safety) * 3.0f;
  const float q = a / b;
  // Whole millimetres, halves to even: load 126.75, 1 bolt, strength 8, safety 1 gives q 42.25, root 6.5, Ø6mm.
  const float root = std::sqrt(q);
  const float d = RoundToWhole(root);
  // The verdict judges the unrounded requirement: 6.48 mm shows as Ø6mm, but 6.2 mm is too thin.
  return {d, root < planned};
}

namespace {

// Minimum tensile strength of each property class, N/mm² ÷ 9.81 rounded to two decimals, in
// kgf/mm² (300 ÷ 9.81 = 30.58…).
constexpr PresetChoice kStrengths[] = {
    Option("Steel 3.6", "30.58"),
    Option("Steel 4.6", "40.77"),
    Option("Steel 4.8", "40.77"),
    Option("Steel 5.6", "50.97"),
    Option("Steel 5.8", "50.97"),
    Option("Steel 6.8", "61.16"),
    Option("Steel 8.8", "81.55"),
    Option("Steel 9.8", "91.74"),
    Option("Steel 10.9", "101.94"),
    Option("Steel 12.9", "122.32"),
    Option("Stainless A2/A4-50", "50.97"),
    Option("Stainless A2/A4-70", "71.36"),
    Option("Stainless A2/A4-80", "81.55"),
    Custom("Other: type the strength"),
};

class BoltCalculator final : public Declared<BoltCalculator>, public BoltSize {
 public:
  float planned = 0, load = 0, bolts = 0, strength = 0, safety = 0;

  void CalculateValues() { BoltSize::operator=(RequiredBolt(planned, load, bolts, strength, safety)); }

  static std::span<const Row<BoltCalculator>> Rows();
};

std::span<const Row<BoltCalculator>> BoltCalculator::Rows() {
  static constexpr std::string_view kWrites[] = {"CalculatedBoltDiaAnswer", "TrueAnswer"};
  static constexpr auto rows = Join(
      std::to_array<Row<M>>({
          Heading("Bolt diameter"),
          Sketch("sketch", "Sketch of a bolted joint: the bolt diameter d, and the total load W shared by n bolts.",
                 &BoltSketch),
          D::Input("BDInput", "Planned bolt diameter (mm)", &M::planned, "GetBDInfo"),
          D::Input("LoadAppliedInput", "Total load applied (kgf)", &M::load, "GetWInfo"),
          D::Input("NumberInput", "Number of bolts sharing the load", &M::bolts, "GetNInfo"),
      }),
      WithPresets(D::Input("StrengthInput", "Tensile strength of the bolt material (kgf/mm²)", &M::strength, "GetIInfo"),
                  "TSDropdown", "Bolt material (property class: its tensile strength, kgf/mm²)", kStrengths),
      std::to_array<Row<M>>({
          D::Input("SafetyFactorInput", "Safety factor", &M::safety, "GetSInfo"),
          CalculateButton<M>(kWrites),
          D::Answer("CalculatedBoltDiaAnswer", "Required bolt diameter", &M::diameter, "mm").Prefix("Ø"),
          D::Verdict("TrueAnswer", "Planned diameter larger than required", &M::fits, "OK!", "False"),
          Article("About this calculation", "bolt"),
      }));
  return rows;
}

}  // namespace

const ScreenLayout& BoltScreen() { return ScreenOf<BoltCalculator>("bolt", "Bolt diameter"); }

}  // namespace engcalc
