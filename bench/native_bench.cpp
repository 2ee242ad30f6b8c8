// Native benchmarks, each measured side by side with its reference in the same run and
// reported as a ratio beside its goal:
//   NumberText       vs std::to_chars(float, general, 7)   (speed reference only: not exact)
//   ParseNumber      vs std::from_chars(double) and a cast to float
//   one frame of the heaviest screens vs 16 reference formattings
//   edits and their frames on steam-properties (its figure included) vs the pressure converter's,
//   through the runner as `engcalc` runs a script of them
// Both sides of a pair get the same inputs; results are consumed so no work is dropped. Each
// ratio comes from the two sides run in turn, in short slices (a pass over the inputs), many
// times over after warm-up slices: the median of the slices' ratios. A shared machine's slower
// spells last far longer than a slice and so fall on both sides of a ratio alike. The time per
// operation of each side, from Google Benchmark, is printed beside it for reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/registry.h"
#include "bench/median_collector.h"
#include "platform/headless/script_runner.h"
#include "platform/null_host.h"

namespace engcalc {
namespace {

constexpr size_t kSamples = 4096;

const std::vector<float>& RandomFloats() {
  static const std::vector<float> values = [] {
    std::mt19937 rng(20261223);
    std::vector<float> v;
    while (v.size() < kSamples) {
      const float x = std::bit_cast<float>(static_cast<uint32_t>(rng()));
      if (std::isfinite(x)) v.push_back(x);
    }
    return v;
  }();
  return values;
}

// Display-range values as a screen shows them: magnitudes 1e-5 to 1e7, mixed signs.
const std::vector<float>& ScreenFloats() {
  static const std::vector<float> values = [] {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> exponent(-5, 7);
    std::vector<float> v;
    for (size_t i = 0; i < kSamples; ++i) {
      const double x = std::pow(10.0, exponent(rng));
      v.push_back(static_cast<float>(i % 3 == 0 ? -x : x));
    }
    return v;
  }();
  return values;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    char buffer[64];
    for (float x : ScreenFloats()) {
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
      t.emplace_back(buffer, end);
    }
    return t;
  }();
  return texts;
}

// One operation of each kind on its i-th input (modulo the samples).
struct NumberTextOp {
  const std::vector<float>* values;
  const NumberFormat* format = &EnglishFormat();
  void operator()(size_t i) const {
    std::string text = NumberText((*values)[i % kSamples], *format);
    benchmark::DoNotOptimize(text);
  }
};

struct ToCharsOp {
  const std::vector<float>* values;
  void operator()(size_t i) const {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, (*values)[i % kSamples],
                                   std::chars_format::general, 7).ptr;
    std::string text(buffer, end);  // the same allocation NumberText makes
    benchmark::DoNotOptimize(text);
  }
};

struct ParseNumberOp {
  const std::vector<std::string>* texts = &Texts();
  const NumberFormat* format = &EnglishFormat();
  void operator()(size_t i) const {
    float x = ParseNumber((*texts)[i % kSamples], *format);
    benchmark::DoNotOptimize(x);
  }
};

struct FromCharsOp {
  const std::vector<std::string>* texts = &Texts();
  void operator()(size_t i) const {
    const std::string& t = (*texts)[i % kSamples];
    double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), d);
    float x = static_cast<float>(d);
    benchmark::DoNotOptimize(x);
  }
};

// A frame of a screen with a value typed into one of its fields.
struct FrameOp {
  const char* screen;
  const char* field;
  const char* text;
  std::shared_ptr<NullHost> host = std::make_shared<NullHost>();
  std::shared_ptr<Runtime> runtime = std::make_shared<Runtime>(AllScreens(), *host);
  bool loaded = false;
  FrameOp(const char* s, const char* f, const char* t) : screen(s), field(f), text(t) {
    loaded = runtime->Load(screen);
    if (const auto input = runtime->FindWidget(field); loaded && input) runtime->Edit(*input, text);
  }
  void operator()(size_t) const {
    runtime->RunFrame();
    benchmark::ClobberMemory();
  }
};

// A setup step: a value typed into a field, or an index selected on a drop-down (its text the
// index), whichever kind the widget of that name is.
using Setup = std::vector<std::pair<std::string, std::string>>;

// An edit of one field and the frame after it, as a keystroke on the page: the texts taken in
// turn, so that each edit changes the value; `setup` steps are made once, when it is made.
struct EditOp {
  std::string screen;
  std::string field;
  std::vector<std::string> texts;
  std::vector<std::pair<std::string, std::string>> setup;
  std::shared_ptr<NullHost> host = std::make_shared<NullHost>();
  std::shared_ptr<Runtime> runtime = std::make_shared<Runtime>(AllScreens(), *host);
  size_t input = 0;
  bool loaded = false;
  EditOp(std::string s, std::string f, std::vector<std::string> t, const Setup& steps = {})
      : screen(std::move(s)), field(std::move(f)), texts(std::move(t)) {
    loaded = runtime->Load(screen);
    for (const auto& [name, text] : steps) {
      setup.emplace_back(name, text);
      const auto widget = runtime->FindWidget(name);
      loaded = loaded && widget;
      if (!loaded) continue;
      if (Selects(*widget)) runtime->Select(*widget, std::stoll(text));
      else runtime->Edit(*widget, text);
    }
    const auto widget = runtime->FindWidget(field);
    loaded = loaded && widget && !texts.empty();
    if (loaded) input = *widget;
  }
  bool Selects(size_t widget) const { return runtime->Widgets()[widget].spec->kind == WidgetKind::Dropdown; }
  void operator()(size_t i) const {
    runtime->Edit(input, texts[i % texts.size()]);
    runtime->RunFrame();
    benchmark::ClobberMemory();
  }
};

// The same edits through the runner, as `engcalc` runs a script: the screen opened, the setup
// typed and selected, then `edits` lines of `type FIELD TEXT` each followed by `frame`. One
// operation is one whole script; what it prints is dropped.
struct ScriptOp {
  std::string script;
  ScriptOp(const EditOp& edit, size_t edits) {
    script = std::string("open ") + edit.screen + "\n";
    for (const auto& [name, text] : edit.setup) {
      const bool selects = edit.Selects(*edit.runtime->FindWidget(name));
      script += (selects ? "select " : "type ") + name + " " + (selects ? text : QuoteText(text)) + "\n";
    }
    for (size_t i = 0; i < edits; ++i) {
      script += std::string("type ") + edit.field + " " + QuoteText(edit.texts[i % edit.texts.size()]) + "\nframe\n";
    }
  }
  void operator()(size_t) const {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = RunScript(in, out, err, AllScreens());
    benchmark::DoNotOptimize(status);
  }
};

// The edits of bench/steam_system_edits.txt, a line each: the screen, the field edited, the texts
// typed into it in turn, "|", then the setup steps as NAME=TEXT. Empty, with a message, when the
// file cannot be read or a line is not of that form.
std::vector<EditOp> SystemEdits(const char* path) {
  std::ifstream file(path);
  std::vector<EditOp> edits;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string screen, field, word;
    std::vector<std::string> texts;
    Setup setup;
    words >> screen >> field;
    while (words >> word && word != "|") texts.push_back(word);
    while (words >> word) {
      const size_t equals = word.find('=');
      if (equals == std::string::npos) texts.clear();
      else setup.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    if (field.empty() || texts.empty()) {
      std::fprintf(stderr, "native bench: %s:%d is no edit\n", path, number);
      return {};
    }
    edits.emplace_back(screen, field, texts, setup);
  }
  if (edits.empty()) std::fprintf(stderr, "native bench: no edits in %s\n", path);
  return edits;
}

struct SixteenFormattingsOp {
  ToCharsOp one{&ScreenFloats()};
  void operator()(size_t i) const {
    for (size_t k = 0; k < 16; ++k) one(i * 16 + k);
  }
};

template <class Op>
void Bench(benchmark::State& state, Op op) {
  size_t i = 0;
  for (auto _ : state) op(i++);
}

// The median over kRounds of ours / reference, each side timed over one slice of `slice`
// operations, the two sides in turn (which goes first alternates), after kWarmupRounds.
constexpr int kRounds = 801;
constexpr int kWarmupRounds = 40;

template <class Ours, class Reference>
double PairedRatio(const Ours& ours, const Reference& reference, size_t slice, int rounds = kRounds,
                   int warmupRounds = kWarmupRounds) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [slice](const auto& op) {
    const auto start = Clock::now();
    for (size_t i = 0; i < slice; ++i) op(i);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::vector<double> ratios;
  for (int round = 0; round < warmupRounds + rounds; ++round) {
    double a, b;
    if (round % 2) {
      b = timed(reference);
      a = timed(ours);
    } else {
      a = timed(ours);
      b = timed(reference);
    }
    if (round >= warmupRounds) ratios.push_back(a / b);
  }
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  return ratios[ratios.size() / 2];
}

}  // namespace
}  // namespace engcalc

int main(int argc, char** argv) {
  using namespace engcalc;
  const NumberTextOp numberTextRandom{&RandomFloats()}, numberTextScreen{&ScreenFloats()};
  const ToCharsOp toCharsRandom{&RandomFloats()}, toCharsScreen{&ScreenFloats()};
  const FrameOp power("power", "NBInput", "1234.5"), energy("energy", "NBInput", "1234.5"),
      conveyor("conveyor", "WeightInput", "1000");
  // Temperatures at 10 MPa through compressed water, the saturation line and superheated
  // steam (°C, the first unit), against values of the pressure converter.
  const EditOp steamEdit("steam-properties", "TemperatureInput",
                         {"20", "150", "250", "310", "311.5", "320", "350", "400", "450", "500", "600", "700", "800"},
                         {{"PressureInput", "10"}});
  const EditOp converterEdit("pressure", "NBInput",
                             {"1", "2.5", "10", "101.325", "0.5", "750", "1234.5", "3", "42", "0.01", "68", "5", "9.81"});
  // The steam-system screens, each with every stream given (the cases of their scripted tests)
  // and one input edited through values that keep the balance solvable.
  const std::vector<EditOp> systemEdits = SystemEdits(ENGCALC_BENCH_SYSTEM_EDITS);
  if (systemEdits.empty()) return 1;
  for (const FrameOp* frame : {&power, &energy, &conveyor}) {
    if (!frame->loaded) {
      std::fprintf(stderr, "native bench: no screen %s\n", frame->screen);
      return 1;
    }
  }
  std::vector<const EditOp*> edits = {&steamEdit, &converterEdit};
  for (const EditOp& edit : systemEdits) edits.push_back(&edit);
  for (const EditOp* edit : edits) {
    if (!edit->loaded) {
      std::fprintf(stderr, "native bench: no screen %s with field %s and its setup\n", edit->screen.c_str(), edit->field.c_str());
      return 1;
    }
  }
  constexpr size_t kScriptEdits = 200;
  const ScriptOp steamScript(steamEdit, kScriptEdits), converterScript(converterEdit, kScriptEdits);
  std::vector<ScriptOp> systemScripts;
  for (const EditOp& edit : systemEdits) systemScripts.emplace_back(edit, kScriptEdits);
  benchmark::RegisterBenchmark("NumberText/random", Bench<NumberTextOp>, numberTextRandom);
  benchmark::RegisterBenchmark("to_chars/random", Bench<ToCharsOp>, toCharsRandom);
  benchmark::RegisterBenchmark("NumberText/screen", Bench<NumberTextOp>, numberTextScreen);
  benchmark::RegisterBenchmark("to_chars/screen", Bench<ToCharsOp>, toCharsScreen);
  benchmark::RegisterBenchmark("ParseNumber", Bench<ParseNumberOp>, ParseNumberOp{});
  benchmark::RegisterBenchmark("from_chars", Bench<FromCharsOp>, FromCharsOp{});
  benchmark::RegisterBenchmark("frame/power", Bench<FrameOp>, power);
  benchmark::RegisterBenchmark("frame/energy", Bench<FrameOp>, energy);
  benchmark::RegisterBenchmark("frame/conveyor", Bench<FrameOp>, conveyor);
  benchmark::RegisterBenchmark("edit/steam-properties", Bench<EditOp>, steamEdit);
  benchmark::RegisterBenchmark("edit/pressure", Bench<EditOp>, converterEdit);
  benchmark::RegisterBenchmark("runner/steam-properties 200 edits", Bench<ScriptOp>, steamScript);
  benchmark::RegisterBenchmark("runner/pressure 200 edits", Bench<ScriptOp>, converterScript);
  for (size_t k = 0; k < systemEdits.size(); ++k) {
    benchmark::RegisterBenchmark((std::string("edit/") + systemEdits[k].screen).c_str(), Bench<EditOp>, systemEdits[k]);
    benchmark::RegisterBenchmark((std::string("runner/") + systemEdits[k].screen + " 200 edits").c_str(), Bench<ScriptOp>,
                                 systemScripts[k]);
  }
  benchmark::RegisterBenchmark("16 formattings", Bench<SixteenFormattingsOp>, SixteenFormattingsOp{});

  std::vector<char*> args(argv, argv + argc);
  std::string minTime = "--benchmark_min_time=0.1";
  args.push_back(minTime.data());
  engcalc::InitialiseBenchmarks(args);
  benchmark::RunSpecifiedBenchmarks();

  struct Pair {
    std::string name;
    double goal;
    double ratio;
  };
  constexpr int kEditRounds = 101, kEditWarmupRounds = 5;
  std::vector<Pair> pairs = {
      {"NumberText / to_chars (random floats)", 1.3, PairedRatio(numberTextRandom, toCharsRandom, kSamples)},
      {"NumberText / to_chars (screen values)", 1.3, PairedRatio(numberTextScreen, toCharsScreen, kSamples)},
      {"ParseNumber / from_chars+cast", 1.10, PairedRatio(ParseNumberOp{}, FromCharsOp{}, kSamples)},
      {"power frame / 16 formattings", 1.5, PairedRatio(power, SixteenFormattingsOp{}, 256)},
      {"energy frame / 16 formattings", 1.5, PairedRatio(energy, SixteenFormattingsOp{}, 256)},
      {"conveyor frame / 16 formattings", 1.5, PairedRatio(conveyor, SixteenFormattingsOp{}, 256)},
      {"steam-properties edit / converter edit", 3.0,
       PairedRatio(steamScript, converterScript, 1, kEditRounds, kEditWarmupRounds)},
  };
  for (size_t k = 0; k < systemEdits.size(); ++k) {
    pairs.push_back({std::string(systemEdits[k].screen) + " edit / converter edit", 3.0,
                     PairedRatio(systemScripts[k], converterScript, 1, kEditRounds, kEditWarmupRounds)});
  }
  std::printf("\n%-42s %8s %6s (median of %d paired slices, %d for the edits)\n", "ratio", "measured", "goal", kRounds,
              kEditRounds);
  for (const Pair& p : pairs) {
    std::printf("%-42s %8.2f %6.2f %s\n", p.name.c_str(), p.ratio, p.goal, p.ratio <= p.goal ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}
