// The level leaderboard: a strip of rows that ranks the player against friends on the level that
// is loaded. It is part of a popup's layout, and reads only the player model.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

struct Catalog;
class LeaderboardObjCtr;
class ScrollView;

/// Builds its rows each time it is shown: every friend with a score on the level (or, for a
/// player without friends, the players chosen at random), and the player's own best, the highest
/// first. Equal scores keep that order, so a friend stands above the player on a tie. When the
/// player is not among the first three, the strip scrolls until the player's row is in view.
class LeaderBoardLevelController final : public Component {
public:
    /// Seconds for the rows to be laid out before the strip scrolls to the player's.
    static constexpr float kScrollDelay = 0.1f;

    std::string prefUnitLeaderBoard;  ///< The template of a row.
    Handle<Object> pObjParrentLB;     ///< Holds the rows in their order.
    Handle<ScrollView> m_pScroll;     ///< Its content holds the rows.

    int m_iCurLevel = 0;  ///< From 1.
    std::vector<Handle<LeaderboardObjCtr>> listUnitLB;

    void OnCreate() override { listUnitLB.clear(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Scrolls to the player's row when its place is below the third.
    void ShowInTabControl(Object& row);
    Routine IESetYourPosOnLeaderBoard(float normalizePosition);

    /// Scrolls so that `row` is in view.
    void CenterToItem(const Object& row);

private:
    void CenterWhenShort();

    /// Of `row` in the order shown, from 0; -1 for none of the rows.
    int PlaceOf(const Object& row) const;
    LeaderboardObjCtr* AddRow(const std::string& name, int score, const Sprite& avatar, bool isMe);
};

/// The template path of the row.
inline constexpr const char* kLeaderboardRow = "Prefabs/Leaderboard/UnitLeaderBoard";

/// The strip, as a child "LeaderBoardLevel" of `parent`, `size` large at `position`.
LeaderBoardLevelController& AddLevelLeaderboard(Object& parent, Vec2 position, Vec2 size);

/// The row's template.
void AddLeaderboardTemplates(Catalog& catalog);

}  // namespace sugarvane
