#include "app/figures/figure_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/digit_arithmetic.h"

namespace engcalc {

namespace {

// Room for a double's 53-bit significand times 2^1023, or times 10^329 (the scale of the
// smallest subnormal).
using Wide = BigUnsigned<40>;

// |value| (finite, not zero) correctly rounded to six significant digits, exact halves to
// even as printf does: digits * 10^(exponent - 5) with 100000 <= digits <= 999999.
struct SixDigits {
  uint32_t digits;
  int exponent;
};

// The exact path, for any finite non-zero value: the quotient of the value's binary fraction
// by a power of ten, in whole numbers.
SixDigits RoundToSixExact(double value) {
  const auto [mantissa, exp2] = Decompose(value);
  // |value| = mantissa * 2^exp2 = n / d; the estimate is corrected by the quotient's size.
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  for (;;) {
    Wide n(mantissa);
    Wide d(1);
    if (exp2 >= 0) n = n.Shifted(exp2); else d = d.Shifted(-exp2);
    const int k = 5 - exponent;
    if (k >= 0) n.MulPow10(k); else d.MulPow10(-k);
    // n / d < 10^7 < 2^24 when the estimate is off by at most one.
    uint32_t q = 0;
    for (int i = 23; i >= 0; --i) {
      const Wide t = d.Shifted(i);
      if (Compare(n, t) >= 0) {
        n.Subtract(t);
        q |= uint32_t{1} << i;
      }
    }
    if (q < 100000) {
      --exponent;
      continue;
    }
    if (q > 999999) {
      ++exponent;
      continue;
    }
    const int half = Compare(n.Shifted(1), d);
    if (half > 0 || (half == 0 && (q & 1) != 0)) ++q;
    if (q == 1000000) return {100000, exponent + 1};
    return {q, exponent};
  }
}

// The powers of ten that a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPow10 = 22;

// magnitude * 10^k in one correctly rounded operation (|k| <= 22).
double Scaled(double magnitude, int k) {
  return k >= 0 ? magnitude * kExactPow10[k] : magnitude / kExactPow10[-k];
}

// The fast path. From 1e-17 to 1e28 the value scales to its six digits (below 2^20) by one
// exact power of ten in one correctly rounded operation. Rounding is monotonic and every half
// n + 0.5 there is a double, so the scaled double lies on the same side of each half as the
// true product, or on the half itself: only then, and outside that range, does the exact path
// decide.
SixDigits RoundToSix(double value) {
  const double magnitude = std::fabs(value);
  uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) return RoundToSixExact(value);  // subnormal
  // floor(log10(2^(biased - 1023))): the decimal exponent or one less. (log10 2 is irrational,
  // so the product is never within rounding of a whole number for these exponents.)
  const double estimate = (biased - 1023) * 0.30102999566398120;
  int exponent = static_cast<int>(estimate);
  if (estimate < exponent) --exponent;
  if (5 - exponent > kMaxExactPow10 || exponent + 1 - 5 > kMaxExactPow10) return RoundToSixExact(value);
  double s = Scaled(magnitude, 5 - exponent);
  if (s >= 1e6) s = Scaled(magnitude, 5 - ++exponent);
  const uint32_t whole = static_cast<uint32_t>(s);  // s is positive: its floor
  const double fraction = s - whole;              // exact
  if (fraction == 0.5) return RoundToSixExact(value);
  const uint32_t q = whole + (fraction > 0.5 ? 1 : 0);
  if (q >= 1000000) return {100000, exponent + 1};
  return {q, exponent};
}

// Writes the figure text of a finite value at `out` (at most kMaxNumberLength characters) and
// returns the end. Runs of digits are copied six at a time, whatever of them the text keeps (a
// copy of a fixed size, where a loop would become a call to the C library's memcpy); what lies
// beyond the end returned is left over, still inside the kMaxNumberLength characters.
constexpr size_t kMaxNumberLength = 16;  // "-1.23457e+308"

char* WriteNumber(double value, char* out) {
  if (value == 0) {  // also minus zero
    *out++ = '0';
    return out;
  }
  const SixDigits six = RoundToSix(value);
  char digits[12] = {};  // six digits, then room for a copy of six from any of them
  WriteSixDigits(six.digits, digits);
  int count = 6;  // significant digits, trailing zeros dropped
  while (count > 1 && digits[count - 1] == '0') --count;
  const int exponent = six.exponent;
  if (value < 0) *out++ = '-';
  if (exponent < -4 || exponent >= 6) {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      std::memcpy(out, digits + 1, 6);
      out += count - 1;
    }
    int e = exponent < 0 ? -exponent : exponent;
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    if (e >= 100) {
      *out++ = static_cast<char>('0' + e / 100);
      e %= 100;
    }
    *out++ = static_cast<char>('0' + e / 10);
    *out++ = static_cast<char>('0' + e % 10);
    return out;
  }
  if (exponent >= 0) {
    // exponent + 1 whole digits (up to six), then what is left of the fraction.
    std::memcpy(out, digits, 6);
    out += exponent + 1;
    if (count > exponent + 1) {
      *out++ = '.';
      std::memcpy(out, digits + exponent + 1, 6);
      out += count - (exponent + 1);
    }
    return out;
  }
  *out++ = '0';
  *out++ = '.';
  std::memcpy(out, "0000", 4);
  out += -exponent - 1;
  std::memcpy(out, digits, 6);
  return out + count;
}

}  // namespace

std::string FigureNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // Written here rather than by printf, whose decimal point is the C locale's (a comma under
  // some) and which would bring in the C library's whole number formatting.
  char buffer[kMaxNumberLength];
  const char* end = WriteNumber(value, buffer);
  return std::string(buffer, static_cast<size_t>(end - buffer));
}

bool AppendFigurePoint(std::string& text, const FigurePoint& point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
  char buffer[2 * (kMaxNumberLength + 1)];
  char* end = buffer;
  *end++ = ' ';
  end = WriteNumber(point.x, end);
  *end++ = ' ';
  end = WriteNumber(point.y, end);
  text.append(buffer, static_cast<size_t>(end - buffer));
  return true;
}

// Each command is written straight into the text; one with a number that is not finite is cut
// off again at its end.
void FigureText::Begin(std::string_view command) {
  start_ = text_.size();
  text_ += command;
  bad_ = false;
}

void FigureText::Word(std::string_view word) {
  if (word.empty()) {
    text_ += " part";
    return;
  }
  text_ += ' ';
  const size_t from = text_.size();
  text_ += word;
  // A class is one word: a blank or line break inside it would shift the numbers after it.
  for (size_t k = from; k < text_.size(); ++k) {
    const char c = text_[k];
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') text_[k] = '-';
  }
}

void FigureText::Number(double value) {
  if (!std::isfinite(value)) {
    bad_ = true;
    return;
  }
  if (bad_) return;  // the command is left out anyway
  char buffer[kMaxNumberLength + 1];
  buffer[0] = ' ';
  const char* end = WriteNumber(value, buffer + 1);
  text_.append(buffer, static_cast<size_t>(end - buffer));
}

void FigureText::Label(std::string_view label) {
  if (label.empty()) return;
  text_ += ' ';
  const size_t from = text_.size();
  text_ += label;
  for (size_t k = from; k < text_.size(); ++k) {
    if (text_[k] == '\n' || text_[k] == '\r') text_[k] = ' ';
  }
}

void FigureText::Finish() {
  if (bad_) {
    text_.resize(start_);
    return;
  }
  text_ += '\n';
}

FigureText& FigureText::View(double width, double height) {
  Begin("view");
  Number(width);
  Number(height);
  Finish();
  return *this;
}

FigureText& FigureText::Plot(double xMin, double xMax, double yMin, double yMax) {
  Begin("plot");
  Number(xMin);
  Number(xMax);
  Number(yMin);
  Number(yMax);
  Finish();
  return *this;
}

FigureText& FigureText::XLabel(std::string_view label) {
  Begin("xlabel");
  Label(label);
  Finish();
  return *this;
}

FigureText& FigureText::YLabel(std::string_view label) {
  Begin("ylabel");
  Label(label);
  Finish();
  return *this;
}

FigureText& FigureText::Points(std::string_view command, std::string_view cls, std::span<const FigurePoint> points,
                               size_t least) {
  if (points.size() < least) return *this;
  Begin(command);
  Word(cls);
  text_.reserve(text_.size() + points.size() * 2 * (kMaxNumberLength + 1) + 1);  // one allocation
  for (const FigurePoint& p : points) {
    Number(p.x);
    Number(p.y);
  }
  Finish();
  return *this;
}

FigureText& FigureText::Line(std::string_view cls, std::span<const FigurePoint> points) {
  return Points("line", cls, points, 2);
}

FigureText& FigureText::Line(std::string_view cls, std::initializer_list<FigurePoint> points) {
  return Line(cls, std::span<const FigurePoint>(points.begin(), points.size()));
}

FigureText& FigureText::Area(std::string_view cls, std::span<const FigurePoint> points) {
  return Points("area", cls, points, 3);
}

FigureText& FigureText::Area(std::string_view cls, std::initializer_list<FigurePoint> points) {
  return Area(cls, std::span<const FigurePoint>(points.begin(), points.size()));
}

FigureText& FigureText::LinePoints(std::string_view cls, std::string_view points, size_t count) {
  if (count < 2) return *this;
  Begin("line");
  Word(cls);
  text_ += points;
  Finish();
  return *this;
}

FigureText& FigureText::Rect(std::string_view cls, double x, double y, double width, double height) {
  Begin("rect");
  Word(cls);
  Number(x);
  Number(y);
  Number(width);
  Number(height);
  Finish();
  return *this;
}

FigureText& FigureText::Circle(std::string_view cls, double cx, double cy, double r) {
  Begin("circle");
  Word(cls);
  Number(cx);
  Number(cy);
  Number(r);
  Finish();
  return *this;
}

FigureText& FigureText::Dim(double x1, double y1, double x2, double y2, std::string_view label) {
  Begin("dim");
  Number(x1);
  Number(y1);
  Number(x2);
  Number(y2);
  Label(label);
  Finish();
  return *this;
}

FigureText& FigureText::ExtendedDim(double x1, double y1, double x2, double y2, double from, double to,
                                    std::string_view label) {
  const bool upright = x1 == x2;
  const double a = upright ? y1 : x1;
  const double b = upright ? y2 : x2;
  for (const double at : {std::min(a, b), std::max(a, b)}) {
    if (upright) {
      Line("axis", {{from, at}, {to, at}});
    } else {
      Line("axis", {{at, from}, {at, to}});
    }
  }
  return Dim(x1, y1, x2, y2, label);
}

FigureText& FigureText::Point(std::string_view cls, double x, double y, std::string_view label) {
  Begin("point");
  Word(cls);
  Number(x);
  Number(y);
  Label(label);
  Finish();
  return *this;
}

FigureText& FigureText::Text(double x, double y, std::string_view label) {
  Begin("text");
  Number(x);
  Number(y);
  Label(label);
  Finish();
  return *this;
}

}  // namespace engcalc
