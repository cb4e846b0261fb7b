/*
 * Ends levels and checks what they leave behind: stars, bonus coins, the stored best, the skip
 * score and the numbers posted to the score server. Saving is tested by setting the score and
 * calling the board directly with play not started, while the autoplay and the last-move win run
 * frame by frame until a state or result appears. Coins and best scores sit in the GameData
 * singleton and outlive a board, so what one save stores affects the next.
 */
#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class LevelEndTest : public BoardTest {};

TEST_F(LevelEndTest, StarsBonusAndSavingOfAResult) {
    struct Case {
        int score;
        bool lost;
        int star;
        int bonusStatus;
        int coinsGained;
    };
    // Thresholds 100, 200 and 300 (the fixture's); bonus3Star coins for a first three-star win.
    const int bonus = Configure::instance->bonus3Star;
    // The order matters: 300 is the first three-star win on level 40 and earns the coins, so the
    // 400 after it earns none.
    const Case cases[]{
        {50, false, 0, -1, 0},                             // no stars: undecided
        {150, false, 1, 1, 0},                             // one star: no bonus
        {300, false, 3, 0, bonus}, {400, false, 3, 1, 0},  // the bonus was paid before
        {350, true, 3, 1, 0},                              // a skip after a loss never pays
    };
    for (const Case& test : cases) {
        SetUpBoard("R G\nB O", {.level = 40, .startPlay = false});
        // Read again for each case, because the checks below compare with what earlier cases left.
        const int coins = GameData::instance->GetPlayerCoin();
        const int best = GameData::instance->GetLevelScore(40);
        board().score = test.score;
        board().SaveLevelInfo(test.lost);
        EXPECT_EQ(board().star, test.star) << test.score;
        EXPECT_EQ(board().m_iBonusStatus, test.bonusStatus) << test.score;
        EXPECT_EQ(GameData::instance->GetPlayerCoin() - coins, test.coinsGained) << test.score;
        // A lower score must not replace a higher one: the lost 350 comes after 400, so 400 stays.
        EXPECT_EQ(GameData::instance->GetLevelScore(40), std::max(best, test.score)) << test.score;
    }
}

TEST_F(LevelEndTest, TheAutoplayFliesToTheCookiesThereAreWhileTheSkipCountsEveryMove) {
    SetUpBoard("R G B\nC1 C1 C1\nC1 C1 C1", {.moves = 10, .targets = {}});
    board().score = 12000;
    board().StartRoutine(board().PreWinAutoPlay());
    ASSERT_TRUE(PlayUntil([&] { return board().state == GAME_STATE::PRE_WIN_AUTO_PLAYING; }, 5));
    // All ten moves count here, 12000 + 960 = 12960, although only three of them will fly.
    EXPECT_EQ(board().m_iLevelScoreIfSkip, 12000 + 96 * 10);
    // Only three cookies to give a special each: three moves fly, seven stay on the counter.
    ASSERT_TRUE(PlayUntil([&] { return board().moveLeft == 7; }, 3));
    ASSERT_TRUE(PlayUntil([&] { return board().result == LevelResult::Won; }, 10));
    EXPECT_EQ(board().moveLeft, 7);
    EXPECT_GT(board().score, 12000);
    EXPECT_EQ(board().star, 3);
}

TEST_F(LevelEndTest, AWinOnTheLastMoveSavesAndWinsOnce) {
    SetUpBoard("R R G R Y\nB G R B P\nG B G B O\nO P O P Y",
               {.moves = 1, .targets = {{TARGET_TYPE::COOKIE, 3, 5}}});
    // The red from the second row completes R R R R in the top row, which covers the target of
    // three with the only move.
    Drag(1, 2, "up");
    ASSERT_TRUE(PlayUntil([&] { return board().result == LevelResult::Won; }, 20));
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    EXPECT_EQ(GameData::instance->GetLevelScore(500), board().score);
}

TEST_F(LevelEndTest, TheScoreServerIsToldTheStoredBestNotThisPlay) {
    SetUpBoard("R G\nB O", {.level = 40, .startPlay = false});
    board().score = 300;
    board().SaveLevelInfo(false);
    // The weaker replay leaves the stored 300 alone but sets the board's own score to 150, so the
    // two can be told apart below.
    board().score = 150;
    board().SaveLevelInfo(false);
    std::vector<int> told;
    // Connected before the routine starts, so that the post is heard.
    board().onScoreServerPost.Connect(board(), [&](int level, int score, int star) {
        told = {level, score, star};
    });
    board().StartRoutine(board().PostLevelScoretoServer());
    EXPECT_THAT(told, testing::ElementsAre(40, 300, 3));
}

}  // namespace
}  // namespace sugarvane
