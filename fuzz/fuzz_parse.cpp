// libFuzzer target: ParseNumber and ParseNumberDouble against the independent reference, in
// the en format (first byte even) or the de format (odd), on the remaining bytes as the text.
// Any disagreement or crash is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/number_rules.h"
#include "tests/core/number_reference.h"

namespace {

using engcalc::reference::ParseOutcome;

// One parser on the text, its error read as the outcome's kind; aborts where the reference
// (expected) says otherwise.
template <class Outcome, class Parse>
void Check(const char* name, Parse parse, std::string_view text, const engcalc::NumberFormat& format,
           const Outcome& expected) {
  Outcome own;
  try {
    own.value = parse(text, format);
    own.kind = ParseOutcome::Kind::Value;
  } catch (const engcalc::ParseError& e) {
    own.kind = e.kind == engcalc::ParseError::Kind::Format ? ParseOutcome::Kind::FormatError
                                                           : ParseOutcome::Kind::OverflowError;
  }
  if (!engcalc::reference::SameOutcome(own, expected)) {
    std::fprintf(stderr, "%s(\"%.*s\", decimal %s): %s, reference %s\n", name, static_cast<int>(text.size()),
                 text.data(), format.decimal.c_str(), engcalc::reference::Describe(own).c_str(),
                 engcalc::reference::Describe(expected).c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reference's regular expression recurses per character; keep within its reach.
  if (size == 0 || size > 1500) return -1;
  const engcalc::NumberFormat& format = (data[0] & 1) ? *engcalc::FindNumberFormat("de") : engcalc::EnglishFormat();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto single = [](std::string_view t, const engcalc::NumberFormat& f) { return engcalc::ParseNumber(t, f); };
  const auto wide = [](std::string_view t, const engcalc::NumberFormat& f) { return engcalc::ParseNumberDouble(t, f); };
  Check("ParseNumber", single, text, format, engcalc::reference::ReferenceParse(text, format));
  Check("ParseNumberDouble", wide, text, format, engcalc::reference::ReferenceParseDouble(text, format));
  return 0;
}
