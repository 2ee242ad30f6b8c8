// Region 2: superheated steam, from the saturation line (to 623.15 K) or the B23 boundary up to
// 1073.15 K. Gibbs free energy γ = γ° + γʳ, π = p / 1 MPa, τ = 540 K / T:
// γ° = ln π + Σ n°·τ^J°, γʳ = Σ n·π^I·(τ − 0.5)^J.
// The metastable-vapour form (eq. 18), for vapour beyond the saturation line at up to 10 MPa,
// has its own residual part and two changed ideal-gas coefficients.
#include <array>
#include <limits>

#include "steam/gibbs.h"
#include "steam/math.h"
#include "steam/regions.h"
#include "steam/terms.h"

namespace engcalc::if97::detail {
namespace {

// Table 10: exponents J° and coefficients n° of the ideal-gas part.
constexpr std::array<IdealTerm, 9> kRegion2Table10 = {{
    {0, -0.96927686500217e1},
    {1, 0.10086655968018e2},
    {-5, -0.56087911283020e-2},
    {-4, 0.71452738081455e-1},
    {-3, -0.40710498223928},
    {-2, 0.14240819171444e1},
    {-1, -0.43839511319450e1},
    {2, -0.28408632460772},
    {3, 0.21268463753307e-1},
}};

// Table 11: exponents I, J and coefficients n of the residual part.
constexpr std::array<Term, 43> kRegion2Table11 = {{
    {1, 0, -0.17731742473213e-2},
    {1, 1, -0.17834862292358e-1},
    {1, 2, -0.45996013696365e-1},
    {1, 3, -0.57581259083432e-1},
    {1, 6, -0.50325278727930e-1},
    {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},
    {2, 4, -0.39392777243355e-2},
    {2, 7, -0.43797295650573e-1},
    {2, 36, -0.26674547914087e-4},
    {3, 0, 0.20481737692309e-7},
    {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},
    {3, 6, -0.15033924542148e-2},
    {3, 35, -0.40668253562649e-1},
    {4, 1, -0.78847309559367e-9},
    {4, 2, 0.12790717852285e-7},
    {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},
    {6, 3, -0.16714766451061e-10},
    {6, 16, -0.21171472321355e-2},
    {6, 35, -0.23895741934104e2},
    {7, 0, -0.59059564324270e-17},
    {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1},
    {8, 8, 0.11256211360459e-10},
    {8, 36, -0.82311340897998e1},
    {9, 13, 0.19809712802088e-7},
    {10, 4, 0.10406965210174e-18},
    {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8},
    {16, 29, -0.80882908646985e-10},
    {16, 50, 0.10693031879409},
    {18, 57, -0.33662250574171},
    {20, 20, 0.89185845355421e-24},
    {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5},
    {21, 21, -0.59056029685639e-25},
    {22, 53, 0.37826947613457e-5},
    {23, 39, -0.12768608934681e-14},
    {24, 26, 0.73087610595061e-28},
    {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
}};

// The ideal-gas part of the metastable-vapour equation: Table 10 with n°1 and n°2 of eq. 19.
constexpr std::array<IdealTerm, 9> kRegion2MetastableIdeal = [] {
  std::array<IdealTerm, 9> terms = kRegion2Table10;
  terms[0].n = -0.96937268393049e1;
  terms[1].n = 0.10087275970006e2;
  return terms;
}();

// Table 16: exponents I, J and coefficients n of the metastable-vapour residual part.
constexpr std::array<Term, 13> kRegion2Table16 = {{
    {1, 0, -0.73362260186506e-2},
    {1, 2, -0.88223831943146e-1},
    {1, 5, -0.72334555213245e-1},
    {1, 11, -0.40813178534455e-2},
    {2, 1, 0.20097803380207e-2},
    {2, 7, -0.53045921898642e-1},
    {2, 16, -0.76190409086970e-2},
    {3, 4, -0.63498037657313e-2},
    {3, 16, -0.86043093028588e-1},
    {4, 7, 0.75321581522770e-2},
    {4, 10, -0.79238375446139e-2},
    {5, 9, -0.22888160778447e-3},
    {5, 10, -0.26456501482810e-2},
}};

using Region2Ideal = IdealTermSet<kRegion2Table10>;
using Region2Residual = TermSet<kRegion2Table11>;

template <typename Ideal, typename Residual>
State Evaluate(double p, double T) {
  const double pi = p;
  const double log_pi = Log(pi);
  const double tau = 540.0 / T;
  const IdealSums o = Ideal::Sum(tau);
  const TermSums r = Residual::Sum(pi, tau - 0.5);
  const Gibbs go{o.f, 0, 0, o.fy, o.fyy, 0};
  const Gibbs gr{r.f, r.fx, r.fxx, r.fy, r.fyy, r.fxy};
  return StateFromIdealResidual(p, T, pi, log_pi, tau, go, gr, 2);
}

}  // namespace

State Region2(double p, double T) { return Evaluate<Region2Ideal, Region2Residual>(p, T); }

State Region2Metastable(double p, double T) {
  return Evaluate<IdealTermSet<kRegion2MetastableIdeal>, TermSet<kRegion2Table16>>(p, T);
}

State Region2Lean(double p, double T) {
  const double log_pi = Log(p);
  const double tau = 540.0 / T;
  const IdealSums o = Region2Ideal::Sum<kF | kFy>(tau);
  const TermSums r = Region2Residual::Sum<kF | kFy>(p, tau - 0.5);
  // As StateFromIdealResidual writes them.
  const double rt = kGasConstant * T;
  const double gt = o.fy + r.fy;
  State s;
  s.p = p;
  s.T = T;
  s.h = tau * gt * rt;
  s.s = kGasConstant * (tau * gt - (log_pi + o.f + r.f));
  s.x = std::numeric_limits<double>::quiet_NaN();
  s.region = 2;
  return s;
}

IsobarValues Region2Isobar(double p, double T, double log_p, IsobarQuantity what, bool slopes) {
  const double tau = 540.0 / T;
  return IdealResidualIsobar<Region2Ideal, Region2Residual>(p, T, tau, tau - 0.5, log_p, what, slopes);
}

double Region2DensitySlope(double p, double T) { return GasDensitySlope<Region2Residual>(p, T, 540.0 / T - 0.5); }

}  // namespace engcalc::if97::detail
