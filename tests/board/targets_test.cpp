/*
 * Checks how destroyed and collected pieces count towards a level's four target slots, and which
 * icons fly off for them. Boards are set up without starting play, so a counter changes only
 * through the pieces a test destroys or collects itself. A slot's remaining amount drops when the
 * event is counted, while the icon is still in the air, so counters and flying items are checked
 * separately.
 */
#include <gmock/gmock.h>

#include "board/item_kinds.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/world.h"
#include "support/board_fixture.h"

namespace sugarvane {
namespace {

class TargetsTest : public BoardTest {
protected:
    // Waits until nothing is being destroyed, so that the counters can be read straight
    // afterwards. A failed assertion in here leaves only this helper; the calling test goes on.
    void Blast(int i, int j) {
        PieceAt(i, j)->Destroy(false);
        ASSERT_TRUE(PlayUntil([&] { return board().destroyingItems == 0; }, 5));
    }
};

TEST_F(TargetsTest, AnEventCountsForTheFirstFittingSlotOnly) {
    // Slots 1 and 2 both want colour 5. The first red takes slot 1 from 1 to 0, and only then does
    // the second red reach slot 2, taking it from 5 to 4.
    SetUpBoard("R R R* C3\nB G O P", {.targets = {{TARGET_TYPE::COOKIE, 1, 5},
                                                  {TARGET_TYPE::COOKIE, 5, 5},
                                                  {TARGET_TYPE::CHOCOLATE, 5, 0},
                                                  {TARGET_TYPE::BOMB_BREAKER, 1, 0}},
                                      .startPlay = false});
    Blast(0, 0);
    EXPECT_EQ(board().target1Left, 0);
    EXPECT_EQ(board().target2Left, 5);
    Blast(0, 1);
    EXPECT_EQ(board().target2Left, 4);
    // A red bomb is no red cookie; the chocolate beside it counts a layer a hit.
    Blast(0, 2);
    EXPECT_EQ(board().target2Left, 4);
    EXPECT_EQ(board().target4Left, 0);
    EXPECT_EQ(board().target3Left, 4);
    EXPECT_EQ(board().GetString_TargetLeft(), "TargetLeft_0_4_4_0");
    // One icon for each counted event: two cookies, the bomb and one layer of chocolate.
    EXPECT_EQ(board().flyingItems, 4);
    ASSERT_TRUE(PlayUntil([&] { return board().flyingItems == 0; }, 3));
}

TEST_F(TargetsTest, WafflesAndCagesCountEachLayer) {
    SetUpBoard("[R G\nB O", {.waffles = "3 0\n0 0",
                             .targets = {{TARGET_TYPE::WAFFLE, 5, 0}, {TARGET_TYPE::CAGE, 1, 0}},
                             .startPlay = false});
    // The cage takes the whole hit, so the waffle under the piece keeps its three layers and slot
    // 1 stays at 5.
    Blast(0, 0);  // the cage breaks first
    EXPECT_EQ(board().target2Left, 0);
    EXPECT_EQ(board().target1Left, 5);
    PlaySeconds(0.3f);
    // With the cage gone the hit reaches the waffle, and one layer counts as one, not all three.
    Blast(0, 0);
    EXPECT_EQ(board().target1Left, 4);
}

TEST_F(TargetsTest, CollectiblesLeaveOneAtATimeAndOnlyOnce) {
    SetUpBoard("R G B\n$2 $2 O", {.targets = {{TARGET_TYPE::COLLECTIBLE, 2, 2}},
                                  .collectColumns = {0, 1},
                                  .startPlay = false});
    EXPECT_TRUE(board().CollectCollectible());
    EXPECT_EQ(board().target1Left, 1);
    // The first piece may still be on its way out, so it must be marked as taken or it would be
    // counted twice.
    EXPECT_TRUE(board().CollectCollectible());  // the second, not the first again
    EXPECT_EQ(board().target1Left, 0);
    EXPECT_FALSE(board().CollectCollectible());
    ASSERT_TRUE(PlayUntil([&] { return board().CollectibleOnBoard(0) == 0; }, 2));
}

TEST_F(TargetsTest, EachIconFliesWithThePictureOfItsTarget) {
    SetUpBoard("R C2 G\n$8 B O", {.targets = {{TARGET_TYPE::COOKIE, 1, 5},
                                              {TARGET_TYPE::CHOCOLATE, 1, 0},
                                              {TARGET_TYPE::COLLECTIBLE, 1, 8}},
                                  .collectColumns = {0},
                                  .startPlay = false});
    PieceAt(0, 0)->Destroy(false);  // a red cookie, which breaks the chocolate beside it too
    ASSERT_TRUE(board().CollectCollectible());
    Play(2);
    // The hit on C2 sends off the chocolate_1 picture, while the collectible keeps the number of
    // its own kind.
    const std::pair<const char*, const char*> icons[]{
        {"Flying Cookie", "art/board/cookie_5"},
        {"Flying Chocolate", "art/board/chocolate_1"},
        {"Flying Collectible", "art/board/collectible_8"},
    };
    for (const auto& [name, art] : icons) {
        const Object* icon = world->Find(name);
        ASSERT_TRUE(icon) << name;
        const SpriteView* view = icon->Get<SpriteView>();
        ASSERT_TRUE(view && view->sprite) << name;
        EXPECT_EQ(view->sprite->name(), art);
    }
}

TEST_F(TargetsTest, SlotsOfNoKindAreMetOnlyWhenEmpty) {
    SetUpBoard("R G\nB O", {.targets = {{TARGET_TYPE::NONE, 0, 0}}, .startPlay = false});
    EXPECT_TRUE(board().IsLevelCompleted());
    // No event can fit a slot without a kind, so an amount of 3 there keeps the level from being
    // complete.
    SetUpBoard("R G\nB O", {.targets = {{TARGET_TYPE::NONE, 3, 0}}, .startPlay = false});
    EXPECT_FALSE(board().IsLevelCompleted());
}

}  // namespace
}  // namespace sugarvane
