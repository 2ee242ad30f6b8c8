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
#include <vector>

#include "app/figures/plots.h"
#include "app/screen.h"
#include "app/screens.h"
#include "thermal/steam_model.h"

namespace engcalc {

namespace {

using steam_screen::PropertiesAnswers;
using steam_screen::SaturationAnswers;

constexpr std::string_view kRecompute = "Recompute";
constexpr std::string_view kModeDropdown = "ModeDropdown";
constexpr std::string_view kPressureUnitCaption = "Pressure unit (g: gauge, above the atmosphere)";

// The units the energy drop-down chooses for an enthalpy and for an entropy, one per option.
template <std::string_view steam_screen::EnergyUnit::*unit>
constexpr auto kEnergyUnitsOf = [] {
  std::array<std::string_view, std::size(steam_screen::kEnergyUnitTable)> units{};
  for (size_t i = 0; i < units.size(); ++i) units[i] = steam_screen::kEnergyUnitTable[i].*unit;
  return units;
}();
constexpr auto& kEnthalpyUnits = kEnergyUnitsOf<&steam_screen::EnergyUnit::energy>;
constexpr auto& kEntropyUnits = kEnergyUnitsOf<&steam_screen::EnergyUnit::entropy>;

// The options of ModeDropdown, in the order of steam_screen::kPropertiesModes and
// kSaturationModes.
enum class PropertiesMode { PT, PH, PS, PX, TX };
enum class SaturationMode { ByPressure, ByTemperature };

// What both screens read: the selected indices and the texts of the fields both have, copied
// into the model's inputs of type In.
struct SteamEntries {
  int64_t mode = 0, pressureUnit = 0, temperatureUnit = 0, energyUnit = 0;
  std::string pressureText, temperatureText;

  template <class In>
  In Inputs() const {
    In in;
    in.mode = mode;
    in.pressureUnit = pressureUnit;
    in.temperatureUnit = temperatureUnit;
    in.energyUnit = energyUnit;
    in.pressure = pressureText;
    in.temperature = temperatureText;
    return in;
  }
};

// A field or drop-down of a steam screen: every edit and selection recomputes the screen.
template <class M>
constexpr Row<M> LiveField(std::string_view name, std::string_view caption, std::string M::*text, uint32_t modes) {
  return Declare<M>::Field(name, caption, text, kRecompute, &M::Recompute).ShownFor(kModeDropdown, modes);
}
template <class M>
constexpr Row<M> LiveChoice(std::string_view name, std::string_view caption, std::span<const std::string_view> options,
                            int64_t M::*index) {
  return Declare<M>::Choice(name, caption, options, index, kRecompute, &M::Recompute);
}

// The pressure and the temperature with their units, which both screens ask for, each field
// shown for the modes given.
template <class M>
constexpr std::array<Row<M>, 4> EntryRows(uint32_t pressureModes, uint32_t temperatureModes) {
  return {
      LiveField<M>("PressureInput", "Pressure", &M::pressureText, pressureModes)
          .UnitsFrom("PressureUnitDropdown", steam_screen::kPressureUnits),
      LiveChoice<M>("PressureUnitDropdown", kPressureUnitCaption, steam_screen::kPressureUnits, &M::pressureUnit),
      LiveField<M>("TemperatureInput", "Temperature", &M::temperatureText, temperatureModes)
          .UnitsFrom("TemperatureUnitDropdown", steam_screen::kTemperatureUnits),
      LiveChoice<M>("TemperatureUnitDropdown", "Temperature unit", steam_screen::kTemperatureUnits, &M::temperatureUnit),
  };
}

class SteamProperties final : public Declared<SteamProperties>, public SteamEntries, public PropertiesAnswers {
 public:
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Steam and water properties";

  std::string enthalpyText, entropyText, qualityText;
  std::string diagram;

  void Recompute() {
    auto in = Inputs<steam_screen::PropertiesInputs>();
    in.enthalpy = enthalpyText;
    in.entropy = entropyText;
    in.quality = qualityText;
    PropertiesAnswers::operator=(steam_screen::SteamProperties(in, format()));
    diagram = Diagram();
  }

  static std::span<const Row<SteamProperties>> Rows() {
    using enum PropertiesMode;
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            LiveChoice<M>(kModeDropdown, "Known properties", steam_screen::kPropertiesModes, &M::mode),
        }),
        EntryRows<M>(Modes(PT, PH, PS, PX), Modes(PT, TX)),
        std::to_array<Row<M>>({
            LiveField<M>("EnthalpyInput", "Specific enthalpy", &M::enthalpyText, Modes(PH))
                .UnitsFrom("EnergyUnitDropdown", kEnthalpyUnits),
            LiveField<M>("EntropyInput", "Specific entropy", &M::entropyText, Modes(PS))
                .UnitsFrom("EnergyUnitDropdown", kEntropyUnits),
            LiveField<M>("QualityInput", "Dryness fraction (vapour mass fraction, 0 to 1)", &M::qualityText,
                         Modes(PX, TX)),
            LiveChoice<M>("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit),
            D::Text("PhaseAnswer", "Phase", &M::phase).Main(),
            D::Text("PressureAnswer", "Pressure", &M::pressure).Main(),
            D::Text("TemperatureAnswer", "Temperature", &M::temperature).Main(),
            D::Text("DensityAnswer", "Density", &M::density),
            D::Text("SpecificVolumeAnswer", "Specific volume", &M::volume),
            D::Text("EnthalpyAnswer", "Specific enthalpy", &M::enthalpy).Main(),
            D::Text("EntropyAnswer", "Specific entropy", &M::entropy).Main(),
            D::Text("InternalEnergyAnswer", "Specific internal energy", &M::internalEnergy),
            D::Text("CpAnswer", "Isobaric heat capacity cp", &M::cp),
            D::Text("CvAnswer", "Isochoric heat capacity cv", &M::cv),
            D::Text("SpeedOfSoundAnswer", "Speed of sound", &M::speed),
            D::Text("QualityAnswer", "Dryness fraction (wet steam only)", &M::quality),
            D::Text("MessageAnswer", "Note", &M::message),
            D::Drawing("ts-diagram",
                       "Temperature–entropy diagram: the saturation curve, the isobar of the pressure and the state",
                       &M::diagram),
        }));
    return rows;
  }

 private:
  // The T–s diagram of the state found; empty while there is none.
  std::string Diagram() const {
    if (!message.empty() || phase.empty()) return {};
    const steam_screen::TsDiagram d = steam_screen::TsDiagramOf(state, temperatureUnit);
    const std::string t = "T (" + std::string(steam_screen::kTemperatureUnits[temperatureUnit]) + ")";
    return TsDiagramFigure(d.liquid, d.vapour, d.isobar, d.state, "s (kJ/(kg·K))", t, pressure);
  }
};

class SteamSaturation final : public Declared<SteamSaturation>, public SteamEntries, public SaturationAnswers {
 public:
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Saturated steam at any pressure";

  void Recompute() {
    SaturationAnswers::operator=(steam_screen::SteamSaturation(Inputs<steam_screen::SaturationInputs>(), format()));
  }

  static std::span<const Row<SteamSaturation>> Rows() {
    using enum SaturationMode;
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            LiveChoice<M>(kModeDropdown, "Saturation given", steam_screen::kSaturationModes, &M::mode),
        }),
        EntryRows<M>(Modes(ByPressure), Modes(ByTemperature)),
        std::to_array<Row<M>>({
            LiveChoice<M>("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit),
            D::Text("PressureAnswer", "Saturation pressure", &M::pressure).Main(),
            D::Text("TemperatureAnswer", "Saturation temperature", &M::temperature).Main(),
            D::Text("LiquidDensityAnswer", "Density of the liquid", &M::liquidDensity),
            D::Text("VapourDensityAnswer", "Density of the vapour", &M::vapourDensity),
            D::Text("LiquidVolumeAnswer", "Specific volume of the liquid", &M::liquidVolume),
            D::Text("VapourVolumeAnswer", "Specific volume of the vapour", &M::vapourVolume),
            D::Text("LiquidEnthalpyAnswer", "Enthalpy of the liquid (sensible heat)", &M::liquidEnthalpy).Main(),
            D::Text("VapourEnthalpyAnswer", "Enthalpy of the vapour (total heat)", &M::vapourEnthalpy).Main(),
            D::Text("LatentHeatAnswer", "Latent heat of evaporation", &M::latentHeat),
            D::Text("LiquidEntropyAnswer", "Entropy of the liquid", &M::liquidEntropy),
            D::Text("VapourEntropyAnswer", "Entropy of the vapour", &M::vapourEntropy),
            D::Text("MessageAnswer", "Note", &M::message),
        }));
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
