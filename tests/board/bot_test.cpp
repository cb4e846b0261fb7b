// The bot's view of the board: which swaps the board takes, and which of them it picks.
#include <gmock/gmock.h>

#include "board/bot.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class BotTest : public BoardTest {
protected:
    std::string Legal() const {
        std::string swaps;
        for (const BotSwap swap : Bot(board()).LegalSwaps()) {
            swaps += fmt::format("{}{}>{}", swaps.empty() ? "" : " ", swap.from, swap.to);
        }
        return swaps;
    }

    std::string Chosen() const {
        const std::optional<BotSwap> swap = Bot(board()).Choose(nullptr);
        return swap ? fmt::format("{}>{}", swap->from, swap->to) : "none";
    }
};

TEST_F(BotTest, ItListsTheSwapsThatMakeALineOrPairTwoSpecials) {
    struct Case {
        const char* picture;
        const char* swaps;
    };
    const Case cases[]{
        {"B B G B\nR R O R\nY P Y P", "2>3 6>7"},  // a blue and a red line
        {"R| G- B\nY P O", "0>1"},                 // two breakers swap into a combination
        {"@ G B\nY P O", "0>1 0>3"},               // a rainbow takes any cookie beside it
        {"@ M B\nC1 P O", ""},                     // but no marshmallow, and chocolate is stuck
        {"R [G R R\nB R Y O", ""},                 // a caged piece cannot move into the line
        {"G [G O G\nB R G Y", "2>3 2>6"},          // though a line can form through it
        {"G @ G\nY $1 Y", "0>1 1>2"},              // nor does a collectible pair with a rainbow
    };
    for (const Case& test : cases) {
        SetUpBoard(test.picture, {.startPlay = false});
        EXPECT_EQ(Legal(), test.swaps) << test.picture;
    }
}

TEST_F(BotTest, ItPlaysForTheTargetsThenForSpecialsThenForTheLongestLine) {
    struct Case {
        const char* picture;
        TargetSlot target;
        const char* choice;
    };
    constexpr TargetSlot kScore{TARGET_TYPE::SCORE, 99999, 0};
    const Case cases[]{
        {"B B G B\nR R O R\nY P Y P", kScore, "2>3"},  // all alike: the first in cell order
        {"B B G B\nR R O R\nY P Y P", {TARGET_TYPE::COOKIE, 5, 1}, "2>3"},
        {"B B G B\nR R O R\nY P Y P", {TARGET_TYPE::COOKIE, 5, 5}, "6>7"},
        {"R R G R\nY Y B P\nM O Y Y", kScore, "2>3"},
        {"R R G R\nY Y B P\nM O Y Y", {TARGET_TYPE::MARSHMALLOW, 1, 0}, "5>9"},
        {"B B G B O\nP Y B R Y\nO R O P R", kScore, "2>7"},  // four in a row beat three
        {"R R G R\nO Y O R\nP [R R Y", {TARGET_TYPE::CAGE, 1, 0}, "7>11"},
        {"$1 R R Y\nR B P O\nY P O P", {TARGET_TYPE::COOKIE, 5, 4}, "6>10"},
        {"$1 R R Y\nR B P O\nY P O P", {TARGET_TYPE::COLLECTIBLE, 1, 1}, "0>4"},  // it goes down
    };
    for (const Case& test : cases) {
        SetUpBoard(test.picture, {.targets = {test.target}, .startPlay = false});
        EXPECT_EQ(Chosen(), test.choice) << test.picture;
    }
}

TEST_F(BotTest, TheBoardTakesEverySwapOnTheListAndNoOther) {
    // On random boards the pairs of neighbours are dragged in turn, up to the first that the
    // board takes; those before it swing back and change nothing.
    for (int number = 0; number < 12; ++number) {
        SetUpBoard("? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?", {.colors = {1, 2, 3, 4}});
        ASSERT_TRUE(Settle());
        const std::vector<BotSwap> legal = Bot(board()).LegalSwaps();
        // Only a turn's end looks for a dead board to recolour.
        if (legal.empty()) continue;
        bool taken = false;
        for (int order = 0; order < 20 && !taken; ++order) {
            const int i = order / 5, j = order % 5;
            for (const auto& [to, direction] :
                 {std::pair{order + 1, "right"}, {order + 5, "down"}}) {
                if ((to == order + 1 && j == 4) || (to == order + 5 && i == 3)) continue;
                const bool listed = std::ranges::find(legal, BotSwap{order, to}) != legal.end();
                const std::string before = Picture();
                Drag(i, j, direction);
                ASSERT_TRUE(Settle()) << before;
                taken = board().moveLeft < 20;
                EXPECT_EQ(taken, listed) << before << order << " " << direction;
                if (taken) break;
            }
        }
        EXPECT_TRUE(taken);
    }
}

}  // namespace
}  // namespace sugarvane
