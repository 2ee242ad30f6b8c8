#include "core/number_format.h"

#include <array>
#include <utility>

namespace engcalc {

namespace {

NumberFormat DecimalComma() {
  NumberFormat f;
  f.decimal = ",";
  f.group = ".";
  return f;
}

}  // namespace

const NumberFormat& EnglishFormat() {
  static const NumberFormat english;
  return english;
}

const NumberFormat* FindNumberFormat(std::string_view tag) {
  static const NumberFormat comma = DecimalComma();
  static const std::array<std::pair<std::string_view, const NumberFormat*>, 3> known = {{
      {"en", &EnglishFormat()},
      {"invariant", &EnglishFormat()},
      {"de", &comma},
  }};
  for (const auto& [name, format] : known) {
    if (name == tag) return format;
  }
  return nullptr;
}

}  // namespace engcalc
