// Kinetic and potential energy screen: ½·m·v² and m·g·h, each on its own button, with the
// gravitational acceleration entered by the user. Both labels carry the bare number; with kg,
// m/s, m/s² and m the results are joules, which the layout shows beside them.
#include "app/screen.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

// WE 3, SP 0.1: 0.015 is a 32-bit tie at 1.5 hundredths and shows 0.02.
float KineticEnergy(float mass, float speed, Precision precision) {
  return RoundToHundredths(((mass * 0.5f) * speed) * speed, precision);
}

float PotentialEnergy(float mass, float gravity, float height, Precision precision) {
  return RoundToHundredths((mass * gravity) * height, precision);
}

namespace {

class KPEnergy final : public Declared<KPEnergy> {
 public:
  float kineticMass = 0, speed = 0, potentialMass = 0, gravity = 0, height = 0;
  float kinetic = 0, potential = 0;

  void CalculateValues() { kinetic = KineticEnergy(kineticMass, speed, precision()); }
  void Calculate2Values() { potential = PotentialEnergy(potentialMass, gravity, height, precision()); }

  static std::span<const Row<KPEnergy>> Rows() {
    static constexpr std::string_view kKinetic[] = {"KineticAnswer"};
    static constexpr std::string_view kPotential[] = {"PotentialAnswer"};
    static constexpr Row<M> rows[] = {
        Heading("Kinetic energy (½·m·v²)"),
        D::Input("WEInput", "Mass (kg)", &M::kineticMass, "GetWEInfo"),
        D::Input("SPInput", "Speed (m/s)", &M::speed, "GetSPInfo"),
        D::Calculate("Calculate kinetic energy", "CalculateValues", &M::CalculateValues, kKinetic),
        D::Answer("KineticAnswer", "Kinetic energy", &M::kinetic).Unit("J"),
        Heading("Potential energy (m·g·h)"),
        D::Input("WE2Input", "Mass (kg)", &M::potentialMass, "GetWE2Info"),
        D::Input("GRInput", "Gravitational acceleration (m/s², 9.80665 standard)", &M::gravity, "GetGRInfo"),
        D::Input("HEInput", "Height (m)", &M::height, "GetHEInfo"),
        D::Calculate("Calculate potential energy", "Calculate2Values", &M::Calculate2Values, kPotential),
        D::Answer("PotentialAnswer", "Potential energy", &M::potential).Unit("J"),
    };
    return rows;
  }
};

}  // namespace

const ScreenLayout& KineticPotentialScreen() {
  return ScreenOf<KPEnergy>("kinetic-potential", "Kinetic and potential energy");
}

}  // namespace engcalc
