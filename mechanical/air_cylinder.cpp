// Air cylinder screen: forward and return force and free-air consumption of a double-acting
// cylinder. Pressure in kgf/cm² gauge.
#include "app/figures/sketches.h"
#include "app/screen.h"
#include "mechanical/calculator_rows.h"
#include "mechanical/cylinder.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

float FreeAirConsumption(const CylinderForces& f, float pressure, float stroke, float strokesPerMinute,
                         Precision precision) {
  // Free air of the forward and return strokes: swept volume (cm³ / 1000 = litres) times the
  // compression ratio, 1.033 kgf/cm² being the atmosphere.
  const float c = (pressure + 1.033f) / 1.033f;
  return RoundToHundredths((((stroke * f.pistonArea) * c) / 1000.0f + (c * (stroke * f.annulusArea)) / 1000.0f) *
                           strokesPerMinute, precision);
}

namespace {

class CalculatorManager final : public Declared<CalculatorManager>, public CylinderInputs, public CylinderForces {
 public:
  float airConsumption = 0;

  void CalculateValues() {
    CylinderForces::operator=(ComputeCylinderForces(bore, rod, pressure, efficiency, precision()));
    airConsumption = FreeAirConsumption(*this, pressure, stroke, strokesPerMinute, precision());
  }

  static std::span<const Row<CalculatorManager>> Rows() {
    static constexpr std::string_view kWrites[] = {"ForwardForceAnswer", "BackwardForceAnswer", "AirConsumptionAnswer"};
    static constexpr auto rows =
        Join(std::array<Row<M>, 2>{Heading("Air cylinder"),
                                   Sketch("sketch", "Sketch of an air cylinder: bore and rod diameters, the stroke, and the "
                                          "supply pressure on the piston.", &AirCylinderSketch)},
             CylinderInputRows<M>("Supply pressure (kgf/cm², gauge)"),
             std::array<Row<M>, 1>{CalculateButton<M>(kWrites)},
             CylinderForceRows<M>(),
             std::array<Row<M>, 2>{D::Answer("AirConsumptionAnswer", "Free-air consumption (litres per minute)",
                                             &M::airConsumption, "Litter/Min"),
                                   Article("About this calculation", "aircylinder")});
    return rows;
  }
};

}  // namespace

const ScreenLayout& AirCylinderScreen() { return ScreenOf<CalculatorManager>("air-cylinder", "Air cylinder"); }

}  // namespace engcalc
