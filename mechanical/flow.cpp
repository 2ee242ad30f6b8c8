// Flow screen: the volume flow through a cross-section (area × speed, m³/s), and the flow per
// hour through a pipe divided by a specific volume (m³/h), the specific volume picked from
// saturated-steam presets or, with the first option, entered freely.
#include "app/screen.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

float VolumeFlow(float area, float speed, Precision precision) { return RoundToHundredths(area * speed, precision); }

// 0.28 is π/4 × 3600 / 10000: d² (cm²) × speed (m/s) to m³/h. The reciprocal of the specific
// volume is multiplied in, not divided by.
float FlowPerSpecificVolume(float diameter, float speed, float specificVolume, Precision precision) {
  const float d = diameter / 10.0f;
  return RoundToHundredths((1.0f / specificVolume) * (d * (d * (speed * 0.28f))), precision);
}

namespace {

// Specific volumes of dry saturated steam, m³/kg, by gauge pressure in bar.
constexpr PresetChoice kSpecificVolumes[] = {
    Custom("Other: type the volume"),
    Option("0 bar (100 °C)", "1.6730"),
    Option("1 bar", "0.8810"),
    Option("3 bar", "0.4610"),
    Option("5 bar", "0.3150"),
    Option("7 bar", "0.2400"),
    Option("10 bar", "0.1770"),
    Option("12 bar", "0.1510"),
    Option("14 bar", "0.1320"),
    Option("16 bar", "0.1170"),
    Option("18 bar", "0.1050"),
    Option("Near 19 bar", "0.0994"),
};

class Flow final : public Declared<Flow> {
 public:
  float area = 0, speed = 0, diameter = 0, pipeSpeed = 0, specificVolume = 0;
  float volumeFlow = 0, pipeFlow = 0;

  void CalculateValues() { volumeFlow = VolumeFlow(area, speed, precision()); }
  void Calculate2Values() { pipeFlow = FlowPerSpecificVolume(diameter, pipeSpeed, specificVolume, precision()); }

  static std::span<const Row<Flow>> Rows() {
    static constexpr std::string_view kVolumeFlow[] = {"QuanAnswer"};
    static constexpr std::string_view kPipeFlow[] = {"Flow2Answer"};
    static constexpr Row<M> rows[] = {
        Heading("Volume flow through a cross-section"),
        D::Input("AreaInput", "Cross-section area (m²)", &M::area, "GetAreaInfo"),
        D::Input("SpeedInput", "Flow speed (m/s)", &M::speed, "GetSpeedInfo"),
        D::Calculate("Calculate volume flow", "CalculateValues", &M::CalculateValues, kVolumeFlow),
        D::Answer("QuanAnswer", "Volume flow", &M::volumeFlow, "m³/s"),
        Heading("Flow through a pipe per specific volume"),
        D::Preset("SVDropdown", "Dry saturated steam by gauge pressure (its specific volume, m³/kg)", &M::specificVolume, "SVInput",
                  kSpecificVolumes),
        D::Input("SVInput", "Specific volume (m³/kg)", &M::specificVolume, "GetSVInfo"),
        D::Input("IDInput", "Pipe inner diameter (mm)", &M::diameter, "GetIDInfo"),
        D::Input("Speed2Input", "Flow speed (m/s)", &M::pipeSpeed, "GetSpeed2Info"),
        D::Calculate("Calculate flow per specific volume", "Calculate2Values", &M::Calculate2Values, kPipeFlow),
        D::Answer("Flow2Answer", "Flow per specific volume (m³/h; for steam, the same number in kg/h)", &M::pipeFlow,
                  "m³/h"),
    };
    return rows;
  }
};

}  // namespace

const ScreenLayout& FlowScreen() { return ScreenOf<Flow>("flow", "Flow"); }

}  // namespace engcalc
