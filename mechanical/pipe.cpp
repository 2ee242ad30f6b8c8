// Pipe wall screen: the wall thickness a straight pipe needs under internal pressure,
// P·D / (2·S·E + 2·Y·P) with Y = 0.4 plus the corrosion allowance, judged against the planned
// thickness. Lengths in mm; pressure and allowable stress in one pressure unit; weld joint
// efficiency in percent.
#include "app/figures/sketches.h"
#include "app/screen.h"
#include "mechanical/calculator_rows.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

PipeWall RequiredWall(float outside, float planned, float pressure, float stress, float weldPercent,
                      float allowance, Precision precision) {
  // 2·Y·P with Y = 0.4, plus 2·S·E with E from percent.
  const float d = (pressure * 0.8f) + ((weldPercent / 100.0f) * (stress + stress));
  const float t = RoundToHundredths(allowance + (pressure * outside) / d, precision);
  // A negative requirement (negative pressure, stress or efficiency) is no wall to exceed.
  return {t, 0.0f <= t && t < planned};
}

namespace {

class PipeCalculator final : public Declared<PipeCalculator>, public PipeWall {
 public:
  float outside = 0, planned = 0, pressure = 0, stress = 0, weldPercent = 0, allowance = 0;

  void CalculateValues() { PipeWall::operator=(RequiredWall(outside, planned, pressure, stress, weldPercent, allowance, precision())); }

  static std::span<const Row<PipeCalculator>> Rows() {
    static constexpr std::string_view kWrites[] = {"CalculatedPipeAnswer", "TrueAnswer"};
    static constexpr Row<M> rows[] = {
        Heading("Pipe wall thickness"),
        Sketch("sketch", "Sketch of a pipe's cross-section: the outside diameter D, the wall thickness t and the "
               "internal pressure P.", &PipeSketch),
        D::Input("ODInput", "Outside diameter (mm)", &M::outside, "GetODInfo"),
        D::Input("TInput", "Planned wall thickness (mm)", &M::planned, "GetTInfo"),
        D::Input("PressInput", "Design pressure (same unit as the stress, e.g. kgf/cm²)", &M::pressure, "GetPressInfo"),
        D::Input("TSInput", "Allowable stress of the material (same unit as the pressure)", &M::stress, "GetTSInfo"),
        D::Input("WEInput", "Weld joint efficiency (%, 100 for seamless pipe)", &M::weldPercent, "GetWEInfo"),
        D::Input("CInput", "Corrosion allowance (mm)", &M::allowance, "GetCInfo"),
        CalculateButton<M>(kWrites),
        D::Answer("CalculatedPipeAnswer", "Required wall thickness", &M::thickness, "mm"),
        D::Verdict("TrueAnswer", "Planned thickness larger than required", &M::fits, "OK!", "False"),
        Article("About this calculation", "pipe"),
    };
    return rows;
  }
};

}  // namespace

const ScreenLayout& PipeScreen() { return ScreenOf<PipeCalculator>("pipe", "Pipe wall"); }

}  // namespace engcalc
