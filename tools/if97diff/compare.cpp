#include "tools/if97diff/compare.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "steam/region3.h"
#include "steam/regions.h"
#include "steam/transport.h"

namespace engcalc::if97diff {

namespace {

using if97::Phase;
using if97::State;

constexpr double kR = 0.461526;    // kJ/(kg·K), the release's specific gas constant
constexpr double kT13 = 623.15;    // K
constexpr int kDeparts = 6;        // the row of wet steam above 623.15 K
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The largest relative difference accepted from the reference, by what it does there.
//  - (p, T) in regions 1, 2 and 5, (p, x) and (T, x) up to 623.15 K: the same explicit
//    equations; only the order of rounding differs. Next to 623.15 K region 1's cv and cp
//    lose digits to cancellation between the terms of the equation (1e-11 seen).
//  - (p, T) in region 3: Newton's method on the density, stopped when a step is below
//    1.48e-8 kg/m³.
//  - (p, h) and (p, s) in regions 1, 2 and 5: Newton's method on the temperature (step below
//    1.48e-8 K); wet steam up to 623.15 K: explicit, x from the saturated h or s.
//  - (p, h) and (p, s) in region 3: a two-dimensional solver on density and temperature,
//    relative step below 1.49e-8, and no finer.
//  - Wet steam above 623.15 K, against region 3's saturated densities at region 4's pressure,
//    which reference.py bisects to the last bit: 1e-9 (3e-12 seen 1 MPa and more below pc),
//    widened state by state by the densities' conditioning (kConditioningRoom), which grows
//    without bound towards the critical point, where p(ρ) flattens.
// Dryness fractions are compared through the enthalpy they stand for (Differences).
double Tolerance(Pair pair, int region) {
  if (region == kDeparts) return 1e-9;
  if (pair == Pair::PT) return region == 3 ? 1e-9 : 1e-10;
  if (pair == Pair::PX || pair == Pair::TX || region == 4) return 1e-10;
  return region == 3 ? 1e-7 : 1e-9;
}
constexpr double kConsistency = 1e-9;  // the library against the release's own equations

// The transport properties (steam/transport.h) against the reference's, which evaluates the
// same releases on its own IF97 state. In regions 1, 2 and 5 and on the saturation line up to
// 623.15 K the states are the same explicit equations' and the difference is rounding: 1e-9.
// In region 3 the reference's state comes from its solvers, and the room is the row's own
// (next to the critical point the conductivity's enhancement magnifies a difference in
// density; 2e-11 seen over 100,000 states). Wet steam above 623.15 K, where the reference
// leaves the release, is not compared; above 1173.15 K the releases end and the library gives
// no value.
constexpr double kTransportTolerance = 1e-9;
constexpr double kEpsilon = 0x1p-52;     // the relative spacing of doubles
// Above 623.15 K: the room for the saturated states' rounding, in units of ε times their
// conditioning. Region 3's p is a sum of 40 terms that cancel to a small part of the largest
// next to the critical point, so its rounding is many units of p: up to 345 units seen over
// 100,000 states (see the README).
constexpr double kConditioningRoom = 512 * kEpsilon;

// The library's saturated densities over the last 3e-7 MPa below pc (about 1.1e-6 K below Tc)
// are drawn linearly to the critical density, so that the latent heat vanishes there; they are
// no longer region 3's roots and the reference has no counterpart. Checked for the mixture
// rule only.
constexpr double kBlendPressure = 3e-7;  // MPa
bool InBlendWindow(const Case& c) {
  const double p = c.pair == Pair::TX ? std::min(if97::detail::Region4Pressure(c.a), if97::kCriticalPressure) : c.a;
  return if97::kCriticalPressure - p < kBlendPressure;
}

// How much a relative rounding ε in p or T moves region 3's saturated densities, relative:
// |δρ/ρ| = ε·(p + T·(∂p/∂T)_ρ) / (ρ·(∂p/∂ρ)_T), the larger of the two branches. Close to the
// critical point (∂p/∂ρ)_T vanishes on the flat isotherm and this grows without bound.
double SaturationConditioning(double p, double T, double rhoLiquid, double rhoVapour) {
  const if97::detail::Region3Isotherm isotherm(T);
  double worst = 0;
  for (const double rho : {rhoLiquid, rhoVapour}) {
    const double dT = T * 1e-7;
    const double dpdT = (if97::detail::Region3Pressure(rho, T + dT) - if97::detail::Region3Pressure(rho, T - dT)) / (2 * dT);
    const double dpdrho = std::fabs(isotherm.PressureSlope(isotherm.At(rho)));
    worst = std::max(worst, (p + T * std::fabs(dpdT)) / (rho * dpdrho));
  }
  return worst;
}

// |a - b| relative to b, or to the scale where |b| is smaller (h, u and s pass through zero
// near the triple point, where the equations' terms are of the size of R·T and R).
double Rel(double a, double b, double scale) {
  if (std::isnan(a) && std::isnan(b)) return 0;
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::infinity();
  return std::fabs(a - b) / std::max(std::fabs(b), scale);
}

struct Difference {
  const char* property;
  double value;
};

// Every property of two states (if97::State or Answer). In wet steam the dryness fraction is
// compared through the enthalpy it stands for, |Δx|·(h'' - h') relative to h, since x from h or
// s grows ill-conditioned towards the critical point, where h'' - h' vanishes.
template <typename A, typename B>
std::vector<Difference> Differences(const A& l, const B& r, bool wet, double latent) {
  const double energy = kR * r.T;
  std::vector<Difference> d = {
      {"T", Rel(l.T, r.T, 0)},        {"p", Rel(l.p, r.p, 0)},        {"v", Rel(l.v, r.v, 0)},
      {"h", Rel(l.h, r.h, energy)},   {"s", Rel(l.s, r.s, kR)},       {"u", Rel(l.u, r.u, energy)},
  };
  if (wet) {
    d.push_back({"x", Rel(l.x * latent, r.x * latent, std::max(std::fabs(r.h), energy))});
  } else {
    d.push_back({"cp", Rel(l.cp, r.cp, 0)});
    d.push_back({"cv", Rel(l.cv, r.cv, 0)});
    d.push_back({"w", Rel(l.w, r.w, 0)});
  }
  return d;
}

// The phase of the reference's answer by the rules of the library's Phase.
Phase ReferencePhase(const Case& c, const Answer& r) {
  if (c.pair == Pair::PX || c.pair == Pair::TX || r.region == 4) return Phase::WetSteam;
  const double p = c.a;
  if (p >= if97::kCriticalPressure) {
    return r.T >= if97::kCriticalTemperature ? Phase::Supercritical : Phase::CompressedLiquid;
  }
  return r.T < if97::detail::Region4Temperature(p) ? Phase::CompressedLiquid : Phase::SuperheatedSteam;
}

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::CompressedLiquid: return "liquid";
    case Phase::SuperheatedSteam: return "vapour";
    case Phase::Supercritical: return "supercritical";
    case Phase::WetSteam: return "wet";
  }
  return "?";
}

// The release's wet steam from its saturated liquid and vapour (a saturation answer).
Answer Mixture(const Case& c, const Answer& sat) {
  double x = c.b;
  if (c.pair == Pair::PH) x = (c.b - sat.h) / (sat.hVapour - sat.h);
  if (c.pair == Pair::PS) x = (c.b - sat.s) / (sat.sVapour - sat.s);
  Answer m = sat;
  m.region = 4;
  m.x = x;
  m.v = sat.v + x * (sat.vVapour - sat.v);
  m.h = sat.h + x * (sat.hVapour - sat.h);
  m.s = sat.s + x * (sat.sVapour - sat.s);
  m.u = sat.u + x * (sat.uVapour - sat.u);
  m.cp = m.cv = m.w = kNan;
  return m;
}

std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

std::string Describe(const Case& c) {
  return Format("#%d %s(%.17g, %.17g)", c.id, std::string(PairName(c.pair)).c_str(), c.a, c.b);
}

bool ParseNumber(std::string_view text, double& value) {
  if (text == "nan") { value = kNan; return true; }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ParseAnswer(std::string_view line, std::string& id, Answer& answer, bool saturation) {
  std::vector<std::string_view> fields;
  for (size_t start = 0; start < line.size();) {
    const size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  if (fields.size() < 2) return false;
  id = std::string(fields[0]);
  answer = Answer{};
  if (fields[1] == "err") {
    answer.error = fields.size() > 2 ? std::string(fields[2]) : "error";
    return true;
  }
  answer.warned = fields[1] == "warn";
  if (!answer.warned && fields[1] != "ok") return false;
  const size_t expected = saturation ? 14 : 18;
  if (fields.size() != expected) return false;
  double* const single[] = {&answer.x,  &answer.T,  &answer.p,  &answer.v,        &answer.h,
                            &answer.s,  &answer.u,  &answer.cp, &answer.cv,       &answer.w,
                            &answer.mu, &answer.k,  &answer.muVapour, &answer.kVapour, &answer.sigma};
  double* const pair[] = {&answer.x, &answer.T, &answer.p, &answer.v, &answer.h, &answer.s, &answer.u,
                          &answer.vVapour, &answer.hVapour, &answer.sVapour, &answer.uVapour};
  double region = 0;
  if (!ParseNumber(fields[2], region)) return false;
  answer.region = static_cast<int>(region);
  for (size_t i = 3; i < fields.size(); ++i) {
    if (!ParseNumber(fields[i], *(saturation ? pair : single)[i - 3])) return false;
  }
  answer.ok = true;
  return true;
}

bool ReferenceDeparts(const std::optional<State>& library) {
  return library && library->phase == Phase::WetSteam && library->T > kT13;
}

void Comparison::Keep(Worst& worst, double value, std::string_view property, int id) {
  if (worst.id < 0 || value > worst.value) worst = {value, std::string(property), id};
}

void Comparison::Fail(const Case& c, const std::string& what) {
  ++failed_;
  if (log_) std::fprintf(log_, "FAIL %s: %s\n", Describe(c).c_str(), what.c_str());
  if (failures_.size() < 40) failures_.push_back(Describe(c) + ": " + what);
}

void Comparison::Add(const Case& c, const std::optional<State>& library, const Answer* answer,
                     const Answer* saturation) {
  ++total_;
  const bool departs = ReferenceDeparts(library);
  const int region = departs ? kDeparts : library ? library->region : c.region;
  Row& row = rows_[{static_cast<int>(c.pair), region}];
  row.tolerance = Tolerance(c.pair, region);
  ++row.states;
  cases_[c.id] = c;
  if (!library) return Fail(c, "the library gives no state inside the range");
  const State& l = *library;
  const double energy = kR * l.T;

  // The library against the release's own equations, without the reference.
  auto consistent = [&](double value, const char* what) {
    Keep(row.consistency, value, what, c.id);
    if (value > kConsistency) Fail(c, Format("%s inconsistent by %.3g", what, value));
  };
  if (c.pair == Pair::PH) consistent(Rel(l.h, c.b, energy), "h against the input");
  if (c.pair == Pair::PS) consistent(Rel(l.s, c.b, kR), "s against the input");
  const bool wet = l.phase == Phase::WetSteam;
  double latent = 0;  // h'' - h' of the library, for comparing x
  double conditioning = 0;  // of the saturated densities above 623.15 K (SaturationConditioning)
  const bool blend = wet && InBlendWindow(c);
  if (wet) {
    // A wet state from a pressure lies on the library's saturation at that pressure, one from a
    // temperature on the saturation at that temperature. The two differ by region 4's round
    // trip, which the flat isotherm next to the critical point magnifies (see the README).
    const bool byT = c.pair == Pair::TX;
    const auto sat = byT ? if97::SaturationAtT(c.a) : if97::SaturationAtP(c.a);
    if (!sat) return Fail(c, byT ? "no saturation at the state's temperature" : "no saturation at the state's pressure");
    const State& f = sat->liquid;
    const State& g = sat->vapour;
    latent = g.h - f.h;
    consistent(Rel(l.h, f.h + l.x * (g.h - f.h), energy), "h of the mixture");
    consistent(Rel(l.s, f.s + l.x * (g.s - f.s), kR), "s of the mixture");
    consistent(Rel(l.v, f.v + l.x * (g.v - f.v), 0), "v of the mixture");
    consistent(Rel(l.T, sat->T, 0), "T of the saturation");
    consistent(Rel(l.p, sat->p, 0), "p of the saturation");
    // Region 4's two equations against each other: p(T(p)) and T(p(T)).
    consistent(byT ? Rel(if97::detail::Region4Temperature(l.p), l.T, 0) : Rel(if97::detail::Region4Pressure(l.T), l.p, 0),
               "region 4 round trip");
    if (l.T > kT13) conditioning = SaturationConditioning(l.p, l.T, f.rho, g.rho);
    // Above 623.15 K the release's saturated densities are region 3's at the saturation
    // pressure of region 4's equation, on either branch. Within about 1e-5 MPa of the critical
    // point the vapour branch's spinodal lies below that pressure (by up to 4e-11 of it), and
    // the library takes the spinodal's density: still within the check. The reference then
    // finds no pair and says so. In the blend window the library draws both densities to the
    // critical one by design: there only the mixture rule is checked.
    if (l.T > kT13 && !blend) {
      consistent(Rel(if97::detail::Region3(f.rho, l.T).p, l.p, 0), "region 3 p of the saturated liquid");
      consistent(Rel(if97::detail::Region3(g.rho, l.T).p, l.p, 0), "region 3 p of the saturated vapour");
    }
    if (c.pair == Pair::PH || c.pair == Pair::PS) {
      const auto back = if97::FromPX(c.a, l.x);
      if (!back) return Fail(c, "FromPX gives no state at the state's own x");
      consistent(c.pair == Pair::PH ? Rel(back->h, c.b, energy) : Rel(back->s, c.b, kR), "FromPX at the found x");
    }
  } else if (c.pair == Pair::PH || c.pair == Pair::PS) {
    const auto back = if97::FromPT(c.a, l.T);
    if (!back) return Fail(c, "FromPT gives no state at the found temperature");
    consistent(c.pair == Pair::PH ? Rel(back->h, c.b, energy) : Rel(back->s, c.b, kR), "FromPT at the found T");
  }
  if (blend) {
    ++blend_;
    return;
  }

  const bool answered = answer && answer->ok && !answer->warned;
  if (!answered) {
    if (notes_.size() < 40) {
      notes_.push_back(Describe(c) + ": reference " +
                       (answer && answer->warned ? "warned (not converged)" : answer ? answer->error : "gave no answer"));
    }
    if (!departs) {
      ++notCompared_;
      return;
    }
  }
  if (answered) {
    const Phase expected = ReferencePhase(c, *answer);
    if (expected != l.phase) {
      ++row.phase;
      const std::string what = Format("phase: library %s, reference %s (region %d, T %.9g K)", PhaseName(l.phase),
                                      PhaseName(expected), answer->region, answer->T);
      if (departs) {
        ++knownPhase_;
        if (notes_.size() < 40) notes_.push_back(Describe(c) + ": " + what);
      } else {
        Fail(c, what);
      }
    }
  }

  // Adjacent regions at their common boundary: the two regions' equations differ there by the
  // release's permitted inconsistency, and an h or s near the boundary can lie in both. The
  // reference's state is then checked against the library's forward equations at its
  // temperature, and the gap between the two states only reported.
  if (!departs && !wet && answer->region != l.region && answer->region != 4) {
    ++row.boundary;
    for (const Difference& d : Differences(l, *answer, false, 0)) Keep(row.boundaryGap, d.value, d.property, c.id);
    const auto forward = if97::FromPT(c.a, answer->T);
    if (!forward || forward->region != answer->region) {
      return Fail(c, Format("reference in region %d, the library's FromPT there in %d", answer->region,
                            forward ? forward->region : 0));
    }
    for (const Difference& d : Differences(*forward, *answer, false, 0)) {
      if (d.value > row.tolerance) {
        Fail(c, Format("FromPT at the reference's T: %s differs by %.3g (tolerance %.0e)", d.property, d.value,
                       row.tolerance));
      }
    }
    return;
  }

  // Where the reference departs, its own answer only measures how far, against the release's
  // saturated states, which are the comparison.
  const Answer* against = answer;
  Answer mixture;
  if (departs) {
    if (!saturation || !saturation->ok) return Fail(c, "no saturation answer from the reference");
    if (saturation->warned) {
      ++noRelease_;
      if (notes_.size() < 40) notes_.push_back(Describe(c) + ": no saturated pair of region 3 at region 4's pressure");
      return;
    }
    mixture = Mixture(c, *saturation);
    if (answered) {
      // A single-phase answer inside the dome has no x to compare.
      const bool answerWet = answer->region == 4 || c.pair == Pair::PX || c.pair == Pair::TX;
      for (const Difference& d : Differences(*answer, mixture, answerWet, latent)) {
        if (d.property[0] != 'c' && d.property[0] != 'w') Keep(row.departure, d.value, d.property, c.id);
      }
    }
    if (mixture.x < 0 || mixture.x > 1) {
      return Fail(c, Format("wet by the library, x = %.6g by the release's saturation", mixture.x));
    }
    against = &mixture;
  }
  ++row.compared;
  bool over = false;
  Worst largest;
  // Above 623.15 K the rounding of p and T, magnified by the flat isotherm, widens the room.
  const double tolerance = std::max(row.tolerance, kConditioningRoom * conditioning);
  for (const Difference& d : Differences(l, *against, wet, latent)) {
    Keep(largest, d.value, d.property, c.id);
    Keep(row.worst, d.value, d.property, c.id);
    if (kConditioningRoom * conditioning > row.tolerance) {
      Keep(row.conditioned, d.value / (kEpsilon * conditioning), d.property, c.id);
    }
    if (d.value > tolerance) {
      over = true;
      Fail(c, Format("%s differs by %.3g (tolerance %.3g)", d.property, d.value, tolerance));
    }
  }
  row.over += over;
  if (!departs) CompareTransport(c, l, *answer, row);
  if (log_) {
    std::fprintf(log_, "%d %s %.17g %.17g %d %d %s %.3e\n", c.id, std::string(PairName(c.pair)).c_str(), c.a, c.b,
                 l.region, answer && answer->ok ? answer->region : 0, largest.property.c_str(), largest.value);
  }
}

void Comparison::CompareTransport(const Case& c, const State& l, const Answer& r, Row& row) {
  if (!(l.T <= if97::kMaxTransportTemperature)) return;
  const double tolerance = l.region == 3 ? std::max(kTransportTolerance, row.tolerance) : kTransportTolerance;
  bool compared = false, over = false;
  auto compare = [&](double library, double reference, const char* what) {
    if (std::isnan(reference)) return;  // the reference has no such side
    compared = true;
    const double d = Rel(library, reference, 0);
    Keep(row.transport, d, what, c.id);
    if (!(d <= tolerance)) {
      over = true;
      Fail(c, Format("%s differs by %.3g (tolerance %.0e)", what, d, tolerance));
    }
  };
  if (l.phase != Phase::WetSteam) {
    const std::optional<if97::Transport> t = if97::TransportOf(l);
    if (!t) return Fail(c, "no transport properties for a single-phase state");
    compare(t->viscosity, r.mu, "mu");
    compare(t->conductivity, r.k, "k");
  } else {
    const auto sat = c.pair == Pair::TX ? if97::SaturationAtT(c.a) : if97::SaturationAtP(c.a);
    const auto liquid = sat ? if97::TransportOf(sat->liquid) : std::nullopt;
    const auto vapour = sat ? if97::TransportOf(sat->vapour) : std::nullopt;
    const auto sigma = if97::SurfaceTension(l.T);
    if (!liquid || !vapour || !sigma) return Fail(c, "no transport properties of the saturated states");
    compare(liquid->viscosity, r.mu, "mu'");
    compare(liquid->conductivity, r.k, "k'");
    compare(vapour->viscosity, r.muVapour, "mu''");
    compare(vapour->conductivity, r.kVapour, "k''");
    compare(*sigma, r.sigma, "sigma");
  }
  row.transportCompared += compared;
  row.transportOver += over;
}

bool Comparison::Report(std::FILE* out) const {
  static constexpr const char* kPairs[] = {"p,T", "p,h", "p,s", "p,x", "T,x"};
  auto regionName = [](int region) { return region == kDeparts ? "4>623K" : region == 4 ? "4" : Format("%d", region); };
  auto worst = [&](const Worst& w) {
    if (w.id < 0) return std::string("-");
    const Case& c = cases_.at(w.id);
    return Format("%9.2e %-3s #%d (%.9g, %.9g)", w.value, w.property.c_str(), w.id, c.a, c.b);
  };
  std::fprintf(out, "%-4s %-7s %7s %7s %9s  %-48s %6s %5s\n", "pair", "region", "states", "compared", "tolerance",
               "largest relative difference (property, state)", "over", "phase");
  for (const auto& [key, row] : rows_) {
    std::fprintf(out, "%-4s %-7s %7d %7d %9.0e  %-48s %6d %5d\n", kPairs[key.pair], regionName(key.region).c_str(),
                 row.states, row.compared, row.tolerance, worst(row.worst).c_str(), row.over, row.phase);
  }
  std::fprintf(out, "\nViscosity, conductivity and surface tension (the saturated sides' in wet steam) against the\n"
                    "reference, up to %.2f K (tolerance %.0e; in region 3 the row's; wet steam above 623.15 K not\n"
                    "compared): states compared, largest relative difference, over\n", if97::kMaxTransportTemperature,
               kTransportTolerance);
  for (const auto& [key, row] : rows_) {
    std::fprintf(out, "  %-4s %-7s %7d  %-48s %6d\n", kPairs[key.pair], regionName(key.region).c_str(),
                 row.transportCompared, worst(row.transport).c_str(), row.transportOver);
  }
  std::fprintf(out, "\nThe library against the release's equations (tolerance %.0e):\n", kConsistency);
  for (const auto& [key, row] : rows_) {
    std::fprintf(out, "  %-4s %-7s %s\n", kPairs[key.pair], regionName(key.region).c_str(), worst(row.consistency).c_str());
  }
  std::fprintf(out, "\nStates the reference puts in the neighbouring region (checked against the library's FromPT\n"
                    "at its temperature); the gap between the two regions' states:\n");
  for (const auto& [key, row] : rows_) {
    if (row.boundary > 0) {
      std::fprintf(out, "  %-4s %-7s %5d  %s\n", kPairs[key.pair], regionName(key.region).c_str(), row.boundary,
                   worst(row.boundaryGap).c_str());
    }
  }
  std::fprintf(out, "\nWet steam above 623.15 K: the largest difference in units of epsilon times the saturated\n"
                    "densities' conditioning, where %.0f such units exceed the row's tolerance (and are the tolerance):\n", kConditioningRoom / kEpsilon);
  for (const auto& [key, row] : rows_) {
    if (key.region == kDeparts) std::fprintf(out, "  %-4s %s\n", kPairs[key.pair], worst(row.conditioned).c_str());
  }
  std::fprintf(out, "\nWet steam above 623.15 K: the reference's own answers depart from the release by up to\n");
  for (const auto& [key, row] : rows_) {
    if (key.region == kDeparts) std::fprintf(out, "  %-4s %s\n", kPairs[key.pair], worst(row.departure).c_str());
  }
  std::fprintf(out, "\n%d states; %d not compared with the reference; %d wet without a release pair (next to the "
               "critical point); %d wet in the blend window below pc (mixture rule only); %d phase disagreements where "
               "the reference departs (single-phase inside the dome)\n",
               total_, notCompared_, noRelease_, blend_, knownPhase_);
  for (const std::string& note : notes_) std::fprintf(out, "  note: %s\n", note.c_str());
  // More than 1 % of the states without a reference answer leaves too little compared.
  const bool enough = notCompared_ * 100 <= total_;
  if (!enough) std::fprintf(out, "FAIL: more than 1 %% of the states were not compared\n");
  for (const std::string& failure : failures_) std::fprintf(out, "FAIL: %s\n", failure.c_str());
  if (failed_ > static_cast<int>(failures_.size())) std::fprintf(out, "FAIL: ... %d failures in all\n", failed_);
  const bool passed = failed_ == 0 && enough && total_ > 0;
  std::fprintf(out, "%s\n", passed ? "PASS" : "FAIL");
  return passed;
}

}  // namespace engcalc::if97diff
