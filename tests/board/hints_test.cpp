/*
 * The tests cover the search for a hint and what the board does when there is none. FindHint runs
 * the three searches in turn and the winner leaves its pieces in board().hintItems, which
 * HintTokens turns into text for comparison. Later tests call Hint itself and play on, to watch a
 * board without moves being recoloured, given up or left alone because a result stands.
 */
#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class HintsTest : public BoardTest {
protected:
    std::string HintTokens() const {
        std::string tokens;
        for (const Handle<Item>& piece : board().hintItems) {
            // Each piece is written as its token, an @ and its cell number, so a rainbow in cell 1
            // reads "@@1".
            tokens += (tokens.empty() ? "" : " ") + TokenOf(piece.get()) + "@" +
                      std::to_string(piece->node->OrderOnBoard());
        }
        return tokens;
    }

    bool FindHint() {
        // The list is shared with the board, so leftovers of an earlier search must go first. The
        // chain stops at the first search that succeeds, and the later ones do not run.
        board().hintItems.clear();
        return board().GetHintByRainbowItem() || board().GetHintByBreaker() ||
               board().GetHintByColor();
    }
};

TEST_F(HintsTest, TheSearchesTakeRainbowsThenBreakersThenColours) {
    struct Case {
        const char* picture;
        const char* hint;
    };
    // In the first picture the row breaker at (1, 2) is cell 1 * 4 + 2 = 6. In the last one, the
    // red in cell 3 moves right into the centre, between the reds in cells 1 and 7.
    const Case cases[]{
        {"R R G R\nB G| O- P\nY P B O", "O-@6 G|@5"},  // two breakers before the red move
        {"R @ G\nB Y O\nY P B", "@@1"},                // a rainbow beside a cookie
        {"M @ M\nC1 C1 C1\nY P B", ""},                // beside a marshmallow it is no move
        {"B R B\nR G R\nB R B", "R@3 R@1 R@7"},        // four around: the left one moves in
    };
    for (const Case& test : cases) {
        SetUpBoard(test.picture, {.startPlay = false});
        FindHint();
        EXPECT_EQ(HintTokens(), test.hint) << test.picture;
    }
}

TEST_F(HintsTest, EveryHintIsASwapThatWorks) {
    // Whatever the search finds on random boards, making it clears something.
    for (int board_number = 0; board_number < 20; ++board_number) {
        SetUpBoard("? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?",
                   {.colors = {1, 2, 3, 4}});
        ASSERT_TRUE(FindHint()) << Picture();
        const std::vector<Handle<Item>> hint = board().hintItems;
        ASSERT_GE(hint.size(), 1u);
        // One of its pieces swaps with a neighbour into a line.
        bool works = false;
        // The hint does not say which of its pieces has to move, so each one is tried against its
        // four neighbours, and one working swap is enough.
        for (const Handle<Item>& held : hint) {
            Item& moving = *held;
            for (const auto& [di, dj] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                Node& from = *moving.node;
                Node* other = board().GetNode(from.i + di, from.j + dj);
                if (!other || !other->item || !other->item->Movable()) continue;
                Item& partner = *other->item;
                // The cell's item and the piece's node point at each other, so both are exchanged
                // to keep them in agreement while matches are sought.
                std::swap(from.item, other->item);
                std::swap(moving.node, partner.node);
                // The line may form round either of the two cells, so both are asked.
                works = works || !from.FindMatches(FIND_DIRECTION::NONE, 3).empty() ||
                        !other->FindMatches(FIND_DIRECTION::NONE, 3).empty();
                // The swap is undone before the next try; otherwise later tries would start from a
                // changed board. The names from and other still mean the same cells, since they
                // were bound before the exchange.
                std::swap(from.item, other->item);
                std::swap(moving.node, partner.node);
            }
        }
        EXPECT_TRUE(works) << Picture() << HintTokens();
    }
}

TEST_F(HintsTest, ABoardWithoutMovesIsRecolouredUntilItHasOne) {
    // Each colour stands once in every row and column, and a swap can bring only one more into any
    // of them, so three in a line are out of reach.
    SetUpBoard("R G B O\nG B O R\nB O R G\nO R G B", {.colors = {1, 2, 3, 5}});
    board().Hint();
    // The reshuffle has to be seen starting, because waiting for the board to settle could
    // otherwise succeed before it began.
    ASSERT_TRUE(PlayUntil([&] { return board().state == GAME_STATE::NO_MATCHES_REGENERATING; }, 2));
    ASSERT_TRUE(Settle(20));
    EXPECT_TRUE(FindHint()) << Picture();
    EXPECT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
}

TEST_F(HintsTest, ABoardThatNoColourCanHelpIsHandedBackAndLeftAlone) {
    // Only rock candy and one cookie: no recolouring can ever make a move.
    SetUpBoard("Rk Bk Gk\nBk R Bk\nGk Bk Rk");
    board().Hint();
    ASSERT_TRUE(PlayUntil([&] { return board().state == GAME_STATE::NO_MATCHES_REGENERATING; }, 2));
    ASSERT_TRUE(PlayUntil([&] { return board().TakesInput() && board().IsAtRest(); }, 20));
    // The board is still dead, so this second call checks that it does not start reshuffling all
    // over again.
    board().Hint();
    PlaySeconds(3);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_TRUE(board().TakesInput());
}

TEST_F(HintsTest, TheReshuffleNeverStartsOverAResult) {
    // This is the dead board of the recolouring test, so the result set below is what holds the
    // reshuffle back.
    SetUpBoard("R G B O\nG B O R\nB O R G\nO R G B");
    board().result = LevelResult::Lost;
    board().Hint();
    PlaySeconds(3);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
}

TEST_F(HintsTest, AHintPressUsesOneAtRestAndNoneWhenTheBoardIsBusy) {
    SetUpBoard("R R G R\nB G R B\nG B G B\nO P O P");
    board().Hint();
    Play(2);
    board().OnClick_ShowHint();
    EXPECT_EQ(board().m_iHintCount, 1);
    PlaySeconds(0.5f);
    // The hint is a line of three, and each of its pieces gets an effect.
    EXPECT_EQ(board().EffHintList.size(), 3u);
    PlaySeconds(2.1f);
    // No popup is really opened: the state alone must refuse the press, and the count stays at 1.
    board().state = GAME_STATE::OPENING_POPUP;
    board().OnClick_ShowHint();
    EXPECT_EQ(board().m_iHintCount, 1);
}

}  // namespace
}  // namespace sugarvane
