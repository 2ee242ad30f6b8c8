// The steam library's speed: nanoseconds per full property set (every property of if97::State)
// from (p, T) in regions 1, 2, 3 and 5 and from (p, h) and (p, s), natively, beside python3-iapws computing
// the same states in the same run and, given a WebAssembly build of the same states, beside
// that build under Node.js. Goal: at least 100 times faster than python3-iapws natively.
//
//   engcalc_steam_bench [--python PATH --iapws-script SCRIPT] [--wasm JS] [benchmark flags]
//
// bench/steam_bench.sh builds the WebAssembly side and passes all three.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/steam_bench_states.h"
#include "bench/median_collector.h"

namespace engcalc::steambench {
namespace {

void Bench(benchmark::State& state, const Set* set) {
  for (auto _ : state) benchmark::DoNotOptimize(ComputeAll(*set));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(set->inputs.size()));
}


std::string Quoted(const std::string& text) {
  std::string q = "'";
  for (char ch : text) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return q + "'";
}

// Runs a command and reads lines "NAME VALUE [VALUE]" from its output: name to values.
std::map<std::string, std::vector<double>> ReadFigures(const std::string& command) {
  std::map<std::string, std::vector<double>> figures;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return figures;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    char name[64];
    double first = NAN, second = NAN;
    const int n = std::sscanf(line, "%63s %lf %lf", name, &first, &second);
    if (n >= 2) figures[name] = n == 3 ? std::vector<double>{first, second} : std::vector<double>{first};
  }
  if (pclose(pipe) != 0) std::fprintf(stderr, "steam bench: %s failed\n", command.c_str());
  return figures;
}

// The states for the python3-iapws timing, one "NAME A B" a line, in a temporary file.
std::string WriteStates() {
  char path[] = "/tmp/engcalc-steam-bench-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "";
  FILE* file = fdopen(fd, "w");
  for (const Set& set : Sets()) {
    for (const Input& input : set.inputs) {
      std::fprintf(file, "%.*s %.17g %.17g\n", static_cast<int>(set.name.size()), set.name.data(), input.a, input.b);
    }
  }
  std::fclose(file);
  return path;
}

}  // namespace
}  // namespace engcalc::steambench

int main(int argc, char** argv) {
  using namespace engcalc::steambench;
  std::string python, script, wasm;
  std::vector<char*> args = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--python") python = argv[++i];
    else if (i + 1 < argc && arg == "--iapws-script") script = argv[++i];
    else if (i + 1 < argc && arg == "--wasm") wasm = argv[++i];
    else args.push_back(argv[i]);
  }
  for (const Set& set : Sets()) benchmark::RegisterBenchmark(std::string(set.name).c_str(), Bench, &set);
  engcalc::InitialiseBenchmarks(args);
  engcalc::MedianCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);

  // python3-iapws: its IAPWS97 class (what a program calls), and where there is one its bare
  // region function (the equation alone, no solver, no further properties).
  std::map<std::string, std::vector<double>> iapws, web;
  if (!python.empty() && !script.empty()) {
    const std::string states = WriteStates();
    iapws = ReadFigures(Quoted(python) + " " + Quoted(script) + " < " + Quoted(states));
    std::remove(states.c_str());
  }
  // This emscripten's loader fetches the .wasm file by URL when Node.js has fetch (18 and
  // later), which fails for a file path; without fetch it reads the file.
  if (!wasm.empty()) web = ReadFigures("node --no-experimental-fetch " + Quoted(wasm));

  std::printf("\nns per full property set (%d states a set; median of 5)\n", kStatesPerSet);
  std::printf("%-12s %9s %9s %6s %13s %9s %12s %9s  %s\n", "states", "native", "wasm", "w/n", "iapws IAPWS97",
              "ratio", "iapws bare", "ratio", "goal: IAPWS97/native >= 100");
  auto figure = [](const std::map<std::string, std::vector<double>>& m, const std::string& name, size_t i) {
    const auto found = m.find(name);
    return found == m.end() || found->second.size() <= i ? NAN : found->second[i];
  };
  int missed = 0;
  for (const Set& set : Sets()) {
    const std::string name(set.name);
    const auto median = collector.medians.find(name);
    const double native = median == collector.medians.end() ? NAN : median->second / kStatesPerSet;
    const double w = figure(web, name, 0), full = figure(iapws, name, 0), bare = figure(iapws, name, 1);
    const double ratio = full / native;
    const bool met = ratio >= 100;
    missed += met ? 0 : 1;
    auto cell = [](double value, const char* format) {
      char text[32];
      if (std::isnan(value)) return std::string("-");
      std::snprintf(text, sizeof text, format, value);
      return std::string(text);
    };
    std::printf("%-12s %9s %9s %6s %13s %9s %12s %9s  %s\n", name.c_str(), cell(native, "%.1f").c_str(),
                cell(w, "%.1f").c_str(), cell(w / native, "%.2f").c_str(), cell(full, "%.0f").c_str(),
                cell(ratio, "%.0fx").c_str(), cell(bare, "%.0f").c_str(), cell(bare / native, "%.0fx").c_str(),
                std::isnan(ratio) ? "not measured" : met ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}
