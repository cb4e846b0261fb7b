/*
 * Turns player records into PlayerFacts and builds the rows and lists that show them. The FactsOf
 * overloads bring another player's record and the local one to the same form and settle the avatar
 * on the way, so ShowPlayer needs no rule for it. AddPlayerColumns lays out the widgets and
 * returns their handles in a PlayerRow; ShowPlayer writes through those handles later and passes
 * over widgets that are gone.
 */
#include "online/player_row.h"

#include "core/kit.h"
#include "core/player/client_game_controller.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

constexpr float kAvatarSide = 80;
constexpr float kGap = 14;

// Returns null when the player has no picture and either the controller is gone or neither the
// numbered nor the default avatar can be had.
Sprite AvatarOf(const Sprite& own, int icon) {
    if (own) return own;
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (!model) return nullptr;
    const std::vector<Sprite>& avatars = model->arrSpriteAvatarOffline;
    // Avatar numbers count from 1: number 3 is avatars[2], while 0 or a number past the end gives
    // null and so leads to the default.
    const auto place = [&avatars](int number) {
        return number >= 1 && number <= int(avatars.size()) ? avatars[std::size_t(number - 1)]
                                                            : nullptr;
    };
    Sprite builtIn = place(icon);
    return builtIn ? builtIn : place(kDefaultAvatar);
}

/// An icon and a number, left to right from `x` on the row's lower line.
Text& AddFigure(Object& row, std::string name, float x, std::string_view icon, float width) {
    // The position is that of the centre, so half the width is added to make the figure begin at
    // `x`. Inside, the icon takes the first 30 units and the number runs from 36 to the right
    // edge.
    Object& figure = row.AddChild(std::move(name)).At(Spot::kLeft, {x + width / 2, -20});
    figure.Sized({width, 34});
    Kit::AddFittedPicture(figure, "Icon", {-width / 2 + 15, 1}, Vec2{30}, icon);
    return Kit::AddLabel(figure, "Value", {18, 0}, {width - 36, 30}, "",
                         Kit::Aligned(Kit::Plain(26, Kit::kCaramel), Align::Left));
}

}  // namespace

PlayerFacts FactsOf(const PlayerBasicInfor& player) {
    return {player.iIndex_Id, player.strName, player.iLevelActive,
            player.iStar,     player.iCoin,   AvatarOf(player.spriteAvata, player.iIndex_Icon)};
}

PlayerFacts FactsOf(const PlayerUserInfor& player) {
    return {player.iIndex_Id, player.strName, player.iLevelActive,
            player.iStar,     player.iCoin,   AvatarOf(player.spriteAvata, player.iIndex_Icon)};
}

void PlayerRow::ShowPlayer(const PlayerFacts& player) const {
    if (Text* text = txName.IfLiving()) text->text = player.name;
    if (Text* text = txLevel.IfLiving()) text->text = "Level " + std::to_string(player.level);
    if (Text* text = txStar.IfLiving()) text->text = WithThousands(player.star);
    if (Text* text = txCoin.IfLiving()) text->text = WithThousands(player.coin);
    if (Image* image = ImgAvatar.IfLiving()) image->sprite = player.avatar;
}

Object& AddRowColumn(Object& viewport, std::string name) {
    Object& content = viewport.AddChild(std::move(name));
    // Anchored to both top corners and pivoted at the top, the column follows the viewport's width
    // and grows downwards as rows come in.
    content.anchors = {Spot::kTopLeft, Spot::kTopRight};
    content.pivot = Spot::kTop;
    auto& rows = content.Add<LineLayout>(LineLayout::Axis::Column, 8.f);
    rows.padding = {0, 8};
    rows.fitsContent = true;
    return content;
}

std::array<Handle<Object>, 3> AddRowColumns(ScrollView& list, std::array<const char*, 3> names) {
    // The list's content must already sit in its viewport, as the two new columns become its
    // siblings. The handles come back in the order of `names`.
    Object& viewport = *list.content->parent();
    list.content->name = names[0];
    return {list.content, AddRowColumn(viewport, names[1]), AddRowColumn(viewport, names[2])};
}

Text& AddEmptyNote(Object& list) {
    Text& note = Kit::AddLabel(list, "Empty", {}, {460, 120}, "", Kit::Paragraph(30));
    note.object().At(Spot::kTop, {0, -120});
    return note;
}

void AddPlayerCard(Object& top, Color tint) {
    top.Sized(kPlayerRowSize);
    Image& card = top.Add<Image>(top.world().resources().LoadSprite("art/social/row"));
    card.border = Vec2{32};
    card.color = tint;
}

// The row must have its size before this call, because the widths are worked out from
// `row.size.x`. In a row 540 wide with left 16 and right 10, the texts begin at 110 and have 420
// units, a third being 140. The level then covers 110 to 260, the stars 264 to 390 and the coins
// 394 to 530, which leaves gaps of 4 and ends at the right margin.
PlayerRow AddPlayerColumns(Object& row, float left, float right) {
    PlayerRow shown;
    Image& avatar = row.AddChild("Avatar")
                        .At(Spot::kLeft, {left + kAvatarSide / 2, 0})
                        .Sized(Vec2{kAvatarSide})
                        .Add<Image>();
    avatar.keepAspect = true;
    // Lets the pointer through to what lies under the picture, so the avatar does not take presses
    // meant for the row.
    avatar.blocksPointer = false;
    shown.ImgAvatar = avatar;

    const float x = left + kAvatarSide + kGap;
    const float width = row.size.x - x - right;
    shown.txName =
        Kit::AddLabel(row, "Name", {}, {width, 40}, "", Kit::Aligned(Kit::Plain(32), Align::Left));
    shown.txName->object().At(Spot::kLeft, {x + width / 2, 18});

    // The lower line: the level, then the stars and the coins.
    const float third = width / 3;
    shown.txLevel = Kit::AddLabel(row, "Level", {}, {third + 10, 30}, "",
                                  Kit::Aligned(Kit::Plain(26, Kit::kCaramel), Align::Left));
    shown.txLevel->object().At(Spot::kLeft, {x + (third + 10) / 2, -20});
    shown.txStar = AddFigure(row, "Stars", x + third + 14, "icons/star", third - 14);
    shown.txCoin = AddFigure(row, "Coins", x + 2 * third + 4, "icons/coin", third - 4);
    return shown;
}

}  // namespace sugarvane
