// The number rules every screen uses: text to number, rounding for display, number to text.
// They decide every digit a user sees. All are pure functions of their arguments; none keeps
// state. Arithmetic is 32-bit float throughout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace engcalc {

// Raised by ParseNumber. Nothing in the app catches it: it ends the operation (or the frame
// refresh) that parsed, and the platform logs it and carries on.
struct ParseError {
  enum class Kind { Format, Overflow };
  Kind kind;
  std::string text;  // the text that failed
};

// The whole text of an input field to a 32-bit number. The text goes to the nearest double
// first and then to the nearest float (the double rounding is intended). Throws ParseError.
float ParseNumber(std::string_view text, const NumberFormat& format);

// The same grammar, words and errors, to the nearest double (for inputs read to 64 bits). The
// overflow error here is a text beyond the double range: "1e39" is a double, though not a float.
// ParseNumber(t) is static_cast<float>(ParseNumberDouble(t)), with an overflow error where
// that cast of a number (not of the infinity words) is infinite.
double ParseNumberDouble(std::string_view text, const NumberFormat& format);

// Nearest whole number, exact halves to the even neighbour; NaN and infinities unchanged.
float RoundToWhole(float y);

// RoundToWhole(x * scale) / scale, each step a 32-bit operation (a division, never a
// multiplication by 1/scale).
float RoundToScale(float x, float scale);

// RoundToScale(x, 100).
float RoundToHundredths(float x);

// Whether the calculator screens round their results to hundredths for display (Standard, the
// start) or skip those roundings and show the float itself (All). Only the roundings to
// hundredths depend on it: whole numbers (the bolt's millimetres) and other scales stay.
enum class Precision : uint8_t { Standard, All };

// RoundToHundredths(x) under Standard; x unchanged under All (a later step that starts from
// the shown value then starts from the unrounded one).
float RoundToHundredths(float x, Precision precision);

// The setting a word names ("standard", "all"); nullopt for any other word.
std::optional<Precision> FindPrecision(std::string_view word);

// Display text: the exact value rounded to 7 significant digits (exact halves away from zero),
// fixed notation for decimal exponents -5 < e < 7, otherwise d.dddE+XX.
std::string NumberText(float x, const NumberFormat& format);
// NumberText(x) appended to `text`, then a blank and `unit` unless the unit is empty.
void AppendNumberText(std::string& text, float x, const NumberFormat& format, std::string_view unit = {});

// NumberText(value) followed directly by the unit, with no space: "12.5kg", "NaNkW".
std::string ResultText(float value, std::string_view unit, const NumberFormat& format);

// A stored decimal text ("1.6730", "639.15") with its point written as the format's decimal
// separator, digits and trailing zeros kept, so it reads right and parses back in any format.
std::string LocalizedStoredText(std::string_view stored, const NumberFormat& format);

}  // namespace engcalc
