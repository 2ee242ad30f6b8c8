// NumberText: a float's exact value rounded to 7 significant digits, exact halves away from
// zero. Library formatting (printf, to_chars) rounds halves to even, so the digits are our own:
// a double estimate decides almost every case, and an exact integer comparison decides the
// rest (values within a hair of a rounding boundary, exact halves, whole results).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/digit_arithmetic.h"
#include "core/exact_double.h"
#include "core/number_rules.h"

namespace engcalc {

namespace {

// Up to 256 bits: enough for M * 2^b * 10^k of any float and 7 digits.
using Big = BigUnsigned<8>;

// Exact test of |x| against (n / 2) * 10^s: negative, zero or positive.
int CompareHalves(const BinaryValue& v, uint32_t halves, int s) {
  Big lhs(v.mantissa);  // 2 * |x|, scaled
  Big rhs(halves);      // n * 10^s, scaled
  lhs.ShiftLeft(1);
  if (v.exp2 >= 0) lhs.ShiftLeft(v.exp2); else rhs.ShiftLeft(-v.exp2);
  if (s >= 0) rhs.MulPow10(s); else lhs.MulPow10(-s);
  return Compare(lhs, rhs);
}

// 10^k as the nearest double, for every k a float's digits need. Exact up to 10^22; beyond,
// off by at most half a unit in the last place, which the margin below absorbs.
[[gnu::always_inline]] inline double Pow10(int k) {
  static const std::array<double, 121> table = [] {
    std::array<double, 121> t{};
    for (int i = -60; i <= 60; ++i) {
      t[static_cast<size_t>(i + 60)] = detail::ExactDecimalToDouble("1", i + 1);
    }
    return t;
  }();
  return table[static_cast<size_t>(k + 60)];
}

// floor(log10(magnitude)), from the binary exponent and one comparison.
int DecimalExponent(double magnitude) {
  // magnitude in [2^(binary-1), 2^binary): every float is a normal double, and its biased
  // exponent field is binary + 1022.
  uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int binary = static_cast<int>(bits >> 52) - 1022;
  int e = ((binary - 1) * 78913) >> 18;  // floor((binary - 1) * log10(2)), never too high
  if (magnitude >= Pow10(e + 1)) ++e;
  return e;
}

// The 7 significant digits of |x| (1000000 <= digits <= 9999999) and the decimal exponent of
// the rounded value, so that it equals digits * 10^(exponent - 6).
struct Rounded {
  uint32_t digits;
  int exponent;
};

[[gnu::always_inline]] inline Rounded RoundSignificant(float x) {
  const double magnitude = std::fabs(static_cast<double>(x));
  const BinaryValue v = Decompose(x);
  int e = DecimalExponent(magnitude);
  for (;;) {
    const int s = e - 6;
    const double q = s >= 0 ? magnitude / Pow10(s) : magnitude * Pow10(-s);
    // q is |x| / 10^s to within far less than kMargin; near a whole number or a half the
    // exact comparison decides.
    constexpr double kMargin = 1e-7;
    auto whole = static_cast<int64_t>(std::floor(q));
    const double fraction = q - static_cast<double>(whole);
    bool up;
    if (fraction < kMargin || fraction > 1 - kMargin) {
      whole = static_cast<int64_t>(std::nearbyint(q));
      up = CompareHalves(v, static_cast<uint32_t>(2 * whole), s) < 0;  // just below it
      if (up) --whole;
    } else if (fraction > 0.5 - kMargin && fraction < 0.5 + kMargin) {
      up = CompareHalves(v, static_cast<uint32_t>(2 * whole + 1), s) >= 0;
    } else {
      up = fraction > 0.5;
    }
    if (whole < 1000000) { --e; continue; }
    if (whole > 9999999) { ++e; continue; }
    uint32_t digits = static_cast<uint32_t>(whole) + (up ? 1u : 0u);
    if (digits == 10000000u) return {1000000u, e + 1};
    return {digits, e};
  }
}

// Copies characters to the text being written (a few: a loop beats a call).
char* Put(char* out, const char* first, const char* last) {
  while (first != last) *out++ = *first++;
  return out;
}
char* Put(char* out, const std::string& symbol) {
  if (symbol.size() == 1) {
    *out = symbol[0];
    return out + 1;
  }
  return Put(out, symbol.data(), symbol.data() + symbol.size());
}

// The longest text of a finite, nonzero float in `format`: the sign, seven digits and up to
// four zeros, the separator, and "E" with the exponent's sign and two digits.
size_t Longest(const NumberFormat& format) {
  return format.negative.size() + format.decimal.size() + std::max(format.negative.size(), format.positive.size()) +
         11;
}

// Writes the text of a finite, nonzero x at `start`, where Longest(format) characters fit, and
// returns its end.
[[gnu::always_inline]] inline char* WriteNumberText(float x, const NumberFormat& format, char* const start) {
  const Rounded r = RoundSignificant(x);
  // The seven digits: the first, then the other six.
  char digits[8];
  digits[0] = static_cast<char>('0' + r.digits / 1000000);
  WriteSixDigits(r.digits % 1000000, digits + 1);
  int count = 7;
  while (count > 1 && digits[count - 1] == '0') --count;

  char* out = start;
  if (x < 0) out = Put(out, format.negative);
  const int e = r.exponent;
  if (e > -5 && e < 7) {
    if (e >= 0) {
      for (int i = 0; i <= e; ++i) *out++ = i < count ? digits[i] : '0';
      if (count > e + 1) {
        out = Put(out, format.decimal);
        out = Put(out, digits + e + 1, digits + count);
      }
    } else {
      *out++ = '0';
      out = Put(out, format.decimal);
      for (int i = e + 1; i < 0; ++i) *out++ = '0';
      out = Put(out, digits, digits + count);
    }
    return out;
  }
  *out++ = digits[0];
  if (count > 1) {
    out = Put(out, format.decimal);
    out = Put(out, digits + 1, digits + count);
  }
  // "E", the exponent's sign and at least two digits (a float's exponents have at most two).
  *out++ = 'E';
  out = Put(out, e < 0 ? format.negative : format.positive);
  const int magnitude = e < 0 ? -e : e;
  *out++ = static_cast<char>('0' + magnitude / 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

}  // namespace

std::string NumberText(float x, const NumberFormat& format) {
  if (std::isnan(x)) return format.nan;
  if (std::isinf(x)) return x > 0 ? format.positiveInfinity : format.negativeInfinity;
  if (x == 0) return "0";
  // The text is written into a buffer and made a string once.
  char local[64];
  std::string large;
  const size_t longest = Longest(format);
  char* const start = longest <= sizeof local ? local : (large.resize(longest), large.data());
  return std::string(start, WriteNumberText(x, format, start));
}

void AppendNumberText(std::string& text, float x, const NumberFormat& format, std::string_view unit) {
  if (std::isnan(x) || std::isinf(x) || x == 0) {
    text += std::isnan(x) ? format.nan : std::isinf(x) ? (x > 0 ? format.positiveInfinity : format.negativeInfinity)
                                                       : std::string_view("0");
    if (!unit.empty()) {
      text += ' ';
      text += unit;
    }
    return;
  }
  // The number and its unit written into a buffer, then appended at once.
  char local[96];
  std::string large;
  const size_t longest = Longest(format) + 1 + unit.size();
  char* const start = longest <= sizeof local ? local : (large.resize(longest), large.data());
  char* out = WriteNumberText(x, format, start);
  if (!unit.empty()) {
    *out++ = ' ';
    out = Put(out, unit.data(), unit.data() + unit.size());
  }
  text.append(start, out);
}

}  // namespace engcalc
