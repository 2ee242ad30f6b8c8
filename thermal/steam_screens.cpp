// The steam and water screens: `steam-properties` (one state from two of its properties) and
// `steam-saturation` (liquid and vapour in equilibrium), each a declaration of rows in layout
// order. Their inputs are Fields: every edit and every selection recomputes all answers by one
// call of the model (thermal/steam_model.h), which reads the texts to 64 bits and says in
// MessageAnswer what is wrong instead of failing: no parse error leaves these screens.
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
    using M = SteamProperties;
    using D = Declare<M>;
    using enum PropertiesMode;
    static constexpr Row<M> rows[] = {
        Heading(kTitle),
        D::Choice(kModeDropdown, "Known properties", steam_screen::kPropertiesModes, &M::mode, kRecompute, &M::Recompute),
        D::Field("PressureInput", "Pressure", &M::pressureText, kRecompute, &M::Recompute)
            .ShownFor(kModeDropdown, Modes(PT, PH, PS, PX)),
        D::Choice("PressureUnitDropdown", kPressureUnitCaption, steam_screen::kPressureUnits, &M::pressureUnit,
                  kRecompute, &M::Recompute),
        D::Field("TemperatureInput", "Temperature", &M::temperatureText, kRecompute, &M::Recompute)
            .ShownFor(kModeDropdown, Modes(PT, TX)),
        D::Choice("TemperatureUnitDropdown", "Temperature unit", steam_screen::kTemperatureUnits, &M::temperatureUnit,
                  kRecompute, &M::Recompute),
        D::Field("EnthalpyInput", "Specific enthalpy", &M::enthalpyText, kRecompute, &M::Recompute)
            .ShownFor(kModeDropdown, Modes(PH)),
        D::Field("EntropyInput", "Specific entropy", &M::entropyText, kRecompute, &M::Recompute)
            .ShownFor(kModeDropdown, Modes(PS)),
        D::Field("QualityInput", "Dryness fraction (vapour mass fraction, 0 to 1)", &M::qualityText, kRecompute,
                 &M::Recompute)
            .ShownFor(kModeDropdown, Modes(PX, TX)),
        D::Choice("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit, kRecompute,
                  &M::Recompute),
        D::Text("PhaseAnswer", "Phase", &M::phase),
        D::Text("PressureAnswer", "Pressure", &M::pressure),
        D::Text("TemperatureAnswer", "Temperature", &M::temperature),
        D::Text("DensityAnswer", "Density", &M::density),
        D::Text("SpecificVolumeAnswer", "Specific volume", &M::volume),
        D::Text("EnthalpyAnswer", "Specific enthalpy", &M::enthalpy),
        D::Text("EntropyAnswer", "Specific entropy", &M::entropy),
        D::Text("InternalEnergyAnswer", "Specific internal energy", &M::internalEnergy),
        D::Text("CpAnswer", "Isobaric heat capacity cp", &M::cp),
        D::Text("CvAnswer", "Isochoric heat capacity cv", &M::cv),
        D::Text("SpeedOfSoundAnswer", "Speed of sound", &M::speed),
        D::Text("QualityAnswer", "Dryness fraction (wet steam only)", &M::quality),
        D::Text("MessageAnswer", "Note", &M::message),
        D::Drawing("ts-diagram",
                   "Temperature–entropy diagram: the saturation curve, the isobar of the pressure and the state",
                   &M::diagram),
    };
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
    using M = SteamSaturation;
    using D = Declare<M>;
    using enum SaturationMode;
    static constexpr Row<M> rows[] = {
        Heading(kTitle),
        D::Choice(kModeDropdown, "Saturation given", steam_screen::kSaturationModes, &M::mode, kRecompute, &M::Recompute),
        D::Field("PressureInput", "Pressure", &M::pressureText, kRecompute, &M::Recompute)
            .ShownFor(kModeDropdown, Modes(ByPressure)),
        D::Choice("PressureUnitDropdown", kPressureUnitCaption, steam_screen::kPressureUnits, &M::pressureUnit,
                  kRecompute, &M::Recompute),
        D::Field("TemperatureInput", "Temperature", &M::temperatureText, kRecompute, &M::Recompute)
            .ShownFor(kModeDropdown, Modes(ByTemperature)),
        D::Choice("TemperatureUnitDropdown", "Temperature unit", steam_screen::kTemperatureUnits, &M::temperatureUnit,
                  kRecompute, &M::Recompute),
        D::Choice("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit, kRecompute,
                  &M::Recompute),
        D::Text("PressureAnswer", "Saturation pressure", &M::pressure),
        D::Text("TemperatureAnswer", "Saturation temperature", &M::temperature),
        D::Text("LiquidDensityAnswer", "Density of the liquid", &M::liquidDensity),
        D::Text("VapourDensityAnswer", "Density of the vapour", &M::vapourDensity),
        D::Text("LiquidVolumeAnswer", "Specific volume of the liquid", &M::liquidVolume),
        D::Text("VapourVolumeAnswer", "Specific volume of the vapour", &M::vapourVolume),
        D::Text("LiquidEnthalpyAnswer", "Enthalpy of the liquid (sensible heat)", &M::liquidEnthalpy),
        D::Text("VapourEnthalpyAnswer", "Enthalpy of the vapour (total heat)", &M::vapourEnthalpy),
        D::Text("LatentHeatAnswer", "Latent heat of evaporation", &M::latentHeat),
        D::Text("LiquidEntropyAnswer", "Entropy of the liquid", &M::liquidEntropy),
        D::Text("VapourEntropyAnswer", "Entropy of the vapour", &M::vapourEntropy),
        D::Text("MessageAnswer", "Note", &M::message),
    };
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
