// The arithmetic of the mechanical screens: pure functions from numbers to numbers and
// verdicts, each in the order of 32-bit operations its screen's results depend on (a changed
// order changes displayed digits). No widgets, no texts. Each result that a screen shows
// rounded is returned rounded, since the next step starts from the shown value. Every rounding
// to hundredths follows the `precision` argument (skipped under Precision::All); whole-number
// and seven-decimal roundings do not depend on it.
#pragma once

#include "mechanical/cylinder.h"

namespace engcalc {

// Bolt: the required diameter in whole mm, and whether the planned one is larger.
struct BoltSize {
  float diameter = 0;
  bool fits = false;
};
BoltSize RequiredBolt(float planned, float load, float bolts, float strength, float safety);

// Air cylinder: free air of both strokes at the gauge pressure, litres per minute, rounded.
float FreeAirConsumption(const CylinderForces& f, float pressure, float stroke, float strokesPerMinute,
                         Precision precision);

// Hydraulic cylinder: oil flow (l/min) and the pump motor's power (kW), each rounded; the power
// from the rounded flow.
struct HydraulicDrive {
  float oilFlow = 0;
  float motorPower = 0;
};
HydraulicDrive OilFlowAndMotor(const CylinderForces& f, float pressure, float stroke, float strokesPerMinute,
                               float pumpEfficiency, Precision precision);

// Pipe: the required wall thickness in mm, rounded, and whether the planned one is larger.
struct PipeWall {
  float thickness = 0;
  bool fits = false;
};
PipeWall RequiredWall(float outside, float planned, float pressure, float stress, float weldPercent,
                      float allowance, Precision precision);

// Projectile, under standard gravity; every result rounded to hundredths.
struct HorizontalThrow {
  float flightTime = 0;  // s
  float distance = 0;    // m, from the rounded time
};
HorizontalThrow ThrowFromHeight(float height, float speed, Precision precision);
struct ObliqueThrow {
  float timeToTop = 0;   // s
  float peakHeight = 0;  // m
  float range = 0;       // m
};
ObliqueThrow ThrowFromGround(float speed, float degrees, Precision precision);
struct FreeFall {
  float arrivalSpeed = 0;  // m/s
  float fallTime = 0;      // s, from the rounded speed
};
FreeFall FallFrom(float height, Precision precision);

// Kinetic and potential energy, J, rounded to hundredths.
float KineticEnergy(float mass, float speed, Precision precision);
float PotentialEnergy(float mass, float gravity, float height, Precision precision);

// Flow: area × speed (m³/s), and the hourly flow through a pipe of `diameter` mm per specific
// volume (m³/h ÷ m³/kg); each rounded to hundredths.
float VolumeFlow(float area, float speed, Precision precision);
float FlowPerSpecificVolume(float diameter, float speed, float specificVolume, Precision precision);

// Coil spring, every result rounded to hundredths; the load from the rounded constant.
struct SpringResults {
  float constant = 0;     // kg/mm
  float load = 0;         // kg
  float pitch = 0;        // mm
  float solidHeight = 0;  // mm
  float wireLength = 0;   // mm
};
SpringResults Spring(float modulus, float wire, float coil, float coils, float active, float freeHeight,
                     float deflection, Precision precision);

// Conveyor drive. Masses in kg, lengths in mm, speeds in rpm, efficiencies as fractions.
struct ConveyorInputs {
  float mass = 0, drumDiameter = 0, reduction = 0, pitchDiameter = 0, motorSpeed = 0, conveyorEfficiency = 0,
        reducerEfficiency = 0, friction = 0, service = 0, connection = 0, loadFactor = 0;
};
struct ConveyorDrive {
  float outputSpeed = 0;   // rpm, whole
  float beltSpeed = 0;     // m/min
  float loadTorque = 0;    // kg·m
  float motorTorque = 0;   // kg·m
  float actualTorque = 0;  // kg·m, with the service factor
  float motorPower = 0;    // kW
  float gdConveyor = 0;    // kg·m²
  float gdMotor = 0;       // kg·m², seven decimals
  float gdActual = 0;      // kg·m², seven decimals
  float overhungLoad = 0;  // kg
};
ConveyorDrive Drive(const ConveyorInputs& in, Precision precision);

}  // namespace engcalc
