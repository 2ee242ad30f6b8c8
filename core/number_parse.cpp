// ParseNumber: our own matcher for the locale's separators and signs, then the C library's
// correctly rounded decimal-to-double conversion on a normalised text, then a cast to float.
// One pass over the text; very long digit runs are cut to a fixed length with a sticky digit,
// which keeps the rounding exact and the work linear.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_rules.h"

namespace engcalc {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
  return t;
}

// Significant digits kept; a double needs at most 767 to round correctly.
constexpr size_t kMaxDigits = 800;
// The written exponent saturates here. A text's digits can shift the exponent by no more
// than the text's length, which is far smaller, so a saturated sum still lies beyond the
// +-400 within which a double is neither certainly infinite nor certainly zero.
constexpr int64_t kExponentLimit = 1'000'000'000'000'000;

// A cursor over the text. Symbols are compared on their first byte before the rest, since
// nearly every locale's signs and separators are one byte.
struct Scanner {
  const char* pos;
  const char* end;

  bool AtEnd() const { return pos == end; }
  bool Take(const std::string& symbol) {
    const size_t n = symbol.size();
    if (n == 0 || static_cast<size_t>(end - pos) < n || *pos != symbol[0]) return false;
    if (n > 1 && std::memcmp(pos + 1, symbol.data() + 1, n - 1) != 0) return false;
    pos += n;
    return true;
  }
  bool TakeDigit(char& d) {
    if (pos == end || !IsDigit(*pos)) return false;
    d = *pos++;
    return true;
  }
};

// A matched number: negative?, significant digits without leading zeros, and the decimal
// exponent such that the value is 0.digits * 10^exponent.
struct Matched {
  bool negative = false;
  std::string* digits = nullptr;  // collects the digits when set
  size_t count = 0;               // significant digits seen
  uint64_t leading = 0;           // the first 19 of them as an integer
  bool sticky = false;            // a non-zero digit was cut off
  int64_t exponent = 0;

  template <bool kBeforePoint>
  void AddDigit(char d) {
    if (count == 0 && d == '0') {
      if constexpr (!kBeforePoint) --exponent;
      return;
    }
    if constexpr (kBeforePoint) ++exponent;
    if (count < 19) leading = leading * 10 + static_cast<uint64_t>(d - '0');
    ++count;
    if (digits == nullptr) [[likely]] return;
    if (digits->size() < kMaxDigits) *digits += d;
    else if (d != '0') sticky = true;
  }
};

int64_t Saturate(int64_t v) {
  if (v > kExponentLimit) return kExponentLimit;
  if (v < -kExponentLimit) return -kExponentLimit;
  return v;
}

bool Match(std::string_view text, const NumberFormat& format, Matched& m) {
  Scanner s{text.data(), text.data() + text.size()};
  while (!s.AtEnd() && IsSpace(*s.pos)) ++s.pos;
  if (s.Take(format.negative)) m.negative = true; else s.Take(format.positive);

  const bool grouping = !format.group.empty() && format.group != format.decimal;
  bool anyDigit = false;
  char d;
  for (;;) {
    while (s.TakeDigit(d)) { m.AddDigit<true>(d); anyDigit = true; }
    if (anyDigit && grouping && s.Take(format.group)) continue;
    break;
  }
  if (s.Take(format.decimal)) {
    while (s.TakeDigit(d)) { m.AddDigit<false>(d); anyDigit = true; }
  }
  if (!anyDigit) return false;

  if (!s.AtEnd() && (*s.pos == 'e' || *s.pos == 'E')) {
    ++s.pos;
    bool negativeExponent = false;
    if (s.Take(format.negative)) negativeExponent = true; else s.Take(format.positive);
    int64_t exponent = 0;
    bool exponentDigit = false;
    while (s.TakeDigit(d)) {
      exponent = Saturate(exponent * 10 + (d - '0'));
      exponentDigit = true;
    }
    if (!exponentDigit) return false;
    m.exponent = Saturate(m.exponent + (negativeExponent ? -exponent : exponent));
  }
  while (!s.AtEnd() && IsSpace(*s.pos)) ++s.pos;
  return s.AtEnd();
}

[[noreturn]] void Fail(ParseError::Kind kind, std::string_view text) {
  throw ParseError{kind, std::string(text)};
}

// value = leading * 10^power exactly rounded, when both factors are exact doubles (at most 2^53
// and 10^22) so that a single multiplication or division rounds once.
bool FastDouble(uint64_t leading, int64_t power, double& value) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (leading > (uint64_t{1} << 53) || power < -22 || power > 22) return false;
  const auto w = static_cast<double>(leading);
  value = power < 0 ? w / kPow10[-power] : w * kPow10[power];
  return true;
}

}  // namespace

float ParseNumber(std::string_view text, const NumberFormat& format) {
  Matched m;
  if (!Match(text, format, m)) {
    const std::string_view word = Trim(text);
    if (word == format.positiveInfinity) return INFINITY;
    if (word == format.negativeInfinity) return -INFINITY;
    if (word == format.nan) return NAN;
    Fail(ParseError::Kind::Format, text);
  }
  const float zero = m.negative ? -0.0f : 0.0f;
  if (m.count == 0 || m.exponent < -400) return zero;
  if (m.exponent > 400) Fail(ParseError::Kind::Overflow, text);

  double wide;
  if (m.count > 19 || !FastDouble(m.leading, m.exponent - static_cast<int64_t>(m.count), wide)) {
    // The general case: the C library's correctly rounded conversion of the normalised text.
    std::string digits;
    Matched full;
    full.digits = &digits;
    Match(text, format, full);
    std::string normal = "0." + digits;
    if (full.sticky) normal += '1';
    normal += 'e';
    normal += std::to_string(full.exponent);
    errno = 0;
    wide = std::strtod(normal.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(wide)) Fail(ParseError::Kind::Overflow, text);
  }
  if (m.negative) wide = -wide;
  const auto narrow = static_cast<float>(wide);
  if (std::isinf(narrow)) Fail(ParseError::Kind::Overflow, text);
  return narrow;
}

}  // namespace engcalc
