/*
 * Runs a program's benchmarks in milliseconds and closes with a table that sets each median
 * against its goal. A program calls register_timed for each benchmark and then run_against_goals
 * once from main. The goal travels as a counter set inside the benchmark function, reaches the
 * reporter with the aggregate rows, and is read when the table is printed at the end.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

// The closing summary of a benchmark program: each benchmark's median, over its
// repetitions, beside the goal it carries in its "goal_ms" counter (none: a baseline).
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // The library makes aggregates only from two or more repetitions, so a benchmark registered
      // with one would be missing from the table.
      if (run.aggregate_name == "median") medians_.push_back(run);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nmedians against goals\n");
    for (const Run& run : medians_) {
      // The adjusted time is in the run's own unit, so 2500 microseconds become 2.5 ms here, the
      // unit of the goal.
      const double ms = run.GetAdjustedRealTime() * to_ms(run.time_unit);
      const auto goal = run.counters.find("goal_ms");
      if (goal == run.counters.end()) {
        std::printf("  %-60s %8.3f ms  (baseline)\n", run.run_name.str().c_str(), ms);
      } else {
        const double limit = goal->second.value;
        std::printf("  %-60s %8.3f ms  goal <= %.3f ms: %s\n", run.run_name.str().c_str(), ms, limit,
                    ms <= limit ? "met" : "missed");
      }
    }
  }

 private:
  static double to_ms(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-6;
      case benchmark::kMicrosecond: return 1e-3;
      case benchmark::kMillisecond: return 1.0;
      case benchmark::kSecond: return 1e3;
    }
    return 1.0;
  }

  std::vector<Run> medians_;
};

// Registers `fn` to run `repetitions` times, timed in milliseconds, reporting the aggregates.
inline benchmark::internal::Benchmark* register_timed(const std::string& name, void (*fn)(benchmark::State&),
                                                       int repetitions = 5) {
  return benchmark::RegisterBenchmark(name.c_str(), fn)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(repetitions)
      ->ReportAggregatesOnly(true);
}

// A missed goal shows only in the printed table; the exit code stays 0.
inline int run_against_goals(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
