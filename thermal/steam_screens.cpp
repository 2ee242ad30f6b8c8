// The steam and water screens: `steam-properties` (one state from two of its properties) and
// `steam-saturation` (liquid and vapour in equilibrium), each a declaration of rows in layout
// order. Their inputs are Fields: every edit and every selection recomputes all answers by one
// call of the model (thermal/steam_model.h), which reads the texts to 64 bits and says in
// MessageAnswer what is wrong instead of failing: no parse error leaves these screens.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/figures/plots.h"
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

// The diagram's fixed part (curves, captions, the isobar's label) for a pressure and its
// units, the last few kept: an edit of the temperature alone only moves the state's mark.
class DiagramCache {
 public:
  const TsDiagramBase& For(double p, int64_t temperatureUnit, int64_t energyUnit, const std::string& isobarLabel,
                           double top, const std::vector<steam_screen::TsPoint>& marks) {
    for (Entry& e : entries_) {
      if (!e.base || e.p != p || e.top != top || e.temperatureUnit != temperatureUnit || e.energyUnit != energyUnit ||
          e.isobarLabel != isobarLabel) {
        continue;
      }
      bool shows = true;
      for (const steam_screen::TsPoint& m : marks) shows = shows && e.base->Shows(m);
      if (shows) return *e.base;
    }
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    const steam_screen::TsCurves c = steam_screen::TsCurvesOf(p, top, temperatureUnit, energyUnit);
    const std::string t = "T (" + std::string(steam_screen::kTemperatureUnitTable[temperatureUnit].caption) + ")";
    const std::string s = "s (" + std::string(steam_screen::kEnergyUnitTable[energyUnit].entropy) + ")";
    e.base.emplace(c.liquid, c.vapour, c.isobar, s, t, isobarLabel, marks);
    e.p = p;
    e.top = top;
    e.temperatureUnit = temperatureUnit;
    e.energyUnit = energyUnit;
    e.isobarLabel = isobarLabel;
    return *e.base;
  }

 private:
  struct Entry {
    std::optional<TsDiagramBase> base;
    double p = 0, top = 0;
    int64_t temperatureUnit = 0, energyUnit = 0;
    std::string isobarLabel;
  };
  std::array<Entry, 4> entries_;
  size_t next_ = 0;
};

// A mark's label: its name where it has one, then its temperature and entropy as the answers
// show them (the entropy's unit is the axis's).
std::vector<std::string> MarkLabel(std::string_view name, const std::string& temperature, const std::string& entropy) {
  std::vector<std::string> lines;
  if (!name.empty()) lines.emplace_back(name);
  if (!temperature.empty()) lines.push_back("T " + temperature);
  lines.push_back("s " + entropy.substr(0, entropy.find(' ')));
  return lines;
}

// The pressure and the temperature with their units, which both screens ask for, each field
// shown for the modes given.
template <class M>
constexpr std::array<Row<M>, 4> EntryRows(uint32_t pressureModes, uint32_t temperatureModes) {
  return {
      LiveField<M>("PressureInput", "Pressure", &M::pressureText, pressureModes)
          .UnitsFrom("PressureUnitDropdown", steam_screen::kPressureUnits),
      Pick<M>("PressureUnitDropdown", kPressureUnitCaption, steam_screen::kPressureUnits, &M::pressureUnit),
      LiveField<M>("TemperatureInput", "Temperature", &M::temperatureText, temperatureModes)
          .UnitsFrom("TemperatureUnitDropdown", steam_screen::kTemperatureUnits),
      Pick<M>("TemperatureUnitDropdown", "Temperature unit", steam_screen::kTemperatureUnits, &M::temperatureUnit),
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
  }

  // The T–s diagram of the state found, drawn in the frame; empty while there is none.
  void Draw() {
    if (!message.empty() || phase.empty()) {
      diagram.clear();
      return;
    }
    const steam_screen::TsPoint at = steam_screen::TsPointOf(state.s, state.T, temperatureUnit, energyUnit);
    const TsDiagramBase& base =
        cache_.For(state.p, temperatureUnit, energyUnit, pressure, steam_screen::TsTop(state.p, state.T), {at});
    diagram = base.With({{at, MarkLabel({}, temperature, entropy)}});
  }
  FieldProblem Problem() const { return ProblemOf(invalid, message); }

  static std::span<const Row<SteamProperties>> Rows() {
    using enum PropertiesMode;
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Pick<M>(kModeDropdown, "Known properties", steam_screen::kPropertiesModes, &M::mode),
        }),
        EntryRows<M>(Modes(PT, PH, PS, PX), Modes(PT, TX)),
        std::to_array<Row<M>>({
            LiveField<M>("EnthalpyInput", "Specific enthalpy", &M::enthalpyText, Modes(PH))
                .UnitsFrom("EnergyUnitDropdown", kEnthalpyUnits),
            LiveField<M>("EntropyInput", "Specific entropy", &M::entropyText, Modes(PS))
                .UnitsFrom("EnergyUnitDropdown", kEntropyUnits),
            LiveField<M>("QualityInput", "Dryness fraction (vapour mass fraction, 0 to 1)", &M::qualityText,
                         Modes(PX, TX)),
            Pick<M>("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit),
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
            D::Text("ViscosityAnswer", "Dynamic viscosity", &M::viscosity),
            D::Text("KinematicViscosityAnswer", "Kinematic viscosity", &M::kinematicViscosity),
            D::Text("ThermalConductivityAnswer", "Thermal conductivity", &M::conductivity),
            D::Text("PrandtlAnswer", "Prandtl number", &M::prandtl),
            D::Text("QualityAnswer", "Dryness fraction (wet steam only)", &M::quality),
            D::Text("MessageAnswer", "Note", &M::message),
            D::Drawing("ts-diagram",
                       "Temperature–entropy diagram: the saturation curve, the isobar of the pressure and the state",
                       &M::diagram, &M::Draw),
        }));
    return rows;
  }

 private:
  DiagramCache cache_;
};

class SteamSaturation final : public Declared<SteamSaturation>, public SteamEntries, public SaturationAnswers {
 public:
  static constexpr std::string_view kLibrary = "steam";
  static constexpr std::string_view kTitle = "Saturated steam at any pressure";

  std::string diagram;

  void Recompute() {
    SaturationAnswers::operator=(steam_screen::SteamSaturation(Inputs<steam_screen::SaturationInputs>(), format()));
  }

  // The T–s diagram with both saturated states, drawn in the frame; empty while there are none.
  void Draw() {
    if (!message.empty() || pressure.empty()) {
      diagram.clear();
      return;
    }
    const if97::Saturation& sat = saturation;
    const steam_screen::TsPoint liquid = steam_screen::TsPointOf(sat.liquid.s, sat.T, temperatureUnit, energyUnit);
    const steam_screen::TsPoint vapour = steam_screen::TsPointOf(sat.vapour.s, sat.T, temperatureUnit, energyUnit);
    const TsDiagramBase& base =
        cache_.For(sat.p, temperatureUnit, energyUnit, pressure, steam_screen::TsTop(sat.p, sat.T), {liquid, vapour});
    // The temperature they share once, with the liquid.
    diagram = base.With({{liquid, MarkLabel("liquid", temperature, liquidEntropy)},
                         {vapour, MarkLabel("vapour", {}, vapourEntropy)}});
  }
  FieldProblem Problem() const { return ProblemOf(invalid, message); }

  static std::span<const Row<SteamSaturation>> Rows() {
    using enum SaturationMode;
    static constexpr auto rows = Join(
        std::to_array<Row<M>>({
            Heading(kTitle),
            Pick<M>(kModeDropdown, "Saturation given", steam_screen::kSaturationModes, &M::mode),
        }),
        EntryRows<M>(Modes(ByPressure), Modes(ByTemperature)),
        std::to_array<Row<M>>({
            Pick<M>("EnergyUnitDropdown", "Energy unit", steam_screen::kEnergyUnitOptions, &M::energyUnit),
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
            D::Text("LiquidViscosityAnswer", "Viscosity of the liquid", &M::liquidViscosity),
            D::Text("VapourViscosityAnswer", "Viscosity of the vapour", &M::vapourViscosity),
            D::Text("LiquidConductivityAnswer", "Thermal conductivity of the liquid", &M::liquidConductivity),
            D::Text("VapourConductivityAnswer", "Thermal conductivity of the vapour", &M::vapourConductivity),
            D::Text("SurfaceTensionAnswer", "Surface tension of the liquid", &M::surfaceTension),
            D::Text("MessageAnswer", "Note", &M::message),
            D::Drawing("ts-diagram",
                       "Temperature–entropy diagram: the saturation curve, its isobar and the saturated liquid and vapour",
                       &M::diagram, &M::Draw),
        }));
    return rows;
  }

 private:
  DiagramCache cache_;
};

}  // namespace

const ScreenLayout& SteamPropertiesScreen() {
  return ScreenOf<SteamProperties>("steam-properties", SteamProperties::kTitle);
}

const ScreenLayout& SteamSaturationScreen() {
  return ScreenOf<SteamSaturation>("steam-saturation", SteamSaturation::kTitle);
}

}  // namespace engcalc
