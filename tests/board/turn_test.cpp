// How turns end: exactly once, with input back only when all is still, and one result a level.
#include <gmock/gmock.h>

#include "board/booster.h"
#include "board/item_kinds.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/draw/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class TurnTest : public BoardTest {};

TEST_F(TurnTest, OverlappingListRunsStillEndTheLastMove) {
    // The rainbow turns the reds into breakers; one of them fires across the second rainbow,
    // whose colour run overlaps the first list.
    SetUpBoard(
        "B G B G O\n"
        "R @ R| G B\n"
        "G O @ O G\n"
        "B R G R B",
        {.moves = 1, .targets = {{TARGET_TYPE::COOKIE, 99, 1}}});
    Drag(1, 1, "right");
    ASSERT_TRUE(PlayUntil([&] { return board().result != LevelResult::None; }, 60)) << Picture();
    EXPECT_EQ(board().result, LevelResult::Lost);
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    EXPECT_EQ(board().matching, 0);
}

TEST_F(TurnTest, InputComesBackOnlyWhenTheBoardIsStill) {
    SetUpBoard("R R G R\nB G R B\nG B G B\nO P O P");
    Drag(1, 2, "up");
    bool unlockedWhileBusy = false;
    PlayUntil([&] {
        const Board& playing = board();
        const bool busy = playing.destroyingItems > 0 || playing.droppingItems > 0 ||
                          playing.flyingItems > 0 || playing.matching > 0;
        unlockedWhileBusy = unlockedWhileBusy || (busy && playing.TakesInput());
        return playing.TakesInput() && !busy;
    });
    EXPECT_FALSE(unlockedWhileBusy);
}

TEST_F(TurnTest, AReleaseAnywhereEndsTheDragAndALockedBoardIgnoresIt) {
    SetUpBoard("R R G R\nB G R B\nG B G B\nO P O P");
    Input& input = world->input();
    const Affine toScreen = Camera::Main(*world)->WorldToScreen();
    // Pressed on a piece, moved exactly along the diagonal (which never swaps) and lifted over
    // another piece.
    input.Feed({InputEvent::Kind::Press, toScreen * CellAt(0, 0).Position()});
    Play(1);
    input.Feed({InputEvent::Kind::Move, toScreen * CellAt(1, 1).Position()});
    Play(2);
    ASSERT_TRUE(PieceAt(0, 0)->drag);
    input.Feed({InputEvent::Kind::Release, toScreen * CellAt(1, 1).Position()});
    Play(1);
    EXPECT_FALSE(PieceAt(0, 0)->drag);

    // A later touch while the board is busy moves nothing.
    Drag(1, 2, "up");
    ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems > 0; }, 2));
    const int moves = board().moveLeft;
    const std::string before = TokenOf(PieceAt(3, 0)) + TokenOf(PieceAt(3, 1));
    Drag(3, 0, "right");
    Play(10);
    EXPECT_EQ(board().moveLeft, moves);
    EXPECT_EQ(TokenOf(PieceAt(3, 0)) + TokenOf(PieceAt(3, 1)), before);
}

TEST_F(TurnTest, APaidBombSurvivesTheClearingOfTheStartingLines) {
    Configure::instance->beginBombBreaker = true;
    GameData::instance->SaveBeginBombBreaker(2);
    // Two colours only, so that the starting board has to be recoloured a lot.
    SetUpBoard("? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?", {.colors = {1, 2, 3}});
    int bombs = 0;
    for (const Item* piece : board().GetListItems()) bombs += piece && IsBombBreaker(piece->type);
    EXPECT_EQ(bombs, 1) << Picture();
    EXPECT_FALSE(Configure::instance->beginBombBreaker);
    EXPECT_EQ(GameData::instance->GetBeginBombBreaker(), 1);
    EXPECT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty()) << Picture();
}

TEST_F(TurnTest, AScoreTargetIsMetOnceTheScoreReachesIt) {
    SetUpBoard("R R G R Y\nB G R B P\nG B G B O\nO P O P Y",
               {.targets = {{TARGET_TYPE::SCORE, 50, 0}}});
    Drag(1, 2, "up");
    ASSERT_TRUE(PlayUntil([&] { return board().state == GAME_STATE::PRE_WIN_AUTO_PLAYING; }, 30))
        << Picture();
    EXPECT_TRUE(board().IsLevelCompleted());
}

TEST_F(TurnTest, ALastTargetMetByTheGingerbreadStepStillEndsTheLevel) {
    // The greens go; then the gingerbread climbs into a line of reds and is the last target.
    SetUpBoard(
        "C1 C1 C1 C1\n"
        "B  R  R  G\n"
        "Rg O  G  Y\n"
        "G  B  O  G",
        {.targets = {{TARGET_TYPE::GINGERBREAD, 1, 0}}});
    Drag(2, 2, "right");
    ASSERT_TRUE(PlayUntil([&] { return board().state == GAME_STATE::PRE_WIN_AUTO_PLAYING; }, 20))
        << Picture();
}

TEST_F(TurnTest, ASkippedAutoplayEndsWithOneFinalResult) {
    // Met on the first swap with 9 moves to spare.
    SetUpBoard("R R G R Y\nB G R B P\nG B G B O\nO P O P Y",
               {.moves = 10, .targets = {{TARGET_TYPE::COOKIE, 3, 5}}});
    Drag(1, 2, "up");
    ASSERT_TRUE(PlayUntil([&] { return board().state == GAME_STATE::PRE_WIN_AUTO_PLAYING; }, 30));
    PlaySeconds(0.6f);
    const int skipScore = board().m_iLevelScoreIfSkip;
    board().TapToSkip();
    ASSERT_TRUE(PlayUntil([&] { return board().result == LevelResult::Won; }, 10));
    // Whatever was still falling changes nothing any more.
    PlaySeconds(10);
    EXPECT_EQ(board().score, skipScore);
    EXPECT_EQ(GameData::instance->GetLevelScore(500), skipScore);
    // Asked again, the level saves and opens nothing more.
    board().SaveLevelInfo(false);
    board().ProgressTaptoSkip();
    EXPECT_EQ(GameData::instance->GetLevelScore(500), skipScore);
}

}  // namespace
}  // namespace sugarvane
