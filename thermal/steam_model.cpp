#include "thermal/steam_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/number_rules.h"
#include "thermal/pipe_flow.h"

namespace engcalc::steam_screen {

namespace {

using if97::Phase;
using if97::State;


// The row of a table that a drop-down's index selects, or none.
template <class Row, std::size_t N>
const Row* Selected(int64_t index, const Row (&rows)[N]) {
  return index >= 0 && index < static_cast<int64_t>(N) ? &rows[index] : nullptr;
}

constexpr bool kLow = true, kHigh = false;

// The units of one screen, able to read and write its quantities.
class Writer : public UnitConversions {
 public:
  // `units` selects a row of each table (UnitProblem says when it does not).
  Writer(const Units& units, const NumberFormat& format)
      : UnitConversions(kPressureUnitTable[units.pressureUnit], kTemperatureUnitTable[units.temperatureUnit],
                        kEnergyUnitTable[units.energyUnit], format) {}

  std::string With(double value, std::string_view unit) const { return WithUnit(Number(value), unit); }
  std::string Pressure(double mpa) const { return With(PressureToUnit(mpa), PressureUnit()); }

  // A limit of a range as a message writes it, rounded toward the inside: the display rule's
  // text of `limit` (in the selected unit) or, when that text typed back would not be
  // `accepted`, the first text after it toward the inside (upward for a low limit) that is.
  template <class Accepted>
  std::string Inside(double limit, bool low, Accepted accepted) const {
    float f = static_cast<float>(limit);
    std::string previous;
    // Neighbouring floats may share a text; a limit is a few texts from its nearest at most.
    for (int step = 0; step < 256; ++step, f = std::nextafter(f, low ? HUGE_VALF : -HUGE_VALF)) {
      std::string text = NumberText(f, format_);
      if (text == previous) continue;
      if (accepted(ParseNumberDouble(text, format_))) return text;
      previous = std::move(text);
    }
    return Number(limit);
  }
  // The same for a pressure, temperature or energy whose allowed values are those of which
  // `allowed` (of the value in the formulation's unit) holds, followed by the unit.
  template <class Allowed>
  std::string PressureLimit(double mpa, bool low, Allowed allowed) const {
    return Inside(PressureToUnit(mpa), low, [&](double t) { return allowed(PressureFromUnit(t)); }) + " " +
           std::string(PressureUnit());
  }
  template <class Allowed>
  std::string TemperatureLimit(double kelvin, bool low, Allowed allowed) const {
    return Inside(TemperatureToUnit(kelvin), low, [&](double t) { return allowed(TemperatureFromUnit(t)); }) + " " +
           std::string(TemperatureUnit());
  }
  template <class Allowed>
  std::string EnergyLimit(double kj, bool low, std::string_view unit, Allowed allowed) const {
    return Inside(EnergyToUnit(kj), low, [&](double t) { return allowed(EnergyFromUnit(t)); }) + " " +
           std::string(unit);
  }
};

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// "The pressure and density of this state are too small to show, and its specific volume is
// too large." At least one of the lists is not empty.
std::string TooSmallOrLarge(const std::vector<std::string_view>& small, const std::vector<std::string_view>& large) {
  const auto verb = [](const std::vector<std::string_view>& names) { return names.size() == 1 ? " is" : " are"; };
  const std::vector<std::string_view>& first = small.empty() ? large : small;
  std::string text =
      "The " + Listed(first) + " of this state" + verb(first) + (small.empty() ? " too large" : " too small") + " to show";
  if (!small.empty() && !large.empty()) text += ", and its " + Listed(large) + verb(large) + " too large";
  return text + ".";
}

// What is wrong with the inputs: the sentence, and the quantity of the input it is about
// ("temperature"; empty when it is about no one input).
struct Problem {
  std::string& message;
  std::string_view input;

  void About(std::string_view quantity, std::string text) {
    message = std::move(text);
    input = quantity;
  }
};

// A typed input: its value, or the sentence that says what is wrong with it.
struct Reading {
  double value = 0;
  std::string problem;
};

// `what` names the quantity ("pressure"), `range()` says what is allowed ("above 0 MPa and up
// to 100 MPa"); a missing or unreadable text gets a sentence with both.
template <class Range>
Reading Read(std::string_view text, std::string_view what, const Range& range, const NumberFormat& format) {
  Reading r;
  if (text.empty()) {
    r.problem = "Enter the " + std::string(what) + ": " + range() + ".";
    return r;
  }
  try {
    r.value = ParseNumberDouble(text, format);
  } catch (const ParseError&) {
    r.value = std::nan("");
  }
  if (std::isnan(r.value)) r.problem = "The " + std::string(what) + " is not a number: enter one " + range() + ".";
  return r;
}

std::string OutOfRange(std::string_view what, const std::string& range) {
  return "The " + std::string(what) + " must be " + range + ".";
}

std::string UnitProblem(const Units& u) {
  if (!Selected(u.pressureUnit, kPressureUnitTable)) return "Choose a pressure unit from the list.";
  if (!Selected(u.temperatureUnit, kTemperatureUnitTable)) return "Choose a temperature unit from the list.";
  if (!Selected(u.energyUnit, kEnergyUnitTable)) return "Choose an energy unit from the list.";
  return {};
}

// A typed quantity converted to the formulation's unit, or, when it is missing, unreadable or
// not `allowed`, nothing and the sentence that says so with the range.
template <class Range, class Convert, class Allowed>
std::optional<double> ReadQuantity(std::string_view text, std::string_view what, const Range& range, const Writer& w,
                                   Convert convert, Allowed allowed, Problem& message) {
  const Reading r = Read(text, what, range, w.format());
  if (!r.problem.empty()) {
    message.About(what, r.problem);
    return std::nullopt;
  }
  const double value = convert(r.value);
  if (!allowed(value)) {
    message.About(what, OutOfRange(what, range()));
    return std::nullopt;
  }
  return value;
}

// The pressure of a single-phase state: above 0 and up to 100 MPa.
std::optional<double> Pressure(std::string_view text, const Writer& w, Problem& message) {
  const auto allowed = [](double p) { return p > 0 && p <= if97::kMaxPressure; };
  // Written so that every text above the lower limit is above 0 MPa.
  const auto range = [&] {
    return "above " + w.PressureLimit(0, kLow, [](double p) { return p >= 0; }) + " and up to " +
           w.PressureLimit(if97::kMaxPressure, kHigh, allowed);
  };
  return ReadQuantity(text, "pressure", range, w, [&](double x) { return w.PressureFromUnit(x); }, allowed, message);
}

// A typed pressure (or, when not `pressure`, temperature) from `low` to `high`, both in the
// formulation's unit and both allowed.
std::optional<double> Between(std::string_view text, bool pressure, double low, double high, const Writer& w,
                              Problem& message) {
  const auto allowed = [=](double v) { return v >= low && v <= high; };
  const auto limit = [&](double v, bool side) {
    return pressure ? w.PressureLimit(v, side, allowed) : w.TemperatureLimit(v, side, allowed);
  };
  const auto range = [&] { return "from " + limit(low, kLow) + " to " + limit(high, kHigh); };
  const auto convert = [&](double x) { return pressure ? w.PressureFromUnit(x) : w.TemperatureFromUnit(x); };
  return ReadQuantity(text, pressure ? "pressure" : "temperature", range, w, convert, allowed, message);
}

// The pressure and the temperature of a saturated state: 611.213 Pa to the critical pressure,
// 273.15 K to the critical temperature.
std::optional<double> SaturationPressure(std::string_view text, const Writer& w, Problem& message) {
  return Between(text, true, if97::kMinSaturationPressure, if97::kCriticalPressure, w, message);
}
std::optional<double> SaturationTemperature(std::string_view text, const Writer& w, Problem& message) {
  return Between(text, false, if97::kMinTemperature, if97::kCriticalTemperature, w, message);
}

std::optional<double> Quality(std::string_view text, const Writer& w, Problem& message) {
  const auto range = [&] { return "from " + w.Number(0) + " to " + w.Number(1); };
  return ReadQuantity(text, "dryness fraction", range, w, [](double x) { return x; },
                      [](double x) { return x >= 0 && x <= 1; }, message);
}

double MaxTemperature(double p) {
  return p <= if97::kMaxPressureRegion5 ? if97::kMaxTemperatureRegion5 : if97::kMaxTemperature;
}

// The critical point, one state for every mode. The modes by dryness fraction reach it as the
// end of the saturation line, where liquid and vapour are one state at the critical density;
// from pressure and temperature region 3 would give its state at 22.064 MPa, whose density
// (322.09 kg/m³) and enthalpy (0.15 kJ/kg less) differ, as the equation's own critical point
// lies 1e-9 K above 647.096 K. Every mode takes the line's end. Its cp, cv and w, which the
// line does not give, are region 3's at 22.064 MPa and 647.096 K: at the critical density the
// equation's ∂p/∂ρ is just below zero at 647.096 K, and cp would come out negative.
std::optional<State> CriticalState() {
  const std::optional<if97::Saturation> end = if97::SaturationAtT(if97::kCriticalTemperature);
  const std::optional<State> region3 = if97::FromPT(if97::kCriticalPressure, if97::kCriticalTemperature);
  if (!end || !region3) return std::nullopt;
  State s = end->liquid;
  s.p = if97::kCriticalPressure;
  s.T = if97::kCriticalTemperature;
  s.cp = region3->cp;
  s.cv = region3->cv;
  s.w = region3->w;
  s.x = std::nan("");
  s.region = 3;
  s.phase = Phase::Supercritical;
  return s;
}

// The critical point as wet steam of vapour fraction x (liquid and vapour are one state).
std::optional<State> CriticalMixture(double x) {
  std::optional<State> s = CriticalState();
  if (!s) return s;
  s->cp = s->cv = s->w = std::nan("");
  s->x = x;
  s->region = 4;
  s->phase = Phase::WetSteam;
  return s;
}

// A value in the formulation's unit that is a critical parameter but for the rounding of a
// unit's conversion (373.946 °C, 22064 kPa).
bool IsCritical(double value, double critical) { return std::fabs(value - critical) <= 1e-12 * critical; }

// Whether the state solved has transport properties to show: it came from FromPT, FromPH or
// FromPS (not for wet steam or the critical point, where the conductivity has no finite value).
struct TransportKey {
  bool given = false;
};

std::optional<State> FromPressureAndTemperature(const PropertiesInputs& in, const Writer& w, Problem& message,
                                                TransportKey& key) {
  const std::optional<double> p = Pressure(in.pressure, w, message);
  if (!p) return std::nullopt;
  const double high = MaxTemperature(*p);
  const auto allowed = [&](double k) { return k >= if97::kMinTemperature && k <= high; };
  // Above 50 MPa the range ends at 1073.15 K; the pressure is written so that every one above
  // it is above 50 MPa.
  const auto range = [&] {
    std::string text = "from " + w.TemperatureLimit(if97::kMinTemperature, kLow, allowed) + " to " +
                       w.TemperatureLimit(high, kHigh, allowed);
    if (high != if97::kMaxTemperatureRegion5) {
      text += " above " +
              w.PressureLimit(if97::kMaxPressureRegion5, kLow, [](double q) { return q >= if97::kMaxPressureRegion5; });
    }
    return text;
  };
  const std::optional<double> t = ReadQuantity(
      in.temperature, "temperature", range, w, [&](double x) { return w.TemperatureFromUnit(x); }, allowed, message);
  if (!t) return std::nullopt;
  if (IsCritical(*p, if97::kCriticalPressure) && IsCritical(*t, if97::kCriticalTemperature)) return CriticalState();
  const std::optional<State> state = if97::FromPT(*p, *t);
  if (!state) message.About("temperature", OutOfRange("temperature", range()));
  key.given = true;
  return state;
}

// From pressure and enthalpy (entropy when `entropy` is set): the range allowed is that of the
// quantity between the coldest and the hottest state of the pressure.
std::optional<State> FromPressureAnd(const PropertiesInputs& in, bool entropy, const Writer& w, Problem& message,
                                     TransportKey& key) {
  const std::optional<double> p = Pressure(in.pressure, w, message);
  if (!p) return std::nullopt;
  const auto solve = [&](double value) { return entropy ? if97::FromPS(*p, value) : if97::FromPH(*p, value); };
  const auto quantity = [&](const State& s) { return entropy ? s.s : s.h; };
  const std::string_view what = entropy ? "entropy" : "enthalpy";
  const auto range = [&]() -> std::string {
    const std::optional<State> cold = if97::FromPT(*p, if97::kMinTemperature);
    const std::optional<State> hot = if97::FromPT(*p, MaxTemperature(*p));
    if (!cold || !hot) return "of a state of water or steam";
    const std::string_view unit = entropy ? w.EntropyUnit() : w.EnergyUnit();
    const auto accepted = [&](double value) { return solve(value).has_value(); };
    return "at " + w.Pressure(*p) + " from " + w.EnergyLimit(quantity(*cold), kLow, unit, accepted) + " to " +
           w.EnergyLimit(quantity(*hot), kHigh, unit, accepted);
  };
  // The range names the pressure: one that a float would write as 0 is said to be too small.
  const double inUnit = std::fabs(w.PressureToUnit(*p));
  const bool pressureShown = inUnit == 0 ? w.Gauge() : inUnit >= static_cast<double>(std::numeric_limits<float>::min());
  const Reading r = Read(entropy ? in.entropy : in.enthalpy, what, range, w.format());
  if (!r.problem.empty()) {
    if (pressureShown) message.About(what, r.problem);
    else message.About("pressure", TooSmallOrLarge({"pressure"}, {}));
    return std::nullopt;
  }
  // The critical point's enthalpy or entropy as the screen writes it gives the critical point.
  if (IsCritical(*p, if97::kCriticalPressure)) {
    const std::optional<State> critical = CriticalState();
    if (critical && w.Number(r.value) == w.Number(w.EnergyToUnit(quantity(*critical)))) return critical;
  }
  const std::optional<State> state = solve(w.EnergyFromUnit(r.value));
  if (!state && pressureShown) message.About(what, OutOfRange(what, range()));
  if (!state && !pressureShown) message.About("pressure", TooSmallOrLarge({"pressure"}, {}));
  key.given = true;
  return state;
}

std::optional<State> Solve(const PropertiesInputs& in, const Writer& w, Problem& message, TransportKey& key) {
  const auto* mode = Selected(in.mode, kPropertiesModeTable);
  if (!mode) {
    message.message = "Choose from the list what the state is given by.";
    return std::nullopt;
  }
  switch (mode->mode) {
    case PropertiesMode::PressureTemperature: return FromPressureAndTemperature(in, w, message, key);
    case PropertiesMode::PressureEnthalpy: return FromPressureAnd(in, false, w, message, key);
    case PropertiesMode::PressureEntropy: return FromPressureAnd(in, true, w, message, key);
    case PropertiesMode::PressureQuality:
    case PropertiesMode::TemperatureQuality: {
      // The saturation pressure or temperature, then the dryness fraction.
      const bool byPressure = mode->mode == PropertiesMode::PressureQuality;
      const std::optional<double> v = byPressure ? SaturationPressure(in.pressure, w, message)
                                                 : SaturationTemperature(in.temperature, w, message);
      if (!v) return std::nullopt;
      const std::optional<double> x = Quality(in.quality, w, message);
      if (!x) return std::nullopt;
      if (IsCritical(*v, byPressure ? if97::kCriticalPressure : if97::kCriticalTemperature)) return CriticalMixture(*x);
      return byPressure ? if97::FromPX(*v, *x) : if97::FromTX(*v, *x);
    }
  }
  return std::nullopt;
}

// One number answer: where its text goes, its name in a message, its value in the selected
// unit, its unit, and whether it is above zero by nature (so that 0 is a value lost to rounding).
template <class Answers>
struct Number {
  std::string Answers::*field;
  std::string_view name;
  double value;
  std::string_view unit;
  bool positive = false;
};

// Writes every number, or, when one would fall outside the float's normal range (the display
// rule would write 0 or Infinity, or a subnormal's few digits), none and returns the sentence
// that says which are too small or too large to show.
template <class Answers>
std::string WriteNumbers(Answers& a, std::span<const Number<Answers>> numbers, const Writer& w) {
  std::vector<std::string_view> small, large;
  for (const Number<Answers>& n : numbers) {
    const double m = std::fabs(n.value);
    if (m > static_cast<double>(std::numeric_limits<float>::max())) {
      large.push_back(n.name);
    } else if (m < static_cast<double>(std::numeric_limits<float>::min()) && (m != 0 || n.positive)) {
      small.push_back(n.name);
    }
  }
  if (!small.empty() || !large.empty()) return TooSmallOrLarge(small, large);
  for (const Number<Answers>& n : numbers) {
    // Written into the answer's own string (cleared before), which keeps its room from the
    // answers before.
    std::string& text = a.*n.field;
    text.clear();
    AppendNumberText(text, static_cast<float>(n.value), w.format(), n.unit);
  }
  return {};
}

// Every answer empty, each string keeping its room.
void Clear(PropertiesAnswers& a) {
  static_assert(sizeof(PropertiesAnswers) == 18 * sizeof(std::string) + sizeof(if97::State),
                "Clear clears every member");
  for (std::string* text : {&a.phase, &a.pressure, &a.temperature, &a.density, &a.volume, &a.enthalpy, &a.entropy,
                            &a.internalEnergy, &a.cp, &a.cv, &a.speed, &a.viscosity, &a.kinematicViscosity,
                            &a.conductivity, &a.prandtl, &a.quality, &a.message, &a.invalid}) {
    text->clear();
  }
  a.state = {};
}

// Answers with nothing but the message.
template <class Answers = PropertiesAnswers>
Answers OnlyMessage(std::string message) {
  Answers a;
  a.message = std::move(message);
  return a;
}

}  // namespace

PropertiesAnswers SteamProperties(const PropertiesInputs& in, const NumberFormat& format) {
  PropertiesAnswers a;
  AnswersInto(in, format, a);
  return a;
}

void AnswersInto(const PropertiesInputs& in, const NumberFormat& format, PropertiesAnswers& a) {
  Clear(a);
  a.message = UnitProblem(in);
  if (!a.message.empty()) return;
  const Writer w(in, format);
  Problem problem{a.message, {}};
  TransportKey key;
  const std::optional<State> found = Solve(in, w, problem, key);
  a.invalid = problem.input;
  if (!found) {
    if (a.message.empty()) a.message = "No state of water or steam has these values.";
    return;
  }
  const State& s = *found;
  using A = PropertiesAnswers;
  const std::string_view energy = w.EnergyUnit(), entropy = w.EntropyUnit();
  // The numbers in place, no more than there is room for.
  std::array<Number<A>, 10> numbers = {{
      {&A::pressure, "pressure", w.PressureToUnit(s.p), w.PressureUnit(), !w.Gauge()},
      {&A::temperature, "temperature", w.TemperatureToUnit(s.T), w.TemperatureUnit()},
      {&A::density, "density", s.rho, "kg/m³", true},
      {&A::volume, "specific volume", s.v, "m³/kg", true},
      {&A::enthalpy, "enthalpy", w.EnergyToUnit(s.h), energy},
      {&A::entropy, "entropy", w.EnergyToUnit(s.s), entropy},
      {&A::internalEnergy, "internal energy", w.EnergyToUnit(s.u), energy},
  }};
  size_t count = 7;
  if (s.phase == Phase::WetSteam) {
    numbers[count++] = {&A::quality, "dryness fraction", s.x, ""};
  } else {
    numbers[count++] = {&A::cp, "cp", w.EnergyToUnit(s.cp), entropy, true};
    numbers[count++] = {&A::cv, "cv", w.EnergyToUnit(s.cv), entropy, true};
    numbers[count++] = {&A::speed, "speed of sound", s.w, "m/s", true};
  }
  // The transport properties are checked after the others, so that a message names those
  // first: up to the releases' 1173.15 K; none at the critical point (no key).
  std::array<Number<A>, 4> transport{};
  size_t transported = 0;
  if (s.phase != Phase::WetSteam && key.given && s.T <= if97::kMaxTransportTemperature) {
    if (const std::optional<if97::Transport> t = if97::TransportOf(s)) {
      transport = {{
          {&A::viscosity, "viscosity", t->viscosity * 1e3, "mPa·s", true},
          {&A::kinematicViscosity, "kinematic viscosity", t->kinematicViscosity * 1e6, "mm²/s", true},
          {&A::conductivity, "thermal conductivity", t->conductivity, "W/(m·K)", true},
          {&A::prandtl, "Prandtl number", t->prandtl, "", true},
      }};
      transported = transport.size();
    }
  }
  a.message = WriteNumbers<A>(a, std::span(numbers).first(count), w);
  if (a.message.empty()) {
    a.message = WriteNumbers<A>(a, std::span(transport).first(transported), w);
    if (!a.message.empty()) {
      std::string message = std::move(a.message);
      Clear(a);
      a.message = std::move(message);
    }
  }
  if (!a.message.empty()) return;
  a.state = s;
  a.phase = PhaseText(s.phase);
}

SaturationAnswers SteamSaturation(const SaturationInputs& in, const NumberFormat& format) {
  SaturationAnswers a;
  a.message = UnitProblem(in);
  if (!a.message.empty()) return a;
  const Writer w(in, format);
  std::optional<if97::Saturation> sat;
  Problem problem{a.message, {}};
  std::optional<if97::SaturationTransport> transport;
  const auto* mode = Selected(in.mode, kSaturationModeTable);
  if (!mode) {
    a.message = "Choose from the list whether the saturation is given by pressure or temperature.";
  } else if (mode->mode == SaturationMode::ByPressure) {
    if (const std::optional<double> p = SaturationPressure(in.pressure, w, problem)) {
      sat = if97::SaturationAtP(*p);
      if (sat) transport = if97::SaturationTransportAtP(*p);
    }
  } else {
    if (const std::optional<double> t = SaturationTemperature(in.temperature, w, problem)) {
      sat = if97::SaturationAtT(*t);
      if (sat) transport = if97::SaturationTransportAtT(*t);
    }
  }
  a.invalid = problem.input;
  if (!sat) {
    if (a.message.empty()) a.message = "No saturated state has these values.";
    return a;
  }
  using A = SaturationAnswers;
  const std::string_view energy = w.EnergyUnit(), entropy = w.EntropyUnit();
  std::vector<Number<A>> numbers = {
          {&A::pressure, "pressure", w.PressureToUnit(sat->p), w.PressureUnit(), !w.Gauge()},
          {&A::temperature, "temperature", w.TemperatureToUnit(sat->T), w.TemperatureUnit()},
          {&A::liquidDensity, "liquid density", sat->liquid.rho, "kg/m³", true},
          {&A::vapourDensity, "vapour density", sat->vapour.rho, "kg/m³", true},
          {&A::liquidVolume, "liquid volume", sat->liquid.v, "m³/kg", true},
          {&A::vapourVolume, "vapour volume", sat->vapour.v, "m³/kg", true},
          {&A::liquidEnthalpy, "liquid enthalpy", w.EnergyToUnit(sat->liquid.h), energy},
          {&A::vapourEnthalpy, "vapour enthalpy", w.EnergyToUnit(sat->vapour.h), energy},
          {&A::latentHeat, "latent heat", w.EnergyToUnit(sat->vapour.h - sat->liquid.h), energy},
          {&A::liquidEntropy, "liquid entropy", w.EnergyToUnit(sat->liquid.s), entropy},
          {&A::vapourEntropy, "vapour entropy", w.EnergyToUnit(sat->vapour.s), entropy},
  };
  // Each side's transport properties where the releases give a finite value (not at the
  // critical point itself), checked after the others so that a message names those first.
  a.message = WriteNumbers<A>(a, numbers, w);
  if (!a.message.empty()) return a;
  numbers.clear();
  if (transport && transport->liquid) {
    numbers.push_back({&A::liquidViscosity, "liquid viscosity", transport->liquid->viscosity * 1e3, "mPa·s", true});
  }
  if (transport && transport->vapour) {
    numbers.push_back({&A::vapourViscosity, "vapour viscosity", transport->vapour->viscosity * 1e3, "mPa·s", true});
  }
  if (transport && transport->liquid) {
    numbers.push_back({&A::liquidConductivity, "liquid conductivity", transport->liquid->conductivity, "W/(m·K)", true});
  }
  if (transport && transport->vapour) {
    numbers.push_back({&A::vapourConductivity, "vapour conductivity", transport->vapour->conductivity, "W/(m·K)", true});
  }
  if (transport && transport->surfaceTension) {
    numbers.push_back({&A::surfaceTension, "surface tension", *transport->surfaceTension * 1e3, "mN/m"});
  }
  a.message = WriteNumbers<A>(a, numbers, w);
  if (!a.message.empty()) return OnlyMessage<SaturationAnswers>(std::move(a.message));
  a.saturation = *sat;
  return a;
}

namespace {

// A typed number of pipe-flow that is only compared with its limits: in its own unit, which the
// range names.
std::optional<double> ReadPlain(std::string_view text, std::string_view what, const std::string& range, const Writer& w,
                                bool (*allowed)(double, double), double limit, Problem& message) {
  return ReadQuantity(text, what, [&] { return range; }, w, [](double x) { return x; },
                      [&](double x) { return allowed(x, limit); }, message);
}

bool Above(double x, double low) { return x > low; }

// The inlet's density (kg/m³), viscosity (Pa·s), phase and, for water, the saturation pressure
// (MPa) of its temperature, or nothing and the message.
struct Inlet {
  double pressure = 0, density = 0, viscosity = 0;
  bool water = false;
  double saturationPressure = 0;
};

std::optional<Inlet> ReadInlet(const PipeFlowInputs& in, const Writer& w, Problem& message) {
  const auto* state = Selected(in.state, kPipeStateTable);
  if (state == nullptr || state->mode == PipeState::AtTemperature) {
    const std::optional<double> p = Pressure(in.pressure, w, message);
    if (!p) return std::nullopt;
    if (state == nullptr) {
      message.message = "Choose from the list what flows in the pipe.";
      return std::nullopt;
    }
    // The releases reach 1173.15 K; above 50 MPa the formulation ends at 1073.15 K.
    const double high = std::min(MaxTemperature(*p), if97::kMaxTransportTemperature);
    const auto allowed = [&](double k) { return k >= if97::kMinTemperature && k <= high; };
    const auto range = [&] {
      std::string text = "from " + w.TemperatureLimit(if97::kMinTemperature, kLow, allowed) + " to " +
                         w.TemperatureLimit(high, kHigh, allowed);
      if (high != if97::kMaxTransportTemperature) {
        text += " above " + w.PressureLimit(if97::kMaxPressureRegion5, kLow,
                                            [](double q) { return q >= if97::kMaxPressureRegion5; });
      }
      return text;
    };
    const std::optional<double> t = ReadQuantity(
        in.temperature, "temperature", range, w, [&](double x) { return w.TemperatureFromUnit(x); }, allowed, message);
    if (!t) return std::nullopt;
    const std::optional<State> s = if97::FromPT(*p, *t);
    const std::optional<if97::Transport> tr = s ? if97::TransportOf(*s) : std::nullopt;
    if (!s || !tr) {
      message.About("temperature", OutOfRange("temperature", range()));
      return std::nullopt;
    }
    Inlet inlet{*p, s->rho, tr->viscosity, s->phase == Phase::CompressedLiquid, 0};
    if (inlet.water) {
      const std::optional<double> ps = if97::SaturationPressure(*t);
      inlet.saturationPressure = ps ? *ps : 0;
    }
    return inlet;
  }
  // Saturated: 611.213 Pa to below the critical pressure.
  const auto allowed = [](double p) { return p >= if97::kMinSaturationPressure && p < if97::kCriticalPressure; };
  const auto range = [&] {
    return "from " + w.PressureLimit(if97::kMinSaturationPressure, kLow, allowed) + " to below " +
           w.Pressure(if97::kCriticalPressure);
  };
  const std::optional<double> p = ReadQuantity(
      in.pressure, "pressure", range, w, [&](double x) { return w.PressureFromUnit(x); }, allowed, message);
  if (!p) return std::nullopt;
  const std::optional<if97::Saturation> sat = if97::SaturationAtP(*p);
  const std::optional<if97::SaturationTransport> tr = sat ? if97::SaturationTransportAtP(*p) : std::nullopt;
  const bool steam = state->mode == PipeState::SaturatedSteam;
  std::optional<if97::Transport> side;
  if (tr) side = steam ? tr->vapour : tr->liquid;
  if (!sat || !side) {
    message.About("pressure", OutOfRange("pressure", range()));
    return std::nullopt;
  }
  return Inlet{*p, steam ? sat->vapour.rho : sat->liquid.rho, side->viscosity, !steam, sat->p};
}

std::string_view DifferenceUnit(std::string_view unit, bool gauge) {
  return gauge && unit.ends_with(" g") ? unit.substr(0, unit.size() - 2) : unit;
}

}  // namespace

namespace {

// The pipe-flow field of the quantity a message is about, for the page to mark.
std::string PipeFieldOf(std::string_view quantity) {
  constexpr std::string_view kFields[][2] = {
      {"pressure", "PressureInput"},   {"temperature", "TemperatureInput"}, {"mass flow", "FlowInput"},
      {"inner diameter", "DiameterInput"}, {"length", "LengthInput"},     {"roughness", "RoughnessInput"},
      {"target velocity", "VelocityTargetInput"}};
  for (const auto& [name, field] : kFields) {
    if (name == quantity) return std::string(field);
  }
  return {};
}

}  // namespace

PipeFlowAnswers PipeFlowOf(const PipeFlowInputs& in, const NumberFormat& format) {
  PipeFlowAnswers a;
  a.message = UnitProblem({in.pressureUnit, in.temperatureUnit, 0});
  const FlowUnit* flowUnit = Selected(in.flowUnit, kFlowUnitTable);
  if (a.message.empty() && flowUnit == nullptr) a.message = "Choose a flow unit from the list.";
  if (!a.message.empty()) return a;
  const Writer w({in.pressureUnit, in.temperatureUnit, 0}, format);
  Problem problem{a.message, {}};
  const auto failed = [&] {
    a.invalid = PipeFieldOf(problem.input);
    return a;
  };
  const std::optional<Inlet> inlet = ReadInlet(in, w, problem);
  if (!inlet) return failed();
  const std::string flowRange = "above " + w.Number(0) + " " + std::string(flowUnit->caption);
  const std::optional<double> flow = ReadPlain(in.flow, "mass flow", flowRange, w, Above, 0, problem);
  if (!flow) return failed();
  const std::optional<double> diameter =
      ReadPlain(in.diameter, "inner diameter", "above " + w.Number(0) + " mm", w, Above, 0, problem);
  if (!diameter) return failed();
  const std::optional<double> length =
      ReadPlain(in.length, "length", "above " + w.Number(0) + " m", w, Above, 0, problem);
  if (!length) return failed();
  const RoughnessOption* preset = Selected(in.roughnessPreset, kRoughnessTable);
  if (preset == nullptr) {
    a.message = "Choose the pipe's roughness from the list.";
    return a;
  }
  double roughness = preset->mm;
  if (in.roughnessPreset == kOtherRoughness) {
    // A roughness up to the radius at most: beyond it there is no bore left.
    const double radius = *diameter / 2;
    const std::string range = "from " + w.Number(0) + " mm to below half the inner diameter (" + w.Number(radius) + " mm)";
    const std::optional<double> typed = ReadQuantity(
        in.roughness, "roughness", [&] { return range; }, w, [](double x) { return x; },
        [&](double x) { return x >= 0 && x < radius; }, problem);
    if (!typed) return failed();
    roughness = *typed;
  }
  std::optional<double> target;
  if (!in.velocityTarget.empty()) {
    target = ReadPlain(in.velocityTarget, "target velocity", "above " + w.Number(0) + " m/s", w, Above, 0, problem);
    if (!target) return failed();
  }
  const double massFlow = *flow * flowUnit->kgPerSecond;
  const std::optional<PipeFlow> f =
      ComputePipeFlow({inlet->density, inlet->viscosity, massFlow, *diameter / 1000, *length, roughness / 1000});
  const std::optional<double> d = target ? DiameterForVelocity(massFlow, inlet->density, *target) : std::nullopt;
  if (!f || (target && !d)) {
    a.message = "The results of these inputs are too large to show.";
    return a;
  }
  const double drop = f->pressureDrop / 1e6;  // MPa
  const bool reaches = drop >= inlet->pressure;
  using A = PipeFlowAnswers;
  const PressureUnit& unit = kPressureUnitTable[in.pressureUnit];
  std::vector<Number<A>> numbers = {
      {&A::density, "density", inlet->density, "kg/m³", true},
      {&A::viscosity, "viscosity", inlet->viscosity * 1e3, "mPa·s", true},
      {&A::velocity, "velocity", f->velocity, "m/s", true},
      {&A::reynolds, "Reynolds number", f->reynolds, "", true},
      {&A::friction, "friction factor", f->friction, "", true},
      {&A::pressureDrop, "pressure drop", drop / unit.mpa, DifferenceUnit(unit.caption, unit.gauge), true},
  };
  if (!reaches) {
    numbers.push_back(
        {&A::outletPressure, "outlet pressure", w.PressureToUnit(inlet->pressure - drop), w.PressureUnit(), !w.Gauge()});
  }
  if (d) numbers.push_back({&A::diameterForTarget, "diameter for the target", *d * 1000, "mm", true});
  a.message = WriteNumbers<A>(a, numbers, w);
  if (!a.message.empty()) return a;
  std::vector<std::string_view> warnings;
  if (drop > inlet->pressure / 10) {
    warnings.push_back(
        "The pressure drop exceeds a tenth of the inlet pressure: the result assumes a constant density, so take it as a rough estimate.");
  }
  if (inlet->water && inlet->pressure - drop <= inlet->saturationPressure) {
    warnings.push_back(
        "The outlet pressure is at or below the saturation pressure of the water's temperature: the water would flash to steam.");
  }
  if (f->reynolds >= kLaminarReynolds && f->reynolds <= kTurbulentReynolds) {
    warnings.push_back("The flow is transitional (Reynolds number from 2300 to 4000): the friction factor is uncertain.");
  }
  for (std::string_view sentence : warnings) {
    if (!a.warning.empty()) a.warning += " ";
    a.warning += sentence;
  }
  return a;
}

namespace {

// The saturation curve in kelvin, computed once.
const SaturationBranches<TsPoint>& SaturationCurve() {
  static const SaturationBranches<TsPoint> curve =
      SaturationBranchesOf<TsPoint>(48, [](const if97::State& state, double T) { return TsPoint{state.s, T}; });
  return curve;
}

}  // namespace

std::string_view PhaseText(if97::Phase phase) {
  switch (phase) {
    case if97::Phase::WetSteam: return "wet steam";
    case if97::Phase::Supercritical: return "supercritical fluid";
    case if97::Phase::CompressedLiquid: return "compressed liquid";
    case if97::Phase::SuperheatedSteam: return "superheated steam";
  }
  return {};
}

std::vector<if97::Saturation> SaturationSteps(int steps) {
  std::vector<if97::Saturation> states;
  for (int i = 0; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    const double t = if97::kCriticalTemperature - (if97::kCriticalTemperature - if97::kMinTemperature) * (1 - f) * (1 - f);
    if (const std::optional<if97::Saturation> sat = if97::SaturationAtT(t)) states.push_back(*sat);
  }
  return states;
}

namespace {

Writer DiagramWriter(int64_t temperatureUnit, int64_t energyUnit) {
  const Units units{0, Selected(temperatureUnit, kTemperatureUnitTable) ? temperatureUnit : 0,
                    Selected(energyUnit, kEnergyUnitTable) ? energyUnit : 0};
  return Writer(units, EnglishFormat());
}

}  // namespace

TsPoint TsPointOf(double s, double T, int64_t temperatureUnit, int64_t energyUnit) {
  const Writer w = DiagramWriter(temperatureUnit, energyUnit);
  return {w.EnergyToUnit(s), w.TemperatureToUnit(T)};
}

double TsTop(double p, double T) {
  // Three heights only, so that a pressure's few diagrams can be kept.
  double top = if97::kMaxTemperatureRegion5;
  for (const double tier : {if97::kCriticalTemperature + 150.0, if97::kMaxTransportTemperature}) {
    if (T + 100.0 <= tier) {
      top = tier;
      break;
    }
  }
  return std::min(top, MaxTemperature(p));
}

TsCurves TsCurvesOf(double p, double top, int64_t temperatureUnit, int64_t energyUnit) {
  const Writer w = DiagramWriter(temperatureUnit, energyUnit);
  TsCurves d;
  const auto point = [&](double s, double kelvin) { return TsPoint{w.EnergyToUnit(s), w.TemperatureToUnit(kelvin)}; };
  for (const TsPoint& q : SaturationCurve().liquid) d.liquid.push_back(point(q.s, q.t));
  for (const TsPoint& q : SaturationCurve().vapour) d.vapour.push_back(point(q.s, q.t));
  // The isobar: single-phase points, and across the dome the straight line at the saturation
  // temperature from the liquid to the vapour.
  const double bottom = if97::kMinTemperature;
  const std::optional<if97::Saturation> sat = p < if97::kCriticalPressure ? if97::SaturationAtP(p) : std::nullopt;
  constexpr int kSteps = 40;
  bool crossed = false;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = bottom + (top - bottom) * i / kSteps;
    if (sat && !crossed && t >= sat->T) {
      d.isobar.push_back(point(sat->liquid.s, sat->T));
      d.isobar.push_back(point(sat->vapour.s, sat->T));
      crossed = true;
      if (t == sat->T) continue;
    }
    if (const std::optional<State> s = if97::FromPT(p, t)) d.isobar.push_back(point(s->s, t));
  }
  return d;
}

}  // namespace engcalc::steam_screen
