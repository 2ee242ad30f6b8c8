// The median CPU time of each benchmark's repetitions, by benchmark name, for the ratios the
// benchmarks print beside their goals; and the flags every benchmark here starts with.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace engcalc {

class MedianCollector final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

// Initialises the library with the command line plus the flags every benchmark here runs with:
// five repetitions, only their aggregates reported, a short warm-up.
inline void InitialiseBenchmarks(std::vector<char*>& args) {
  static char repetitions[] = "--benchmark_repetitions=5";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  static char warmup[] = "--benchmark_min_warmup_time=0.05";
  args.push_back(repetitions);
  args.push_back(aggregates);
  args.push_back(warmup);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
}

}  // namespace engcalc
