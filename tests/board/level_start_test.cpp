#include <gmock/gmock.h>

#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class LevelStartTest : public BoardTest {};

TEST_F(LevelStartTest, ThePlayerHasTheBoardThreeSecondsAfterTheStartAndOnlyOnce) {
    SetUpBoard("R R G\nB G R\nO P Y", {.startPlay = false});
    board().m_bIsOpenTargetPopup = false;
    board().TargetPopup();
    board().TargetPopup();  // a second start, as the fallback's, does nothing

    // 1 s before the targets' popup, 1.5 s of it, and 0.5 s after it closes.
    const std::pair<float, GAME_STATE> moments[]{
        {0.1f, GAME_STATE::OPENING_POPUP},
        {2.9f, GAME_STATE::OPENING_POPUP},
        {3.1f, GAME_STATE::WAITING_USER_SWAP},
    };
    float played = 0;
    for (const auto& [seconds, state] : moments) {
        PlaySeconds(seconds - played);
        played = seconds;
        EXPECT_EQ(board().state, state) << seconds;
    }
    // Past the 5 s fallback nothing starts the level again.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Play();
        ASSERT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP) << frame;
    }
}

TEST_F(LevelStartTest, TheTopBarShowsOnlyTheExtraMovesThatTheBoardWasGiven) {
    // A video's gift of moves that ends while a level starts is the next level's: neither the
    // board nor its top bar takes it.
    for (const bool late : {false, true}) {
        Configure::instance->beginGiftVideo = late ? 0 : 1;
        SetUpBoard("R R G\nB G R\nO P Y", {.moves = 10, .startPlay = false});
        if (late) Configure::instance->beginGiftVideo = 1;
        board().m_bIsOpenTargetPopup = false;
        board().TargetPopup();
        PlaySeconds(3.2f);
        EXPECT_EQ(board().moveLeft, late ? 10 : 10 + Configure::instance->plusMoves) << late;
        EXPECT_EQ(board().extraMovesInFlight, late ? 0 : 1) << late;
        EXPECT_EQ(Configure::instance->beginGiftVideo, late ? 1 : 0) << late;
    }
}

TEST_F(LevelStartTest, TheRatingPromptBelongsToLevelTwentyAndEveryFiftiethAfterThirty) {
    SetUpBoard("R G\nB O", {.startPlay = false});
    const std::pair<int, bool> levels[]{{20, true},  {30, false},  {45, false}, {50, true},
                                        {100, true}, {101, false}, {19, false}, {1, false}};
    for (const auto& [level, shown] : levels) {
        board().LevelName = level;
        EXPECT_EQ(board().IsShowRateAtLevel(), shown) << level;
    }
    world->preferences().SetInt("SetNerverRate", 1);
    board().LevelName = 20;
    EXPECT_FALSE(board().IsShowRateAtLevel());
}

}  // namespace
}  // namespace sugarvane
