// The steam and water screens: `steam-properties` (one state from two of its properties) and
// `steam-saturation` (liquid and vapour in equilibrium). Each is one table of rows in layout
// order; the layout and the binding come from it. Every edit and every selection recomputes
// all answers through the model (thermal/steam_model.h), which reads the inputs to 64 bits and
// says in MessageAnswer what is wrong instead of failing: no parse error leaves these screens.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/figures/plots.h"
#include "app/main_page.h"
#include "app/screens.h"
#include "thermal/steam_model.h"

namespace engcalc {

namespace {

using steam_screen::PropertiesAnswers;
using steam_screen::PropertiesInputs;
using steam_screen::SaturationAnswers;
using steam_screen::SaturationInputs;

constexpr std::string_view kRecompute = "Recompute";
constexpr std::string_view kModeDropdown = "ModeDropdown";

// The modes of each screen, as bits of the inputs that only some of them read.
constexpr uint32_t Modes(std::initializer_list<int> modes) {
  uint32_t bits = 0;
  for (int m : modes) bits |= 1u << m;
  return bits;
}

// One row: an input field (its text goes to `text`), a drop-down (its index to `index`, its
// options from `options`), an answer (its text from `answer`) or the T–s figure.
template <class In, class Out>
struct SteamRow {
  WidgetKind kind;
  std::string_view name;
  std::string_view caption;
  std::string_view In::*text = nullptr;
  int64_t In::*index = nullptr;
  std::span<const std::string_view> options = {};
  std::string Out::*answer = nullptr;
  uint32_t modes = 0;  // an input that only these modes read (bit k: ModeDropdown index k); 0: all
};

template <class In, class Out>
constexpr SteamRow<In, Out> Field(std::string_view name, std::string_view caption, std::string_view In::*text,
                                  uint32_t modes = 0) {
  return {WidgetKind::Input, name, caption, text, nullptr, {}, nullptr, modes};
}
template <class In, class Out>
constexpr SteamRow<In, Out> List(std::string_view name, std::string_view caption, int64_t In::*index,
                                 std::span<const std::string_view> options) {
  return {WidgetKind::Dropdown, name, caption, nullptr, index, options};
}
template <class In, class Out>
constexpr SteamRow<In, Out> Answer(std::string_view name, std::string_view caption, std::string Out::*answer) {
  return {WidgetKind::Label, name, caption, nullptr, nullptr, {}, answer};
}

template <class In, class Out>
std::vector<WidgetSpec> WidgetsOf(std::string_view heading, std::span<const SteamRow<In, Out>> rows) {
  std::vector<WidgetSpec> widgets{HeadingSpec(heading)};
  for (const SteamRow<In, Out>& row : rows) {
    switch (row.kind) {
      case WidgetKind::Input: {
        WidgetSpec field = InputSpec(row.name, row.caption, kRecompute);
        if (row.modes != 0) {
          field.shownWith = kModeDropdown;
          field.shownFor = row.modes;
        }
        widgets.push_back(std::move(field));
        break;
      }
      case WidgetKind::Dropdown: {
        WidgetSpec list = DropdownSpec(row.name, row.caption, std::vector<std::string>(row.options.begin(), row.options.end()));
        list.action = kRecompute;
        widgets.push_back(std::move(list));
        break;
      }
      case WidgetKind::Label: widgets.push_back(LabelSpec(row.name, row.caption)); break;
      default: widgets.push_back(FigureSpec(row.name, row.caption)); break;
    }
  }
  widgets.push_back(MenuButtonSpec());
  return widgets;
}

// The controller of a steam screen with rows R: binds every row by name, and on each edit or
// selection gathers the inputs, asks the model and writes every answer.
template <class In, class Out, class Screen>
class SteamController : public ScreenController {
 public:
  void Bind(Binder& b) override {
    const auto rows = Screen::Rows();
    widgets_.assign(rows.size(), Bound{});
    for (size_t i = 0; i < rows.size(); ++i) {
      switch (rows[i].kind) {
        case WidgetKind::Input: b.Widget(rows[i].name, widgets_[i].input); break;
        case WidgetKind::Dropdown: b.Widget(rows[i].name, widgets_[i].list); break;
        case WidgetKind::Label: b.Widget(rows[i].name, widgets_[i].label); break;
        default: b.Widget(rows[i].name, widgets_[i].figure); break;
      }
    }
    b.Operation(kRecompute, [this] { Recompute(); });
  }

 private:
  struct Bound {
    InputField* input = nullptr;
    Dropdown* list = nullptr;
    Label* label = nullptr;
    Figure* figure = nullptr;
  };

  void Recompute() {
    const auto rows = Screen::Rows();
    In in;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].text) in.*rows[i].text = widgets_[i].input->text;
      if (rows[i].index) in.*rows[i].index = widgets_[i].list->value;
    }
    const Out out = Screen::Answers(in, format());
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].answer) widgets_[i].label->text = out.*rows[i].answer;
      if (widgets_[i].figure) widgets_[i].figure->text = Screen::FigureOf(in, out);
    }
  }

  std::vector<Bound> widgets_;
};

using PropertiesRow = SteamRow<PropertiesInputs, PropertiesAnswers>;
using SaturationRow = SteamRow<SaturationInputs, SaturationAnswers>;

class SteamProperties final : public SteamController<PropertiesInputs, PropertiesAnswers, SteamProperties> {
 public:
  static std::span<const PropertiesRow> Rows() {
    using In = PropertiesInputs;
    using Out = PropertiesAnswers;
    static constexpr PropertiesRow rows[] = {
        List<In, Out>("ModeDropdown", "Known properties", &In::mode, steam_screen::kPropertiesModes),
        Field<In, Out>("PressureInput", "Pressure", &In::pressure, Modes({0, 1, 2, 3})),
        List<In, Out>("PressureUnitDropdown", "Pressure unit (g: gauge, above the atmosphere)", &In::pressureUnit,
                      steam_screen::kPressureUnits),
        Field<In, Out>("TemperatureInput", "Temperature", &In::temperature, Modes({0, 4})),
        List<In, Out>("TemperatureUnitDropdown", "Temperature unit", &In::temperatureUnit, steam_screen::kTemperatureUnits),
        Field<In, Out>("EnthalpyInput", "Specific enthalpy", &In::enthalpy, Modes({1})),
        Field<In, Out>("EntropyInput", "Specific entropy", &In::entropy, Modes({2})),
        Field<In, Out>("QualityInput", "Dryness fraction (vapour mass fraction, 0 to 1)", &In::quality, Modes({3, 4})),
        List<In, Out>("EnergyUnitDropdown", "Energy unit", &In::energyUnit, steam_screen::kEnergyUnitOptions),
        Answer<In, Out>("PhaseAnswer", "Phase", &Out::phase),
        Answer<In, Out>("PressureAnswer", "Pressure", &Out::pressure),
        Answer<In, Out>("TemperatureAnswer", "Temperature", &Out::temperature),
        Answer<In, Out>("DensityAnswer", "Density", &Out::density),
        Answer<In, Out>("SpecificVolumeAnswer", "Specific volume", &Out::volume),
        Answer<In, Out>("EnthalpyAnswer", "Specific enthalpy", &Out::enthalpy),
        Answer<In, Out>("EntropyAnswer", "Specific entropy", &Out::entropy),
        Answer<In, Out>("InternalEnergyAnswer", "Specific internal energy", &Out::internalEnergy),
        Answer<In, Out>("CpAnswer", "Isobaric heat capacity cp", &Out::cp),
        Answer<In, Out>("CvAnswer", "Isochoric heat capacity cv", &Out::cv),
        Answer<In, Out>("SpeedOfSoundAnswer", "Speed of sound", &Out::speed),
        Answer<In, Out>("QualityAnswer", "Dryness fraction (wet steam only)", &Out::quality),
        Answer<In, Out>("MessageAnswer", "Note", &Out::message),
        {WidgetKind::Figure, "ts-diagram",
         "Temperature–entropy diagram: the saturation curve, the isobar of the pressure and the state"},
    };
    return rows;
  }
  static PropertiesAnswers Answers(const PropertiesInputs& in, const NumberFormat& format) {
    return steam_screen::SteamProperties(in, format);
  }
  static std::string FigureOf(const PropertiesInputs& in, const PropertiesAnswers& out) {
    if (!out.message.empty() || out.phase.empty()) return {};
    const steam_screen::TsDiagram d = steam_screen::TsDiagramOf(out.state, in.temperatureUnit);
    const auto points = [](const std::vector<steam_screen::TsPoint>& from) {
      std::vector<TsPoint> to;
      to.reserve(from.size());
      for (const steam_screen::TsPoint& p : from) to.push_back({p.s, p.t});
      return to;
    };
    const std::string t = "T (" + std::string(steam_screen::kTemperatureUnits[in.temperatureUnit]) + ")";
    return TsDiagramFigure(points(d.liquid), points(d.vapour), points(d.isobar), TsPoint{d.state.s, d.state.t},
                           "s (kJ/(kg·K))", t, out.pressure);
  }
};

class SteamSaturation final : public SteamController<SaturationInputs, SaturationAnswers, SteamSaturation> {
 public:
  static std::span<const SaturationRow> Rows() {
    using In = SaturationInputs;
    using Out = SaturationAnswers;
    static constexpr SaturationRow rows[] = {
        List<In, Out>("ModeDropdown", "Saturation given", &In::mode, steam_screen::kSaturationModes),
        Field<In, Out>("PressureInput", "Pressure", &In::pressure, Modes({0})),
        List<In, Out>("PressureUnitDropdown", "Pressure unit (g: gauge, above the atmosphere)", &In::pressureUnit,
                      steam_screen::kPressureUnits),
        Field<In, Out>("TemperatureInput", "Temperature", &In::temperature, Modes({1})),
        List<In, Out>("TemperatureUnitDropdown", "Temperature unit", &In::temperatureUnit, steam_screen::kTemperatureUnits),
        List<In, Out>("EnergyUnitDropdown", "Energy unit", &In::energyUnit, steam_screen::kEnergyUnitOptions),
        Answer<In, Out>("PressureAnswer", "Saturation pressure", &Out::pressure),
        Answer<In, Out>("TemperatureAnswer", "Saturation temperature", &Out::temperature),
        Answer<In, Out>("LiquidDensityAnswer", "Density of the liquid", &Out::liquidDensity),
        Answer<In, Out>("VapourDensityAnswer", "Density of the vapour", &Out::vapourDensity),
        Answer<In, Out>("LiquidVolumeAnswer", "Specific volume of the liquid", &Out::liquidVolume),
        Answer<In, Out>("VapourVolumeAnswer", "Specific volume of the vapour", &Out::vapourVolume),
        Answer<In, Out>("LiquidEnthalpyAnswer", "Enthalpy of the liquid (sensible heat)", &Out::liquidEnthalpy),
        Answer<In, Out>("VapourEnthalpyAnswer", "Enthalpy of the vapour (total heat)", &Out::vapourEnthalpy),
        Answer<In, Out>("LatentHeatAnswer", "Latent heat of evaporation", &Out::latentHeat),
        Answer<In, Out>("LiquidEntropyAnswer", "Entropy of the liquid", &Out::liquidEntropy),
        Answer<In, Out>("VapourEntropyAnswer", "Entropy of the vapour", &Out::vapourEntropy),
        Answer<In, Out>("MessageAnswer", "Note", &Out::message),
    };
    return rows;
  }
  static SaturationAnswers Answers(const SaturationInputs& in, const NumberFormat& format) {
    return steam_screen::SteamSaturation(in, format);
  }
  static std::string FigureOf(const SaturationInputs&, const SaturationAnswers&) { return {}; }
};

template <class Screen>
ScreenLayout SteamLayout(std::string_view name, std::string_view title) {
  return {std::string(name), std::string(title), {Make<Screen>, Make<MainPage>}, WidgetsOf(title, Screen::Rows()), true, "steam"};
}

}  // namespace

const ScreenLayout& SteamPropertiesScreen() {
  static const ScreenLayout layout = SteamLayout<SteamProperties>("steam-properties", "Steam and water properties");
  return layout;
}

const ScreenLayout& SteamSaturationScreen() {
  static const ScreenLayout layout = SteamLayout<SteamSaturation>("steam-saturation", "Saturated steam at any pressure");
  return layout;
}

}  // namespace engcalc
