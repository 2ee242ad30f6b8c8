#include "mechanical/cylinder.h"

#include "core/number_rules.h"

namespace engcalc {

CylinderForces ComputeCylinderForces(float bore, float rod, float pressure, float efficiency, Precision precision) {
  CylinderForces f{};
  f.pistonArea = ((bore * bore) * 3.14f) * 0.25f;
  f.forward = RoundToHundredths((f.pistonArea * pressure) * efficiency, precision);
  f.annulusArea = f.pistonArea - ((rod * rod) * 3.14f) * 0.25f;
  f.backward = RoundToHundredths((f.annulusArea * pressure) * efficiency, precision);
  return f;
}

}  // namespace engcalc
