// Coil spring screen: spring constant, load at a deflection, pitch, solid height and wire
// length of a helical spring. Lengths in mm, shear modulus in kg/mm², from a preset (spring
// steel or stainless wire) or entered with the last option.
#include <array>

#include "app/figures/sketches.h"
#include "app/screen.h"
#include "mechanical/calculator_rows.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

SpringResults Spring(float modulus, float wire, float coil, float coils, float active, float freeHeight,
                     float deflection, Precision precision) {
  SpringResults r;
  // The mean coil diameter goes through a rounded sum, so it is not always `coil` itself: wire
  // 0.8, coil 16 gives D just below 16, and a constant of 0.025 exactly shows as 0.03.
  const float D = (wire + coil) - wire;
  r.constant = RoundToHundredths((modulus * (wire * (wire * (wire * wire)))) / (active * (D * (D * (D * 8.0f)))), precision);
  r.load = RoundToHundredths(r.constant * deflection, precision);  // from the displayed constant
  r.pitch = RoundToHundredths(freeHeight / (active + 1.0f), precision);
  r.solidHeight = RoundToHundredths(wire * coils, precision);
  r.wireLength = RoundToHundredths((coil * 3.14f) * coils, precision);
  return r;
}

namespace {

// Shear modulus of the wire material, kg/mm².
constexpr PresetChoice kShearModuli[] = {
    Option("Spring steel", "8000"),
    Option("Stainless steel wire", "7000"),
    Custom("Other: type the modulus"),
};

class SpringCalculator final : public Declared<SpringCalculator>, public SpringResults {
 public:
  float modulus = 0, wire = 0, coil = 0, coils = 0, active = 0, freeHeight = 0, deflection = 0;

  void CalculateValues() { SpringResults::operator=(Spring(modulus, wire, coil, coils, active, freeHeight, deflection, precision())); }

  static std::span<const Row<SpringCalculator>> Rows() {
    static constexpr std::string_view kWrites[] = {"SpringConstantAnswer", "LoadAnswer", "SpringPichAnswer", "SolidHeightAnswer", "SpringLengthAnswer"};
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading("Coil spring"),
            Sketch("sketch", "Sketch of a coil spring: the wire diameter d, the mean coil diameter D, the active coils n, "
                   "the free height and the load F.", &SpringSketch),
        }),
        WithPresets(D::Input("HTInput", "Shear modulus of the wire (kg/mm²)", &M::modulus, "GetHTInfo"),
                    "HTDropdown", "Wire material (its shear modulus, kg/mm²)", kShearModuli),
        std::to_array<Row<M>>({
            D::Input("SDInput", "Wire diameter (mm)", &M::wire, "GetSDInfo"),
            D::Input("CDInput", "Mean coil diameter (mm)", &M::coil, "GetCDInfo"),
            D::Input("NTInput", "Total number of coils", &M::coils, "GetNTInfo"),
            D::Input("NEInput", "Number of active coils", &M::active, "GetNEInfo"),
            D::Input("FHInput", "Free height (mm)", &M::freeHeight, "GetFHInfo"),
            D::Input("PLInput", "Deflection for the load (mm)", &M::deflection, "GetPLInfo"),
            CalculateButton<M>(kWrites),
            D::Answer("SpringConstantAnswer", "Spring constant", &M::constant, "kg/mm"),
            D::Answer("LoadAnswer", "Load at the deflection", &M::load, "kg"),
            D::Answer("SpringPichAnswer", "Coil pitch", &M::pitch, "mm"),
            D::Answer("SolidHeightAnswer", "Solid height", &M::solidHeight, "mm"),
            D::Answer("SpringLengthAnswer", "Wire length in the coils", &M::wireLength, "mm"),
            Article("About this calculation", "spring"),
        }));
    return rows;
  }
};

}  // namespace

const ScreenLayout& SpringScreen() { return ScreenOf<SpringCalculator>("spring", "Coil spring"); }

}  // namespace engcalc
