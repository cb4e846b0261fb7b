/*
 * The tests build the board's effects in a world whose catalog AddBoardEffects fills, then play
 * them for fractions of a second and look at what is active, what is gone and what was logged.
 * PooledPaths feeds both the check that each named path has a template and the check that bursts
 * return to the pool. Praise is built straight onto an object and driven through its
 * ComboActionController.
 */
#include "board/combo_action.h"
#include "board/effects/board_effects.h"
#include "board/piece_templates.h"
#include "core/settings/resource_paths.h"
#include "engine/motion/effect_pool.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

// The result is passed to the base class while the fixture is still being constructed, so this
// must not rely on any fixture member.
Catalog EffectContents() {
    Catalog catalog;
    AddBoardEffects(catalog);
    return catalog;
}

class BoardEffectsTest : public WorldTest {
protected:
    BoardEffectsTest() : WorldTest(EffectContents()) {}

    /// Seconds of play.
    void Wait(float seconds) { Play(int(seconds * kFramesPerSecond)); }
};

using Paths = ResourcePaths;

/// The bursts that the board plays through the effect pool.
std::vector<std::string> PooledPaths() {
    std::vector<std::string> paths{Paths::RainbowExplosion(),     Paths::RingExplosion(),
                                   Paths::MarshmallowExplosion(), Paths::ChocolateExplosion(),
                                   Paths::StarExplode(),          Paths::CoinExplode()};
    // Three bursts for each of six colours join the six shared ones, which makes 24 paths.
    for (int colour = 1; colour <= 6; ++colour) {
        paths.push_back(Paths::CookieExplosion(colour));
        paths.push_back(Paths::BreakerExplosion(colour));
        paths.push_back(Paths::ColRowBreaker(colour));
    }
    return paths;
}

TEST_F(BoardEffectsTest, EveryPathThatTheBoardNamesIsBuiltWholeWithItsArt) {
    std::vector<std::string> named = PooledPaths();
    for (int colour = 1; colour <= 6; ++colour) {
        named.push_back(Paths::ColumnBreakerAnimation(colour));
        named.push_back(Paths::BigColumnBreakerAnimation(colour));
    }
    for (int kind = 0; kind < kItemTypeCount; ++kind) {
        // An empty path means that the kind has no glow of its own, so there is no template to
        // look for.
        if (std::string glow = AttachedEffect(ToItemType(kind)); !glow.empty()) {
            named.push_back(std::move(glow));
        }
    }
    for (const char* path : {"Effects/Hint", "Effects/Boosters/Hammer", "Effects/Boosters/Column",
                             "Effects/Boosters/Row", "Effects/Boosters/Rainbow",
                             "Effects/Bonus Trail", "Prefabs/PlayScene/UI/Plus5Moves"}) {
        named.emplace_back(path);
    }
    named.insert(named.end(),
                 {Paths::XBreakerAnimation1(), Paths::XBreakerAnimation2(),
                  Paths::RowBreakerAnimation(), Paths::BoosterActive(), Paths::StarGold()});
    for (const std::string& path : named) EXPECT_TRUE(world.HasTemplate(path)) << path;

    // Missing art, or a clip that animates what is not there, complains.
    LogCapture log;
    // The capture is already running here, so complaints raised while a template is being
    // instantiated are caught as well as those from later frames.
    Object& board = Add("Board");
    // This goes through the catalog itself and not the list above, so a template that no listed
    // path names is built too.
    for (const auto& [path, blueprint] : catalog.templates) {
        EXPECT_TRUE(world.Instantiate(path, &board)) << path;
    }
    Object& praise = board.AddChild("Praise", BuildPraise);
    // Time has to pass for the clips to run: this wait plays the templates, and the one after
    // runComboAction plays the NO_MOVES show.
    Wait(0.5f);
    praise.Get<ComboActionController>()->runComboAction(ComboType::NO_MOVES);
    Wait(0.5f);
    EXPECT_THAT(log.complaints, testing::IsEmpty());
}

TEST_F(BoardEffectsTest, BurstsGoBackToThePoolAndShowsGoByThemselves) {
    auto& pool = world.Shared<EffectPool>();
    // Plain pointers are enough for bursts, because a finished one is only switched off and can
    // still be read at the end of the test.
    std::vector<Object*> bursts;
    for (const std::string& path : PooledPaths()) bursts.push_back(pool.Spawn(path, {1, 2}));
    Object& piece = Add("Piece");
    for (const char* show : {"Effects/Boosters/Hammer", "Effects/Boosters/Column",
                             "Effects/Boosters/Row", "Effects/Boosters/Rainbow"}) {
        // The shows are hung on one piece so that their end can be seen in its list of children,
        // which goes from four to none.
        world.Instantiate(show, &piece);
    }
    // This early look proves that the effects did start; without it, effects that never showed
    // would pass the final checks.
    Wait(0.2f);
    for (Object* burst : bursts) EXPECT_TRUE(burst->IsActive()) << burst->name;
    EXPECT_EQ(piece.children().size(), 4u);

    // By now 1.2 seconds have passed in all, so an effect that lasts longer than that fails here.
    Wait(1);
    for (Object* burst : bursts) EXPECT_FALSE(burst->IsActive()) << burst->name;
    EXPECT_THAT(piece.children(), testing::IsEmpty());
}

TEST_F(BoardEffectsTest, PraiseShowsOneWordAtATimeAndThenNothing) {
    Object& praise = Add("Praise");
    BuildPraise(praise);
    Play();
    // The children are read afresh at each call. Glitter is left out because it is no word, and
    // each name is followed by a space, hence "Cool " in the checks.
    const auto shown = [&praise] {
        std::string words;
        for (const auto& child : praise.children()) {
            if (child->activeSelf() && child->name != "Glitter") words += child->name + " ";
        }
        return words;
    };
    EXPECT_EQ(shown(), "");

    auto& controller = *praise.Get<ComboActionController>();
    controller.runComboAction(ComboType::COMBO_1);
    Wait(0.5f);
    EXPECT_EQ(shown(), "Cool ");
    EXPECT_FLOAT_EQ(praise.Find("Cool")->scale.x, 1);

    // The first word is still up when the second is asked for, so finding "Excellent " alone shows
    // that the new word replaces the old one. A word is still there after half a second and has
    // gone two seconds after its call.
    controller.runComboAction(ComboType::COMBO_4);
    Wait(0.5f);
    EXPECT_EQ(shown(), "Excellent ");
    Wait(1.5f);
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace sugarvane
