/*
 * Ranks the players on the loaded level: OnEnable gathers the scores, makes a row for each, sorts
 * the handles and sets the rows under their holder in that order. listUnitLB keeps the order
 * shown, and the search for a row, the centring and the scrolling all work from it. OnDisable
 * empties both the list and the holder, so that the next showing does not add to old rows. The
 * scroll to the player's row runs as a routine after a short wait.
 */
#include "online/leaderboard/leaderboard_level.h"

#include <algorithm>

#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "online/leaderboard/leaderboard_row.h"
#include "online/player_row.h"

namespace sugarvane {
namespace {

/// The players whose score on `level` is known: a short score list, or "no score", leaves one out.
std::vector<const PlayerBasicInfor*> PlayersWithScore(const ClientGameController::Players& players,
                                                      int level) {
    // The result points into `players`, so it is good only while that list stays unchanged.
    std::vector<const PlayerBasicInfor*> found;
    for (const PlayerBasicInfor& player : players) {
        // A list of 5 scores answers for the indexes 0 to 4, so level 5 leaves its player out.
        // OnEnable relies on this check when it reads the same score without one.
        if (level < 0 || std::ssize(player.arrLevelScore) <= level) continue;
        if (player.arrLevelScore[std::size_t(level)] == PlayerBasicInfor::kNoScore) continue;
        found.push_back(&player);
    }
    return found;
}

}  // namespace

void LeaderBoardLevelController::OnEnable() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    const LevelLoader* loader = LevelLoader::instance.IfLiving();
    if (!model || !pObjParrentLB) return;
    m_iCurLevel = loader ? loader->level : 0;

    const auto& others = model->pList_UserFriends.empty() ? model->pList_UserFriends_5RandomActive
                                                          : model->pList_UserFriends;
    for (const PlayerBasicInfor* player : PlayersWithScore(others, m_iCurLevel)) {
        AddRow(player->strName, player->arrLevelScore[std::size_t(m_iCurLevel)],
               FactsOf(*player).avatar, false);
    }
    const GameData* data = GameData::instance.IfLiving();
    const PlayerUserInfor& me = *model->pMe;
    // Points at the row itself and not at an entry of listUnitLB, so the sort below does not
    // disturb it. Null when the row could not be made.
    LeaderboardObjCtr* mine =
        AddRow(me.strName, data ? data->GetLevelScore(m_iCurLevel) : 0, FactsOf(me).avatar, true);

    // The player's row was added last, and a stable sort keeps equal scores in the order they were
    // added: friends with 300 and 500 and the player with 300 come out as 500, the friend's 300,
    // the player's 300.
    std::stable_sort(listUnitLB.begin(), listUnitLB.end(), [](const auto& left, const auto& right) {
        return left->m_iScore > right->m_iScore;
    });
    // The rows were made under the holder in the order they were added. This pass goes through
    // them in sorted order, so the ranks run from 1 for the highest score.
    for (std::size_t place = 0; place < listUnitLB.size(); ++place) {
        Object& row = listUnitLB[place]->object();
        row.SetParent(*pObjParrentLB, Object::Keep::LocalPlacement);
        row.position = Vec2{0};
        row.scale = Vec2{1};
        listUnitLB[place]->SetRank(int(place) + 1, true);
    }
    CenterWhenShort();
    if (mine) ShowInTabControl(mine->object());
}

// Adds up the row widths, the padding at both ends and one gap fewer than there are rows. Three
// rows of 100 with padding 10 and spacing 5 take 20 + 300 + 10 = 330; in a view of 400 they start
// at (400 - 330) / 2 = 35.
void LeaderBoardLevelController::CenterWhenShort() {
    ScrollView* scroll = m_pScroll.IfLiving();
    Object* content = pObjParrentLB.IfLiving();
    if (!scroll || !content || !content->parent()) return;
    const LineLayout* rows = content->Get<LineLayout>();
    float width = rows ? 2 * rows->padding.x : 0;
    for (const auto& row : listUnitLB) width += row->object().size.x;
    if (rows && !listUnitLB.empty()) width += rows->spacing * float(listUnitLB.size() - 1);
    const float view = content->parent()->Box().Size().x;
    // Rows that all fit stand in the middle, and there is nothing to scroll.
    const bool fits = width <= view;
    scroll->SetEnabled(!fits);
    content->position.x = fits ? (view - width) / 2 : 0;
}

LeaderboardObjCtr* LeaderBoardLevelController::AddRow(const std::string& name, int score,
                                                      const Sprite& avatar, bool isMe) {
    Object* made = world().Instantiate(prefUnitLeaderBoard, pObjParrentLB.IfLiving());
    LeaderboardObjCtr* row = made ? made->Get<LeaderboardObjCtr>() : nullptr;
    // A row that could not be made never enters listUnitLB, so it takes no rank and no width.
    if (!row) return nullptr;
    row->SetInfor(name, score, avatar, isMe);
    listUnitLB.emplace_back(*row);
    return row;
}

void LeaderBoardLevelController::OnDisable() {
    listUnitLB.clear();
    if (Object* parent = pObjParrentLB.IfLiving()) {
        // Out of the layout at once: the rows of the next showing are placed by their order.
        for (const auto& child : parent->children()) child->SetActive(false);
        parent->DestroyChildren();
    }
}

// Rows are told apart by the address of their object, so two players with the same name and score
// are not confused.
int LeaderBoardLevelController::PlaceOf(const Object& row) const {
    const auto found = std::ranges::find_if(
        listUnitLB, [&row](const auto& unit) { return unit && &unit->object() == &row; });
    return found == listUnitLB.end() ? -1 : int(std::distance(listUnitLB.begin(), found));
}

void LeaderBoardLevelController::ShowInTabControl(Object& row) {
    const int place = PlaceOf(row);
    // Places count from 0, so 0 to 2 are the first three. The -1 for an object that is none of the
    // rows ends here too.
    if (place < 3) return;
    // The share marks the row's right end: the fifth of ten rows has place 4 and gives 5 / 10 =
    // 0.5.
    StartRoutine(IESetYourPosOnLeaderBoard(float(place + 1) / float(listUnitLB.size())));
}

Routine LeaderBoardLevelController::IESetYourPosOnLeaderBoard(float normalizePosition) {
    co_await Seconds{kScrollDelay};
    // The strip is looked up only after the wait, as it may have gone in the meantime.
    ScrollView* scroll = m_pScroll.IfLiving();
    Object* content = scroll ? scroll->content.IfLiving() : nullptr;
    if (!content || !content->parent()) co_return;
    // The right end of the player's row meets the right end of the strip, so the whole row shows.
    const float width = content->Box().Size().x;
    const float view = content->parent()->Box().Size().x;
    // Content 1000 wide in a view of 400 may stand from -600 to 0. A share of 0.5 puts it at 400 -
    // 500 = -100, and the last row, with a share of 1, at the limit of -600.
    const float lowest = std::min(0.f, view - width);
    scroll->StopMoving();
    content->position.x = std::clamp(view - normalizePosition * width, lowest, 0.f);
}

void LeaderBoardLevelController::CenterToItem(const Object& row) {
    const int place = PlaceOf(row);
    ScrollView* scroll = m_pScroll.IfLiving();
    if (!scroll || place < 0) return;
    const float share = float(place + 1) / float(listUnitLB.size());
    scroll->SetNormalizedPosition(std::clamp(1 - share, 0.f, 1.f));
}

}  // namespace sugarvane
