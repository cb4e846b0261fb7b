// The strip of the level leaderboard and its row.

#include <fmt/core.h>

#include "core/kit.h"
#include "engine/scene/catalog.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/leaderboard/leaderboard_level.h"
#include "online/leaderboard/leaderboard_row.h"
#include "online/profile/framed_avatar.h"

namespace sugarvane {
namespace {

constexpr Vec2 kRowSize{236, 104};
constexpr float kRowGap = 10;

// Builds a row and ties its widgets to the handles through which SetInfor and SetRank write later.
// Offsets run from the parent's centre: the avatar covers -112 to -28 of a card that reaches from
// -118 to 118, and the texts cover -25 to 109.
void BuildRow(Object& top) {
    top.Sized(kRowSize);
    LeaderboardObjCtr& row = top.Add<LeaderboardObjCtr>();
    Object& card = Kit::AddInset(top, "Card", {}, kRowSize);

    row.IconAvata = AddFramedAvatar(card, "Avatar", {-70, 0}, 84);
    // AddFramedAvatar returns the picture inside the frame, so the parent is the frame. The medals
    // and the place badge hang there and follow the avatar if it is moved.
    Object& avatar = *row.IconAvata->object().parent();
    const std::array<const char*, 3> medals{"medal_gold", "medal_silver", "medal_copper"};
    for (std::size_t place = 0; place < medals.size(); ++place) {
        Object& medal = Kit::AddFittedPicture(avatar, medals[place], {28, -26}, {34, 40},
                                              fmt::format("map/{}", medals[place]))
                            .object();
        medal.SetActive(false);
        // The order of the names matters: SetRank turns on objRank[rank - 1], so the medal of the
        // first place has to be at index 0.
        row.objRank[place] = medal;
    }
    Object& place =
        Kit::AddFittedPicture(avatar, "Place", {-30, 30}, Vec2{34}, "kit/round_pink").object();
    row.txRank = Kit::AddLabel(place, "Number", {0, 2}, {28, 22}, "0", Kit::Plain(20, kWhite));

    const TextStyle left = Kit::Aligned(Kit::Plain(26), Align::Left);
    row.txName = Kit::AddLabel(card, "Name", {42, 18}, {134, 34}, "", left);
    row.txScore = Kit::AddLabel(card, "Score", {42, -18}, {134, 34}, "0",
                                Kit::Aligned(Kit::Plain(30, Kit::kCaramel), Align::Left));
}

}  // namespace

LeaderBoardLevelController& AddLevelLeaderboard(Object& parent, Vec2 position, Vec2 size) {
    Object& well = parent.AddChild("LeaderBoardLevel").At(position).Sized(size);
    Object& viewport = well.AddChild("Viewport").Stretched({0, 4});
    viewport.clipsChildren = true;

    Object& content = viewport.AddChild("Content");
    // Anchored and pivoted at the left, the content keeps its start in place as rows widen it. The
    // width of 0 is a beginning that fitsContent replaces.
    content.anchors = {Spot::kLeft, Spot::kLeft};
    content.pivot = Spot::kLeft;
    content.size = {0, kRowSize.y};
    auto& rows = content.Add<LineLayout>(LineLayout::Axis::Row, kRowGap);
    rows.padding = {4, 0};
    rows.fitsContent = true;

    ScrollView& scroll = well.Add<ScrollView>();
    scroll.axis = ScrollView::Axis::Horizontal;
    scroll.content = content;

    LeaderBoardLevelController& board = well.Add<LeaderBoardLevelController>();
    // The key under which AddLeaderboardTemplates files BuildRow; the two have to stay the same
    // for the board to find its row.
    board.prefUnitLeaderBoard = kLeaderboardRow;
    board.pObjParrentLB = content;
    board.m_pScroll = scroll;
    return board;
}

void AddLeaderboardTemplates(Catalog& catalog) {
    catalog.templates[kLeaderboardRow] = BuildRow;
}

}  // namespace sugarvane
