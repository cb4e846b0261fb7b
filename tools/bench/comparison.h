#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sugarvane {

/// A cost of the game, and its floor: the least that the same job could cost on this machine.
struct Comparison {
    struct Job {
        std::string name;
        std::function<void()> run;

        /// In place of `run`, for a job that is long, or that counts only a part of what it does:
        /// does the job once and gives the seconds that count. A repetition calls it once.
        std::function<double()> measure{};

        /// For a job that takes seconds: fewer repetitions than the options ask for. 0 for none.
        int mostRepetitions = 0;
    };

    Job cost;
    Job floor;
    std::optional<double> mostTimesTheFloor{};

    /// For a cost that is not a time, such as memory: what `measure` gives, which is then in
    /// this unit and not in seconds, and the limits in it.
    std::string unit = "ms";
    std::optional<double> mostAboveTheFloor{};
    std::optional<double> most{};
};

/// Measures all the jobs in turns, so that a busy moment falls on costs and floors alike, and
/// prints the medians side by side. A job that several comparisons share is measured once. It takes
/// Google Benchmark's options, and gives the exit code.
int MeasureAndPrint(const std::vector<Comparison>& comparisons, int argc, char** argv);

}  // namespace sugarvane
