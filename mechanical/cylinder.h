// The force part shared by the air and hydraulic cylinder screens: piston and annulus areas
// from bore and rod (cm, with 3.14 for pi), forward and return forces (kgf) rounded to
// hundredths.
#pragma once

namespace engcalc {

struct CylinderForces {
  float pistonArea;   // A1, cm²
  float annulusArea;  // A2, cm²
  float forward;      // F1, rounded
  float backward;     // F2, rounded
};

CylinderForces ComputeCylinderForces(float bore, float rod, float pressure, float efficiency);

}  // namespace engcalc
