/*
 * Solves the steady mass and energy balances of a boiler, a flash vessel, a pressure-reducing
 * valve, a steam header, a deaerator and a turbine. Pressures are in MPa, temperatures in K,
 * enthalpies in kJ/kg, shares and efficiencies in percent. Each balance checks its inputs in a
 * fixed order, because the range of a later input often depends on an earlier one, and returns at
 * the first broken rule with the error in its result. The stream helpers turn checked inputs into
 * IF97 states, and the balances then work on enthalpies. What is kept here between calls is two
 * per-thread stores of recent (p, T) states.
 */
#include "thermal/steam_system.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string_view>

#include "steam/recent.h"
#include "thermal/tables.h"

namespace engcalc::steam_system {

namespace {

using if97::Phase;
using if97::Saturation;
using if97::State;

constexpr double kPc = if97::kCriticalPressure;
constexpr double kTc = if97::kCriticalTemperature;
constexpr double kTmin = if97::kMinTemperature;
constexpr double kPsatMin = if97::kMinSaturationPressure;
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kKcal = 4.1868;        // kJ
constexpr double kKilowattHour = 3600;  // kJ

// A value, or the error that stopped it.
template <class T>
struct Or {
  // Stays default-constructed when `error` is set, so a caller tests `error` before it reads a
  // number from here.
  T value{};
  Error error;
};

// Builds the error of one input. `inlet` counts from 1 and matters to the header's inlets;
// Input::None is passed when the inputs are valid one by one but do not balance together.
Error Fail(Input input, Rule rule, std::optional<Range> range = std::nullopt, int inlet = 0,
           Input other = Input::None) {
  return Error{input, inlet, rule, other, range};
}

// A balance that carries the error and leaves its other members at their defaults, so no
// half-computed numbers reach the caller.
template <class Balance>
Balance Failed(const Error& error) {
  Balance b;
  b.error = error;
  return b;
}

// The pressures of a stream that is saturated, wet or asked against its saturation: the line's
// range up to, not including, the critical pressure.
constexpr Range kBelowCritical{kPsatMin, kPc, true, false};
// A stream of water or steam at (p, T): the formulation's pressures from the saturation line's
// lowest on (below it no liquid exists at 273.15 K or more).
constexpr Range kAnyPressure{kPsatMin, if97::kMaxPressure, true, true};
// The upper bound is the largest finite double, so infinity is refused here, and NaN fails the
// comparisons of Range::Contains.
constexpr Range kPositive{0, kLargest, false, true};
constexpr Range kPercent{0, 100, false, true};         // an efficiency
// 100 is excluded because the boiler divides by one minus this share.
constexpr Range kShare{0, 100, true, false};           // a blowdown or vent share
constexpr Range kFraction{0, 1, false, true};          // a dryness fraction

// Region 5, the high-temperature region, ends at a lower pressure than the rest of the
// formulation, so the top temperature drops above that pressure: 2273.15 K at 10 MPa but 1073.15 K
// at 60 MPa.
double MaxTemperature(double p) { return p <= if97::kMaxPressureRegion5 ? if97::kMaxTemperatureRegion5 : if97::kMaxTemperature; }

// The error carries the range, so that a message can state the bounds that applied to this call.
Error Check(Input input, double value, Range range, int inlet = 0) {
  return range.Contains(value) ? Error{} : Fail(input, Rule::OutOfRange, range, inlet);
}

// A pressure with its own range and a relation to another pressure: the relation's rule when
// the other bound is the one broken, the range's otherwise.
Error CheckPressure(Input input, double p, Range range, Rule relation, Input other, int inlet = 0) {
  if (range.Contains(p)) return {};
  // For PressureBelow the other pressure is the low bound, for the other relations the high one.
  // With an inlet at 1 MPa and PressureNotBelow, an outlet of 1.2 MPa breaks the relation, while
  // 0.0001 MPa is under the saturation line's range and gives OutOfRange.
  const bool relationBroken = relation == Rule::PressureBelow ? p < range.low : p >= range.high;
  // `p == p` is false for NaN, which is thereby reported as out of range and not as a relation to
  // the other pressure.
  return Fail(input, relationBroken && p == p ? relation : Rule::OutOfRange, range, inlet, other);
}

// Refuses an enum value outside the `count` options. The balances call it before they act on the
// choice, since their switches over the inlet states have no default and would leave the stream at
// its empty state.
template <class E>
Error CheckChoice(Input input, E choice, int count, int inlet = 0) {
  const int index = static_cast<int>(choice);
  if (index >= 0 && index < count) return {};
  return Fail(input, Rule::OutOfRange, Range{0, static_cast<double>(count - 1)}, inlet);
}

// The inlet's state drop-down (`count` options), then its pressure: up to the formulation's top
// for a state given by (p, T), below the critical pressure for a saturated or wet one.
template <class E>
Error CheckInlet(E state, int count, double pressure, bool byTemperature) {
  // The choice comes first: the pressure's range follows from it, and a pressure message about an
  // unknown state would mislead.
  if (Error e = CheckChoice(Input::InletState, state, count)) return e;
  return Check(Input::Pressure, pressure, byTemperature ? kAnyPressure : kBelowCritical);
}

// The error names the input that supplied `p`, since the same lookup serves inlets, vessels and
// outlets.
Or<Saturation> SaturationOf(Input pressureInput, double p, int inlet = 0) {
  const auto sat = if97::SaturationAtP(p);
  if (!sat) return {{}, Fail(pressureInput, Rule::OutsideFormulation, std::nullopt, inlet)};
  return {*sat, {}};
}

// IF97's state at (p, T), the last few kept: a balance recomputed after one input changed asks
// again for the states of the streams whose inputs did not (the same state, to the last bit).
std::optional<State> StateAtPT(double p, double T) {
  // One store per thread, so calls on different threads need no lock.
  thread_local if97::detail::Recent<std::optional<State>, 8> recent;
  return recent.Get(p, T, [&] { return if97::FromPT(p, T); });
}

// The same with if97::LeanFromPT's states (p, T, h, s, x, region and phase): for the turbine,
// which reads no more.
std::optional<State> LeanStateAtPT(double p, double T) {
  // Kept apart from StateAtPT's store: both are keyed by (p, T), and a lean state handed to a
  // caller that expects a full one would lack properties.
  thread_local if97::detail::Recent<std::optional<State>, 8> recent;
  return recent.Get(p, T, [&] { return if97::LeanFromPT(p, T); });
}

// Turns a refusal by the library into an error against the input most directly behind the state.
Or<State> StateOf(std::optional<State> state, Input input, int inlet = 0) {
  if (!state) return {{}, Fail(input, Rule::OutsideFormulation, std::nullopt, inlet)};
  return {*state, {}};
}

// Water at (p, T): below the saturation temperature of its pressure (below Tc from pc on).
Or<State> Water(Input temperatureInput, double p, double T, int inlet = 0) {
  // Callers check `p` against the formulation first, so the errors below can name the temperature.
  // From the critical pressure on there is no saturation line, and the critical temperature takes
  // its place as the top.
  double top = kTc;
  if (p < kPc) {
    const auto ts = if97::SaturationTemperature(p);
    if (!ts) return {{}, Fail(temperatureInput, Rule::OutsideFormulation, std::nullopt, inlet)};
    top = *ts;
  }
  // The top is excluded because at exactly the saturation temperature (p, T) does not tell liquid
  // from vapour. At 0.101325 MPa, where water boils near 373.1 K, 380 K gives NotWater and 270 K
  // gives OutOfRange; NaN also gives OutOfRange.
  const Range range{kTmin, top, true, false};
  if (!range.Contains(T)) return {{}, Fail(temperatureInput, T >= top ? Rule::NotWater : Rule::OutOfRange, range, inlet)};
  return StateOf(StateAtPT(p, T), temperatureInput, inlet);
}

// Steam at (p, T) above the saturation temperature of its pressure (at Tc or more from pc on,
// the supercritical fluid), its state by `stateAt` (StateAtPT or LeanStateAtPT).
template <std::optional<State> (*stateAt)(double, double) = StateAtPT>
Or<State> Superheated(Input temperatureInput, double p, double T, int inlet = 0) {
  // At or above the critical pressure the low bound is included, as there is no two-phase state to
  // keep out; below it the range is replaced by one that starts just above saturation.
  Range range{kTc, MaxTemperature(p), true, true};
  if (p < kPc) {
    const auto ts = if97::SaturationTemperature(p);
    if (!ts) return {{}, Fail(temperatureInput, Rule::OutsideFormulation, std::nullopt, inlet)};
    range = Range{*ts, MaxTemperature(p), false, true};
  }
  if (!range.Contains(T)) {
    // A temperature at or under the low bound means the stream is not superheated, which deserves
    // its own rule; one above the top, or NaN, is plainly out of range.
    return {{}, Fail(temperatureInput, T <= range.low ? Rule::NotSuperheated : Rule::OutOfRange, range, inlet)};
  }
  return StateOf(stateAt(p, T), temperatureInput, inlet);
}

// Wet steam of dryness x at p (below the critical pressure).
Or<State> Wet(Input qualityInput, double p, double x, int inlet = 0) {
  // A dryness of 0 is refused and 1 is allowed. The pressure must already be below critical, since
  // wet steam has no meaning above it.
  if (Error e = Check(qualityInput, x, kFraction, inlet)) return {{}, e};
  return StateOf(if97::FromPX(p, x), qualityInput, inlet);
}

// On failure the value is the vapour of an empty Saturation, which the error beside it tells the
// caller to ignore.
Or<State> SaturatedSteam(Input pressureInput, double p, int inlet = 0) {
  const Or<Saturation> sat = SaturationOf(pressureInput, p, inlet);
  return {sat.value.vapour, sat.error};
}

// Steam as the boiler's and the valve's drop-down gives it, its pressure already checked.
Or<State> SteamOf(SteamState state, double p, double T, double x) {
  switch (state) {
    case SteamState::Saturated: return SaturatedSteam(Input::Pressure, p);
    case SteamState::Superheated: return Superheated(Input::Temperature, p, T);
    case SteamState::Wet: return Wet(Input::Quality, p, x);
  }
  // Reached for a value outside the enum, which the switch lets through.
  return {{}, Fail(Input::SteamState, Rule::OutOfRange)};
}

// The superheat of a single-phase state below the critical pressure, if it is superheated.
std::optional<double> SuperheatOf(const State& s) {
  if (s.phase != Phase::SuperheatedSteam || !(s.p < kPc)) return std::nullopt;
  const auto ts = if97::SaturationTemperature(s.p);
  if (!ts) return std::nullopt;
  return s.T - *ts;
}

// Dryness is reported for wet steam alone, so that a single-phase result shows no value instead of
// a misleading 0 or 1.
std::optional<double> QualityOf(const State& s) {
  if (s.phase != Phase::WetSteam) return std::nullopt;
  return s.x;
}

// Inputs may be as large as the largest double, so their sums and products can overflow although
// each input passed its check. The balances test their results here and report TooLarge.
bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// A heating value text of the table: digits with an optional point; "-" (no value) gives none.
std::optional<double> StoredNumber(std::string_view text) {
  // `scale` is 0 until the point is met, then the power of ten of the digits after it. "12.5"
  // gathers value 125 and scale 10, giving 12.5.
  double value = 0, scale = 0;
  bool digits = false;
  for (char c : text) {
    // A second point finds `scale` set and falls through to the refusal below, as do signs and
    // blanks.
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (scale != 0) scale *= 10;
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses an empty text and a lone point, which pass the loop without a digit.
  if (!digits) return std::nullopt;
  return scale != 0 ? value / scale : value;
}

}  // namespace

// NaN is in no range, because each comparison with it is false; the checks rely on this to stop
// it.
bool Range::Contains(double value) const {
  return (lowIncluded ? value >= low : value > low) && (highIncluded ? value <= high : value < high);
}

std::string WidgetName(Input input, int inlet) {
  // Indexed by Input's value, so the order here must follow the enum's: a new enumerator needs its
  // name at the same position. A '#' stands for the inlet's number, as in "Inlet2StateDropdown"
  // for the state of inlet 2.
  static constexpr std::string_view kNames[] = {
      "", "Pressure", "Temperature", "Quality", "Flow", "OutletPressure", "Efficiency",
      "SteamState", "SteamFlow", "Feedwater", "FeedPressure", "FeedTemperature", "Blowdown", "Fuel",
      "HeatingValue", "InletState", "VesselPressure", "Desuperheat", "TargetTemperature",
      "WaterPressure", "WaterTemperature", "HeaderPressure", "Inlet#State", "Inlet#Pressure",
      "Inlet#Temperature", "Inlet#Quality", "Inlet#Flow", "Vent", "FeedwaterFlow",
      "CondensatePressure", "CondensateTemperature", "CondensateFlow", "SteamPressure",
      "SteamTemperature", "Solve", "OutletTemperature", "Basis", "Power", "Generator"};
  const auto index = static_cast<size_t>(input);
  // Input::None and values past the table have no widget, hence the empty name.
  if (index == 0 || index >= std::size(kNames)) return "";
  std::string name(kNames[index]);
  if (const size_t hash = name.find('#'); hash != std::string::npos) name.replace(hash, 1, std::to_string(inlet));
  // An input chosen from a list must be named here too, or its name would end in "Input" and match
  // no drop-down.
  const bool dropdown = input == Input::SteamState || input == Input::Feedwater || input == Input::Fuel ||
                        input == Input::HeatingValue || input == Input::InletState ||
                        input == Input::Desuperheat || input == Input::InletiState || input == Input::Solve ||
                        input == Input::Basis;
  return name + (dropdown ? "Dropdown" : "Input");
}

// The boiler pressure is checked first because it bounds the steam state, the feed pressure and
// the water temperature, and must be below critical for the drum to have a saturated liquid.
BoilerBalance BalanceBoiler(const BoilerInputs& in) {
  using B = BoilerBalance;
  if (Error e = Check(Input::Pressure, in.pressure, kBelowCritical)) return Failed<B>(e);
  if (Error e = CheckChoice(Input::SteamState, in.steamState, 3)) return Failed<B>(e);
  const Or<State> steam = SteamOf(in.steamState, in.pressure, in.temperature, in.quality);
  if (steam.error) return Failed<B>(steam.error);
  if (Error e = Check(Input::SteamFlow, in.steamFlow, kPositive)) return Failed<B>(e);
  if (Error e = CheckChoice(Input::Feedwater, in.feedwater, 2)) return Failed<B>(e);
  double feedEnthalpy = 0;
  // Feedwater given by its own pressure counts as saturated liquid there, and may be at most at
  // the boiler's pressure, equality included. Otherwise it is water at the boiler's pressure and
  // the given temperature.
  if (in.feedwater == FeedwaterState::SaturatedAtFeedPressure) {
    const Range range{kPsatMin, in.pressure, true, true};
    if (!range.Contains(in.feedPressure)) {
      const Rule rule = in.feedPressure > in.pressure ? Rule::PressureAbove : Rule::OutOfRange;
      return Failed<B>(Fail(Input::FeedPressure, rule, range, 0, Input::Pressure));
    }
    const Or<Saturation> feed = SaturationOf(Input::FeedPressure, in.feedPressure);
    if (feed.error) return Failed<B>(feed.error);
    feedEnthalpy = feed.value.liquid.h;
  } else {
    const Or<State> feed = Water(Input::FeedTemperature, in.pressure, in.feedTemperature);
    if (feed.error) return Failed<B>(feed.error);
    feedEnthalpy = feed.value.h;
  }
  if (Error e = Check(Input::Blowdown, in.blowdown, kShare)) return Failed<B>(e);
  if (Error e = Check(Input::Efficiency, in.efficiency, kPercent)) return Failed<B>(e);
  const auto rows = FuelRows();
  if (in.fuel < 0 || in.fuel >= static_cast<int>(rows.size())) {
    return Failed<B>(Fail(Input::Fuel, Rule::OutOfRange, Range{0, static_cast<double>(rows.size() - 1)}));
  }
  if (Error e = CheckChoice(Input::HeatingValue, in.heatingValue, 2)) return Failed<B>(e);
  // Blowdown leaves as saturated liquid at the boiler pressure, whether the steam is wet,
  // saturated or superheated, so this state is needed apart from `steam`.
  const Or<Saturation> drum = SaturationOf(Input::Pressure, in.pressure);
  if (drum.error) return Failed<B>(drum.error);

  B b;
  b.steamTemperature = steam.value.T;
  b.steamEnthalpy = steam.value.h;
  b.feedwaterEnthalpy = feedEnthalpy;
  b.blowdownEnthalpy = drum.value.liquid.h;
  // Blowdown is a share of the feedwater, not of the steam: 9.5 of steam at 5 % needs 9.5 / 0.95 =
  // 10 of feedwater, of which 0.5 is blown down.
  b.feedwaterFlow = in.steamFlow / (1 - in.blowdown / 100);
  b.blowdownFlow = b.feedwaterFlow - in.steamFlow;
  // Heat carried out by steam and blowdown less the heat the feedwater brings in.
  b.heatOutput = in.steamFlow * b.steamEnthalpy + b.blowdownFlow * b.blowdownEnthalpy - b.feedwaterFlow * b.feedwaterEnthalpy;
  if (!Finite({b.feedwaterFlow, b.heatOutput})) return Failed<B>(Fail(Input::SteamFlow, Rule::TooLarge));
  b.fuelHeat = b.heatOutput / (in.efficiency / 100);
  // Tested after the heat output so that the right input is blamed: here the output was finite and
  // dividing by a tiny efficiency overflowed.
  if (!Finite({b.fuelHeat})) return Failed<B>(Fail(Input::Efficiency, Rule::TooLarge));

  const FuelRow& row = rows[static_cast<size_t>(in.fuel)];
  const auto value = StoredNumber(in.heatingValue == HeatingValue::Higher ? row.higher : row.lower);
  if (!value || *value <= 0) {
    // Goes into `fuelError`, not `error`: the heat balance still holds when the table has no
    // heating value, and only the fuel quantity is left out.
    b.fuelError = Fail(Input::HeatingValue, Rule::NoHeatingValue);
  } else if (row.unit == "kcal/kWh") {
    // Electricity: the heat an electric boiler takes, 3600 kJ per kWh, not the table's value
    // (that is the fuel burnt at a power station for one kWh).
    b.fuel = b.fuelHeat / kKilowattHour;
  } else {
    // The table's values are in kcal per fuel unit: a fuel of 1000 kcal gives 4186.8 kJ, so a fuel
    // heat of 41868 kJ takes 10 units.
    b.fuel = b.fuelHeat / (*value * kKcal);
  }
  return b;
}

FlashBalance BalanceFlash(const FlashInputs& in) {
  using B = FlashBalance;
  // Water given by temperature may be above the critical pressure; saturated and wet inlets may
  // not.
  if (Error e = CheckInlet(in.inletState, 3, in.pressure, in.inletState == FlashInlet::Water)) return Failed<B>(e);
  Or<State> inlet;
  switch (in.inletState) {
    case FlashInlet::SaturatedWater: {
      const Or<Saturation> sat = SaturationOf(Input::Pressure, in.pressure);
      inlet = {sat.value.liquid, sat.error};
      break;
    }
    case FlashInlet::Water: inlet = Water(Input::Temperature, in.pressure, in.temperature); break;
    case FlashInlet::Wet: inlet = Wet(Input::Quality, in.pressure, in.quality); break;
  }
  if (inlet.error) return Failed<B>(inlet.error);
  if (Error e = Check(Input::Flow, in.flow, kPositive)) return Failed<B>(e);
  // The vessel must be below the inlet pressure and also below critical. When the inlet is at or
  // above critical, the second limit binds, so a breach is reported as out of range and not as a
  // relation to the inlet.
  const bool belowInlet = in.pressure < kPc;
  const Range vesselRange{kPsatMin, belowInlet ? in.pressure : kPc, true, false};
  if (Error e = CheckPressure(Input::VesselPressure, in.vesselPressure, vesselRange,
                              belowInlet ? Rule::PressureNotBelow : Rule::OutOfRange, Input::Pressure)) {
    return Failed<B>(e);
  }
  const Or<Saturation> vessel = SaturationOf(Input::VesselPressure, in.vesselPressure);
  if (vessel.error) return Failed<B>(vessel.error);

  const double hIn = inlet.value.h;
  const double hl = vessel.value.liquid.h;
  const double hv = vessel.value.vapour.h;
  // Enthalpy is conserved, so the vapour fraction follows from hIn = (1 - x) hl + x hv. With hIn
  // 860, hl 400 and hv 2700, x is 460 / 2300 = 0.2, and a flow of 10 splits into 2 of steam and 8
  // of condensate.
  const double x = (hIn - hl) / (hv - hl);
  // Written as a negation so that NaN is refused too.
  if (!(x <= 1)) {
    // Only wet steam of a high dryness holds that much heat: the dryness at which the inlet
    // just leaves as saturated steam is the top of the range.
    std::optional<Range> range;
    const Input input = in.inletState == FlashInlet::Wet ? Input::Quality : Input::Pressure;
    if (in.inletState == FlashInlet::Wet) {
      if (const auto up = if97::SaturationAtP(in.pressure)) {
        // The vessel's fraction reaches 1 when the inlet enthalpy equals hv, solved here for the
        // inlet's dryness: upstream enthalpies of 1000 and 2800 with hv 2700 give 1700 / 1800,
        // about 0.944.
        const double top = (hv - up->liquid.h) / (up->vapour.h - up->liquid.h);
        range = Range{0, top, false, true};
      }
    }
    return Failed<B>(Fail(input, Rule::FlashesSuperheated, range));
  }
  B b;
  b.inletEnthalpy = hIn;
  b.vesselTemperature = vessel.value.T;
  b.flashEnthalpy = hv;
  // The inlet is colder than the vessel's saturation, so nothing flashes and the condensate keeps
  // the inlet's enthalpy instead of taking the saturated liquid's.
  if (x < 0) {
    b.fraction = 0;
    b.condensateEnthalpy = hIn;
  } else {
    b.fraction = x;
    b.condensateEnthalpy = hl;
  }
  b.flashSteam = in.flow * b.fraction;
  b.condensate = in.flow * (1 - b.fraction);
  return b;
}

ValveBalance BalanceValve(const ValveInputs& in) {
  using B = ValveBalance;
  if (Error e = Check(Input::Pressure, in.pressure, kBelowCritical)) return Failed<B>(e);
  if (Error e = CheckChoice(Input::InletState, in.inletState, 3)) return Failed<B>(e);
  Or<State> inlet;
  switch (in.inletState) {
    case SteamState::Saturated: inlet = SaturatedSteam(Input::Pressure, in.pressure); break;
    case SteamState::Superheated: inlet = Superheated(Input::Temperature, in.pressure, in.temperature); break;
    case SteamState::Wet: inlet = Wet(Input::Quality, in.pressure, in.quality); break;
  }
  if (inlet.error) return Failed<B>(inlet.error);
  if (Error e = Check(Input::Flow, in.flow, kPositive)) return Failed<B>(e);
  if (Error e = CheckPressure(Input::OutletPressure, in.outletPressure, Range{kPsatMin, in.pressure, true, false},
                              Rule::PressureNotBelow, Input::Pressure)) {
    return Failed<B>(e);
  }
  const double hIn = inlet.value.h;
  // Throttling does no work and is taken without heat loss, so the outlet has the inlet's enthalpy
  // at the lower pressure. It may come out superheated or wet.
  const Or<State> valve = StateOf(if97::FromPH(in.outletPressure, hIn), Input::OutletPressure);
  if (valve.error) return Failed<B>(valve.error);

  B b;
  b.inletEnthalpy = hIn;
  b.valveTemperature = valve.value.T;
  b.valvePhase = valve.value.phase;
  b.valveQuality = QualityOf(valve.value);
  b.superheat = SuperheatOf(valve.value);
  b.outletFlow = in.flow;
  // Without water injection the outlet is the valve's own outlet state and the flow is unchanged;
  // the desuperheater's inputs are not checked.
  if (!in.desuperheat) return b;

  const auto ts = if97::SaturationTemperature(in.outletPressure);
  if (!ts) return Failed<B>(Fail(Input::OutletPressure, Rule::OutsideFormulation));
  // Both ends are excluded: the target must stay superheated and be cooler than the steam leaving
  // the valve. If that steam is wet it is already at saturation temperature, which leaves no room
  // for a target.
  const Range targetRange{*ts, b.valveTemperature, false, false};
  if (!targetRange.Contains(in.targetTemperature)) {
    return Failed<B>(Fail(Input::TargetTemperature, Rule::TargetNotBetween, targetRange, 0, Input::OutletPressure));
  }
  // The spray water has to be at least at the outlet pressure to enter the steam.
  if (Error e = CheckPressure(Input::WaterPressure, in.waterPressure, Range{in.outletPressure, if97::kMaxPressure},
                              Rule::PressureBelow, Input::OutletPressure)) {
    return Failed<B>(e);
  }
  const Or<State> water = Water(Input::WaterTemperature, in.waterPressure, in.waterTemperature);
  if (water.error) return Failed<B>(water.error);
  const Or<State> target = StateOf(StateAtPT(in.outletPressure, in.targetTemperature), Input::TargetTemperature);
  if (target.error) return Failed<B>(target.error);
  const double ht = target.value.h;
  const double hw = water.value.h;
  // This difference is the divisor below; zero, negative or NaN ends here.
  if (!(ht - hw > 0)) return Failed<B>(Fail(Input::WaterTemperature, Rule::NoBalance));
  // From flow · hIn + mw · hw = (flow + mw) · ht. A flow of 10 with hIn 3000, ht 2800 and hw 300
  // needs 2000 / 2500 = 0.8 of water, so 10.8 leaves.
  const double mw = in.flow * (hIn - ht) / (ht - hw);
  if (!Finite({mw, in.flow + mw})) return Failed<B>(Fail(Input::Flow, Rule::TooLarge));
  b.waterFlow = mw;
  b.outletFlow = in.flow + mw;
  b.outletEnthalpy = ht;
  return b;
}

HeaderBalance BalanceHeader(const HeaderInputs& in) {
  using B = HeaderBalance;
  if (Error e = Check(Input::HeaderPressure, in.pressure, kBelowCritical)) return Failed<B>(e);
  double total = 0, heat = 0;
  int given = 0;
  // Counts from 1 because errors and widget names number the inlets so; the array index is one
  // less.
  for (int i = 1; i <= 4; ++i) {
    const HeaderInlet& inlet = in.inlets[static_cast<size_t>(i - 1)];
    if (Error e = CheckChoice(Input::InletiState, inlet.state, 3, i)) return Failed<B>(e);
    // An inlet with neither pressure nor flow is unused and skipped. One with just one of the two
    // is incomplete and reported as Missing, though its state choice has been checked either way.
    if (!inlet.pressure && !inlet.flow) continue;
    if (!inlet.pressure) return Failed<B>(Fail(Input::InletiPressure, Rule::Missing, std::nullopt, i));
    const double p = *inlet.pressure;
    // Streams must be at or above the header's pressure to flow in. One given by temperature may
    // go up to the formulation's top, while saturated and wet steam must be below critical.
    const Range range{in.pressure, inlet.state == HeaderInletState::AtTemperature ? if97::kMaxPressure : kPc, true,
                      inlet.state == HeaderInletState::AtTemperature};
    if (Error e = CheckPressure(Input::InletiPressure, p, range, Rule::PressureBelow, Input::HeaderPressure, i)) {
      return Failed<B>(e);
    }
    Or<State> state;
    switch (inlet.state) {
      case HeaderInletState::AtTemperature: {
        // Spans both liquid and steam, so a header inlet given by temperature may also be water.
        const Range tRange{kTmin, MaxTemperature(p)};
        if (Error e = Check(Input::InletiTemperature, inlet.temperature, tRange, i)) return Failed<B>(e);
        state = StateOf(StateAtPT(p, inlet.temperature), Input::InletiTemperature, i);
        break;
      }
      case HeaderInletState::SaturatedSteam: state = SaturatedSteam(Input::InletiPressure, p, i); break;
      case HeaderInletState::Wet: state = Wet(Input::InletiQuality, p, inlet.quality, i); break;
    }
    if (state.error) return Failed<B>(state.error);
    if (!inlet.flow) return Failed<B>(Fail(Input::InletiFlow, Rule::Missing, std::nullopt, i));
    if (Error e = Check(Input::InletiFlow, *inlet.flow, kPositive, i)) return Failed<B>(e);
    total += *inlet.flow;
    heat += *inlet.flow * state.value.h;
    ++given;
  }
  // With no used inlet the total flow would be zero and the division below meaningless; inlet 1 is
  // named as the place to begin.
  if (given == 0) return Failed<B>(Fail(Input::InletiPressure, Rule::NoInlet, std::nullopt, 1));
  if (!Finite({total, heat})) return Failed<B>(Fail(Input::InletiFlow, Rule::TooLarge, std::nullopt, 1));
  // The flow-weighted mean enthalpy: 2 of flow at 3000 and 1 at 2700 mix to 8700 / 3 = 2900. The
  // header's pressure and this enthalpy then fix the mixed state.
  const double h = heat / total;
  const Or<State> mixed = StateOf(if97::FromPH(in.pressure, h), Input::HeaderPressure);
  if (mixed.error) return Failed<B>(mixed.error);
  B b;
  b.totalFlow = total;
  b.mixedEnthalpy = h;
  b.temperature = mixed.value.T;
  b.phase = mixed.value.phase;
  b.quality = QualityOf(mixed.value);
  b.superheat = SuperheatOf(mixed.value);
  return b;
}

DeaeratorBalance BalanceDeaerator(const DeaeratorInputs& in) {
  using B = DeaeratorBalance;
  if (Error e = Check(Input::Pressure, in.pressure, kBelowCritical)) return Failed<B>(e);
  if (Error e = Check(Input::Vent, in.vent, kShare)) return Failed<B>(e);
  if (Error e = Check(Input::FeedwaterFlow, in.feedwaterFlow, kPositive)) return Failed<B>(e);
  double mc = 0, hc = 0;
  // The condensate return is optional as a group: filling in one of its fields makes all three
  // required. When all are empty, its flow and enthalpy stay 0 and drop out of the balance.
  const bool condensate = in.condensatePressure || in.condensateTemperature || in.condensateFlow;
  if (condensate) {
    if (!in.condensatePressure) return Failed<B>(Fail(Input::CondensatePressure, Rule::Missing));
    if (Error e = Check(Input::CondensatePressure, *in.condensatePressure, kAnyPressure)) return Failed<B>(e);
    if (!in.condensateTemperature) return Failed<B>(Fail(Input::CondensateTemperature, Rule::Missing));
    const Or<State> c = Water(Input::CondensateTemperature, *in.condensatePressure, *in.condensateTemperature);
    if (c.error) return Failed<B>(c.error);
    if (!in.condensateFlow) return Failed<B>(Fail(Input::CondensateFlow, Rule::Missing));
    if (Error e = Check(Input::CondensateFlow, *in.condensateFlow, kPositive)) return Failed<B>(e);
    mc = *in.condensateFlow;
    hc = c.value.h;
  }
  if (Error e = Check(Input::WaterPressure, in.waterPressure, kAnyPressure)) return Failed<B>(e);
  const Or<State> water = Water(Input::WaterTemperature, in.waterPressure, in.waterTemperature);
  if (water.error) return Failed<B>(water.error);
  if (Error e = CheckPressure(Input::SteamPressure, in.steamPressure, Range{in.pressure, kPc, true, false},
                              Rule::PressureBelow, Input::Pressure)) {
    return Failed<B>(e);
  }
  if (Error e = CheckChoice(Input::SteamState, in.steamState, 2)) return Failed<B>(e);
  const Or<State> steam = in.steamState == DeaeratorSteam::Saturated
                              ? SaturatedSteam(Input::SteamPressure, in.steamPressure)
                              : Superheated(Input::SteamTemperature, in.steamPressure, in.steamTemperature);
  if (steam.error) return Failed<B>(steam.error);
  // The feedwater leaves as saturated liquid and the vent as saturated vapour at the deaerator's
  // pressure, so this one lookup serves both.
  const Or<Saturation> sat = SaturationOf(Input::Pressure, in.pressure);
  if (sat.error) return Failed<B>(sat.error);

  B b;
  b.feedwaterTemperature = sat.value.T;
  b.feedwaterEnthalpy = sat.value.liquid.h;
  b.ventEnthalpy = sat.value.vapour.h;
  b.steamEnthalpy = steam.value.h;
  b.waterEnthalpy = water.value.h;
  b.condensateEnthalpy = hc;
  b.condensateFlow = mc;
  // The vent is a percentage of the feedwater flow, not of the heating steam.
  b.ventFlow = in.feedwaterFlow * in.vent / 100;
  // m_s + m_w = M and m_s h_s + m_w h_w = E, the streams that leave less the condensate.
  const double mass = in.feedwaterFlow + b.ventFlow - mc;
  const double energy = in.feedwaterFlow * b.feedwaterEnthalpy + b.ventFlow * b.ventEnthalpy - mc * hc;
  // Zero or less would mean the steam brings no more heat than the make-up water, and the two
  // equations would have no usable solution.
  const double spread = b.steamEnthalpy - b.waterEnthalpy;
  if (!(spread > 0)) return Failed<B>(Fail(Input::None, Rule::NoBalance));
  // Eliminates m_w from the two equations. With no vent or condensate, 100 of feedwater at 420,
  // water at 100 and steam at 2600 need (42000 - 10000) / 2500 = 12.8 of steam and 87.2 of water.
  b.steamFlow = (energy - mass * b.waterEnthalpy) / spread;
  b.waterFlow = mass - b.steamFlow;
  // Must precede the sign tests: NaN is not below zero and would pass them.
  if (!Finite({b.ventFlow, mass, energy, b.steamFlow, b.waterFlow})) {
    return Failed<B>(Fail(Input::FeedwaterFlow, Rule::TooLarge));
  }
  // The incoming water and condensate already carry more heat than the leaving streams need.
  if (b.steamFlow < 0) return Failed<B>(Fail(Input::None, Rule::NegativeSteamFlow));
  // Condensate and heating steam together exceed the mass that leaves, so no make-up water fits.
  if (b.waterFlow < 0) return Failed<B>(Fail(Input::None, Rule::NegativeWaterFlow));
  return b;
}

TurbineBalance BalanceTurbine(const TurbineInputs& in) {
  using B = TurbineBalance;
  const bool saturated = in.inletState == TurbineInlet::SaturatedSteam;
  if (Error e = CheckInlet(in.inletState, 2, in.pressure, !saturated)) return Failed<B>(e);
  // The expansion reads T, h, s and the phase of its states alone: lean ones.
  const Or<State> inlet = saturated ? SaturatedSteam(Input::Pressure, in.pressure)
                                    : Superheated<LeanStateAtPT>(Input::Temperature, in.pressure, in.temperature);
  if (inlet.error) return Failed<B>(inlet.error);
  if (Error e = CheckPressure(Input::OutletPressure, in.outletPressure, Range{kPsatMin, in.pressure, true, false},
                              Rule::PressureNotBelow, Input::Pressure)) {
    return Failed<B>(e);
  }
  const double hIn = inlet.value.h;
  // The ideal expansion keeps the inlet's entropy down to the outlet pressure; its enthalpy drop
  // is the reference for the efficiency in both solve modes.
  const Or<State> isentropic = StateOf(if97::LeanFromPS(in.outletPressure, inlet.value.s), Input::OutletPressure);
  if (isentropic.error) return Failed<B>(isentropic.error);
  const double hIs = isentropic.value.h;
  if (Error e = CheckChoice(Input::Solve, in.solve, 2)) return Failed<B>(e);

  Or<State> outlet;
  double efficiency = 0;
  if (in.solve == TurbineSolve::FromEfficiency) {
    if (Error e = Check(Input::Efficiency, in.efficiency, kPercent)) return Failed<B>(e);
    efficiency = in.efficiency;
    // The real drop is the efficiency's share of the ideal one: from 3200, with an ideal outlet at
    // 2400, 75 % gives 3200 - 600 = 2600. At 100 % the isentropic state is reused, which avoids
    // finding it again from its enthalpy with rounding differences.
    outlet = efficiency == 100 ? isentropic
                               : StateOf(if97::LeanFromPH(in.outletPressure, hIn - (efficiency / 100) * (hIn - hIs)),
                                         Input::Efficiency);
    if (outlet.error) return Failed<B>(outlet.error);
  } else {
    // The measured outlet has to be superheated: in wet steam the temperature follows from the
    // pressure and does not determine the enthalpy.
    outlet = Superheated<LeanStateAtPT>(Input::OutletTemperature, in.outletPressure, in.outletTemperature);
    if (outlet.error) return Failed<B>(outlet.error);
    efficiency = 100 * (hIn - outlet.value.h) / (hIn - hIs);
    // The negated test also catches NaN, which a zero ideal drop could give.
    if (!(efficiency > 0 && efficiency <= 100)) {
      // The measured temperatures that give 0 < η <= 100 %: from the isentropic outlet's (or
      // the outlet's saturation, when that is wet) up to the throttled state's, not included.
      const auto ts = if97::SaturationTemperature(in.outletPressure);
      double low = ts.value_or(kTmin);
      bool lowIncluded = false;
      // A dry isentropic outlet corresponds to exactly 100 %, so its temperature is itself
      // allowed; the saturation temperature used otherwise is not.
      if (isentropic.value.phase != Phase::WetSteam) {
        low = isentropic.value.T;
        lowIncluded = true;
      }
      const auto throttled = if97::FromPH(in.outletPressure, hIn);
      // The throttled state has the inlet's enthalpy, hence 0 %, and its temperature is the
      // excluded top. If it is wet, each superheated outlet would hold more heat than the inlet,
      // and the range is left empty.
      const double high = throttled && throttled->phase != Phase::WetSteam ? throttled->T : low;
      return Failed<B>(Fail(Input::OutletTemperature, Rule::EfficiencyNotBetween, Range{low, high, lowIncluded, false}));
    }
  }
  const double drop = hIn - outlet.value.h;
  // `drop` is a divisor when the flow is solved from the power, so it must be positive.
  if (!(drop > 0)) return Failed<B>(Fail(Input::OutletPressure, Rule::NoBalance));

  if (Error e = CheckChoice(Input::Basis, in.basis, 2)) return Failed<B>(e);
  if (in.basis == TurbineBasis::Flow) {
    if (Error e = Check(Input::Flow, in.flow, kPositive)) return Failed<B>(e);
  } else {
    if (Error e = Check(Input::Power, in.power, kPositive)) return Failed<B>(e);
  }
  if (Error e = Check(Input::Generator, in.generator, kPercent)) return Failed<B>(e);

  B b;
  b.inletEnthalpy = hIn;
  b.inletEntropy = inlet.value.s;
  b.isentropicEnthalpy = hIs;
  b.isentropicTemperature = isentropic.value.T;
  b.isentropicQuality = QualityOf(isentropic.value);
  b.outletEnthalpy = outlet.value.h;
  b.outletEntropy = outlet.value.s;
  b.outletTemperature = outlet.value.T;
  b.outletPhase = outlet.value.phase;
  b.outletQuality = QualityOf(outlet.value);
  b.efficiency = efficiency;
  if (in.basis == TurbineBasis::Flow) {
    b.flow = in.flow;
    // With the flow in kg/s the power is in kW: 10 kg/s over a drop of 600 gives 6000 kW at the
    // shaft and, at 95 %, 5700 kW electric.
    b.shaftPower = in.flow * drop;
    b.electricPower = b.shaftPower * (in.generator / 100);
  } else {
    b.electricPower = in.power;
    // The given power is the generator's output, so the flow must also cover the generator's
    // losses: 5700 / (0.95 · 600) = 10 kg/s.
    b.flow = in.power / ((in.generator / 100) * drop);
    b.shaftPower = b.flow * drop;
  }
  // Steam per kilowatt-hour of electricity: 10 kg/s for 5700 kW is 10 / (5700 / 3600), about 6.3
  // kg/kWh.
  b.steamRate = b.flow / (b.electricPower / kKilowattHour);
  // The test for a positive power catches a tiny flow whose product underflows to zero, besides
  // the overflows that Finite finds.
  if (!Finite({b.flow, b.shaftPower, b.electricPower, b.steamRate}) || !(b.electricPower > 0)) {
    return Failed<B>(Fail(in.basis == TurbineBasis::Flow ? Input::Flow : Input::Power, Rule::TooLarge));
  }
  return b;
}

}  // namespace engcalc::steam_system
