// Logarithm, exponential and power from correctly rounded + - * / only (and the exact scalings
// frexp and ldexp), so every build gives the same bits. Intermediate results are carried as
// unevaluated sums of two doubles where one double would lose the last place:
//  - log: x = m·2^e with m in [√½, √2), log m = 2·atanh(s), s = (m−1)/(m+1), a series in s²;
//  - exp: x = k·ln 2 + r with |r| <= ½ ln 2, exp r by its Taylor series, times 2^k;
//  - pow: exp(y·log x), with log x and the product y·log x in two doubles;
//  - atan: |x| > 1 by π/2 − atan(1/x), then at most two halvings
//    atan t = 2·atan(t / (1 + √(1 + t²))) down to |t| <= tan(π/16), and the Taylor series there
//    (within 4 units in the last place).
#include "steam/math.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engcalc::if97 {
namespace {

// ln 2 split so that k·kLn2Hi is exact for |k| < 2^21.
constexpr double kLn2Hi = 0x1.62e42fee00000p-1;
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
constexpr double kInvLn2 = 1.4426950408889634;
constexpr double kSqrtHalf = 0.70710678118654752440;

// Beyond these, exp overflows to infinity or underflows to zero.
constexpr double kExpMax = 709.782712893384;
constexpr double kExpMin = -745.1332191019412;

struct Double2 {
  double hi;
  double lo;
};

// a + b exactly, as a rounded sum and its error.
Double2 TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  const double err = (a - (s - bb)) + (b - bb);
  return {s, err};
}

// Splits a into two halves of 26 bits each, so their products are exact.
Double2 Split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a · b exactly, as a rounded product and its error (no fused multiply-add).
[[gnu::always_inline]] inline Double2 TwoProduct(double a, double b) {
  const double p = a * b;
  const Double2 as = Split(a);
  const Double2 bs = Split(b);
  const double err = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return {p, err};
}

// 2·atanh(s)/s − 2 = Σ 2 s^(2n) / (2n+1) for n = 1..11, in z = s², |s| <= 0.1716.
double LogSeries(double z) {
  constexpr double c[] = {2.0 / 3.0,  2.0 / 5.0,  2.0 / 7.0,  2.0 / 9.0,
                          2.0 / 11.0, 2.0 / 13.0, 2.0 / 15.0, 2.0 / 17.0,
                          2.0 / 19.0, 2.0 / 21.0, 2.0 / 23.0};
  double r = c[10];
  for (int i = 9; i >= 0; --i) r = c[i] + z * r;
  return z * r;
}

// frexp: x = m·2^e with m in [½, 1), for finite x > 0; normal numbers from their bits.
double Fraction(double x, int& e) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const auto biased = static_cast<int>(bits >> 52);  // the sign bit is 0
  if (biased == 0) return std::frexp(x, &e);
  e = biased - 1022;
  bits = (bits & 0x000fffffffffffffULL) | 0x3fe0000000000000ULL;
  double m = 0;
  std::memcpy(&m, &bits, sizeof m);
  return m;
}

// log x for finite x > 0, as two doubles.
Double2 LogTwo(double x) {
  int e = 0;
  double m = Fraction(x, e);  // m in [½, 1)
  if (m < kSqrtHalf) {
    m *= 2.0;
    --e;
  }
  const double f = m - 1.0;  // exact
  // s = f / (2 + f) as two doubles: the denominator exactly, then one correction.
  const Double2 d = TwoSum(2.0, f);
  const double s = f / d.hi;
  const Double2 sd = TwoProduct(s, d.hi);
  const double sLo = ((f - sd.hi) - sd.lo - s * d.lo) / d.hi;
  const double tail = s * LogSeries(s * s);  // log m = 2s + 2·sLo + tail
  const double ed = static_cast<double>(e);
  const Double2 head = TwoSum(ed * kLn2Hi, 2.0 * s);
  const double lo = head.lo + (ed * kLn2Lo + (2.0 * sLo + tail));
  return TwoSum(head.hi, lo);
}

// exp r − 1 − r − r²/2 over r², by Horner: Σ r^(n−2)/n! for n = 3..14.
double ExpSeries(double r) {
  constexpr double c[] = {1.0 / 6.0,
                          1.0 / 24.0,
                          1.0 / 120.0,
                          1.0 / 720.0,
                          1.0 / 5040.0,
                          1.0 / 40320.0,
                          1.0 / 362880.0,
                          1.0 / 3628800.0,
                          1.0 / 39916800.0,
                          1.0 / 479001600.0,
                          1.0 / 6227020800.0,
                          1.0 / 87178291200.0};
  double q = c[11];
  for (int i = 10; i >= 0; --i) q = c[i] + r * q;
  return r * q;
}

// exp(hi + lo) for |lo| much smaller than |hi|.
double ExpTwo(double hi, double lo) {
  if (std::isnan(hi)) return hi;
  if (hi > kExpMax) return std::numeric_limits<double>::infinity();
  if (hi < kExpMin) return 0.0;
  const double k = std::floor(hi * kInvLn2 + 0.5);
  const double rHead = hi - k * kLn2Hi;  // exact: both terms within a factor 2
  const Double2 r = TwoSum(rHead, lo - k * kLn2Lo);
  // exp r = 1 + r + r²·(½ + ExpSeries(r)) + the low part's share r.lo·(1 + r).
  const Double2 one = TwoSum(1.0, r.hi);
  const double r2q = (r.hi * r.hi) * (0.5 + ExpSeries(r.hi));
  const double tail = one.lo + (r2q + (r.lo + r.lo * r.hi));
  return std::ldexp(one.hi + tail, static_cast<int>(k));
}

// atan t − t over t, Σ (−1)^n t^(2n) / (2n+1) for n = 1..13 in z = t², |t| <= 0.19892.
double AtanSeries(double z) {
  double r = 0.0;
  for (int n = 13; n >= 1; --n) r = z * ((n % 2 == 0 ? 1.0 : -1.0) / (2.0 * n + 1.0) + r);
  return r;
}

}  // namespace

double Log(double x) {
  if (std::isnan(x) || x < 0.0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0.0) return -std::numeric_limits<double>::infinity();
  if (std::isinf(x)) return x;
  const Double2 l = LogTwo(x);
  return l.hi + l.lo;
}

double Exp(double x) { return ExpTwo(x, 0.0); }

double Pow(double x, double y) {
  if (y == 0.0 || x == 1.0) return 1.0;
  if (std::isnan(x) || std::isnan(y) || x < 0.0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0.0) return y > 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
  if (std::isinf(x)) return y > 0.0 ? x : 0.0;
  const Double2 l = LogTwo(x);
  const Double2 p = TwoProduct(y, l.hi);
  return ExpTwo(p.hi, p.lo + y * l.lo);
}

double PowInt(double x, int n) {
  // Binary powering: the same sequence of products on every build.
  unsigned int m = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
  double result = 1.0;
  double base = x;
  while (m != 0) {
    if ((m & 1u) != 0) result *= base;
    m >>= 1;
    if (m != 0) base *= base;
  }
  return n < 0 ? 1.0 / result : result;
}

double Atan(double x) {
  constexpr double kHalfPi = 1.5707963267948966;
  if (std::isnan(x)) return x;
  if (x < 0.0) return -Atan(-x);
  if (x > 1.0) return kHalfPi - Atan(1.0 / x);
  double t = x;
  double scale = 1.0;
  while (t > 0.19891236737965800) {  // tan(π/16)
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    scale *= 2.0;
  }
  return scale * (t + t * AtanSeries(t * t));
}

}  // namespace engcalc::if97
