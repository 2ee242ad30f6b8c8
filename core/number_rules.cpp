// Rounding for display, result texts and stored texts. Parsing and display live beside this
// file (number_parse.cpp, number_text.cpp).
#include <cmath>

#include "core/number_rules.h"

namespace engcalc {

float RoundToWhole(float y) {
  // Round-to-nearest-even is the default floating-point mode; nearbyint follows it and leaves
  // NaN, infinities and every value of magnitude 2^23 or more unchanged.
  return std::nearbyint(y);
}

float RoundToScale(float x, float scale) {
  const float scaled = x * scale;
  return RoundToWhole(scaled) / scale;
}

float RoundToHundredths(float x) { return RoundToScale(x, 100.0f); }

float RoundToHundredths(float x, Precision precision) {
  return precision == Precision::All ? x : RoundToHundredths(x);
}

std::optional<Precision> FindPrecision(std::string_view word) {
  if (word == "standard") return Precision::Standard;
  if (word == "all") return Precision::All;
  return std::nullopt;
}

std::string ResultText(float value, std::string_view unit, const NumberFormat& format) {
  std::string text = NumberText(value, format);
  text += unit;
  return text;
}

std::string LocalizedStoredText(std::string_view stored, const NumberFormat& format) {
  std::string text;
  text.reserve(stored.size() + 2);
  for (char c : stored) {
    if (c == '.') text += format.decimal; else text += c;
  }
  return text;
}

}  // namespace engcalc
