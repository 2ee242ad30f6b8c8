// Conveyor drive screen: sizes the geared motor drive of a conveyor drum. Output speed, belt
// speed, load and motor torques, motor power, three GD² values and the overhung load on the
// output shaft, each computed from the displayed (rounded) result before it. The connection
// and load factors come from preset drop-downs or, with their last options, from entries.
#include <array>

#include "app/figures/sketches.h"
#include "app/screen.h"
#include "mechanical/calculator_rows.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

namespace {

// RoundToWhole(x × 10000000) / 10000000, for the GD² values at the motor shaft.
float RoundToSevenDecimals(float x) { return RoundToScale(x, 10000000.0f); }

}  // namespace

// Each result uses the rounded value of the one before it, as displayed.
ConveyorDrive Drive(const ConveyorInputs& in, Precision precision) {
  ConveyorDrive r;
  r.outputSpeed = RoundToWhole(in.motorSpeed / in.reduction);
  const float d = in.drumDiameter / 1000.0f;  // drum diameter in m
  r.beltSpeed = RoundToHundredths((d * 3.14f) * r.outputSpeed, precision);
  r.loadTorque = RoundToHundredths((d * (in.friction * in.mass)) / (in.conveyorEfficiency * 2.0f), precision);
  r.motorTorque = RoundToHundredths(r.loadTorque / (in.reducerEfficiency * in.reduction), precision);
  r.actualTorque = RoundToHundredths(r.motorTorque * in.service, precision);
  r.motorPower = RoundToHundredths((r.actualTorque * in.motorSpeed) / 974.0f, precision);  // kg·m × rpm ÷ 974 = kW
  r.gdConveyor = RoundToHundredths((d * d) * (in.mass * 0.5f), precision);
  r.gdMotor = RoundToSevenDecimals(r.gdConveyor * ((1.0f / in.reduction) * (1.0f / in.reduction)));
  r.gdActual = RoundToSevenDecimals(r.gdMotor * in.service);
  r.overhungLoad = RoundToHundredths(((r.actualTorque * in.connection) * in.loadFactor) / ((in.pitchDiameter * 0.5f) / 1000.0f), precision);
  return r;
}

namespace {

// Connection factor of the drive element on the output shaft.
constexpr PresetChoice kConnectionFactors[] = {
    Option("Chain and sprocket", "1.00"),
    Option("Gear", "1.25"),
    Option("V-belt", "1.50"),
    Option("Flat belt", "2.50"),
    Custom("Other: type the factor"),
};

// Load factor, most likely for where along the output shaft the load acts (1.0 the reference
// point).
constexpr PresetChoice kLoadFactors[] = {
    Value("1.10"),
    Value("1.00", "reference point"),
    Value("0.90"),
    Value("0.80"),
    Value("0.75"),
    Value("0.70"),
    Custom("Other: type the factor"),
};

class Conveyor final : public Declared<Conveyor>, public ConveyorInputs, public ConveyorDrive {
 public:
  void CalculateValues() { ConveyorDrive::operator=(Drive(*this, precision())); }

  // Connection before load: an unparsable custom connection factor ends the frame and so
  // leaves the load factor unrefreshed in it.
  static std::span<const Row<Conveyor>> Rows() {
    static constexpr std::string_view kWrites[] = {"GeardRPMAnswer", "MovingSpeedAnswer", "LoadTorqueAnswer", "MotorTorqueAnswer", "ActualTorqueAnswer", "MotorPowerAnswer", "GDConveyorAnswer", "GDMotorAnswer", "GDActualAnswer", "OHLAnswer"};
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading("Conveyor drive"),
            Sketch("sketch", "Sketch of a conveyor drive: the load on the belt, the drum and its diameter, the chain to the "
                   "reducer's output shaft and the pitch diameter there, the motor, and where the connection factor "
                   "(the drive element) and the load factor (where on the shaft the load acts) come in.",
                   &ConveyorSketch),
            D::Input("WeightInput", "Mass of the conveyed load (kg)", &M::mass, "GetWeightInfo"),
            D::Input("DrumDiaInput", "Drum diameter (mm)", &M::drumDiameter, "GetDrumDiaInfo"),
            D::Input("GearRatioInput", "Reduction ratio (motor speed ÷ output speed)", &M::reduction, "GetGearRatioInfo"),
            D::Input("GearDiaInput", "Pitch diameter of the sprocket, gear or pulley on the output shaft (mm)",
                     &M::pitchDiameter, "GetGearDiaInfo"),
            D::Input("MotorInput", "Motor speed (rpm)", &M::motorSpeed, "GetMotorInfo"),
            D::Input("MachineInput", "Conveyor efficiency (fraction, 0.9 = 90 %)", &M::conveyorEfficiency, "GetMachineInfo"),
            D::Input("GeardInput", "Reducer efficiency (fraction, 0.85 = 85 %)", &M::reducerEfficiency, "GetGeardInfo"),
            D::Input("FrictionInput", "Friction coefficient", &M::friction, "GetFrictionInfo"),
            D::Input("ServiceInput", "Service factor", &M::service, "GetServiceInfo"),
        }),
        WithPresets(D::Input("ConnectionInput", "Connection factor of the drive element (chain 1.00 to flat belt 2.50)", &M::connection, "GetConnectionInfo"),
                    "CDropdown", "Drive element on the output shaft", kConnectionFactors),
        WithPresets(D::Input("LoadInput", "Load position factor (where on the output shaft the load acts)", &M::loadFactor, "GetLoadInfo"),
                    "LoadDropdown", "Where the load acts on the output shaft (1.00 at the reference point)", kLoadFactors),
        std::to_array<Row<M>>({
            CalculateButton<M>(kWrites),
            D::Answer("GeardRPMAnswer", "Reducer output speed", &M::outputSpeed, "R.P.M"),
            D::Answer("MovingSpeedAnswer", "Conveyor speed", &M::beltSpeed, "m/min"),
            D::Answer("LoadTorqueAnswer", "Load torque at the drum", &M::loadTorque, "kg*m"),
            D::Answer("MotorTorqueAnswer", "Torque required at the motor shaft", &M::motorTorque, "kg*m"),
            D::Answer("ActualTorqueAnswer", "Motor torque with the service factor", &M::actualTorque, "kg*m"),
            D::Answer("MotorPowerAnswer", "Motor power", &M::motorPower, "kW"),
            D::Answer("GDConveyorAnswer", "GD² of the conveyor", &M::gdConveyor, "kg*m²"),
            D::Answer("GDMotorAnswer", "GD² referred to the motor shaft", &M::gdMotor, "kg*m²"),
            D::Answer("GDActualAnswer", "GD² at the motor shaft with the service factor", &M::gdActual, "kg*m²"),
            D::Answer("OHLAnswer", "Overhung load on the output shaft", &M::overhungLoad, "kg"),
        }));
    return rows;
  }
};

}  // namespace

const ScreenLayout& ConveyorScreen() { return ScreenOf<Conveyor>("conveyor", "Conveyor drive"); }

}  // namespace engcalc
