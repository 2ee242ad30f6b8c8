// Hydraulic cylinder screen: forward and return force, oil flow and the power of the pump's
// electric motor. Pressure in kgf/cm², pump efficiency as a fraction.
#include "app/figures/sketches.h"
#include "app/screen.h"
#include "mechanical/calculator_rows.h"
#include "mechanical/cylinder.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

HydraulicDrive OilFlowAndMotor(const CylinderForces& f, float pressure, float stroke, float strokesPerMinute,
                               float pumpEfficiency, Precision precision) {
  const float Q = RoundToHundredths(((stroke * f.pistonArea) / 1000.0f + (stroke * f.annulusArea) / 1000.0f) *
                                    strokesPerMinute, precision);
  // From the displayed flow: P / 10 is the pressure in MPa, 60 turns l/min into l/s.
  // ID 5, RD 2, P 100, L 10, SPM 3, PE 0.8 shows 0.22kW; the unrounded flow would give 0.23.
  const float W = RoundToHundredths((Q * (pressure / 10.0f)) / (pumpEfficiency * 60.0f), precision);
  return {Q, W};
}

namespace {

class HydraulicCalculator final : public Declared<HydraulicCalculator>,
                                  public CylinderInputs,
                                  public CylinderForces,
                                  public HydraulicDrive {
 public:
  float pumpEfficiency = 0;

  void CalculateValues() {
    CylinderForces::operator=(ComputeCylinderForces(bore, rod, pressure, efficiency, precision()));
    HydraulicDrive::operator=(OilFlowAndMotor(*this, pressure, stroke, strokesPerMinute, pumpEfficiency, precision()));
  }

  static std::span<const Row<HydraulicCalculator>> Rows() {
    static constexpr std::string_view kWrites[] = {"ForwardForceAnswer", "BackwardForceAnswer", "OilConsumptionAnswer", "ElectricMotorAnswer"};
    static constexpr auto rows = Join(
        std::array<Row<M>, 2>{Heading("Hydraulic cylinder"),
                              Sketch("sketch", "Sketch of a hydraulic cylinder: bore and rod diameters, the stroke, and the "
                                     "working pressure of the oil on the piston.", &HydraulicCylinderSketch)},
        CylinderInputRows<M>("Working pressure (kgf/cm²)"),
        std::array<Row<M>, 2>{D::Input("PumpEfficiencyInput", "Pump efficiency (fraction, 0.85 = 85 %)", &M::pumpEfficiency, "GetPEInfo"),
                              CalculateButton<M>(kWrites)},
        CylinderForceRows<M>(),
        std::array<Row<M>, 3>{D::Answer("OilConsumptionAnswer", "Oil flow (litres per minute)", &M::oilFlow, "Litter/Min"),
                              D::Answer("ElectricMotorAnswer", "Electric motor power", &M::motorPower, "kW"),
                              Article("About this calculation", "oilcylinder")});
    return rows;
  }
};

}  // namespace

const ScreenLayout& HydraulicCylinderScreen() {
  return ScreenOf<HydraulicCalculator>("hydraulic-cylinder", "Hydraulic cylinder");
}

}  // namespace engcalc
