// Sums of the form Σ n·x^I·y^J and their partial derivatives, the shape of every fundamental
// equation of the formulation. Whole-number powers by multiplication only.
//
// A TermSet is made at compile time from a coefficient table: it keeps the products of each
// coefficient with its exponents (n·I, n·I·(I−1), ...; rounded exactly as they would be at run
// time) and the range of powers the sums need, so that each sum builds only the powers it reads,
// in a fixed-size table. A caller names the sums it needs; each one is the same sum, term by
// term in the table's order, whichever others are formed beside it, so a value is the same to
// the last bit whether it comes from a full property set or from a cheaper evaluation.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engcalc::if97::detail {

// The specific gas constant of the formulation, kJ/(kg·K).
inline constexpr double kGasConstant = 0.461526;

// One row of a coefficient table: exponents I and J and coefficient n.
struct Term {
  int i;
  int j;
  double n;
};

// One row of a single-variable table (the ideal-gas parts): exponent J and coefficient n.
struct IdealTerm {
  int j;
  double n;
};

// Which sums to form: f and its partial derivatives (fyyy = ∂³f/∂y³, for solving in y with
// third-order steps).
enum SumPart : unsigned {
  kF = 1u << 0,
  kFx = 1u << 1,
  kFxx = 1u << 2,
  kFy = 1u << 3,
  kFyy = 1u << 4,
  kFxy = 1u << 5,
  kFyyy = 1u << 6,
};
inline constexpr unsigned kAllSums = kF | kFx | kFxx | kFy | kFyy | kFxy;

// f = Σ n·x^I·y^J and its partial derivatives (those not asked for stay 0).
struct TermSums {
  double f = 0;
  double fx = 0;
  double fy = 0;
  double fxx = 0;
  double fyy = 0;
  double fxy = 0;
  double fyyy = 0;
};

// x^k for k = 0 to n at zero[sign·k] (and a few beyond, up to the next whole group of four):
// x², x³ and x⁴ from x, then each power from the one four below, in four chains carried in
// registers.
inline void PowerChain(double x, int n, double* zero, int sign) {
  const double x2 = x * x;
  const double x4 = x2 * x2;
  double c0 = 1.0, c1 = x, c2 = x2, c3 = x2 * x;
  for (int k = 0; k <= n; k += 4) {
    if (k > 0) {
      c0 *= x4;
      c1 *= x4;
      c2 *= x4;
      c3 *= x4;
    }
    if (sign > 0 || k > 0) zero[k * sign] = c0;
    zero[(k + 1) * sign] = c1;
    zero[(k + 2) * sign] = c2;
    zero[(k + 3) * sign] = c3;
  }
}

// x^k for k from Lo (<= 0) to Hi (>= 0) by PowerChain. Below zero the same from 1/x when
// `kNegative`; otherwise those entries are 0, the value of the terms that read them (their
// factor is 0 too).
template <int Lo, int Hi, bool kNegative>
class Powers {
 public:
  explicit Powers(double x) {
    PowerChain(x, Hi, &values_[kZero], 1);
    if constexpr (kNegative) {
      PowerChain(1.0 / x, -Lo, &values_[kZero], -1);
    } else {
      for (int k = Lo; k < 0; ++k) values_[static_cast<std::size_t>(kZero + k)] = 0.0;
    }
  }
  double operator[](int k) const { return values_[static_cast<std::size_t>(kZero + k)]; }

 private:
  // Room for whole groups of four on either side.
  static constexpr int kZero = -Lo / 4 * 4 + 4;
  static constexpr int kSize = kZero + (Hi + 4) / 4 * 4;
  std::array<double, static_cast<std::size_t>(kSize)> values_;
};

// How far below the lowest exponent the sums of `parts` read, in x and in y.
constexpr int XDepth(unsigned parts) { return (parts & kFxx) ? 2 : (parts & (kFx | kFxy)) ? 1 : 0; }
constexpr int YDepth(unsigned parts) {
  return (parts & kFyyy) ? 3 : (parts & kFyy) ? 2 : (parts & (kFy | kFxy)) ? 1 : 0;
}

template <const auto& kTable>
class TermSet {
 public:
  template <unsigned kParts = kAllSums>
  static TermSums Sum(double x, double y) {
    constexpr int xLo = std::min(kILo - XDepth(kParts), 0);
    constexpr int yLo = std::min(kJLo - YDepth(kParts), 0);
    const Powers<xLo, kIHi, (kILo < 0)> px(x);
    const Powers<yLo, kJHi, (kJLo < 0)> py(y);
    TermSums s;
    for (std::size_t k = 0; k < kN; ++k) {
      const Row& r = kRows[k];
      const double xi = px[r.i];
      const double yj = py[r.j];
      if constexpr ((kParts & kF) != 0) s.f += r.n * xi * yj;
      if constexpr ((kParts & kFx) != 0) s.fx += r.ni * px[r.i - 1] * yj;
      if constexpr ((kParts & kFxx) != 0) s.fxx += r.nii * px[r.i - 2] * yj;
      if constexpr ((kParts & kFy) != 0) s.fy += r.nj * xi * py[r.j - 1];
      if constexpr ((kParts & kFyy) != 0) s.fyy += r.njj * xi * py[r.j - 2];
      if constexpr ((kParts & kFxy) != 0) s.fxy += r.nij * px[r.i - 1] * py[r.j - 1];
      if constexpr ((kParts & kFyyy) != 0) s.fyyy += kThird[k] * xi * py[r.j - 3];
    }
    return s;
  }

 private:
  // One cache line a row; n·J·(J−1)·(J−2), read only when solving, beside them.
  struct alignas(64) Row {
    int i = 0, j = 0;
    double n = 0, ni = 0, nii = 0, nj = 0, njj = 0, nij = 0;
  };
  static constexpr std::size_t kN = std::tuple_size_v<std::remove_cvref_t<decltype(kTable)>>;
  static constexpr std::array<Row, kN> kRows = [] {
    std::array<Row, kN> rows{};
    for (std::size_t k = 0; k < kN; ++k) {
      const Term& t = kTable[k];
      const double i = t.i, j = t.j;
      rows[k] = {t.i, t.j, t.n, t.n * i, t.n * i * (i - 1.0), t.n * j, t.n * j * (j - 1.0), t.n * i * j};
    }
    return rows;
  }();
  static constexpr std::array<double, kN> kThird = [] {
    std::array<double, kN> third{};
    for (std::size_t k = 0; k < kN; ++k) {
      const double j = kTable[k].j;
      third[k] = kTable[k].n * j * (j - 1.0) * (j - 2.0);
    }
    return third;
  }();
  static constexpr int kILo = std::min_element(kTable.begin(), kTable.end(), [](auto& a, auto& b) { return a.i < b.i; })->i;
  static constexpr int kIHi = std::max_element(kTable.begin(), kTable.end(), [](auto& a, auto& b) { return a.i < b.i; })->i;
  static constexpr int kJLo = std::min_element(kTable.begin(), kTable.end(), [](auto& a, auto& b) { return a.j < b.j; })->j;
  static constexpr int kJHi = std::max_element(kTable.begin(), kTable.end(), [](auto& a, auto& b) { return a.j < b.j; })->j;
};

// f = Σ n·y^J and its derivatives (those not asked for stay 0).
struct IdealSums {
  double f = 0;
  double fy = 0;
  double fyy = 0;
  double fyyy = 0;
};

template <const auto& kTable>
class IdealTermSet {
 public:
  // kParts from kF, kFy, kFyy, kFyyy.
  template <unsigned kParts = kF | kFy | kFyy>
  static IdealSums Sum(double y) {
    constexpr int yLo = std::min(kJLo - YDepth(kParts), 0);
    const Powers<yLo, std::max(kJHi, 0), (kJLo < 0)> py(y);
    IdealSums s;
    for (const Row& r : kRows) {
      if constexpr ((kParts & kF) != 0) s.f += r.n * py[r.j];
      if constexpr ((kParts & kFy) != 0) s.fy += r.nj * py[r.j - 1];
      if constexpr ((kParts & kFyy) != 0) s.fyy += r.njj * py[r.j - 2];
      if constexpr ((kParts & kFyyy) != 0) s.fyyy += r.njjj * py[r.j - 3];
    }
    return s;
  }

 private:
  struct Row {
    int j = 0;
    double n = 0, nj = 0, njj = 0, njjj = 0;
  };
  static constexpr std::size_t kN = std::tuple_size_v<std::remove_cvref_t<decltype(kTable)>>;
  static constexpr std::array<Row, kN> kRows = [] {
    std::array<Row, kN> rows{};
    for (std::size_t k = 0; k < kN; ++k) {
      const IdealTerm& t = kTable[k];
      const double j = t.j;
      rows[k] = {t.j, t.n, t.n * j, t.n * j * (j - 1.0), t.n * j * (j - 1.0) * (j - 2.0)};
    }
    return rows;
  }();
  static constexpr int kJLo = std::min_element(kTable.begin(), kTable.end(), [](auto& a, auto& b) { return a.j < b.j; })->j;
  static constexpr int kJHi = std::max_element(kTable.begin(), kTable.end(), [](auto& a, auto& b) { return a.j < b.j; })->j;
};

}  // namespace engcalc::if97::detail
