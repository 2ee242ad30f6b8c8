// What the air and hydraulic cylinder screens share: the six inputs of a double-acting
// cylinder (bore, rod and stroke in cm, pressure in kgf/cm², strokes per minute, efficiency as
// a fraction), the piston and annulus areas (with 3.14 for pi) and the forward and return
// forces (kgf, rounded to hundredths under Precision::Standard), declared and computed once.
#pragma once

#include <array>
#include <string_view>

#include "core/declaration.h"
#include "core/number_rules.h"

namespace engcalc {

struct CylinderForces {
  float pistonArea = 0;   // A1, cm²
  float annulusArea = 0;  // A2, cm²
  float forward = 0;      // F1, rounded
  float backward = 0;     // F2, rounded
};

CylinderForces ComputeCylinderForces(float bore, float rod, float pressure, float efficiency, Precision precision);

// The inputs both screens read.
struct CylinderInputs {
  float bore = 0, rod = 0, pressure = 0, stroke = 0, strokesPerMinute = 0, efficiency = 0;
};

// The six input rows, in layout order, with the screen's own caption for the pressure.
template <class M>
constexpr std::array<Row<M>, 6> CylinderInputRows(std::string_view pressureCaption) {
  using D = Declare<M>;
  return {
      D::Input("IDInput", "Bore diameter (cm)", &M::bore, "GetIDInfo"),
      D::Input("RDInput", "Rod diameter (cm)", &M::rod, "GetRDInfo"),
      D::Input("PressInput", pressureCaption, &M::pressure, "GetPInfo"),
      D::Input("StrokeLengthInput", "Stroke length (cm)", &M::stroke, "GetLInfo"),
      D::Input("StrokePerMinInput", "Strokes per minute", &M::strokesPerMinute, "GetSPMInfo"),
      D::Input("CylinderEfficiencyInput", "Cylinder efficiency (fraction, 0.9 = 90 %)", &M::efficiency, "GetEInfo"),
  };
}

// The two force answers.
template <class M>
constexpr std::array<Row<M>, 2> CylinderForceRows() {
  using D = Declare<M>;
  return {
      D::Answer("ForwardForceAnswer", "Forward (extending) force", &M::forward, "kg"),
      D::Answer("BackwardForceAnswer", "Return (retracting) force", &M::backward, "kg"),
  };
}

}  // namespace engcalc
