#include "thermal/steam_system_model.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/figures/figure_text.h"
#include "app/figures/steam_system_figures.h"
#include "core/number_rules.h"
#include "thermal/tables.h"

namespace engcalc::steam_system_screen {

namespace {

using if97::Phase;
using steam_screen::kEnergyUnitTable;
using steam_screen::PhaseText;
using steam_screen::kPressureUnitTable;
using steam_screen::kTemperatureUnitTable;
using steam_system::Error;
using steam_system::Input;
using steam_system::Range;
using steam_system::Rule;

constexpr double kUnbounded = std::numeric_limits<double>::max() / 2;
constexpr bool kLow = true, kHigh = false;

// What an input is a quantity of, for its unit and its range's wording.
enum class Kind { Pressure, Temperature, Quality, Flow, Percent, Power, Choice };

Kind KindOf(Input input) {
  switch (input) {
    case Input::Pressure:
    case Input::OutletPressure:
    case Input::FeedPressure:
    case Input::VesselPressure:
    case Input::WaterPressure:
    case Input::HeaderPressure:
    case Input::InletiPressure:
    case Input::CondensatePressure:
    case Input::SteamPressure: return Kind::Pressure;
    case Input::Temperature:
    case Input::FeedTemperature:
    case Input::TargetTemperature:
    case Input::WaterTemperature:
    case Input::InletiTemperature:
    case Input::CondensateTemperature:
    case Input::SteamTemperature:
    case Input::OutletTemperature: return Kind::Temperature;
    case Input::Quality:
    case Input::InletiQuality: return Kind::Quality;
    case Input::Flow:
    case Input::SteamFlow:
    case Input::InletiFlow:
    case Input::FeedwaterFlow:
    case Input::CondensateFlow: return Kind::Flow;
    case Input::Efficiency:
    case Input::Blowdown:
    case Input::Vent:
    case Input::Generator: return Kind::Percent;
    case Input::Power: return Kind::Power;
    default: return Kind::Choice;
  }
}

// A drop-down's index as a balance's enum takes it: outside int, one that no option has.
int IndexOf(int64_t index) { return index >= 0 && index <= INT_MAX ? static_cast<int>(index) : -1; }

template <class E>
E Option(int64_t index) {
  return static_cast<E>(IndexOf(index));
}

template <class Row, size_t N>
bool Within(int64_t index, const Row (&)[N]) {
  return index >= 0 && index < static_cast<int64_t>(N);
}

// Which unit drop-downs a screen has.
struct UnitSet {
  bool pressure = true, temperature = true, energy = true, flow = true, power = true;
};

// The sentence for a unit drop-down on no option, or empty.
std::string UnitProblem(const SystemUnits& u, UnitSet has) {
  if (has.pressure && !Within(u.pressureUnit, kPressureUnitTable)) return "Choose a pressure unit from the list.";
  if (has.temperature && !Within(u.temperatureUnit, kTemperatureUnitTable)) {
    return "Choose a temperature unit from the list.";
  }
  if (has.energy && !Within(u.energyUnit, kEnergyUnitTable)) return "Choose an energy unit from the list.";
  if (has.flow && !Within(u.flowUnit, kFlowUnitTable)) return "Choose a flow unit from the list.";
  if (has.power && !Within(u.powerUnit, kPowerUnitTable)) return "Choose a power unit from the list.";
  return {};
}

// The selected units of a screen (all valid: UnitProblem said so), reading and writing its
// quantities.
class Writer : public steam_screen::UnitConversions {
 public:
  Writer(const SystemUnits& u, UnitSet has, const NumberFormat& format)
      : UnitConversions(kPressureUnitTable[has.pressure ? u.pressureUnit : 0],
                        kTemperatureUnitTable[has.temperature ? u.temperatureUnit : 0],
                        kEnergyUnitTable[has.energy ? u.energyUnit : 0], format),
        flow_(kFlowUnitTable[has.flow ? u.flowUnit : 0]),
        power_(kPowerUnitTable[has.power ? u.powerUnit : 0]) {}

  double FromUnit(Kind kind, double value) const {
    switch (kind) {
      case Kind::Pressure: return PressureFromUnit(value);
      case Kind::Temperature: return TemperatureFromUnit(value);
      case Kind::Flow: return value * flow_.kgPerHour;
      case Kind::Power: return value * power_.kjPerHour;
      default: return value;
    }
  }
  double ToUnit(Kind kind, double value) const {
    switch (kind) {
      case Kind::Pressure: return PressureToUnit(value);
      case Kind::Temperature: return TemperatureToUnit(value);
      case Kind::Flow: return value / flow_.kgPerHour;
      case Kind::Power: return value / power_.kjPerHour;
      default: return value;
    }
  }
  std::string_view UnitOf(Kind kind) const {
    switch (kind) {
      case Kind::Pressure: return PressureUnit();
      case Kind::Temperature: return TemperatureUnit();
      case Kind::Flow: return flow_.caption;
      case Kind::Percent: return "%";
      case Kind::Power: return power_.caption;
      default: return {};
    }
  }
  // A temperature difference: K under °C and K, °F (× 1.8) under °F.
  double Difference(double kelvin) const { return kelvin * temperature_.perKelvin; }
  std::string_view DifferenceUnit() const { return temperature_.perKelvin == 1.0 ? "K" : temperature_.caption; }

  // A limit as a message writes it, in the selected unit and rounded toward the inside: the
  // display rule's text of the limit or, when that text typed back would fall outside, the
  // first text after it toward the inside that does not (upward for a low limit).
  std::string Limit(Kind kind, double limit, bool low) const {
    float f = static_cast<float>(ToUnit(kind, limit));
    std::string text = Number(f), previous;
    for (int step = 0; step < 256; ++step, f = std::nextafter(f, low ? HUGE_VALF : -HUGE_VALF)) {
      std::string candidate = NumberText(f, format_);
      if (candidate == previous) continue;
      const double back = FromUnit(kind, ParseNumberDouble(candidate, format_));
      if (low ? back >= limit : back <= limit) {
        text = std::move(candidate);
        break;
      }
      previous = std::move(candidate);
    }
    const std::string_view unit = UnitOf(kind);
    return unit.empty() ? text : steam_screen::WithUnit(std::move(text), unit);
  }

  // "from 0 % to below 100 %", "above 0 kg/h", "above 183.3389 °C and up to 800 °C".
  std::string RangeText(Kind kind, const Range& r) const {
    const std::string low = Limit(kind, r.low, kLow);
    if (r.high >= kUnbounded) return (r.lowIncluded ? "at least " : "above ") + low;
    const std::string high = Limit(kind, r.high, kHigh);
    if (r.lowIncluded) return "from " + low + (r.highIncluded ? " to " : " to below ") + high;
    return "above " + low + (r.highIncluded ? " and up to " : " and below ") + high;
  }

 private:
  const FlowUnit& flow_;
  const PowerUnit& power_;
};

// The screens whose inputs the messages name.
enum class Screen { Boiler, Flash, Valve, Header, Deaerator, Turbine };

// An input's name in a message on a screen: "steam pressure". A header inlet's has a '#' for
// its number.
struct Named {
  Screen screen;
  Input input;
  std::string_view name;
};
constexpr Named kNames[] = {
    {Screen::Boiler, Input::Pressure, "steam pressure"},
    {Screen::Boiler, Input::SteamState, "state of the steam"},
    {Screen::Boiler, Input::Temperature, "steam temperature"},
    {Screen::Boiler, Input::Quality, "dryness fraction of the steam"},
    {Screen::Boiler, Input::SteamFlow, "steam flow"},
    {Screen::Boiler, Input::Feedwater, "kind of feedwater"},
    {Screen::Boiler, Input::FeedPressure, "deaerator pressure"},
    {Screen::Boiler, Input::FeedTemperature, "feedwater temperature"},
    {Screen::Boiler, Input::Blowdown, "blowdown"},
    {Screen::Boiler, Input::Efficiency, "boiler efficiency"},
    {Screen::Boiler, Input::Fuel, "fuel"},
    {Screen::Boiler, Input::HeatingValue, "heating value"},
    {Screen::Flash, Input::Pressure, "upstream pressure"},
    {Screen::Flash, Input::InletState, "state of the inlet"},
    {Screen::Flash, Input::Temperature, "inlet temperature"},
    {Screen::Flash, Input::Quality, "dryness fraction of the inlet"},
    {Screen::Flash, Input::Flow, "inlet flow"},
    {Screen::Flash, Input::VesselPressure, "flash vessel pressure"},
    {Screen::Valve, Input::Pressure, "inlet pressure"},
    {Screen::Valve, Input::InletState, "state of the inlet steam"},
    {Screen::Valve, Input::Temperature, "inlet temperature"},
    {Screen::Valve, Input::Quality, "dryness fraction of the inlet"},
    {Screen::Valve, Input::Flow, "steam flow"},
    {Screen::Valve, Input::OutletPressure, "outlet pressure"},
    {Screen::Valve, Input::Desuperheat, "desuperheating"},
    {Screen::Valve, Input::TargetTemperature, "target temperature"},
    {Screen::Valve, Input::WaterPressure, "spray water pressure"},
    {Screen::Valve, Input::WaterTemperature, "spray water temperature"},
    {Screen::Header, Input::HeaderPressure, "header pressure"},
    {Screen::Header, Input::InletiState, "state of inlet #"},
    {Screen::Header, Input::InletiPressure, "pressure of inlet #"},
    {Screen::Header, Input::InletiTemperature, "temperature of inlet #"},
    {Screen::Header, Input::InletiQuality, "dryness fraction of inlet #"},
    {Screen::Header, Input::InletiFlow, "flow of inlet #"},
    {Screen::Deaerator, Input::Pressure, "deaerator pressure"},
    {Screen::Deaerator, Input::Vent, "vent"},
    {Screen::Deaerator, Input::FeedwaterFlow, "feedwater flow"},
    {Screen::Deaerator, Input::CondensatePressure, "condensate pressure"},
    {Screen::Deaerator, Input::CondensateTemperature, "condensate temperature"},
    {Screen::Deaerator, Input::CondensateFlow, "condensate flow"},
    {Screen::Deaerator, Input::WaterPressure, "make-up water pressure"},
    {Screen::Deaerator, Input::WaterTemperature, "make-up water temperature"},
    {Screen::Deaerator, Input::SteamPressure, "heating steam pressure"},
    {Screen::Deaerator, Input::SteamState, "state of the heating steam"},
    {Screen::Deaerator, Input::SteamTemperature, "heating steam temperature"},
    {Screen::Turbine, Input::Pressure, "inlet pressure"},
    {Screen::Turbine, Input::InletState, "state of the inlet steam"},
    {Screen::Turbine, Input::Temperature, "inlet temperature"},
    {Screen::Turbine, Input::OutletPressure, "outlet pressure"},
    {Screen::Turbine, Input::Solve, "way to find the outlet"},
    {Screen::Turbine, Input::Efficiency, "isentropic efficiency"},
    {Screen::Turbine, Input::OutletTemperature, "measured outlet temperature"},
    {Screen::Turbine, Input::Basis, "given quantity"},
    {Screen::Turbine, Input::Flow, "steam flow"},
    {Screen::Turbine, Input::Power, "electric power"},
    {Screen::Turbine, Input::Generator, "generator efficiency"},
};

// The fields read for one calculation: what each text was (empty, unreadable, a number) and
// the number as read, in the selected unit.
class Fields {
 public:
  static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  enum class Status { Number, Empty, Unreadable };

  explicit Fields(const Writer& w) : w_(w) { entries_.reserve(24); }  // every screen's fields, one allocation

  // The value in the balances' unit; NaN when the text is empty or no number (the balance then
  // stops at it as out of range, in layout order, and the message says which it was).
  double Read(Input input, std::string_view text, int inlet = 0) {
    Entry e{input, inlet, Status::Number, kNaN};
    if (text.empty()) {
      e.status = Status::Empty;
    } else {
      try {
        e.typed = ParseNumberDouble(text, w_.format());
      } catch (const ParseError&) {
        e.typed = kNaN;
      }
      if (std::isnan(e.typed)) e.status = Status::Unreadable;
    }
    entries_.push_back(e);
    return e.status == Status::Number ? w_.FromUnit(KindOf(input), e.typed) : kNaN;
  }
  // The same for an input that may be left empty: nothing then.
  std::optional<double> Optional(Input input, std::string_view text, int inlet = 0) {
    const double value = Read(input, text, inlet);
    if (entries_.back().status == Status::Empty) return std::nullopt;
    return value;
  }

  Status StatusOf(Input input, int inlet) const {
    for (const Entry& e : entries_) {
      if (e.input == input && e.inlet == inlet) return e.status;
    }
    return Status::Number;
  }
  // The number typed, in its unit (for an answer that echoes a given value).
  double Typed(Input input, int inlet = 0) const {
    for (const Entry& e : entries_) {
      if (e.input == input && e.inlet == inlet) return e.typed;
    }
    return kNaN;
  }

 private:
  struct Entry {
    Input input;
    int inlet;
    Status status;
    double typed;
  };
  const Writer& w_;
  std::vector<Entry> entries_;
};

std::string NameOf(Screen screen, Input input, int inlet) {
  for (const Named& n : kNames) {
    if (n.screen != screen || n.input != input) continue;
    std::string name(n.name);
    if (const size_t hash = name.find('#'); hash != std::string::npos) name.replace(hash, 1, std::to_string(inlet));
    return name;
  }
  return "input";
}

// A sentence with its blanks filled: {w} the input's name, {o} the name of the input it is
// compared with, {r} ": " and the range, {s} a blank and the range (both nothing without one).
std::string Fill(std::string_view pattern, const std::string& what, const std::string& other, const std::string& range) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '{' || i + 2 >= pattern.size() || pattern[i + 2] != '}') {
      out += pattern[i];
      continue;
    }
    const char blank = pattern[i + 1];
    if (blank == 'w') out += what;
    if (blank == 'o') out += other;
    if ((blank == 'r' || blank == 's') && !range.empty()) out += (blank == 'r' ? ": " : " ") + range;
    i += 2;
  }
  return out;
}

// The sentence of each rule, worded for the input that broke it.
std::string_view Pattern(const Error& e, Kind kind, bool hasRange) {
  switch (e.rule) {
    case Rule::None: return {};
    case Rule::OutOfRange: return kind == Kind::Choice ? "Choose the {w} from the list." : "The {w} must be{s}.";
    case Rule::Missing:
      if (e.inlet != 0) return "Enter the {w} too: an inlet needs both its pressure and its flow.";
      return "Enter the {w} too: returned condensate needs its pressure, temperature and flow (leave all three "
             "empty for none).";
    case Rule::NotWater: return "The {w} must be below the boiling point at its pressure{r}.";
    case Rule::NotSuperheated: return "The {w} must be above the saturation temperature at its pressure{r}.";
    case Rule::PressureNotBelow: return "The {w} must be below the {o}{r}.";
    case Rule::PressureAbove: return "The {w} must not be above the {o}{r}.";
    case Rule::PressureBelow: return "The {w} must be at least the {o}{r}.";
    case Rule::TargetNotBetween:
      if (!e.range || !(e.range->low < e.range->high)) {
        return "The steam after the valve is not superheated, so no spray water can bring it to a target "
               "temperature: choose no desuperheating, or a hotter or drier inlet.";
      }
      return "The {w} must be above the outlet's saturation temperature and below the temperature after the "
             "valve{r}.";
    case Rule::FlashesSuperheated:
      if (!hasRange) {
        return "The inlet holds more heat than saturated steam at the vessel pressure: it would leave as "
               "superheated steam.";
      }
      return "The {w} must be{s}: drier, the inlet would leave the vessel as superheated steam.";
    case Rule::EfficiencyNotBetween:
      if (!e.range || !(e.range->low < e.range->high)) {
        return "No measured outlet temperature gives an efficiency above 0 % and up to 100 % here: steam "
               "throttled to the outlet pressure would not be superheated.";
      }
      return "The {w} must give an isentropic efficiency above 0 % and up to 100 %{r}.";
    case Rule::NegativeSteamFlow:
      return "The entering water is already hotter than the feedwater needs: the heating steam flow would be "
             "negative.";
    case Rule::NegativeWaterFlow:
      return "The heating steam is too cold for the heat asked, or the condensate too much: the make-up water "
             "flow would be negative.";
    case Rule::NoBalance:
      if (e.input == Input::WaterTemperature) {
        return "The spray water must hold less heat than the steam at the target temperature: enter a colder "
               "water.";
      }
      if (e.input == Input::OutletPressure) return "The expansion to this outlet pressure gives no power.";
      return "The heating steam must hold more heat than the make-up water.";
    case Rule::NoInlet: return "Enter at least one inlet: its pressure and its flow.";
    case Rule::NoHeatingValue: return "This fuel has no lower heating value: choose the higher one.";
    case Rule::OutsideFormulation: return "The {w} gives a state of water or steam outside the formulation's range.";
    case Rule::TooLarge: return "The {w} gives answers too large to show.";
  }
  return {};
}

// The one sentence of a balance's error, in the selected units: an input left empty or not a
// number is said to be so, whatever rule it then broke.
std::string Message(const Error& e, Screen screen, const Fields& fields, const Writer& w) {
  const Kind kind = KindOf(e.input);
  const std::string range = e.range && kind != Kind::Choice ? w.RangeText(kind, *e.range) : std::string();
  std::string_view pattern = Pattern(e, kind, !range.empty());
  if (e.input != Input::None && kind != Kind::Choice && e.rule != Rule::Missing && e.rule != Rule::NoInlet) {
    const Fields::Status status = fields.StatusOf(e.input, e.inlet);
    if (status == Fields::Status::Empty) pattern = "Enter the {w}{r}.";
    if (status == Fields::Status::Unreadable) pattern = "The {w} is not a number: enter one{s}.";
  }
  return Fill(pattern, NameOf(screen, e.input, e.inlet), NameOf(screen, e.other, e.inlet), range);
}

// The field an error is about, for the page to mark: a typed input, not a drop-down or a relation
// of several.
std::string InvalidField(const Error& e) {
  if (e.input == Input::None || KindOf(e.input) == Kind::Choice) return {};
  return steam_system::WidgetName(e.input, e.inlet);
}

// Every answer empty, each string keeping its room (the sizes say when a member is added).
void ClearTexts(std::initializer_list<std::string*> texts) {
  for (std::string* text : texts) text->clear();
}
void Clear(BoilerAnswers& a) {
  static_assert(sizeof(BoilerAnswers) == 11 * sizeof(std::string));
  ClearTexts({&a.steamTemperature, &a.steamEnthalpy, &a.feedwaterEnthalpy, &a.blowdownEnthalpy, &a.feedwaterFlow,
              &a.blowdownFlow, &a.heatOutput, &a.fuelHeat, &a.fuel, &a.message, &a.invalid});
}
void Clear(FlashAnswers& a) {
  static_assert(sizeof(FlashAnswers) == 9 * sizeof(std::string));
  ClearTexts({&a.inletEnthalpy, &a.vesselTemperature, &a.flashFraction, &a.flashSteam, &a.condensate,
              &a.flashEnthalpy, &a.condensateEnthalpy, &a.message, &a.invalid});
}
void Clear(ValveAnswers& a) {
  static_assert(sizeof(ValveAnswers) == 10 * sizeof(std::string));
  ClearTexts({&a.inletEnthalpy, &a.valveTemperature, &a.valvePhase, &a.valveQuality, &a.superheat, &a.waterFlow,
              &a.outletFlow, &a.outletEnthalpy, &a.message, &a.invalid});
}
void Clear(HeaderAnswers& a) {
  static_assert(sizeof(HeaderAnswers) == 8 * sizeof(std::string));
  ClearTexts({&a.totalFlow, &a.mixedEnthalpy, &a.temperature, &a.phase, &a.quality, &a.superheat, &a.message,
              &a.invalid});
}
void Clear(DeaeratorAnswers& a) {
  static_assert(sizeof(DeaeratorAnswers) == 6 * sizeof(std::string));
  ClearTexts({&a.feedwaterTemperature, &a.steamFlow, &a.waterFlow, &a.ventFlow, &a.message, &a.invalid});
}
void Clear(TurbineAnswers& a) {
  static_assert(sizeof(TurbineAnswers) ==
                16 * sizeof(std::string) + sizeof(steam_system::TurbineBalance) + 2 * sizeof(double));
  ClearTexts({&a.inletEnthalpy, &a.inletEntropy, &a.isentropicEnthalpy, &a.outletEnthalpy, &a.outletEntropy,
              &a.outletTemperature, &a.outletPhase, &a.outletQuality, &a.efficiency, &a.flow, &a.shaftPower,
              &a.electricPower, &a.steamRate, &a.message, &a.invalid, &a.diagram});
  a.balance = {};
  a.inletPressure = a.outletPressure = 0;
}

// A screen's answers: its units checked, then `read` reads its fields (into the balance's
// inputs, in layout order) and gives the balance, and `write` writes the answers of a balance
// that holds; of one that fails, the message says why, in the names of the screen's inputs, and
// names the field it is about.
// Written over `a`, which Clear empties first: its strings keep their room from the answers
// before.
template <class Answers, class Read, class Write>
void Calculate(Answers& a, const SystemUnits& units, UnitSet has, const NumberFormat& format, Screen screen,
               Read read, Write write) {
  Clear(a);
  a.message = UnitProblem(units, has);
  if (!a.message.empty()) return;
  const Writer w(units, has, format);
  Fields f(w);
  const auto r = read(f);
  if (r.error) {
    a.message = Message(r.error, screen, f, w);
    a.invalid = InvalidField(r.error);
  } else {
    write(a, r, w, f);
  }
}

// The inlet that flash-steam and steam-valve both read, in layout order.
template <class State, class Texts, class Inputs>
void ReadInlet(Fields& f, const Texts& in, Inputs& b) {
  b.pressure = f.Read(Input::Pressure, in.pressure);
  b.inletState = Option<State>(in.inletState);
  b.temperature = f.Read(Input::Temperature, in.temperature);
  b.quality = f.Read(Input::Quality, in.quality);
  b.flow = f.Read(Input::Flow, in.flow);
}

// One number answer: where its text goes, its name in a message, its value in its unit, and
// whether it is above zero by nature (so that 0 is a value lost to rounding).
struct Number {
  std::string* field;
  std::string_view name;
  double value;
  std::string_view unit;
  bool positive = false;
};

// The dryness fraction of a wet state and the superheat of a superheated one, where the state
// has them (after a valve, in the header).
void AddState(std::vector<Number>& numbers, std::string& quality, const std::optional<double>& x,
              std::string& superheat, const std::optional<double>& kelvin, const Writer& w) {
  if (x) numbers.push_back({&quality, "dryness fraction", *x, ""});
  if (kelvin) numbers.push_back({&superheat, "superheat", w.Difference(*kelvin), w.DifferenceUnit(), true});
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string_view>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// Writes every number, or, when one would fall outside the float's normal range (or is no
// number), none and returns the sentence that says which are too small or too large to show.
std::string WriteNumbers(const std::vector<Number>& numbers, const Writer& w) {
  std::vector<std::string_view> small, large;
  for (const Number& n : numbers) {
    const double m = std::fabs(n.value);
    if (!(m <= static_cast<double>(std::numeric_limits<float>::max()))) {
      large.push_back(n.name);
    } else if (m < static_cast<double>(std::numeric_limits<float>::min()) && (m != 0 || n.positive)) {
      small.push_back(n.name);
    }
  }
  const auto verb = [](const std::vector<std::string_view>& names) { return names.size() == 1 ? " is" : " are"; };
  if (!small.empty()) {
    std::string text = "The " + Listed(small) + verb(small) + " too small to show";
    if (!large.empty()) text += ", and the " + Listed(large) + verb(large) + " too large";
    return text + ".";
  }
  if (!large.empty()) return "The " + Listed(large) + verb(large) + " too large to show.";
  for (const Number& n : numbers) {
    // Over the answer's own string (cleared before), which keeps its room.
    *n.field = w.Number(n.value);
    if (!n.unit.empty()) {
      *n.field += ' ';
      *n.field += n.unit;
    }
  }
  return {};
}

// The unit of the fuel per hour by its heating value's row: kg/h, ℓ/h, N㎥/h; kW for electricity.
std::string FuelUnit(int64_t fuel) {
  const FuelRow* row = TableRow(FuelRows(), fuel);
  if (!row) return {};
  if (row->unit == "kcal/kWh") return "kW";
  const std::string_view per = row->unit.substr(row->unit.find('/') + 1);
  return std::string(per) + "/h";
}

constexpr UnitSet kAllUnits{};
constexpr UnitSet kNoPower{true, true, true, true, false};
constexpr UnitSet kDeaeratorUnits{true, true, false, true, false};

}  // namespace

BoilerAnswers SteamBoilerBalance(const BoilerTexts& in, const NumberFormat& format) {
  BoilerAnswers a;
  AnswersInto(in, format, a);
  return a;
}

void AnswersInto(const BoilerTexts& in, const NumberFormat& format, BoilerAnswers& answers) {
  const auto read = [&](Fields& f) {
    steam_system::BoilerInputs b;
    b.pressure = f.Read(Input::Pressure, in.pressure);
    b.steamState = Option<steam_system::SteamState>(in.steamState);
    b.temperature = f.Read(Input::Temperature, in.temperature);
    b.quality = f.Read(Input::Quality, in.quality);
    b.steamFlow = f.Read(Input::SteamFlow, in.steamFlow);
    b.feedwater = Option<steam_system::FeedwaterState>(in.feedwater);
    b.feedPressure = f.Read(Input::FeedPressure, in.feedPressure);
    b.feedTemperature = f.Read(Input::FeedTemperature, in.feedTemperature);
    b.blowdown = f.Read(Input::Blowdown, in.blowdown);
    b.efficiency = f.Read(Input::Efficiency, in.efficiency);
    b.fuel = IndexOf(in.fuel);
    b.heatingValue = Option<steam_system::HeatingValue>(in.heatingValue);
    return steam_system::BalanceBoiler(b);
  };
  const auto write = [&](BoilerAnswers& a, const steam_system::BoilerBalance& r, const Writer& w, const Fields&) {
    const std::string_view flow = w.UnitOf(Kind::Flow), power = w.UnitOf(Kind::Power), energy = w.EnergyUnit();
    std::vector<Number> numbers = {
        {&a.steamTemperature, "steam temperature", w.ToUnit(Kind::Temperature, r.steamTemperature),
         w.UnitOf(Kind::Temperature)},
        {&a.steamEnthalpy, "steam enthalpy", w.EnergyToUnit(r.steamEnthalpy), energy},
        {&a.feedwaterEnthalpy, "feedwater enthalpy", w.EnergyToUnit(r.feedwaterEnthalpy), energy},
        {&a.blowdownEnthalpy, "blowdown enthalpy", w.EnergyToUnit(r.blowdownEnthalpy), energy},
        {&a.feedwaterFlow, "feedwater flow", w.ToUnit(Kind::Flow, r.feedwaterFlow), flow, true},
        {&a.blowdownFlow, "blowdown flow", w.ToUnit(Kind::Flow, r.blowdownFlow), flow},
        {&a.heatOutput, "heat output", w.ToUnit(Kind::Power, r.heatOutput), power},
        {&a.fuelHeat, "fuel heat", w.ToUnit(Kind::Power, r.fuelHeat), power},
    };
    const std::string fuelUnit = FuelUnit(in.fuel);
    if (!r.fuelError) numbers.push_back({&a.fuel, "fuel", r.fuel, fuelUnit});
    a.message = WriteNumbers(numbers, w);
    if (a.message.empty() && r.fuelError) {
      const FuelRow* row = TableRow(FuelRows(), in.fuel);
      a.message = std::string(row ? row->name : "This fuel") + " has no lower heating value: choose the higher one.";
    }
  };
  Calculate(answers, in, kAllUnits, format, Screen::Boiler, read, write);
}

FlashAnswers FlashSteam(const FlashTexts& in, const NumberFormat& format) {
  FlashAnswers a;
  AnswersInto(in, format, a);
  return a;
}

void AnswersInto(const FlashTexts& in, const NumberFormat& format, FlashAnswers& answers) {
  const auto read = [&](Fields& f) {
    steam_system::FlashInputs b;
    ReadInlet<steam_system::FlashInlet>(f, in, b);
    b.vesselPressure = f.Read(Input::VesselPressure, in.vesselPressure);
    return steam_system::BalanceFlash(b);
  };
  const auto write = [](FlashAnswers& a, const steam_system::FlashBalance& r, const Writer& w, const Fields&) {
    const std::string_view flow = w.UnitOf(Kind::Flow), energy = w.EnergyUnit();
    a.message = WriteNumbers(
        {
            {&a.inletEnthalpy, "inlet enthalpy", w.EnergyToUnit(r.inletEnthalpy), energy},
            {&a.vesselTemperature, "vessel temperature", w.ToUnit(Kind::Temperature, r.vesselTemperature),
             w.UnitOf(Kind::Temperature)},
            {&a.flashFraction, "flash fraction", 100 * r.fraction, "%"},
            {&a.flashSteam, "flash steam flow", w.ToUnit(Kind::Flow, r.flashSteam), flow},
            {&a.condensate, "condensate flow", w.ToUnit(Kind::Flow, r.condensate), flow, r.fraction < 1},
            {&a.flashEnthalpy, "flash steam enthalpy", w.EnergyToUnit(r.flashEnthalpy), energy},
            {&a.condensateEnthalpy, "condensate enthalpy", w.EnergyToUnit(r.condensateEnthalpy), energy},
        },
        w);
  };
  Calculate(answers, in, kNoPower, format, Screen::Flash, read, write);
}

ValveAnswers PressureReducingValve(const ValveTexts& in, const NumberFormat& format) {
  ValveAnswers a;
  AnswersInto(in, format, a);
  return a;
}

void AnswersInto(const ValveTexts& in, const NumberFormat& format, ValveAnswers& answers) {
  const bool sprayChosen = in.desuperheat == 0 || in.desuperheat == 1;
  const auto read = [&](Fields& f) {
    steam_system::ValveInputs b;
    ReadInlet<steam_system::SteamState>(f, in, b);
    b.outletPressure = f.Read(Input::OutletPressure, in.outletPressure);
    // Without a choice of spray water, the balance without it finds an earlier input's problem,
    // which comes first.
    if (sprayChosen) {
      b.desuperheat = in.desuperheat == 1;
      b.targetTemperature = f.Read(Input::TargetTemperature, in.targetTemperature);
      b.waterPressure = f.Read(Input::WaterPressure, in.waterPressure);
      b.waterTemperature = f.Read(Input::WaterTemperature, in.waterTemperature);
    }
    return steam_system::BalanceValve(b);
  };
  const auto write = [&](ValveAnswers& a, const steam_system::ValveBalance& r, const Writer& w, const Fields&) {
    if (!sprayChosen) {
      a.message = "Choose from the list whether spray water cools the steam.";
      return;
    }
    const std::string_view flow = w.UnitOf(Kind::Flow), energy = w.EnergyUnit();
    std::vector<Number> numbers = {
        {&a.inletEnthalpy, "inlet enthalpy", w.EnergyToUnit(r.inletEnthalpy), energy},
        {&a.valveTemperature, "temperature after the valve", w.ToUnit(Kind::Temperature, r.valveTemperature),
         w.UnitOf(Kind::Temperature)},
        {&a.outletFlow, "outlet flow", w.ToUnit(Kind::Flow, r.outletFlow), flow, true},
    };
    AddState(numbers, a.valveQuality, r.valveQuality, a.superheat, r.superheat, w);
    if (r.waterFlow) numbers.push_back({&a.waterFlow, "spray water flow", w.ToUnit(Kind::Flow, *r.waterFlow), flow, true});
    if (r.outletEnthalpy) {
      numbers.push_back({&a.outletEnthalpy, "outlet enthalpy", w.EnergyToUnit(*r.outletEnthalpy), energy});
    }
    a.message = WriteNumbers(numbers, w);
    if (a.message.empty()) a.valvePhase = PhaseText(r.valvePhase);
  };
  Calculate(answers, in, kNoPower, format, Screen::Valve, read, write);
}

HeaderAnswers SteamHeader(const HeaderTexts& in, const NumberFormat& format) {
  HeaderAnswers a;
  AnswersInto(in, format, a);
  return a;
}

void AnswersInto(const HeaderTexts& in, const NumberFormat& format, HeaderAnswers& answers) {
  const auto read = [&](Fields& f) {
    steam_system::HeaderInputs b;
    b.pressure = f.Read(Input::HeaderPressure, in.pressure);
    // Inlet by inlet, in layout order.
    const auto inlet = [&]<int I>(const HeaderInletTexts<I>& t) {
      steam_system::HeaderInlet& into = b.inlets[I - 1];
      into.state = Option<steam_system::HeaderInletState>(t.state);
      into.pressure = f.Optional(Input::InletiPressure, t.pressure, I);
      into.temperature = f.Read(Input::InletiTemperature, t.temperature, I);
      into.quality = f.Read(Input::InletiQuality, t.quality, I);
      into.flow = f.Optional(Input::InletiFlow, t.flow, I);
    };
    inlet(static_cast<const HeaderInletTexts<1>&>(in));
    inlet(static_cast<const HeaderInletTexts<2>&>(in));
    inlet(static_cast<const HeaderInletTexts<3>&>(in));
    inlet(static_cast<const HeaderInletTexts<4>&>(in));
    return steam_system::BalanceHeader(b);
  };
  const auto write = [](HeaderAnswers& a, const steam_system::HeaderBalance& r, const Writer& w, const Fields&) {
    std::vector<Number> numbers = {
        {&a.totalFlow, "total flow", w.ToUnit(Kind::Flow, r.totalFlow), w.UnitOf(Kind::Flow), true},
        {&a.mixedEnthalpy, "mixed enthalpy", w.EnergyToUnit(r.mixedEnthalpy), w.EnergyUnit()},
        {&a.temperature, "header temperature", w.ToUnit(Kind::Temperature, r.temperature),
         w.UnitOf(Kind::Temperature)},
    };
    AddState(numbers, a.quality, r.quality, a.superheat, r.superheat, w);
    a.message = WriteNumbers(numbers, w);
    if (a.message.empty()) a.phase = PhaseText(r.phase);
  };
  Calculate(answers, in, kNoPower, format, Screen::Header, read, write);
}

DeaeratorAnswers Deaerator(const DeaeratorTexts& in, const NumberFormat& format) {
  DeaeratorAnswers a;
  AnswersInto(in, format, a);
  return a;
}

void AnswersInto(const DeaeratorTexts& in, const NumberFormat& format, DeaeratorAnswers& answers) {
  const auto read = [&](Fields& f) {
    steam_system::DeaeratorInputs b;
    b.pressure = f.Read(Input::Pressure, in.pressure);
    b.vent = f.Read(Input::Vent, in.vent);
    b.feedwaterFlow = f.Read(Input::FeedwaterFlow, in.feedwaterFlow);
    b.condensatePressure = f.Optional(Input::CondensatePressure, in.condensatePressure);
    b.condensateTemperature = f.Optional(Input::CondensateTemperature, in.condensateTemperature);
    b.condensateFlow = f.Optional(Input::CondensateFlow, in.condensateFlow);
    b.waterPressure = f.Read(Input::WaterPressure, in.waterPressure);
    b.waterTemperature = f.Read(Input::WaterTemperature, in.waterTemperature);
    b.steamPressure = f.Read(Input::SteamPressure, in.steamPressure);
    b.steamState = Option<steam_system::DeaeratorSteam>(in.steamState);
    b.steamTemperature = f.Read(Input::SteamTemperature, in.steamTemperature);
    return steam_system::BalanceDeaerator(b);
  };
  const auto write = [](DeaeratorAnswers& a, const steam_system::DeaeratorBalance& r, const Writer& w,
                        const Fields&) {
    const std::string_view flow = w.UnitOf(Kind::Flow);
    a.message = WriteNumbers(
        {
            {&a.feedwaterTemperature, "feedwater temperature", w.ToUnit(Kind::Temperature, r.feedwaterTemperature),
             w.UnitOf(Kind::Temperature)},
            {&a.steamFlow, "heating steam flow", w.ToUnit(Kind::Flow, r.steamFlow), flow},
            {&a.waterFlow, "make-up water flow", w.ToUnit(Kind::Flow, r.waterFlow), flow},
            {&a.ventFlow, "vent flow", w.ToUnit(Kind::Flow, r.ventFlow), flow},
        },
        w);
  };
  Calculate(answers, in, kDeaeratorUnits, format, Screen::Deaerator, read, write);
}

TurbineAnswers SteamTurbine(const TurbineTexts& in, const NumberFormat& format) {
  TurbineAnswers a;
  AnswersInto(in, format, a);
  return a;
}

void AnswersInto(const TurbineTexts& in, const NumberFormat& format, TurbineAnswers& answers) {
  steam_system::TurbineInputs b;
  const auto read = [&](Fields& f) {
    b.pressure = f.Read(Input::Pressure, in.pressure);
    b.inletState = Option<steam_system::TurbineInlet>(in.inletState);
    b.temperature = f.Read(Input::Temperature, in.temperature);
    b.outletPressure = f.Read(Input::OutletPressure, in.outletPressure);
    b.solve = Option<steam_system::TurbineSolve>(in.solve);
    b.efficiency = f.Read(Input::Efficiency, in.efficiency);
    b.outletTemperature = f.Read(Input::OutletTemperature, in.outletTemperature);
    b.basis = Option<steam_system::TurbineBasis>(in.basis);
    b.flow = f.Read(Input::Flow, in.flow);
    b.power = f.Read(Input::Power, in.power);
    b.generator = f.Read(Input::Generator, in.generator);
    return steam_system::BalanceTurbine(b);
  };
  const auto write = [&](TurbineAnswers& a, const steam_system::TurbineBalance& r, const Writer& w, const Fields& f) {
    const std::string_view flow = w.UnitOf(Kind::Flow), power = w.UnitOf(Kind::Power);
    const std::string_view energy = w.EnergyUnit(), entropy = w.EntropyUnit();
    const bool fromEfficiency = b.solve == steam_system::TurbineSolve::FromEfficiency;
    const bool fromFlow = b.basis == steam_system::TurbineBasis::Flow;
    std::vector<Number> numbers = {
        {&a.inletEnthalpy, "inlet enthalpy", w.EnergyToUnit(r.inletEnthalpy), energy},
        {&a.inletEntropy, "inlet entropy", w.EnergyToUnit(r.inletEntropy), entropy},
        {&a.isentropicEnthalpy, "isentropic enthalpy", w.EnergyToUnit(r.isentropicEnthalpy), energy},
        {&a.outletEnthalpy, "outlet enthalpy", w.EnergyToUnit(r.outletEnthalpy), energy},
        {&a.outletEntropy, "outlet entropy", w.EnergyToUnit(r.outletEntropy), entropy},
        {&a.outletTemperature, "outlet temperature", w.ToUnit(Kind::Temperature, r.outletTemperature),
         w.UnitOf(Kind::Temperature)},
        {&a.efficiency, "efficiency", fromEfficiency ? f.Typed(Input::Efficiency) : r.efficiency, "%", true},
        {&a.flow, "steam flow", fromFlow ? f.Typed(Input::Flow) : w.ToUnit(Kind::Flow, r.flow), flow, true},
        {&a.shaftPower, "shaft power", w.ToUnit(Kind::Power, r.shaftPower), power, true},
        {&a.electricPower, "electric power",
         fromFlow ? w.ToUnit(Kind::Power, r.electricPower) : f.Typed(Input::Power), power, true},
        {&a.steamRate, "steam rate", r.steamRate, "kg/kWh", true},
    };
    if (r.outletQuality) numbers.push_back({&a.outletQuality, "dryness fraction", *r.outletQuality, ""});
    a.message = WriteNumbers(numbers, w);
    if (!a.message.empty()) return;
    a.outletPhase = PhaseText(r.outletPhase);
    a.balance = r;
    a.inletPressure = b.pressure;
    a.outletPressure = b.outletPressure;
    // The isobars are named by the pressures as typed, in their unit.
    const std::string unit = " " + std::string(w.PressureUnit());
    a.diagram = HsDiagramFigure(HsDiagramOf(a, in.energyUnit), "s (" + std::string(entropy) + ")",
                                "h (" + std::string(energy) + ")", "inlet " + in.pressure + unit,
                                "outlet " + in.outletPressure + unit, std::move(a.diagram));
  };
  Calculate(answers, in, kAllUnits, format, Screen::Turbine, read, write);
}

namespace {

// The saturation curve in kJ, computed once.
const steam_screen::SaturationBranches<HsPoint>& SaturationCurve() {
  static const steam_screen::SaturationBranches<HsPoint> curve = steam_screen::SaturationBranchesOf<HsPoint>(
      60, [](const if97::State& state, double) { return HsPoint{state.s, state.h}; });
  return curve;
}

// Which way s runs along each branch of the saturation curve: 1 rising all along, -1 falling,
// 0 neither (every value finite).
struct BranchOrder {
  int liquid, vapour;
};
int OrderOf(const std::vector<HsPoint>& branch) {
  bool rising = true, falling = true;
  for (size_t k = 0; k < branch.size(); ++k) {
    if (!std::isfinite(branch[k].s)) return 0;
    if (k == 0) continue;
    rising = rising && branch[k].s >= branch[k - 1].s;
    falling = falling && branch[k].s <= branch[k - 1].s;
  }
  return rising ? 1 : falling ? -1 : 0;
}
const BranchOrder& SaturationOrder() {
  static const BranchOrder order{OrderOf(SaturationCurve().liquid), OrderOf(SaturationCurve().vapour)};
  return order;
}

// The points of a curve written once as the figure text writes them: point k's text from at[k]
// to at[k + 1], empty for a point that is not finite. A diagram's line is then a run of it.
class WrittenPoints {
 public:
  void Add(const HsPoint& p) {
    count_.push_back(count_.back() + AppendFigurePoint(text_, {p.s, p.h}));
    at_.push_back(text_.size());
  }
  size_t size() const { return at_.size() - 1; }
  // Points first to last - 1.
  HsLine Run(size_t first, size_t last) const {
    if (first >= last) return {};
    return {std::string_view(text_).substr(at_[first], at_[last] - at_[first]), count_[last] - count_[first]};
  }

 private:
  std::string text_;
  std::vector<size_t> at_{0}, count_{0};  // count_[k]: the finite points before point k
};

// Per energy unit (its index), the saturation curve's branches scaled and written once.
struct WrittenCurve {
  WrittenPoints liquid, vapour;
};
const WrittenCurve& WrittenSaturation(size_t unit) {
  thread_local std::array<std::optional<WrittenCurve>, std::size(kEnergyUnitTable)> written;
  if (!written[unit]) {
    const double kj = kEnergyUnitTable[unit].kj;
    WrittenCurve& w = written[unit].emplace();
    for (const HsPoint& p : SaturationCurve().liquid) w.liquid.Add({p.s / kj, p.h / kj});
    for (const HsPoint& p : SaturationCurve().vapour) w.vapour.Add({p.s / kj, p.h / kj});
  }
  return *written[unit];
}

// A step of the isobars' grid of entropies: 1, 2 or 5 times a power of ten (kJ/(kg·K)), each
// numbered; the grid's points are whole multiples of it. (A decimal step, rather than a power of
// two, keeps the points' six-digit texts off exact halves, which take the figure text's slow path.)
struct GridStep {
  int number;  // 3 * (the power of ten) + 0, 1 or 2
  double size;
};

// The widest step with at least `steps` of them across `width` (positive and finite).
GridStep StepAcross(double width, int steps) {
  constexpr double kMantissas[] = {1, 2, 5};
  int power = static_cast<int>(std::floor(std::log10(width / steps)));
  for (;;) {
    for (int k = 2; k >= 0; --k) {
      const double size = kMantissas[k] * std::pow(10.0, power);
      if (width / size >= steps) return {3 * power + k, size};
    }
    --power;
  }
}

// Isobars sampled at the points of a grid of entropies and written in an energy unit, a run of
// points kept for each of the last few pressures, steps and units: an edit that moves the
// window but keeps the pressure computes only the points that came into view. A point that IF97
// has no state for is left out.
class IsobarSamples {
 public:
  // The isobar of pressure p at the grid's points `first` to `last`.
  HsLine Get(double p, const GridStep& step, size_t unit, int64_t first, int64_t last) {
    Run* run = nullptr;
    for (Run& r : runs_) {
      if (r.used != 0 && r.p == p && r.step == step.number && r.unit == unit) run = &r;
    }
    if (run && std::max(last, run->first + static_cast<int64_t>(run->h.size()) - 1) - std::min(first, run->first) >=
                   kMaxRun) {
      run->used = 0;  // too far from what is kept: start again
      run = nullptr;
    }
    if (!run) {
      run = &runs_[0];
      for (Run& r : runs_) {
        if (r.used < run->used) run = &r;
      }
      *run = Run{p, step.number, unit, first, {}, {}, 0};
    }
    const auto sample = [&](int64_t i) {
      const auto st = if97::FromPS(p, static_cast<double>(i) * step.size);
      return st ? st->h : std::numeric_limits<double>::quiet_NaN();
    };
    const double kj = kEnergyUnitTable[unit].kj;
    const auto write = [&](WrittenPoints& into, int64_t i, double h) {
      into.Add({static_cast<double>(i) * step.size / kj, h / kj});
    };
    // Grown at either end to hold [first, last]; at the front, written again.
    if (first < run->first) {
      std::vector<double> h;
      for (int64_t i = first; i < run->first; ++i) h.push_back(sample(i));
      run->h.insert(run->h.begin(), h.begin(), h.end());
      run->first = first;
      run->written = WrittenPoints();
      for (size_t k = 0; k < run->h.size(); ++k) write(run->written, first + static_cast<int64_t>(k), run->h[k]);
    }
    for (int64_t i = run->first + static_cast<int64_t>(run->h.size()); i <= last; ++i) {
      run->h.push_back(sample(i));
      write(run->written, i, run->h.back());
    }
    run->used = ++clock_;
    return run->written.Run(static_cast<size_t>(first - run->first), static_cast<size_t>(last + 1 - run->first));
  }

 private:
  static constexpr int64_t kMaxRun = 512;
  struct Run {
    double p = 0;
    int step = 0;
    size_t unit = 0;
    int64_t first = 0;
    std::vector<double> h;  // kJ/kg, NaN where IF97 has no state
    WrittenPoints written;
    uint64_t used = 0;  // when it was last asked for; 0: empty
  };
  std::array<Run, 6> runs_;
  uint64_t clock_ = 0;
};

// The isobar of pressure p across the window [sMin, sMax] (kJ/(kg·K), sMin < sMax, both
// finite), written in the energy unit: the grid of `step` (StepAcross(sMax − sMin, 24), 24 to 60
// steps across it) from its point at or below sMin to the one at or above sMax.
HsLine IsobarAcross(double p, double sMin, double sMax, const GridStep& step, size_t unit) {
  thread_local IsobarSamples samples;
  return samples.Get(p, step, unit, static_cast<int64_t>(std::floor(sMin / step.size)),
                     static_cast<int64_t>(std::ceil(sMax / step.size)));
}

}  // namespace

HsDiagram HsDiagramOf(const TurbineAnswers& answers, int64_t energyUnit) {
  HsDiagram d;
  if (!answers.message.empty() || answers.outletPhase.empty()) return d;
  const steam_system::TurbineBalance& r = answers.balance;
  const size_t unit = Within(energyUnit, kEnergyUnitTable) ? static_cast<size_t>(energyUnit) : 0;
  const double kj = kEnergyUnitTable[unit].kj;
  // The window in kJ: the expansion with room around it, and down to the saturation line
  // below the outlet when that is not far.
  const double s0 = std::min(r.inletEntropy, r.outletEntropy), s1 = std::max(r.inletEntropy, r.outletEntropy);
  const double ds = std::max(s1 - s0, 0.1);
  double sMin = s0 - 0.6 * ds, sMax = s1 + 0.6 * ds;
  const double h0 = std::min(r.isentropicEnthalpy, r.outletEnthalpy), h1 = r.inletEnthalpy;
  const double dh = std::max(h1 - h0, 20.0);
  double hMin = h0 - 0.3 * dh, hMax = h1 + 0.2 * dh;
  const auto& curve = SaturationCurve();
  double below = hMin;
  for (size_t i = 1; i < curve.vapour.size(); ++i) {
    // The vapour line's enthalpy at the outlet's entropy, where it crosses below the outlet.
    const HsPoint& a = curve.vapour[i - 1];
    const HsPoint& b = curve.vapour[i];
    const double s = r.outletEntropy;
    if ((a.s - s) * (b.s - s) <= 0 && a.s != b.s) below = a.h + (b.h - a.h) * (s - a.s) / (b.s - a.s);
  }
  if (below < hMin && below > h0 - 3 * dh) hMin = below - 0.1 * dh;
  // Each branch from its first point in the window (with room around it) to its last.
  const double lo = sMin - ds, hi = sMax + ds;
  const auto inWindow = [&](const HsPoint& p) { return p.s >= lo && p.s <= hi; };
  const auto shown = [&](const std::vector<HsPoint>& branch, int order, const WrittenPoints& written) {
    if (order != 0) {
      // s runs one way along the branch: the points in the window are one run, found by
      // bisection (as the scan below finds them).
      const auto before = [&](const HsPoint& p) { return order > 0 ? p.s < lo : p.s > hi; };
      const auto inside = [&](const HsPoint& p) { return order > 0 ? p.s <= hi : p.s >= lo; };
      const auto first = std::partition_point(branch.begin(), branch.end(), before);
      const auto last = std::partition_point(first, branch.end(), inside);
      return written.Run(static_cast<size_t>(first - branch.begin()), static_cast<size_t>(last - branch.begin()));
    }
    size_t first = branch.size(), last = 0;
    for (size_t k = 0; k < branch.size(); ++k) {
      if (!inWindow(branch[k])) continue;
      first = std::min(first, k);
      last = k + 1;
    }
    return written.Run(first, last);
  };
  const WrittenCurve& written = WrittenSaturation(unit);
  d.liquid = shown(curve.liquid, SaturationOrder().liquid, written.liquid);
  d.vapour = shown(curve.vapour, SaturationOrder().vapour, written.vapour);
  // One grid for both isobars, across the same window.
  if (std::isfinite(sMin) && std::isfinite(sMax) && sMax > sMin) {
    const GridStep step = StepAcross(sMax - sMin, 24);
    d.inletIsobar = IsobarAcross(answers.inletPressure, sMin, sMax, step, unit);
    d.outletIsobar = IsobarAcross(answers.outletPressure, sMin, sMax, step, unit);
  }
  const auto scaled = [&](HsPoint p) { return HsPoint{p.s / kj, p.h / kj}; };
  d.inlet = scaled({r.inletEntropy, r.inletEnthalpy});
  d.outlet = scaled({r.outletEntropy, r.outletEnthalpy});
  d.isentropic = scaled({r.inletEntropy, r.isentropicEnthalpy});
  d.sMin = sMin / kj;
  d.sMax = sMax / kj;
  d.hMin = hMin / kj;
  d.hMax = hMax / kj;
  return d;
}

}  // namespace engcalc::steam_system_screen
