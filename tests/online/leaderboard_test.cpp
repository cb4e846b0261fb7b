/*
 * Checks the strip of scores for one level: who is listed, in what order, with which medals, and
 * where the strip is scrolled. Show saves the player's score, builds the strip or switches an
 * existing one off and on, and runs a single step. The tests fill the friends and random players
 * beforehand and compare the visible rows as one line of text. Scrolling is checked after further
 * steps, because it needs the rows to be laid out.
 */
#include "board/level_loader.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/leaderboard/leaderboard_level.h"
#include "online/leaderboard/leaderboard_row.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

constexpr int kLevel = 7;

// The level is itself the index, so level 7 needs eight entries, 0 to 7; seven entries end at 6. A
// missing entry is thus a different case from one that holds kNoScore, and the tests use both.
PlayerBasicInfor Scored(std::string name, std::optional<int> score) {
    PlayerBasicInfor player{.strName = std::move(name)};
    // Without a score the list stops short of the level.
    player.arrLevelScore.assign(score ? kLevel + 1 : kLevel, 0);
    if (score) player.arrLevelScore[kLevel] = *score;
    return player;
}

/// The strip on a canvas over the game's managers, on level 7.
class LeaderboardTest : public PlayerTest {
protected:
    LeaderboardTest() {
        AddLeaderboardTemplates(catalog);
        catalog.scenes["Start"] = [](Object& scene) {
            AddManagers(scene);
            scene.AddChild("Canvas").Add<Canvas>();
        };
        Restart();
        me().strName = "Me";
        // Set after Restart, because the loader's instance belongs to the world that Restart
        // builds.
        LevelLoader::instance->level = kLevel;
    }

    LeaderBoardLevelController& Show(int myScore) {
        data().SaveLevelStatistics(kLevel, myScore, 1);
        Object& canvas = *world().Find("Canvas");
        // Later calls reuse the strip: switching it off and on makes it read the scores and lists
        // again, which the table of cases below relies on.
        if (Object* old = canvas.Find("Strip/LeaderBoardLevel")) {
            old->SetActive(false);
            old->SetActive(true);
        } else {
            // Built whole, as in a popup's template, before it is shown.
            canvas.AddChild("Strip", [](Object& strip) {
                AddLevelLeaderboard(strip, {}, {520, 136});
            });
        }
        game->Step();
        return *canvas.Find("Strip/LeaderBoardLevel")->Get<LeaderBoardLevelController>();
    }

    /// The rows as shown: name, score and place, "*" for each medal shown.
    static std::string Rows(const LeaderBoardLevelController& board) {
        std::string rows;
        for (const auto& child : board.pObjParrentLB->children()) {
            // Hidden rows are passed over, so rows left inactive under the parent don't count as
            // shown.
            if (!child->IsActive()) continue;
            const LeaderboardObjCtr& row = *child->Get<LeaderboardObjCtr>();
            rows += (rows.empty() ? "" : ", ") + row.txName->text + " " + row.txScore->text + " #" +
                    row.txRank->text;
            for (const auto& medal : row.objRank) rows += medal->IsActive() ? "*" : "";
        }
        return rows;
    }

    static float Scrolled(const LeaderBoardLevelController& board) {
        // 0 is the unscrolled start; the value turns negative as the content moves left to bring
        // later rows into view.
        return board.m_pScroll->content->position.x;
    }
};

TEST_F(LeaderboardTest, FriendsOnATieStandAboveThePlayerWhomTheStripScrollsTo) {
    // Ann, Cy and the player tie at 300: the friends keep their order in the list and the player
    // comes last. Dee has no entry for the level and gets no row.
    model().pList_UserFriends = {Scored("Ann", 300), Scored("Bob", 500), Scored("Cy", 300),
                                 Scored("Dee", std::nullopt)};
    const LeaderBoardLevelController& board = Show(300);
    EXPECT_EQ(Rows(board), "Bob 500 #1*, Ann 300 #2*, Cy 300 #3*, Me 300 #4");
    const LeaderboardObjCtr& mine = *board.listUnitLB.back();
    EXPECT_NE(mine.txName->style.color, board.listUnitLB.front()->txName->style.color);

    EXPECT_EQ(Scrolled(board), 0) << "the rows are not laid out yet";
    for (int frame = 0; frame < 10; ++frame) game->Step();
    // The player's row lies wholly within the strip.
    const Object& row = mine.object();
    const Object& viewport = *row.parent()->parent();
    // The row's position is taken into the viewport's own space, so that half the row's width to
    // either side can be compared with the box. The half unit allows for rounding.
    const float middle = (viewport.ToWorld().Inverse() * row.WorldPosition()).x;
    EXPECT_LT(Scrolled(board), 0);
    EXPECT_GE(middle - row.size.x / 2, viewport.Box().low.x - 0.5f);
    EXPECT_LE(middle + row.size.x / 2, viewport.Box().high.x + 0.5f);
}

TEST_F(LeaderboardTest, TheRowsComeFromFriendsOrElseFromTheRandomPlayers) {
    // The player's best only grows from case to case.
    struct Case {
        ClientGameController::Players friends, random;
        int myScore;
        const char* rows;
    };
    // Random players count only without friends: in the second case R1's 900 is ignored. A score
    // of 0 earns a row, while kNoScore or a missing entry doesn't.
    const Case cases[]{
        {{}, {Scored("R1", PlayerBasicInfor::kNoScore), Scored("R2", std::nullopt)}, 0, "Me 0 #1*"},
        {{Scored("F", 0)}, {Scored("R1", 900)}, 0, "F 0 #1*, Me 0 #2*"},
        {{},
         {Scored("R1", 40), Scored("R2", PlayerBasicInfor::kNoScore)},
         90,
         "Me 90 #1*, R1 40 #2*"},
        {{Scored("F", 10), Scored("G", 20)}, {}, 2000, "Me 2,000 #1*, G 20 #2*, F 10 #3*"},
    };
    for (const Case& test : cases) {
        model().pList_UserFriends = test.friends;
        model().pList_UserFriends_5RandomActive = test.random;
        const LeaderBoardLevelController& board = Show(test.myScore);
        EXPECT_EQ(Rows(board), test.rows);
        const float shown = Scrolled(board);
        for (int frame = 0; frame < 10; ++frame) game->Step();
        // One to three rows must leave the strip where the first step put it, unlike the four rows
        // of the test above.
        EXPECT_EQ(Scrolled(board), shown) << test.rows;
    }
    // A row alone stands in the middle of the strip.
    model().pList_UserFriends.clear();
    model().pList_UserFriends_5RandomActive.clear();
    const Object& only = Show(2000).listUnitLB.front()->object();
    const Object& viewport = *only.parent()->parent();
    // 0 is the middle of the viewport in its own space, so the row's distance from it is its
    // offset from the centre.
    EXPECT_NEAR((viewport.ToWorld().Inverse() * only.WorldPosition()).x, 0, 0.5f);
}

}  // namespace
}  // namespace sugarvane
