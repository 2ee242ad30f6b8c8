// everyfloat: checks NumberText against the exact reference on float bit patterns, and
// measures how ParseNumber round-trips the floats' texts.
//
//   everyfloat --all [--threads T] [--stride K [--offset O]]
//                                         every one of the 2^32 patterns (minutes on many
//                                         cores); with K, only the chunks O, O + K, ... of
//                                         the 2048 chunks of 2^20 magnitudes (profiling,
//                                         estimates)
//   everyfloat --sample N [--seed S] [--per-kind K]
//                                         N random patterns and every boundary neighbourhood
//                                         (K of each seeded kind), both signs, checked in the
//                                         en and de formats
//
// For every pattern: NumberText(x) must equal the reference text; any mismatch is listed with
// its bit pattern and makes the exit status 1. For every finite pattern it also counts
//   - shortest texts (the shortest decimal that reads back as x in correctly rounded
//     float parsing) that ParseNumber does not turn back into x: its decimal-to-double-to-
//     float route rounds twice on purpose, and a few floats lose out;
//   - NumberText texts whose parse and second display give another text;
// and lists those patterns. These are reported, not failures; a ParseNumber error on any of
// these texts is a failure. The reference is exact integer arithmetic on the float's mantissa
// and exponent; the slower reference from the C library's expansion must agree with it on
// every 4th sampled pattern and on every 4096th magnitude of the full sweep.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "core/number_format.h"
#include "core/number_rules.h"
#include "tests/core/number_reference.h"

namespace {

using engcalc::NumberFormat;
using engcalc::reference::BitsOf;
using engcalc::reference::FloatOf;

constexpr size_t kListed = 2000;  // patterns kept per list

struct Tally {
  uint64_t checked = 0, finite = 0;
  uint64_t mismatches = 0, shortestChanged = 0, displayChanged = 0, parseErrors = 0, parseDisagrees = 0;
  std::vector<uint32_t> mismatch, shortest, display, errors, disagree;

  static void Keep(std::vector<uint32_t>& list, uint32_t bits) {
    if (list.size() < kListed) list.push_back(bits);
  }
  void Add(const Tally& o) {
    checked += o.checked; finite += o.finite; mismatches += o.mismatches;
    shortestChanged += o.shortestChanged; displayChanged += o.displayChanged;
    parseErrors += o.parseErrors; parseDisagrees += o.parseDisagrees;
    for (auto [to, from] : {std::pair{&mismatch, &o.mismatch}, {&shortest, &o.shortest}, {&display, &o.display},
                            {&errors, &o.errors}, {&disagree, &o.disagree}}) {
      for (uint32_t b : *from) Keep(*to, b);
    }
  }
};

struct Options {
  bool all = false;
  uint64_t sample = 0;
  uint64_t seed = 1;
  uint64_t perKind = 2000;
  unsigned threads = 0;
  uint32_t stride = 1, offset = 0;  // --all: chunks offset, offset + stride, ... only
  uint64_t cpuGoal = 0;             // --cpu-goal: CPU seconds to report the run against (0: none)
};

// Parses, counting an error instead of throwing.
bool TryParse(std::string_view text, const NumberFormat& f, float& value) {
  try {
    value = engcalc::ParseNumber(text, f);
    return true;
  } catch (const engcalc::ParseError&) {
    return false;
  }
}

// Appends the shortest round-trip text of x, written in the format's own symbols.
void AppendShortest(float x, const NumberFormat& f, std::string& out) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
  if (f.decimal == "." && f.negative == "-" && f.positive == "+") {
    out.append(buffer, end);
    return;
  }
  for (const char* c = buffer; c != end; ++c) {
    if (*c == '.') out += f.decimal;
    else if (*c == '-') out += f.negative;
    else if (*c == '+') out += f.positive;
    else out += *c;
  }
}

std::string Shortest(float x, const NumberFormat& f) {
  std::string shortest;
  AppendShortest(x, f, shortest);
  return shortest;
}

// Texts here are a few characters long: a loop compares them faster than a library call.
bool Same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// True when text is sign followed by positive.
bool IsSigned(std::string_view text, std::string_view sign, std::string_view positive) {
  return text.size() == sign.size() + positive.size() && Same(text.substr(0, sign.size()), sign) &&
         Same(text.substr(sign.size()), positive);
}

void Mismatch(uint32_t bits, const std::string& text, const std::string& expected, Tally& t) {
  ++t.mismatches;
  Tally::Keep(t.mismatch, bits);
  if (t.mismatches <= 20) {
    std::fprintf(stderr, "mismatch 0x%08" PRIx32 " (%.9g): NumberText \"%s\", reference \"%s\"\n", bits,
                 static_cast<double>(FloatOf(bits)), text.c_str(), expected.c_str());
  }
}

// The shortest text must parse, and is counted when it does not give x back.
void CheckShortest(uint32_t bits, std::string_view shortest, const NumberFormat& f, Tally& t) {
  float back = 0;
  if (!TryParse(shortest, f, back)) {
    ++t.parseErrors;
    Tally::Keep(t.errors, bits);
  } else if (BitsOf(back) != bits) {
    ++t.shortestChanged;
    Tally::Keep(t.shortest, bits);
  }
}

// The checks for one pattern. `deep` adds the parse reference on both texts (slow: a regular
// expression per text).
void Check(uint32_t bits, const NumberFormat& f, Tally& t, bool deep) {
  const float x = FloatOf(bits);
  ++t.checked;
  const std::string text = engcalc::NumberText(x, f);
  const std::string expected = engcalc::reference::ReferenceNumberText(x, f);
  if (text != expected) Mismatch(bits, text, expected, t);
  if (!std::isfinite(x)) return;
  ++t.finite;

  const std::string shortest = Shortest(x, f);
  CheckShortest(bits, shortest, f, t);
  float again = 0;
  if (!TryParse(text, f, again)) {
    ++t.parseErrors;
    Tally::Keep(t.errors, bits);
  } else if (engcalc::NumberText(again, f) != text) {
    ++t.displayChanged;
    Tally::Keep(t.display, bits);
  }
  if (deep) {
    using engcalc::reference::ParseOutcome;
    for (const std::string* s : {&shortest, &text}) {
      ParseOutcome outcome;
      try {
        outcome.value = engcalc::ParseNumber(*s, f);
        outcome.kind = ParseOutcome::Kind::Value;
      } catch (const engcalc::ParseError& e) {
        outcome.kind = e.kind == engcalc::ParseError::Kind::Format ? ParseOutcome::Kind::FormatError
                                                                    : ParseOutcome::Kind::OverflowError;
      }
      if (!engcalc::reference::SameOutcome(outcome, engcalc::reference::ReferenceParse(*s, f))) {
        ++t.parseDisagrees;
        Tally::Keep(t.disagree, bits);
      }
    }
  }
}

// The two references, exact integer arithmetic and the C library's expansion, must agree; a
// disagreement counts as a mismatch of that pattern.
void CheckPrinted(uint32_t bits, const NumberFormat& f, Tally& t) {
  const float x = FloatOf(bits);
  const std::string exact = engcalc::reference::ReferenceNumberText(x, f);
  const std::string printed = engcalc::reference::PrintedReferenceNumberText(x, f);
  if (exact == printed) return;
  ++t.mismatches;
  Tally::Keep(t.mismatch, bits);
  std::fprintf(stderr, "references disagree on 0x%08" PRIx32 ": exact \"%s\", printed \"%s\"\n", bits, exact.c_str(),
               printed.c_str());
}

// A run of consecutive patterns of one sign with one display text, as the sweep meets them.
// The text is parsed once per run, not once per pattern. Its second display is needed only
// when the parsed value lies outside the run: inside it, that value's own NumberText was made
// and found to be this text while the run was checked.
class Run {
 public:
  Run(const NumberFormat& f, Tally& t) : f_(f), t_(t) {}
  ~Run() { Close(); }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  void Add(uint32_t bits, const std::string& text) {
    if (open_ && Same(text, text_)) {
      last_ = bits;
    } else {
      Close();
      open_ = true;
      text_ = text;
      first_ = last_ = bits;
      parses_ = TryParse(text_, f_, value_);
    }
    if (!parses_) {
      ++t_.parseErrors;
      Tally::Keep(t_.errors, bits);
    }
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    if (!parses_) return;
    const uint32_t v = BitsOf(value_);
    if (v >= first_ && v <= last_) return;
    if (engcalc::NumberText(value_, f_) == text_) return;
    t_.displayChanged += last_ - first_ + 1;
    for (uint32_t b = first_; b <= last_ && b >= first_; ++b) Tally::Keep(t_.display, b);
  }

 private:
  const NumberFormat& f_;
  Tally& t_;
  bool open_ = false, parses_ = false;
  std::string text_;
  uint32_t first_ = 0, last_ = 0;
  float value_ = 0;
};

// Every pattern, in chunks of magnitudes. The reference and the shortest text are made once
// per magnitude, and the negative pattern's are the negative sign followed by them (both lay
// out the sign first and treat the magnitude alike); NaN, infinities and zero are checked one
// by one. Every 4096th magnitude also gets the printed reference.
void CheckChunk(uint32_t first, uint32_t count, const NumberFormat& f, Tally& t) {
  Run positives(f, t), negatives(f, t);
  std::string shortest = f.negative;  // the negative sign, then the shortest text of the magnitude
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t bits = first + i, minus = bits | 0x80000000u;
    const float x = FloatOf(bits);
    if (bits % 4096 == 0) {
      CheckPrinted(bits, f, t);
      CheckPrinted(minus, f, t);
    }
    if (!std::isfinite(x) || x == 0) {
      Check(bits, f, t, false);
      Check(minus, f, t, false);
      continue;
    }
    t.checked += 2;
    t.finite += 2;
    const std::string positive = engcalc::reference::ReferenceNumberText(x, f);
    const std::string text = engcalc::NumberText(x, f), minusText = engcalc::NumberText(-x, f);
    if (!Same(text, positive)) Mismatch(bits, text, positive, t);
    if (!IsSigned(minusText, f.negative, positive)) Mismatch(minus, minusText, f.negative + positive, t);
    positives.Add(bits, text);
    negatives.Add(minus, minusText);
    shortest.resize(f.negative.size());
    AppendShortest(x, f, shortest);
    CheckShortest(bits, std::string_view(shortest).substr(f.negative.size()), f, t);
    CheckShortest(minus, shortest, f, t);
  }
}

void PrintList(const char* what, uint64_t count, const std::vector<uint32_t>& list) {
  std::printf("%s: %" PRIu64 "\n", what, count);
  std::vector<uint32_t> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (uint32_t b : sorted) {
    char shortest[64];
    *std::to_chars(shortest, shortest + 63, FloatOf(b)).ptr = '\0';
    std::printf("  0x%08" PRIx32 "  %s\n", b, shortest);
  }
  if (count > list.size()) std::printf("  ... and %" PRIu64 " more\n", count - list.size());
}

int Usage() {
  std::fprintf(stderr, "usage: everyfloat --all [--threads T] [--cpu-goal SECONDS]\n"
                       "       everyfloat --sample N [--seed S] [--per-kind K] [--threads T]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> uint64_t {
      if (i + 1 >= argc) std::exit(Usage());
      return std::strtoull(argv[++i], nullptr, 10);
    };
    if (a == "--all") o.all = true;
    else if (a == "--sample") o.sample = next();
    else if (a == "--seed") o.seed = next();
    else if (a == "--per-kind") o.perKind = next();
    else if (a == "--threads") o.threads = static_cast<unsigned>(next());
    else if (a == "--stride") o.stride = static_cast<uint32_t>(std::max<uint64_t>(1, next()));
    else if (a == "--offset") o.offset = static_cast<uint32_t>(next());
    else if (a == "--cpu-goal") o.cpuGoal = next();
    else return Usage();
  }
  if (o.all == (o.sample != 0)) return Usage();
  if (o.threads == 0) o.threads = std::max(1u, std::thread::hardware_concurrency());

  const NumberFormat& en = engcalc::EnglishFormat();
  const NumberFormat& de = *engcalc::FindNumberFormat("de");
  const auto started = std::chrono::steady_clock::now();
  Tally total;
  std::mutex merge;
  std::vector<std::thread> workers;
  std::vector<uint32_t> patterns;
  std::atomic<uint32_t> nextChunk{0}, done{0};
  std::atomic<size_t> next{0};

  if (o.all) {
    constexpr uint32_t kChunk = 1u << 20;
    constexpr uint32_t kChunks = (1u << 31) / kChunk;  // magnitudes; each chunk covers both signs
    for (unsigned w = 0; w < o.threads; ++w) {
      workers.emplace_back([&] {
        Tally t;
        for (uint32_t c; (c = o.offset + nextChunk++ * o.stride) < kChunks;) {
          CheckChunk(c * kChunk, kChunk, en, t);
          const uint32_t finished = ++done;
          if (finished % 64 == 0) std::fprintf(stderr, "everyfloat: %u of %u chunks\n", finished, kChunks);
        }
        std::lock_guard lock(merge);
        total.Add(t);
      });
    }
  } else {
    patterns = engcalc::reference::BoundaryPatterns(o.seed, o.perKind);
    const size_t boundaries = patterns.size();
    for (uint32_t b : {0x00000000u, 0x7f800000u, 0x7f800001u, 0x7fc00000u, 0x7fffffffu}) patterns.push_back(b);
    std::mt19937_64 random(o.seed);
    for (uint64_t i = 0; i < o.sample; ++i) patterns.push_back(static_cast<uint32_t>(random()));
    const size_t positives = patterns.size();
    for (size_t i = 0; i < positives; ++i) patterns.push_back(patterns[i] ^ 0x80000000u);
    std::printf("patterns: %zu (%zu near boundaries and their negatives, %" PRIu64 " random, specials)\n",
                patterns.size(), 2 * boundaries, o.sample);
    for (unsigned w = 0; w < o.threads; ++w) {
      workers.emplace_back([&] {
        Tally t;
        constexpr size_t kBlock = 4096;
        for (size_t start; (start = next.fetch_add(kBlock)) < patterns.size();) {
          for (size_t i = start; i < std::min(start + kBlock, patterns.size()); ++i) {
            Check(patterns[i], en, t, i % 16 == 0);
            Check(patterns[i], de, t, i % 16 == 1);
            if (i % 4 == 2) {
              CheckPrinted(patterns[i], en, t);
              CheckPrinted(patterns[i], de, t);
            }
          }
        }
        std::lock_guard lock(merge);
        total.Add(t);
      });
    }
  }
  for (std::thread& w : workers) w.join();

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;

  std::printf("checked: %" PRIu64 " NumberText texts (%" PRIu64 " of finite floats)\n", total.checked, total.finite);
  PrintList("NumberText mismatches", total.mismatches, total.mismatch);
  PrintList("ParseNumber errors on a float's own texts", total.parseErrors, total.errors);
  PrintList("shortest texts that ParseNumber does not give back bit for bit", total.shortestChanged, total.shortest);
  PrintList("NumberText texts whose parse shows another text", total.displayChanged, total.display);
  if (!o.all) PrintList("ParseNumber disagreeing with the parse reference", total.parseDisagrees, total.disagree);
  std::printf("time: %.1f s wall, %.1f s CPU, %u threads\n", wall, cpu, o.threads);
  if (o.cpuGoal != 0) {
    const bool clean = total.mismatches == 0 && total.parseErrors == 0;
    std::printf("%-42s %8.0f %6" PRIu64 " %s\n", "every-float check, CPU seconds", cpu, o.cpuGoal,
                cpu <= static_cast<double>(o.cpuGoal) && clean ? "met" : (clean ? "MISSED" : "MISSED (mismatches)"));
  }
  return total.mismatches == 0 && total.parseErrors == 0 && total.parseDisagrees == 0 ? 0 : 1;
}
