// The calculators' pure functions under both precision settings. Standard gives the digits the
// scripted cases pin; All skips exactly the roundings to hundredths, so a result computed from
// an earlier one starts from the unrounded value, while whole numbers (the conveyor's output
// speed) and the seven decimals of the GD² values at the motor stay. Every expected value was
// worked out apart from the app, one 32-bit operation at a time, and is compared bit for bit.
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/number_rules.h"
#include "mechanical/formulas.h"
#include "thermal/boiler.h"

namespace engcalc {
namespace {

using Results = std::vector<float>;

struct PrecisionCase {
  const char* name;
  std::function<Results(Precision)> run;
  Results standard;
  Results all;
};

Results Hydraulic(float bore, float rod, float pressure, float stroke, float spm, float efficiency, float pump,
                  Precision p) {
  const CylinderForces f = ComputeCylinderForces(bore, rod, pressure, efficiency, p);
  const HydraulicDrive d = OilFlowAndMotor(f, pressure, stroke, spm, pump, p);
  return {f.forward, f.backward, d.oilFlow, d.motorPower};
}

Results Conveyor(const ConveyorInputs& in, Precision p) {
  const ConveyorDrive r = Drive(in, p);
  return {r.outputSpeed, r.beltSpeed, r.loadTorque, r.motorTorque,
          r.actualTorque, r.motorPower, r.gdConveyor, r.gdMotor, r.gdActual, r.overhungLoad};
}

const std::vector<PrecisionCase>& Cases() {
  static const std::vector<PrecisionCase> cases = {
      // 0.00625 kg/mm shows 0.01 and gives a load of 0.1 kg, 60 % high; unrounded, 0.0625.
      {"spring thin wire",
       [](Precision p) {
         const SpringResults r = Spring(8000, 0.5f, 10, 12, 10, 30, 10, p);
         return Results{r.constant, r.load, r.pitch, r.solidHeight, r.wireLength};
       },
       {0.00999999978f, 0.100000001f, 2.73000002f, 6.0f, 376.799988f},
       {0.00625000009f, 0.0625f, 2.72727275f, 6.0f, 376.800018f}},
      // D comes out just below 16 here.
      {"spring stainless",
       [](Precision p) {
         const SpringResults r = Spring(7000, 0.8f, 16, 10, 8, 40, 3, p);
         return Results{r.constant, r.load, r.pitch, r.solidHeight, r.wireLength};
       },
       {0.00999999978f, 0.0299999993f, 4.44000006f, 8.0f, 502.399994f},
       {0.0109375026f, 0.032812506f, 4.44444466f, 8.0f, 502.400024f}},
      // The motor shows 0 kW under standard.
      {"hydraulic small", [](Precision p) { return Hydraulic(2, 1, 10, 5, 2, 0.9f, 0.8f, p); },
       {28.2600002f, 21.2000008f, 0.0500000007f, 0.0f},
       {28.2600002f, 21.1949997f, 0.0549500026f, 0.00114479172f}},
      // The power from the flow: 1.08 gives 0.22, 1.0833 gives 0.2256875 (not 0.23).
      {"hydraulic power from the flow", [](Precision p) { return Hydraulic(5, 2, 100, 10, 3, 0.9f, 0.8f, p); },
       {1766.25f, 1483.65002f, 1.08000004f, 0.219999999f},
       {1766.25f, 1483.6499f, 1.08330011f, 0.225687519f}},
      {"air small",
       [](Precision p) {
         const CylinderForces f = ComputeCylinderForces(1, 0.5f, 0.5f, 0.9f, p);
         return Results{f.forward, f.backward, FreeAirConsumption(f, 0.5f, 1, 1, p)};
       },
       {0.349999994f, 0.25999999f, 0.0f},
       {0.353249997f, 0.26493749f, 0.00203868235f}},
      // The verdict judges the value shown: 2.28 is not below 2.28, 2.275681 is.
      {"pipe verdict",
       [](Precision p) {
         const PipeWall w = RequiredWall(60.5f, 2.28f, 7, 137, 85, 0.5f, p);
         return Results{w.thickness, w.fits ? 1.0f : 0.0f};
       },
       {2.27999997f, 0.0f},
       {2.27568126f, 1.0f}},
      {"throw from a height",
       [](Precision p) {
         const HorizontalThrow t = ThrowFromHeight(1.3f, 3.3f, p);
         return Results{t.flightTime, t.distance};
       },
       {0.50999999f, 1.67999995f},
       {0.514904082f, 1.69918346f}},
      {"throw from the ground",
       [](Precision p) {
         const ObliqueThrow t = ThrowFromGround(7.7f, 35, p);
         return Results{t.timeToTop, t.peakHeight, t.range};
       },
       {0.449999988f, 0.99000001f, 5.67999983f},
       {0.450361669f, 0.994519889f, 5.6812849f}},
      {"free fall",
       [](Precision p) {
         const FreeFall f = FallFrom(0.3f, p);
         return Results{f.arrivalSpeed, f.fallTime};
       },
       {2.43000007f, 0.25f},
       {2.42569375f, 0.247351915f}},
      // 0.015 is a 32-bit tie that standard rounds to 0.02.
      {"energies",
       [](Precision p) {
         return Results{KineticEnergy(0.001f, 0.1f, p), KineticEnergy(3, 0.1f, p),
                        PotentialEnergy(0.01f, 9.80665f, 0.05f, p)};
       },
       {0.0f, 0.0199999996f, 0.0f},
       {5.00000033e-06f, 0.0150000006f, 0.00490332535f}},
      {"flows",
       [](Precision p) { return Results{VolumeFlow(0.0314f, 1.5f, p), FlowPerSpecificVolume(15, 0.7f, 0.881f, p)}; },
       {0.0500000007f, 0.5f},
       {0.0471000001f, 0.500567496f}},
      // Output speed whole under both; the GD² at the motor keeps seven decimals (9.183674E-05
      // becomes 9.18E-05) of a GD² that is 0 under standard and 0.0045 under all.
      {"conveyor small",
       [](Precision p) { return Conveyor({10, 30, 7, 50, 1400, 0.9f, 0.85f, 0.3f, 1.5f, 1.0f, 1.1f}, p); },
       {200.0f, 18.8400002f, 0.0500000007f, 0.00999999978f, 0.0199999996f, 0.0299999993f, 0.0f, 0.0f, 0.0f,
        0.879999995f},
       {200.0f, 18.8400002f, 0.0500000007f, 0.00840336084f, 0.0126050413f, 0.01811813f, 0.00449999981f,
        9.18000005e-05f, 0.000137700001f, 0.554621816f}},
      // The worked example of the conveyor's scripted cases.
      {"conveyor worked example",
       [](Precision p) { return Conveyor({1000, 300, 30, 200, 1800, 0.9f, 0.85f, 0.3f, 1.5f, 1.0f, 1.1f}, p); },
       {60.0f, 56.5200005f, 50.0f, 1.96000004f, 2.94000006f, 5.42999983f, 45.0f, 0.0500000007f, 0.075000003f,
        32.3400002f},
       {60.0f, 56.5200043f, 50.0f, 1.96078432f, 2.94117641f, 5.43543911f, 45.0f, 0.0500000007f, 0.075000003f,
        32.3529396f}},
      {"boilers",
       [](Precision p) {
         const BoilerInputs in{1, 650.3f, 15, 10550, 90};
         return Results{BoilerEfficiencyConsumption(in, p), SteamBoilerConsumption(in, p)};
       },
       {0.0700000003f, 0.0700000003f},
       {0.066908896f, 0.066908896f}},
  };
  return cases;
}

std::vector<uint32_t> Bits(const Results& values) {
  std::vector<uint32_t> bits;
  for (const float v : values) bits.push_back(std::bit_cast<uint32_t>(v));
  return bits;
}

TEST(Precision, StandardRoundsToHundredthsAsTheScreensDo) {
  for (const PrecisionCase& c : Cases()) EXPECT_EQ(Bits(c.run(Precision::Standard)), Bits(c.standard)) << c.name;
}

TEST(Precision, AllSkipsOnlyTheRoundingsToHundredths) {
  for (const PrecisionCase& c : Cases()) EXPECT_EQ(Bits(c.run(Precision::All)), Bits(c.all)) << c.name;
}

}  // namespace
}  // namespace engcalc
