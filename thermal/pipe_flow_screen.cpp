// `pipe-flow`: water or steam through a straight pipe — velocity, Reynolds number, friction
// factor, pressure drop and outlet pressure, and the inner diameter for a target velocity. Its
// inputs are Fields: every edit and selection recomputes all answers by one call of the model
// (steam_screen::PipeFlowOf), which reads the texts to 64 bits and words what is wrong.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/figures/pipe_sketch.h"
#include "app/screen.h"
#include "app/screens.h"
#include "thermal/live_rows.h"
#include "thermal/steam_model.h"

namespace engcalc {

namespace {

using steam_screen::PipeFlowAnswers;

using live_rows::Live;
using live_rows::LiveScreen;
using live_rows::NoteRow;
using live_rows::Pick;

class PipeFlow final : public LiveScreen<PipeFlow, &steam_screen::PipeFlowOf> {
 public:
  static constexpr std::string_view kTitle = "Pipe flow and pressure drop";

  static std::span<const Row<PipeFlow>> Rows() {
    static constexpr auto rows = std::to_array<Row<M>>({
        Heading(kTitle),
        Live<M>("PressureInput", "Inlet pressure", &M::pressure),
        Pick<M>("PressureUnitDropdown", "Pressure unit (g: gauge, above the atmosphere)", steam_screen::kPressureUnits,
               &M::pressureUnit),
        Pick<M>("StateDropdown", "What flows", steam_screen::kPipeStates, &M::state),
        Live<M>("TemperatureInput", "Temperature", &M::temperature).ShownFor("StateDropdown", Modes(0)),
        Pick<M>("TemperatureUnitDropdown", "Temperature unit", steam_screen::kTemperatureUnits, &M::temperatureUnit)
            .ShownFor("StateDropdown", Modes(0)),
        Live<M>("FlowInput", "Mass flow", &M::flow),
        Pick<M>("FlowUnitDropdown", "Flow unit", steam_screen::kFlowUnits, &M::flowUnit),
        Live<M>("DiameterInput", "Inner diameter (mm)", &M::diameter),
        Live<M>("LengthInput", "Length of straight pipe (m)", &M::length),
        Pick<M>("RoughnessDropdown", "Pipe material (wall roughness)", steam_screen::kRoughnesses, &M::roughnessPreset),
        Live<M>("RoughnessInput", "Roughness (mm)", &M::roughness)
            .ShownFor("RoughnessDropdown", Modes(steam_screen::kOtherRoughness)),
        Live<M>("VelocityTargetInput", "Target velocity (m/s, optional)", &M::velocityTarget),
        D::Text("DensityAnswer", "Density at the inlet", &M::density),
        D::Text("ViscosityAnswer", "Dynamic viscosity at the inlet", &M::viscosity),
        D::Text("VelocityAnswer", "Flow velocity", &M::velocity).Main(),
        D::Text("ReynoldsAnswer", "Reynolds number", &M::reynolds),
        D::Text("FrictionFactorAnswer", "Darcy friction factor", &M::friction),
        D::Text("PressureDropAnswer", "Pressure drop", &M::pressureDrop).Main(),
        D::Text("OutletPressureAnswer", "Outlet pressure", &M::outletPressure).Main(),
        D::Text("DiameterForTargetAnswer", "Inner diameter for the target velocity", &M::diameterForTarget),
        NoteRow<M>(),
        D::Text("WarningAnswer", "Warning", &M::warning),
        Sketch("sketch", "A straight pipe: the flow, the inlet and outlet pressures, inner diameter D and length L",
               kPipeFlowSketch),
    });
    return rows;
  }
};

}  // namespace

const ScreenLayout& PipeFlowScreen() { return ScreenOf<PipeFlow>("pipe-flow", PipeFlow::kTitle); }

}  // namespace engcalc
