#include "generator/tuning.h"

#include <algorithm>
#include <cmath>

namespace sugarvane {

std::optional<int> MovesForShare(std::vector<int> winMoves, int plays, double share) {
    const int needed = std::max(1, int(std::ceil(share * plays - 1e-9)));
    if (int(winMoves.size()) < needed) return std::nullopt;
    std::ranges::sort(winMoves);
    return winMoves[std::size_t(needed - 1)];
}

namespace {

int Down(double score) {
    return int(std::floor(score / 50)) * 50;
}

int Up(double score) {
    return int(std::ceil(score / 50)) * 50;
}

/// The score below which a share of the sorted scores lies.
double Quantile(const std::vector<int>& sorted, double share) {
    const double at = share * double(sorted.size() - 1);
    const std::size_t low = std::size_t(std::floor(at));
    const std::size_t high = std::min(sorted.size() - 1, low + 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (at - double(low));
}

}  // namespace

StarScores StarsFor(std::vector<int> winScores, int floor) {
    StarScores stars;
    if (winScores.empty()) {
        stars = {std::max(50, Down(floor)), 0, 0};
    } else {
        std::ranges::sort(winScores);
        // Wins on other seeds may score a good deal lower than any seen here.
        const double lowest = winScores.front();
        stars.one = std::max(50, Down(std::max(0.6 * lowest, std::min<double>(floor, lowest))));
        if (floor > 0) stars.one = std::min(stars.one, Down(floor));
        // A little above the three quarters mark: the few wins of a level's plays put the mark
        // too low as often as not, and other seeds then reach it more often than a quarter.
        stars.three = Up(Quantile(winScores, 0.78));
        stars.two = Down((Quantile(winScores, 0.25) + stars.one) / 2);
    }
    stars.one = std::max(50, stars.one);
    stars.two = std::max(stars.two, stars.one + 50);
    stars.three = std::max(stars.three, stars.two + 50);
    return stars;
}

}  // namespace sugarvane
