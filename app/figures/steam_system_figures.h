// The steam system screens' figures, as figure texts (figure_text.h): a flow sketch for each
// screen naming the streams that its inputs ask for, and the turbine's enthalpy–entropy
// diagram, which draws the points the model gives it (thermal/steam_system_model.h) and
// computes no physics of its own.
//
// The sketches are fixed texts, written as FigureText writes them, in a box 300 units wide (as
// the mechanical sketches, sketches.cpp): a label of about 6.5 units a character is centred
// where it is placed. Streams are arrows (class `load`, which the page draws with a head at
// the end), equipment outlined (`part`), the water in a vessel `fluid`; a valve is two
// triangles meeting at its centre.
#pragma once

#include <string>
#include <string_view>

#include "thermal/steam_system_model.h"

namespace engcalc {

// Feedwater into the boiler, steam out of the drum, the blowdown, and the fuel fired.
inline constexpr std::string_view kBoilerBalanceSketch =
    "view 300 170\n"
    "rect fluid 95 78 110 52\n"
    "rect part 95 30 110 100\n"
    "line part 95 78 205 78\n"
    "text 150 56 boiler\n"
    "line load 150 30 150 4\n"
    "text 218 12 steam: p, T, flow\n"
    "line load 6 110 95 110\n"
    "text 50 98 feedwater\n"
    "line load 205 118 294 118\n"
    "text 252 132 blowdown b %\n"
    "line load 150 166 150 130\n"
    "text 222 152 fuel, efficiency η\n";

// Hot condensate let down through a valve into the flash vessel: flash steam up, condensate out.
inline constexpr std::string_view kFlashSteamSketch =
    "view 300 150\n"
    "rect fluid 150 98 70 32\n"
    "rect part 150 40 70 90\n"
    "text 185 72 vessel p\n"
    "line load 6 80 150 80\n"
    "area part 70 71 90 89 90 71 70 89\n"
    "text 62 60 inlet: p, flow\n"
    "line load 185 40 185 4\n"
    "text 245 14 flash steam\n"
    "line load 220 118 294 118\n"
    "text 256 140 condensate\n";

// Steam through the pressure reducing valve, then spray water into the desuperheater.
inline constexpr std::string_view kSteamValveSketch =
    "view 300 140\n"
    "line part 6 60 250 60\n"
    "line load 250 60 294 60\n"
    "area part 90 51 110 69 110 51 90 69\n"
    "line part 100 60 100 38\n"
    "rect part 90 28 20 10\n"
    "text 100 14 PRV\n"
    "text 46 46 inlet: p, T\n"
    "text 46 76 steam flow\n"
    "line load 190 122 190 66\n"
    "circle part 190 60 5\n"
    "text 190 132 spray water: p, T\n"
    "text 190 44 desuperheater\n"
    "text 262 76 outlet p\n";

// Up to four inlets into the header, the mixed steam out.
inline constexpr std::string_view kSteamHeaderSketch =
    "view 300 150\n"
    "rect fluid 20 90 260 24\n"
    "rect part 20 90 260 24\n"
    "text 90 102 header p\n"
    "line load 50 22 50 90\n"
    "text 50 12 inlet 1\n"
    "line load 110 22 110 90\n"
    "text 110 12 inlet 2\n"
    "line load 170 22 170 90\n"
    "text 170 12 inlet 3\n"
    "line load 230 22 230 90\n"
    "text 230 12 inlet 4\n"
    "line load 200 114 200 146\n"
    "text 252 132 mixed steam\n";

// Make-up water, returned condensate and heating steam into the deaerator; feedwater and vent out.
inline constexpr std::string_view kDeaeratorSketch =
    "view 300 130\n"
    "rect fluid 80 84 140 26\n"
    "rect part 80 50 140 60\n"
    "text 150 68 deaerator p\n"
    "line load 120 50 120 8\n"
    "text 78 14 vent v %\n"
    "line load 190 8 190 50\n"
    "text 246 14 heating steam\n"
    "line load 6 66 80 66\n"
    "text 40 54 make-up\n"
    "line load 6 98 80 98\n"
    "text 40 86 condensate\n"
    "line load 220 100 294 100\n"
    "text 256 88 feedwater\n";

// Steam through the turbine to its outlet, the shaft turning the generator.
inline constexpr std::string_view kSteamTurbineSketch =
    "view 300 150\n"
    "area part 110 52 190 26 190 124 110 98\n"
    "text 150 75 turbine\n"
    "line load 6 75 110 75\n"
    "text 54 62 inlet: p, T\n"
    "line load 190 112 294 112\n"
    "text 246 128 outlet p\n"
    "line part 190 60 226 60\n"
    "circle part 248 60 22\n"
    "text 248 60 G\n"
    "text 248 26 generator η\n"
    "text 150 142 isentropic efficiency η\n";

// Enthalpy against entropy: the saturation curve's branches, the inlet and outlet isobars
// (labelled at the end points), the isentropic expansion (straight down from the inlet) and
// the actual one, with their end points. Points that are not finite are left out; empty text
// when the diagram holds no expansion. The text is written in `room`'s storage (its text is
// dropped): a figure drawn again in the string of the one before.
std::string HsDiagramFigure(const steam_system_screen::HsDiagram& d, std::string_view sCaption,
                            std::string_view hCaption, std::string_view inletLabel, std::string_view outletLabel,
                            std::string room = {});

}  // namespace engcalc
