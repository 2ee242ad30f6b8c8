// The steam system screens' figures, as figure texts (figure_text.h): a flow sketch for each
// screen naming the streams that its inputs ask for, and the turbine's enthalpy–entropy
// diagram. The sketches are pure functions of nothing; the diagram draws the points the model
// gives it (thermal/steam_system_model.h) and computes no physics of its own.
#pragma once

#include <string>
#include <string_view>

#include "thermal/steam_system_model.h"

namespace engcalc {

// Feedwater into the boiler, steam out of the drum, the blowdown, and the fuel fired.
std::string BoilerBalanceSketch();
// Hot condensate let down through a valve into the flash vessel: flash steam up, condensate out.
std::string FlashSteamSketch();
// Steam through the pressure reducing valve, then spray water into the desuperheater.
std::string SteamValveSketch();
// Up to four inlets into the header, the mixed steam out.
std::string SteamHeaderSketch();
// Make-up water, returned condensate and heating steam into the deaerator; feedwater and vent out.
std::string DeaeratorSketch();
// Steam through the turbine to its outlet, the shaft turning the generator.
std::string SteamTurbineSketch();

// Enthalpy against entropy: the saturation curve's branches, the inlet and outlet isobars
// (labelled at the end points), the isentropic expansion (straight down from the inlet) and
// the actual one, with their end points. Points that are not finite are left out; empty text
// when the diagram holds no expansion.
std::string HsDiagramFigure(const steam_system_screen::HsDiagram& d, std::string_view sCaption,
                            std::string_view hCaption, std::string_view inletLabel, std::string_view outletLabel);

}  // namespace engcalc
