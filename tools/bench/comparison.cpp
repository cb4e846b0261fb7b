#include "bench/comparison.h"

#include <algorithm>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace sugarvane {
namespace {

/// Keeps each repetition's milliseconds by the job's name, and prints nothing.
class Collector final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
    }

    /// Nothing for a job that the options left out.
    std::optional<double> MedianOf(const Comparison::Job& job) {
        std::vector<double>& times = times_[job.name];
        if (times.empty()) return {};
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

void Register(const Comparison::Job& job) {
    benchmark::RegisterBenchmark(job.name.c_str(),
                                 [&job](benchmark::State& state) {
                                     while (state.KeepRunning()) job.run();
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

void Print(const Comparison& comparison, Collector& collector) {
    const std::optional<double> cost = collector.MedianOf(comparison.cost);
    const std::optional<double> floor = collector.MedianOf(comparison.floor);
    if (!cost || !floor) return;

    const double ratio = *cost / *floor;
    std::string verdict;
    if (const std::optional<double> most = comparison.mostTimesTheFloor) {
        verdict = fmt::format(", {} {}", ratio <= *most ? "within" : "OVER", *most);
    }
    fmt::print("{:<56} {:9.3f} ms\n", comparison.cost.name, *cost);
    fmt::print("  floor: {:<47} {:9.3f} ms  {:5.2f} times{}\n", comparison.floor.name, *floor,
               ratio, verdict);
}

}  // namespace

int MeasureAndPrint(const std::vector<Comparison>& comparisons, int argc, char** argv) {
    // Our defaults go first, so that the caller's options override them.
    std::string defaults[]{"--benchmark_repetitions=15", "--benchmark_min_time=0.05",
                           "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> words{argv[0]};
    for (std::string& option : defaults) words.push_back(option.data());
    words.insert(words.end(), argv + 1, argv + argc);

    int count = int(words.size());
    benchmark::Initialize(&count, words.data());
    if (benchmark::ReportUnrecognizedArguments(count, words.data())) return 2;

    for (const Comparison& comparison : comparisons) {
        Register(comparison.cost);
        Register(comparison.floor);
    }
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    for (const Comparison& comparison : comparisons) Print(comparison, collector);
    return 0;
}

}  // namespace sugarvane
