/*
 * Plays the boosters as a player would and checks what they do to the pieces, the stock and the
 * moves. A test first writes the stock, and any pre-level choices, into the shared game data and
 * configuration, then lays out a board from text. It arms a booster through the bar and presses
 * cells by row and column, counted from 0. Some effects are checked right after the press; those
 * on the pieces wait until the board has settled or played on.
 */
#include <gmock/gmock.h>

#include "board/booster.h"
#include "board/item_kinds.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class BoostersTest : public BoardTest {
protected:
    // The instance is looked up at each call, and the tests ask for it only after the board has
    // been set up.
    Booster& bar() const { return *Booster::instance; }
};

TEST_F(BoostersTest, TheHammerTakesOnePieceAndOneFromTheStock) {
    GameData::instance->SaveSingleBreaker(2);
    SetUpBoard("C1 C1 C1\nR G B\nG O P\nY P O");
    bar().SingleBoosterClick();
    ASSERT_EQ(board().booster, BOOSTER_TYPE::SINGLE_BREAKER);
    // A handle is taken before the press because it can tell later that the piece is gone; a plain
    // pointer would dangle.
    const Handle<Item> hit(*PieceAt(2, 1));
    Press(2, 1);
    // The booster is disarmed and paid for by the press itself, before the board settles: the
    // stock goes from 2 to 1.
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(GameData::instance->GetSingleBreaker(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(hit.get());
    EXPECT_EQ(board().moveLeft, 20);  // no booster costs a move
}

TEST_F(BoostersTest, TheRainbowBoosterTakesOnlyCookiesAndThenTheirColour) {
    GameData::instance->SaveRainbowBreaker(1);
    SetUpBoard("C1 C1 C1\nR G| R\nG O P\nY R O");
    bar().RainbowBoosterClick();
    Press(1, 1);  // a breaker: refused, still armed
    EXPECT_EQ(board().booster, BOOSTER_TYPE::RAINBOW_BREAKER);
    // These are all three reds of the layout, including the one about to be pressed, so none may
    // be left afterwards.
    std::vector<Handle<Item>> reds{*PieceAt(1, 0), *PieceAt(1, 2), *PieceAt(3, 1)};
    Press(1, 0);
    // One is paid for the accepted press.
    EXPECT_EQ(GameData::instance->GetRainbowBreaker(), 0);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(std::ranges::none_of(reds, [](const Handle<Item>& red) { return red.get(); }));
}

TEST_F(BoostersTest, TheOvenSwapsAnyTwoPiecesAndCanBeLetGo) {
    GameData::instance->SaveOvenBreaker(1);
    SetUpBoard("C1 C1 C1\nR G B\nG O P\nY P O");
    bar().OvenBoosterClick();
    Press(1, 0);
    ASSERT_TRUE(board().ovenTouchItem);
    EXPECT_TRUE(CellAt(1, 0).ovenActive);
    Press(1, 0);  // the same piece again: the pick is let go, the booster stays armed
    EXPECT_FALSE(board().ovenTouchItem);
    EXPECT_FALSE(CellAt(1, 0).ovenActive);
    EXPECT_EQ(board().booster, BOOSTER_TYPE::OVEN_BREAKER);

    Press(1, 0);
    bar().OvenBoosterClick();  // disarmed with a pick: nothing of it stays behind
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_FALSE(board().ovenTouchItem);
    EXPECT_FALSE(CellAt(1, 0).ovenActive);

    // The stock is still 1 here, since letting go of a pick and disarming cost nothing; an empty
    // stock would not arm the booster again.
    bar().OvenBoosterClick();
    Press(1, 0);
    Press(3, 2);
    // Far apart and making no line, they simply change places.
    ASSERT_TRUE(PlayUntil([&] { return TokenOf(PieceAt(1, 0)) == "O"; }, 1)) << Picture();
    // Playing on gives the other piece time to arrive too, as the wait above ends as soon as the
    // first cell reads "O".
    Play(3);
    EXPECT_EQ(TokenOf(PieceAt(3, 2)), "R");
    // The one oven is paid for only now that a swap has been made.
    EXPECT_EQ(GameData::instance->GetOvenBreaker(), 0);
    EXPECT_FALSE(CellAt(1, 0).ovenActive);
    EXPECT_FALSE(CellAt(3, 2).ovenActive);
}

TEST_F(BoostersTest, WithNoneInStockATapArmsNothing) {
    GameData::instance->SaveRowBreaker(0);
    SetUpBoard("R G B\nG O P\nY P O");
    bar().RowBoosterClick();
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);  // no shop to open yet
}

TEST_F(BoostersTest, EachButtonShowsFromItsLevel) {
    struct Case {
        BOOSTER_TYPE type;
        int level;
    };
    // The first entry names Case so that the type of the list can be deduced; bare braces alone
    // would not compile.
    for (const Case test : {Case{BOOSTER_TYPE::SINGLE_BREAKER, 7},
                            {BOOSTER_TYPE::ROW_BREAKER, 12},
                            {BOOSTER_TYPE::COLUMN_BREAKER, 15},
                            {BOOSTER_TYPE::RAINBOW_BREAKER, 18},
                            {BOOSTER_TYPE::OVEN_BREAKER, 25}}) {
        EXPECT_EQ(Booster::FirstLevel(test.type), test.level);
    }
}

TEST_F(BoostersTest, ThePreLevelRainbowAndBombLandOnTwoCookies) {
    // The choices are made before the board is set up, because setting it up is what uses them.
    Configure::instance->beginRainbow = true;
    Configure::instance->beginBombBreaker = true;
    Configure::instance->beginGiftVideo = 1;
    GameData::instance->SaveBeginRainbow(1);
    SetUpBoard("R G B\nG O P\nY P O", {.moves = 10});
    int rainbows = 0, bombs = 0;
    // The whole board is counted, so the test does not depend on which two cookies are chosen.
    for (const Item* piece : board().GetListItems()) {
        rainbows += piece->IsRainbow();
        bombs += IsBombBreaker(piece->type);
    }
    EXPECT_EQ(rainbows, 1);
    EXPECT_EQ(bombs, 1);
    // With plusMoves at 5, for example, the 10 moves of the layout would become 15.
    EXPECT_EQ(board().moveLeft, 10 + Configure::instance->plusMoves);  // the video's gift
    EXPECT_EQ(GameData::instance->GetBeginRainbow(), 0);
    // The gift is not taken from the stock of five-move boosters, which must read 0 and not fall
    // below it.
    EXPECT_EQ(GameData::instance->GetBeginFiveMoves(), 0);
}

}  // namespace
}  // namespace sugarvane
