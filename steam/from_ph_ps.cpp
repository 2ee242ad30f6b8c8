// FromPH and FromPS: the state of a pressure and a specific enthalpy or entropy.
//
// Along an isobar the formulation is a chain of temperature segments, each with its own
// equation: region 1 up to the saturation temperature (or 623.15 K), then wet steam, region 3
// where the pressure reaches it (623.15 K to the B23 line, split by the saturation line below
// the critical pressure), region 2 to 1073.15 K and region 5 to 2273.15 K up to 50 MPa. h and
// s grow with T along the isobar, so comparing the input with the values at the segment ends
// finds the segment. Inside it, the backward equation's temperature (and in region 3 its
// volume) is the start, and Newton's method iterates to full consistency with the forward
// equation (on T in regions 1, 2 and 5, on density and T in region 3), until the forward
// equations give back the input to a few units in the last place. The backward values alone
// would be within the release's permissible inconsistency, but then a state reached from
// (p, h) would show digits that differ from the same state reached from (p, T) or (p, s);
// iterated, every screen mode shows the same state for the same point. In regions 1, 2 and 5
// the iteration reads only h or s and its first two derivatives in T (third-order steps), and
// the full property set is computed once, at the end; the segment ends are h or s alone,
// each computed only when the search reaches it. The forward
// equations of neighbouring regions differ slightly at their common boundary, so an input
// in that sliver is solved in both neighbours and the closer match is kept.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "steam/backward.h"
#include "steam/if97.h"
#include "steam/math.h"
#include "steam/recent.h"
#include "steam/regions.h"

namespace engcalc::if97 {
namespace {

using detail::Region1;
using detail::Region2;
using detail::Region3;
using detail::Region5;

constexpr double kGasConstant = 0.461526;          // kJ/(kg·K), the formulation's R
constexpr double kRegion3MinTemperature = 623.15;  // K, lower end of region 3
constexpr int kMaxIterations = 40;
// Newton stops once a step moves T (and ρ) by less than this fraction: the step after it
// would be below the rounding of the forward equations.
constexpr double kStepTolerance = 1e-11;

enum class Input { Enthalpy, Entropy };

double Quantity(const State& st, Input in) { return in == Input::Enthalpy ? st.h : st.s; }

// One temperature segment of the isobar in one region's equation. Region 3 segments name the
// side of the saturation line (below pc) by their end temperatures.
struct Segment {
  int region;
  double t_low;
  double t_high;
  double q_high;  // h or s at t_high by this segment's equation; NaN until needed
  int q_region = 0;  // while q_high is NaN: the equation (1, 2 or 5) and temperature that give it
  double q_T = 0;
};

// h or s along the input's isobar by region 1, 2 or 5's equation, and the full state.
class Isobar {
 public:
  Isobar(double p, Input in, bool lean)
      : p_(p),
        log_p_(in == Input::Entropy ? Log(p) : 0.0),
        what_(in == Input::Enthalpy ? detail::IsobarQuantity::Enthalpy : detail::IsobarQuantity::Entropy),
        lean_(lean) {}
  detail::IsobarValues At(int region, double T, bool slopes) const {
    if (region == 1) return detail::Region1Isobar(p_, T, what_, slopes);
    if (region == 2) return detail::Region2Isobar(p_, T, log_p_, what_, slopes);
    return detail::Region5Isobar(p_, T, log_p_, what_, slopes);
  }
  double Q(int region, double T) const { return At(region, T, false).q; }
  // Q of a segment's end, the last few kept: the ends depend on the pressure alone, which a
  // screen edited in another input asks about again (as does a diagram's grid along an isobar).
  double KeptQ(int region, double T) const {
    thread_local detail::Recent<double, 8> kept;
    const double key = (4000.0 * region + T) * (what_ == detail::IsobarQuantity::Entropy ? -1.0 : 1.0);
    return kept.Get(p_, key, [&] { return Q(region, T); });
  }
  // The state at T: every property, or when lean those of LeanFromPH and LeanFromPS.
  State Full(int region, double T) const {
    if (region == 1) return lean_ ? detail::Region1Lean(p_, T) : Region1(p_, T);
    if (region == 2) return lean_ ? detail::Region2Lean(p_, T) : Region2(p_, T);
    return Region5(p_, T);
  }

 private:
  double p_;
  double log_p_;  // ln π of regions 2 and 5 (π = p / 1 MPa), for s
  detail::IsobarQuantity what_;
  bool lean_;
};

// Halley's method on T at constant p (regions 1, 2 and 5), T kept within the segment: from the
// backward value, one step leaves an error of the order of 1e-10 K and the next one the root.
// It stops once the error left after a small step, of the order of (d²q/dT² / 2 dq/dT)·step²
// (a Newton step's; Halley's leaves less), is below a quarter of the last place of T.
State SolveOnIsobar(const Segment& seg, const Isobar& iso, double q, double T0) {
  double T = std::isfinite(T0) ? std::clamp(T0, seg.t_low, seg.t_high) : 0.5 * (seg.t_low + seg.t_high);
  for (int k = 0; k < kMaxIterations; ++k) {
    const detail::IsobarValues v = iso.At(seg.region, T, true);
    const double newton = (v.q - q) / v.dq;
    if (!std::isfinite(newton)) break;
    const double curvature = 0.5 * v.d2q / v.dq;
    const double c = newton * curvature;
    const double step = std::fabs(c) < 0.5 ? newton / (1.0 - c) : newton;
    const double next = std::clamp(T - step, seg.t_low, seg.t_high);
    if (next == T) break;
    const bool clamped = next != T - step;
    T = next;
    if (!clamped && std::fabs(step) <= 1e-6 * T && std::fabs(curvature) * step * step <= 0x1p-55 * T) break;
  }
  return iso.Full(seg.region, T);
}

// Newton on T at constant p, d h/dT = cp and d s/dT = cp/T, with T kept within the segment;
// state(T) is the segment's equation at p.
template <typename StateAtT>
State SolveOnTemperature(const Segment& seg, double q, Input in, double T0, StateAtT state) {
  double T = std::isfinite(T0) ? std::clamp(T0, seg.t_low, seg.t_high)
                               : 0.5 * (seg.t_low + seg.t_high);
  State st = state(T);
  for (int k = 0; k < kMaxIterations; ++k) {
    const double slope = in == Input::Enthalpy ? st.cp : st.cp / st.T;
    const double step = (Quantity(st, in) - q) / slope;
    if (!std::isfinite(step)) break;
    const double next = std::clamp(T - step, seg.t_low, seg.t_high);
    if (next == T) break;
    T = next;
    st = state(T);
    if (std::fabs(step) <= kStepTolerance * T) break;
  }
  return st;
}

// Newton on (ρ, T) for p(ρ, T) = p and h or s (ρ, T) = q. The Jacobian comes from the state's
// cp, cv and w (no second equation needed): with A = (∂p/∂ρ)_T / RT and B = (∂p/∂T)_ρ / ρR,
//   A = w² cv / (1000 R T cp),  B = sqrt(A (cp − cv) / R),
//   (∂h/∂ρ)_T = RT (A − B) / ρ,  (∂h/∂T)_ρ = cv + R B,  (∂s/∂ρ)_T = −R B / ρ,  (∂s/∂T)_ρ = cv / T,
// and its determinant for h, RT·A·cp = w² cv / 1000, stays finite at the critical point.
State SolveRegion3(double p, double q, Input in, double T0, double v0) {
  double rho = 1.0 / v0;
  double T = T0;
  State st = Region3(rho, T);
  for (int k = 0; k < kMaxIterations; ++k) {
    const double a_dim = st.w * st.w * st.cv / (1000.0 * kGasConstant * T * st.cp);
    const double b_dim = std::sqrt(std::max(0.0, a_dim * (st.cp - st.cv) / kGasConstant));
    const double rt = kGasConstant * T;
    const double dp_drho = 1e-3 * rt * a_dim;  // MPa per kg/m³
    const double dp_dT = 1e-3 * rho * kGasConstant * b_dim;
    const double dq_drho = in == Input::Enthalpy ? rt * (a_dim - b_dim) / rho
                                                 : -kGasConstant * b_dim / rho;
    const double dq_dT = in == Input::Enthalpy ? st.cv + kGasConstant * b_dim : st.cv / T;
    const double det = dp_drho * dq_dT - dp_dT * dq_drho;
    const double fp = st.p - p;
    const double fq = Quantity(st, in) - q;
    const double d_rho = (fp * dq_dT - dp_dT * fq) / det;
    const double d_T = (dp_drho * fq - dq_drho * fp) / det;
    if (!std::isfinite(d_rho) || !std::isfinite(d_T)) break;
    // Keep the density positive and the steps within reason far from the root.
    const double next_rho = rho - d_rho > 0.0 ? rho - d_rho : 0.5 * rho;
    const double next_T = T - d_T > 0.5 * T ? T - d_T : 0.5 * T;
    if (next_rho == rho && next_T == T) break;
    rho = next_rho;
    T = next_T;
    st = Region3(rho, T);
    if (std::fabs(d_T) <= kStepTolerance * T && std::fabs(d_rho) <= kStepTolerance * rho) break;
  }
  return st;
}

double Mismatch(const State& st, double p, double q, Input in) {
  const double dq = std::fabs(Quantity(st, in) - q) / std::max(1.0, std::fabs(q));
  return std::max(dq, std::fabs(st.p - p) / p);
}

// Region 3 on the density root that FromPT takes at each T: Newton on T alone, each step's
// density from the region's density solver. Slower; for where region 3's 2-D iteration does
// not give FromPT's state.
State SolveRegion3OnTemperature(const Segment& seg, double p, double q, Input in, double T0) {
  return SolveOnTemperature(seg, q, in, T0, [p](double T) {
    return Region3(detail::Region3Density(p, T), T);
  });
}

// Whether a state of region 3's equation is the one that FromPT gives at its T: within the
// segment, mechanically stable ((∂p/∂ρ)_T > 0, so w is real), and below pc on its segment's
// side of the critical density (the metastable roots lie across it). Only near the critical
// point, where the equation's roots crowd together, is the density solver asked.
bool IsFromPTRoot(const Segment& seg, double p, const State& st) {
  if (!(st.T >= seg.t_low && st.T <= seg.t_high) || !(st.w > 0.0)) return false;
  if (std::fabs(p - kCriticalPressure) <= 1.0 && std::fabs(st.T - kCriticalTemperature) <= 3.0) {
    return std::fabs(detail::Region3Density(p, st.T) - st.rho) <= 1e-9 * st.rho;
  }
  if (p >= kCriticalPressure) return true;
  const bool liquid_side = seg.t_high < detail::Region4Temperature(p);
  return liquid_side ? st.rho > kCriticalDensity : st.rho < kCriticalDensity;
}

State SolveIn(const Segment& seg, const Isobar& iso, double p, double q, Input in, double q_low) {
  if (seg.region == 3) {
    const bool by_h = in == Input::Enthalpy;
    const double T0 = by_h ? detail::Region3TemperaturePH(p, q) : detail::Region3TemperaturePS(p, q);
    const double v0 = by_h ? detail::Region3VolumePH(p, q) : detail::Region3VolumePS(p, q);
    if (!(std::isfinite(T0) && v0 > 0.0 && std::isfinite(v0))) {
      return SolveRegion3OnTemperature(seg, p, q, in, T0);
    }
    const State st = SolveRegion3(p, q, in, T0, v0);
    // The root found must lie in the segment and be the density that (p, T) gives. The 2-D
    // iteration can leave the segment near B23 or 623.15 K, end on another root of the same
    // (p, h) near the critical point, and beside the saturation line an input between the
    // saturated state and the single-phase state at the saturation temperature has only such
    // roots. Then the state is FromPT's nearest one, on T alone within the segment. (At the
    // critical point itself (∂h/∂T)_p diverges: one unit in the last place of T moves h by
    // 3e-4 kJ/kg.)
    if (IsFromPTRoot(seg, p, st)) return st;
    return SolveRegion3OnTemperature(seg, p, q, in, st.T);
  }
  double T0 = 0;
  if (seg.region == 1) {
    T0 = in == Input::Enthalpy ? detail::Region1TemperaturePH(p, q)
                               : detail::Region1TemperaturePS(p, q);
  } else if (seg.region == 2) {
    T0 = in == Input::Enthalpy ? detail::Region2TemperaturePH(p, q)
                               : detail::Region2TemperaturePS(p, q);
  } else {
    // Region 5 has no backward equation: start from the straight line between the ends.
    T0 = seg.t_low + (seg.t_high - seg.t_low) * (q - q_low) / (seg.q_high - q_low);
  }
  return SolveOnIsobar(seg, iso, q, T0);
}

// Wet steam of the vapour fraction that puts h or s between the saturated states' values (those
// of SaturationAtP, which FromPX takes again from the ones it keeps).
std::optional<State> WetSteam(double p, double q, double q_liquid, double q_vapour) {
  return FromPX(p, std::clamp((q - q_liquid) / (q_vapour - q_liquid), 0.0, 1.0));
}

// Whether (p, h) or (p, s) at p13 <= p < pc may lie in or beside the wet-steam span, by the
// release's saturation pressure as a function of h or s (eqs. 10, 11): the saturated states
// of the saturation line follow it to within 2.2e-3 MPa, so well above it there is no
// saturation to compute (region 3's two saturated densities are the costliest step here).
bool NearRegion3WetSpan(double p, double q, Input in) {
  const bool by_h = in == Input::Enthalpy;
  // The span is widest at 623.15 K: h' = 1670.858 and h'' = 2563.592 kJ/kg,
  // s' = 3.778281 and s'' = 5.210888 kJ/(kg·K); with a margin.
  const double low = by_h ? 1669.8 : 3.777;
  const double high = by_h ? 2564.6 : 5.212;
  if (q < low || q > high) return false;
  const double p_sat = by_h ? detail::Region3SaturationPressureH(q)
                            : detail::Region3SaturationPressureS(q);
  return p <= p_sat + 0.02;
}

// The segments of one isobar; each end's h or s computed when first asked for.
class Segments {
 public:
  explicit Segments(const Isobar& iso) : iso_(iso) {}
  void Add(const Segment& seg) { segs_[n_++] = seg; }
  void AddLazy(int region, double t_low, double t_high, int q_region, double q_T) {
    segs_[n_++] = {region, t_low, t_high, std::nan(""), q_region, q_T};
  }
  std::size_t size() const { return n_; }
  const Segment& operator[](std::size_t k) {
    Segment& seg = segs_[k];
    if (std::isnan(seg.q_high)) seg.q_high = iso_.KeptQ(seg.q_region, seg.q_T);
    return seg;
  }

 private:
  const Isobar& iso_;
  std::array<Segment, 5> segs_{};
  std::size_t n_ = 0;
};

// Below this pressure the coldest state's h or s is compared first, as the saturation
// temperature there may round to 273.15 K.
constexpr double kColdCheckPressure = 1e-3;  // MPa

std::optional<State> FromPQ(double p, double q, Input in, bool lean) {
  if (!(p > 0.0 && p <= kMaxPressure) || !std::isfinite(q)) return std::nullopt;
  const Isobar iso(p, in, lean);
  // h or s at 273.15 K, by FromPT's region there.
  const auto q_min = [&] { return iso.Q(detail::RegionOf(p, kMinTemperature), kMinTemperature); };
  if (p < kColdCheckPressure && q < q_min()) return std::nullopt;

  // The single-phase segments of the isobar, in order of temperature, and between the first
  // two below the critical pressure the wet-steam span, from the saturated liquid to the
  // saturated vapour of the saturation line.
  Segments segs(iso);
  const double p13 = detail::Region4Pressure(kRegion3MinTemperature);
  if (p < p13) {
    if (p >= kMinSaturationPressure) {
      // The saturated states as SaturationAtP gives them: regions 1 and 2 up to 623.15 K. When
      // it keeps them for this pressure their h and s are these, to the last bit.
      double ts = 0, q_liquid = 0, q_vapour = 0;
      if (const std::optional<Saturation>* kept = detail::KeptSaturationAtP(p); kept && *kept) {
        ts = (*kept)->T;
        q_liquid = Quantity((*kept)->liquid, in);
        q_vapour = Quantity((*kept)->vapour, in);
      } else {
        ts = std::clamp(detail::Region4Temperature(p), kMinTemperature, kCriticalTemperature);
        if (ts <= kRegion3MinTemperature) {
          q_liquid = iso.Q(1, ts);
          q_vapour = iso.Q(2, ts);
        } else {
          const std::optional<Saturation> sat = SaturationAtP(p);
          if (!sat) return std::nullopt;
          q_liquid = Quantity(sat->liquid, in);
          q_vapour = Quantity(sat->vapour, in);
        }
      }
      if (q > q_liquid && q < q_vapour) return WetSteam(p, q, q_liquid, q_vapour);
      segs.Add({1, kMinTemperature, ts, q_liquid});
      segs.AddLazy(2, ts, kMaxTemperature, 2, kMaxTemperature);
    } else {
      segs.AddLazy(2, kMinTemperature, kMaxTemperature, 2, kMaxTemperature);
    }
  } else {
    const double t23 = detail::B23Temperature(p);
    segs.AddLazy(1, kMinTemperature, kRegion3MinTemperature, 1, kRegion3MinTemperature);
    // Region 3's end at B23 by region 2's equation, which is cheaper and differs only in the
    // sliver that the neighbour's solution below takes care of.
    const bool above_region1 = q > segs[0].q_high;
    const double q23 = above_region1 ? iso.KeptQ(2, t23) : std::nan("");
    if (p < kCriticalPressure) {
      // Liquid and vapour side of region 3: by the line between subregions 3a and 3b, which
      // runs inside the wet-steam span, unless the input is near that span.
      double q_side = in == Input::Enthalpy ? detail::Region3abEnthalpy(p)
                                            : detail::kRegion3abEntropy;
      if (above_region1 && q <= q23 && NearRegion3WetSpan(p, q, in)) {
        const std::optional<Saturation> sat = SaturationAtP(p);
        if (!sat) return std::nullopt;
        const double q_liquid = Quantity(sat->liquid, in);
        const double q_vapour = Quantity(sat->vapour, in);
        if (q > q_liquid && q < q_vapour) return WetSteam(p, q, q_liquid, q_vapour);
        q_side = q_liquid;
      }
      // Region 3's density solver takes the vapour root at the saturation temperature itself,
      // so the liquid side ends one unit in the last place below it.
      const double ts = detail::Region4Temperature(p);
      segs.Add({3, kRegion3MinTemperature, std::nextafter(ts, 0.0), q_side});
      segs.Add({3, ts, t23, q23, 2, t23});
    } else {
      segs.Add({3, kRegion3MinTemperature, t23, q23, 2, t23});
    }
    segs.AddLazy(2, t23, kMaxTemperature, 2, kMaxTemperature);
  }
  if (p <= kMaxPressureRegion5) {
    segs.AddLazy(5, kMaxTemperature, kMaxTemperatureRegion5, 5, kMaxTemperatureRegion5);
  }

  // h and s grow with T along the isobar: the first segment whose end reaches q, and q within
  // the range, from the coldest to the hottest state.
  const std::size_t n = segs.size();
  std::size_t i = 0;
  while (i + 1 < n && q > segs[i].q_high) ++i;
  if (i == 0 && p >= kColdCheckPressure && q < q_min()) return std::nullopt;
  if (i + 1 == n && q > segs[i].q_high) return std::nullopt;
  auto solve = [&](std::size_t k) {
    const double q_low = segs[k].region == 5 ? segs[k - 1].q_high : 0.0;  // region 5 is never first
    return SolveIn(segs[k], iso, p, q, in, q_low);
  };
  State best = solve(i);
  // Near a segment's end the neighbour's equation may be the one that matches.
  constexpr double kMatched = 1e-12;
  if (!(Mismatch(best, p, q, in) <= kMatched)) {
    for (std::size_t k : {i - 1, i + 1}) {
      if (k >= n) continue;  // i - 1 wraps around when i is 0
      // The two region 3 segments of one isobar are one equation: nothing new to try.
      if (segs[k].region == 3 && segs[i].region == 3) continue;
      const State other = solve(k);
      if (Mismatch(other, p, q, in) < Mismatch(best, p, q, in)) best = other;
    }
  }
  best.p = p;
  best.x = std::nan("");
  best.phase = detail::PhaseOf(p, best.T);
  return best;
}

}  // namespace

std::optional<State> FromPH(double p, double h) { return FromPQ(p, h, Input::Enthalpy, false); }

std::optional<State> FromPS(double p, double s) { return FromPQ(p, s, Input::Entropy, false); }

std::optional<State> LeanFromPH(double p, double h) { return FromPQ(p, h, Input::Enthalpy, true); }

std::optional<State> LeanFromPS(double p, double s) { return FromPQ(p, s, Input::Entropy, true); }

}  // namespace engcalc::if97
