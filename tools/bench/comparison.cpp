/*
 * Runs pairs of jobs, a cost and its floor, through Google Benchmark and prints how the two
 * compare. MeasureAndPrint puts default options before the caller's, registers each distinct job
 * name once and runs them all with a Collector as the reporter. Only after the whole run does
 * Print take the medians out of the Collector and judge them against the comparison's limits. The
 * job's name is the one link between registration, collected times and printing, so two jobs that
 * share a name share their measurements.
 */
#include "bench/comparison.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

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
            // With repetitions the library also reports aggregates such as the mean; counting them
            // would distort the median.
            if (run.run_type != Run::RT_Iteration) continue;
            // The function name is the registered name without suffixes such as the one for manual
            // time, so it equals the job's name. The figure is per iteration, in the unit set in
            // Register.
            times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
    }

    /// Nothing for a job that the options left out.
    std::optional<double> MedianOf(const Comparison::Job& job) {
        std::vector<double>& times = times_[job.name];
        if (times.empty()) return {};
        std::ranges::sort(times);
        // For an even count this is the upper of the two middle values: 15 times give the eighth,
        // 4 give the third.
        return times[times.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

/// The repetitions that the options ask for; the last of them counts, as it does for Google
/// Benchmark.
int AskedRepetitions(const std::vector<char*>& words) {
    constexpr std::string_view kOption = "--benchmark_repetitions=";
    int repetitions = 1;
    for (const std::string_view word : words) {
        // atoi needs a terminated string; the view's tail has one because every word is a whole C
        // string.
        if (word.starts_with(kOption)) repetitions = std::atoi(word.substr(kOption.size()).data());
    }
    return repetitions;
}

/// A time is in milliseconds; any other figure is given as if it were seconds, and kept as it is.
void Register(const Comparison::Job& job, bool isTime, int repetitions) {
    benchmark::internal::Benchmark* registered = nullptr;
    if (job.measure) {
        // The lambda holds the job by reference, so the comparisons must outlive the run.
        registered = benchmark::RegisterBenchmark(job.name.c_str(),
                                                  [&job](benchmark::State& state) {
                                                      // One iteration per repetition, so a costly measure
                                                      // runs once each time. Its result is taken as
                                                      // seconds: 0.004 is reported as 4 when the unit is
                                                      // milliseconds.
                                                      for (auto _ : state) {
                                                          state.SetIterationTime(job.measure());
                                                      }
                                                  })
                         ->UseManualTime()
                         ->Iterations(1);
    } else {
        // Wall time counts here, since a job may do its work on another thread, whose processor
        // time the calling thread would not show.
        registered =
            benchmark::RegisterBenchmark(job.name.c_str(), [&job](benchmark::State& state) {
                while (state.KeepRunning()) job.run();
            })->UseRealTime();
    }
    registered->Unit(isTime ? benchmark::kMillisecond : benchmark::kSecond);
    // Only ever lowers the count: with 15 asked and a cap of 3 the job runs 3 times, with 2 asked
    // it runs twice.
    if (job.mostRepetitions > 0 && repetitions > job.mostRepetitions) {
        registered->Repetitions(job.mostRepetitions);
    }
}

void Print(const Comparison& comparison, Collector& collector) {
    const std::optional<double> cost = collector.MedianOf(comparison.cost);
    const std::optional<double> floor = collector.MedianOf(comparison.floor);
    // A filter option may have left out either half, and one half alone cannot be compared.
    if (!cost || !floor) return;

    const double ratio = *cost / *floor;
    const std::string& unit = comparison.unit;
    std::string verdict;
    // A figure equal to its limit is still within: a cost of 6 over a floor of 4 gives 1.5, which
    // passes a limit of 1.5.
    const auto judge = [&verdict](double figure, double most, std::string_view limit) {
        verdict += fmt::format(", {} {}", figure <= most ? "within" : "OVER", limit);
    };
    if (const std::optional<double> most = comparison.mostTimesTheFloor) {
        judge(ratio, *most, fmt::format("{}", *most));
    }
    if (const std::optional<double> most = comparison.mostAboveTheFloor) {
        verdict += fmt::format(", {:.1f} {} above", *cost - *floor, unit);
        judge(*cost - *floor, *most, fmt::format("{} {} above", *most, unit));
    }
    if (const std::optional<double> most = comparison.most) {
        judge(*cost, *most, fmt::format("{} {} itself", *most, unit));
    }
    fmt::print("{:<56} {:9.3f} {}\n", comparison.cost.name, *cost, unit);
    // A floor of nothing, such as a sleeping program's share of a core, is no measure.
    const std::string times = *floor > 0        ? fmt::format("{:5.2f} times", ratio)
                              : verdict.empty() ? ""
                                                : "0 times";
    fmt::print("  floor: {:<47} {:9.3f} {}  {}{}\n", comparison.floor.name, *floor, unit, times,
               verdict);
}

}  // namespace

// Returns 2 for an option that the library does not know, before anything is measured. Otherwise
// it returns 0, even when a verdict says OVER.
int MeasureAndPrint(const std::vector<Comparison>& comparisons, int argc, char** argv) {
    // Our defaults go first, so that the caller's options override them.
    std::string defaults[]{"--benchmark_repetitions=15", "--benchmark_min_time=0.05",
                           "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> words{argv[0]};
    for (std::string& option : defaults) words.push_back(option.data());
    words.insert(words.end(), argv + 1, argv + argc);

    // Before Google Benchmark takes its options out of the words.
    const int repetitions = AskedRepetitions(words);
    int count = int(words.size());
    benchmark::Initialize(&count, words.data());
    if (benchmark::ReportUnrecognizedArguments(count, words.data())) return 2;

    std::set<std::string> registered;
    for (const Comparison& comparison : comparisons) {
        for (const Comparison::Job* job : {&comparison.cost, &comparison.floor}) {
            // A floor shared by several comparisons is measured once, in the unit of the first
            // comparison that names it.
            if (registered.insert(job->name).second) {
                Register(*job, comparison.unit == "ms", repetitions);
            }
        }
    }
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    for (const Comparison& comparison : comparisons) Print(comparison, collector);
    return 0;
}

}  // namespace sugarvane
