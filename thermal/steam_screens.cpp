// The steam and water screens: `steam-properties` (one state from two of its properties) and
// `steam-saturation` (liquid and vapour in equilibrium), each a declaration of rows in layout
// order. Their inputs are Fields: every edit and every selection recomputes all answers by one
// call of the model (thermal/steam_model.h), which reads the texts to 64 bits and says in
// MessageAnswer what is wrong instead of failing: no parse error leaves these screens.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/screen.h"
#include "app/screens.h"
#include "thermal/live_rows.h"
#include "thermal/steam_model.h"

namespace engcalc {

namespace {

using steam_screen::PropertiesAnswers;
using steam_screen::SaturationAnswers;

constexpr std::string_view kModeDropdown = "ModeDropdown";
using live_rows::kPressureUnitCaption;
using live_rows::LiveScreen;
using live_rows::Pick;

// The units the energy drop-down chooses for an enthalpy and for an entropy, one per option.
template <std::string_view steam_screen::EnergyUnit::*unit>
constexpr auto kEnergyUnitsOf = [] {
  std::array<std::string_view, std::size(steam_screen::kEnergyUnitTable)> units{};
  for (size_t i = 0; i < units.size(); ++i) units[i] = steam_screen::kEnergyUnitTable[i].*unit;
  return units;
}();
constexpr auto& kEnthalpyUnits = kEnergyUnitsOf<&steam_screen::EnergyUnit::energy>;
constexpr auto& kEntropyUnits = kEnergyUnitsOf<&steam_screen::EnergyUnit::entropy>;

// The field of the quantity a message is about (steam_screen's `invalid`), for the page to mark.
constexpr FieldProblem ProblemOf(std::string_view quantity, std::string_view message) {
  constexpr std::string_view kFields[][2] = {{"pressure", "PressureInput"}, {"temperature", "TemperatureInput"},
                                             {"enthalpy", "EnthalpyInput"}, {"entropy", "EntropyInput"},
                                             {"dryness fraction", "QualityInput"}};
  for (const auto& [name, field] : kFields) {
    if (name == quantity) return {field, message};
  }
  return {};
}

// A field of a steam screen, shown for the modes `modes` of ModeDropdown.
template <class M>
constexpr Row<M> LiveField(std::string_view name, std::string_view caption, std::string M::*text, uint32_t modes) {
  return live_rows::LiveFor<M>(name, caption, text, kModeDropdown, modes);
}

// A number of its own for each screen made that draws a diagram (steam_screen::PropertiesDiagramInto).
int64_t NewScreenNumber() {
  static int64_t made = 0;
  return ++made;
}

// A steam screen of the model's call `model` whose last rows are the note and the T–s diagram
// of its answers, which `draw` draws in the frame over the diagram before, described by `caption`.
template <class M, auto model, auto draw>
class DiagramScreen : public LiveScreen<M, model> {
 public:
  std::string diagram;

  void Draw() { draw(*this, *this, screen_, diagram); }
  FieldProblem Problem() const { return ProblemOf(this->invalid, this->message); }

  static constexpr std::array<Row<M>, 2> NoteAndDiagram(std::string_view caption) {
    return {live_rows::NoteRow<M>(), Declare<M>::Drawing("ts-diagram", caption, &M::diagram, &M::Draw)};
  }

 private:
  const int64_t screen_ = NewScreenNumber();
};

// The pressure and the temperature with their units, which both screens ask for, each field
// shown for the modes given.
template <class M>
constexpr std::array<Row<M>, 4> EntryRows(uint32_t pressureModes, uint32_t temperatureModes) {
  using S = steam_screen::StateTexts;
  return {
      LiveField<M>("PressureInput", "Pressure", &S::pressure, pressureModes)
          .UnitsFrom("PressureUnitDropdown", steam_screen::kPressureUnits),
      Pick<M>("PressureUnitDropdown", kPressureUnitCaption, steam_screen::kPressureUnits, &M::pressureUnit),
      LiveField<M>("TemperatureInput", "Temperature", &S::temperature, temperatureModes)
          .UnitsFrom("TemperatureUnitDropdown", steam_screen::kTemperatureUnits),
      Pick<M>("TemperatureUnitDropdown", "Temperature unit", steam_screen::kTemperatureUnits, &M::temperatureUnit),
  };
}

// One state and its T–s diagram.
class SteamProperties final
    : public DiagramScreen<SteamProperties, &steam_screen::SteamProperties, &steam_screen::PropertiesDiagramInto> {
 public:
  static constexpr std::string_view kTitle = "Steam and water properties";

  static std::span<const Row<SteamProperties>> Rows() {
    using enum steam_screen::PropertiesMode;
    using In = steam_screen::PropertiesInputs;
    using A = PropertiesAnswers;
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Pick<M>(kModeDropdown, "Known properties", steam_screen::kPropertiesModes, &M::mode),
        }),
        EntryRows<M>(Modes(PressureTemperature, PressureEnthalpy, PressureEntropy, PressureQuality),
                     Modes(PressureTemperature, TemperatureQuality)),
        std::to_array<Row<M>>({
            LiveField<M>("EnthalpyInput", "Specific enthalpy", &In::enthalpy, Modes(PressureEnthalpy))
                .UnitsFrom("EnergyUnitDropdown", kEnthalpyUnits),
            LiveField<M>("EntropyInput", "Specific entropy", &In::entropy, Modes(PressureEntropy))
                .UnitsFrom("EnergyUnitDropdown", kEntropyUnits),
            LiveField<M>("QualityInput", "Dryness fraction (vapour mass fraction, 0 to 1)", &In::quality,
                         Modes(PressureQuality, TemperatureQuality)),
            Pick<M>("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit),
            D::Text("PhaseAnswer", "Phase", &M::phase).Main(),
            D::Text("PressureAnswer", "Pressure", &A::pressure).Main(),
            D::Text("TemperatureAnswer", "Temperature", &A::temperature).Main(),
            D::Text("DensityAnswer", "Density", &M::density),
            D::Text("SpecificVolumeAnswer", "Specific volume", &M::volume),
            D::Text("EnthalpyAnswer", "Specific enthalpy", &A::enthalpy).Main(),
            D::Text("EntropyAnswer", "Specific entropy", &A::entropy).Main(),
            D::Text("InternalEnergyAnswer", "Specific internal energy", &M::internalEnergy),
            D::Text("CpAnswer", "Isobaric heat capacity cp", &M::cp),
            D::Text("CvAnswer", "Isochoric heat capacity cv", &M::cv),
            D::Text("SpeedOfSoundAnswer", "Speed of sound", &M::speed),
            D::Text("ViscosityAnswer", "Dynamic viscosity", &M::viscosity),
            D::Text("KinematicViscosityAnswer", "Kinematic viscosity", &M::kinematicViscosity),
            D::Text("ThermalConductivityAnswer", "Thermal conductivity", &M::conductivity),
            D::Text("PrandtlAnswer", "Prandtl number", &M::prandtl),
            D::Text("QualityAnswer", "Dryness fraction (wet steam only)", &A::quality),
        }),
        NoteAndDiagram("Temperature–entropy diagram: the saturation curve, the isobar of the pressure and the state"));
    return rows;
  }
};

// The saturated liquid and vapour and their T–s diagram.
class SteamSaturation final
    : public DiagramScreen<SteamSaturation, &steam_screen::SteamSaturation, &steam_screen::SaturationDiagramInto> {
 public:
  static constexpr std::string_view kTitle = "Saturated steam at any pressure";

  static std::span<const Row<SteamSaturation>> Rows() {
    using enum steam_screen::SaturationMode;
    using A = SaturationAnswers;
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Pick<M>(kModeDropdown, "Saturation given", steam_screen::kSaturationModes, &M::mode),
        }),
        EntryRows<M>(Modes(ByPressure), Modes(ByTemperature)),
        std::to_array<Row<M>>({
            Pick<M>("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit),
            D::Text("PressureAnswer", "Saturation pressure", &A::pressure).Main(),
            D::Text("TemperatureAnswer", "Saturation temperature", &A::temperature).Main(),
            D::Text("LiquidDensityAnswer", "Density of the liquid", &M::liquidDensity),
            D::Text("VapourDensityAnswer", "Density of the vapour", &M::vapourDensity),
            D::Text("LiquidVolumeAnswer", "Specific volume of the liquid", &M::liquidVolume),
            D::Text("VapourVolumeAnswer", "Specific volume of the vapour", &M::vapourVolume),
            D::Text("LiquidEnthalpyAnswer", "Enthalpy of the liquid (sensible heat)", &M::liquidEnthalpy).Main(),
            D::Text("VapourEnthalpyAnswer", "Enthalpy of the vapour (total heat)", &M::vapourEnthalpy).Main(),
            D::Text("LatentHeatAnswer", "Latent heat of evaporation", &M::latentHeat),
            D::Text("LiquidEntropyAnswer", "Entropy of the liquid", &M::liquidEntropy),
            D::Text("VapourEntropyAnswer", "Entropy of the vapour", &M::vapourEntropy),
            D::Text("LiquidViscosityAnswer", "Viscosity of the liquid", &M::liquidViscosity),
            D::Text("VapourViscosityAnswer", "Viscosity of the vapour", &M::vapourViscosity),
            D::Text("LiquidConductivityAnswer", "Thermal conductivity of the liquid", &M::liquidConductivity),
            D::Text("VapourConductivityAnswer", "Thermal conductivity of the vapour", &M::vapourConductivity),
            D::Text("SurfaceTensionAnswer", "Surface tension of the liquid", &M::surfaceTension),
        }),
        NoteAndDiagram(
            "Temperature–entropy diagram: the saturation curve, its isobar and the saturated liquid and vapour"));
    return rows;
  }
};

}  // namespace

const ScreenLayout& SteamPropertiesScreen() {
  return ScreenOf<SteamProperties>("steam-properties", SteamProperties::kTitle);
}

const ScreenLayout& SteamSaturationScreen() {
  return ScreenOf<SteamSaturation>("steam-saturation", SteamSaturation::kTitle);
}

}  // namespace engcalc
