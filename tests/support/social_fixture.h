/*
 * Extends the player fixture for tests of the friends and rank lists. The constructor adds their
 * templates to the catalog and starts the game afresh, Open then puts a popup on the canvas and
 * returns its controller, and the static helpers make players and read the rows shown.
 */
#pragma once

#include <string>
#include <vector>

#include "core/popups/popup.h"
#include "engine/draw/canvas.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "online/friends/friends_list.h"
#include "online/ranking/rank_list.h"
#include "screens/map/map_popups.h"
#include "support/player_fixture.h"
#include "support/world_fixture.h"

namespace sugarvane {

/// A loaded player, the two social popups' templates and a canvas to open them on.
class SocialTest : public PlayerTest {
protected:
    SocialTest() {
        AddFriendsListTemplates(catalog, MapPopups::kFriendsList);
        AddRankListTemplates(catalog, MapPopups::kRankList);
        Restart();
        // Comes after the restart, which replaces the world and everything in it. A test that
        // restarts again has to add this canvas anew before it calls Open.
        world().sceneRoot().AddChild(kPopupCanvas).Add<Canvas>();
    }

    void Play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) game->Step();
    }
    // The added half rounds to the nearest frame, where the cast alone would cut 29.9 down to 29.
    void PlaySeconds(float seconds) { Play(int(seconds * kFramesPerSecond + 0.5f)); }

    template <class Controller>
    Controller& Open(const char* path) {
        // The popup gets one frame before its controller is fetched, and it must have a
        // Controller, since the result of Get is used unchecked.
        Object* popup = world().Instantiate(path, world().Find(kPopupCanvas));
        Play();
        return *popup->Get<Controller>();
    }

    static PlayerBasicInfor Player(int id, std::string name, int level = 1, int star = 0,
                                   int coin = 0) {
        PlayerBasicInfor player;
        player.iIndex_Id = id;
        player.strName = std::move(name);
        player.iLevelActive = level;
        player.iStar = star;
        player.iCoin = coin;
        return player;
    }

    /// `count` players with ids from `first`, named "P" and the id.
    static ClientGameController::Players Players(int count, int first = 1) {
        ClientGameController::Players players;
        // Players(3, 5) gives P5, P6 and P7.
        for (int id = first; id < first + count; ++id) {
            players.push_back(Player(id, "P" + std::to_string(id)));
        }
        return players;
    }

    /// The rows that a content shows, in order.
    static std::vector<Object*> Rows(const Handle<Object>& content) {
        std::vector<Object*> rows;
        for (const auto& child : content->children()) {
            if (!child->IsEnding() && child->activeSelf()) rows.push_back(child.get());
        }
        return rows;
    }
};

}  // namespace sugarvane
