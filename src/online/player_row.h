// What every row of the friends and ranking popups shows of a player: the picture, the name, the
// level, the stars and the coins. Names come from other players, so they are shown as plain text
// and cut short to fit their room.
#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

class ScrollView;
class Text;

class Image;
class Object;
class PlayerUserInfor;
class Text;
struct PlayerBasicInfor;

/// A player as a row shows one, whether another player or the local one.
struct PlayerFacts {
    int id = 0;
    std::string name;
    int level = 0;
    int star = 0;
    int coin = 0;
    Sprite avatar;
};

/// The player's own picture, else the built-in avatar of the player's number, else the
/// newcomers' avatar.
PlayerFacts FactsOf(const PlayerBasicInfor& player);
PlayerFacts FactsOf(const PlayerUserInfor& player);

/// The texts and the picture of a row.
struct PlayerRow {
    Handle<Text> txName, txLevel, txStar, txCoin;
    Handle<Image> ImgAvatar;

    void ShowPlayer(const PlayerFacts& player) const;
};

/// A row's size in the lists.
inline constexpr Vec2 kPlayerRowSize{540, 100};

/// Makes `top` a row: a raised card of `kPlayerRowSize`, tinted.
void AddPlayerCard(Object& top, Color tint);

/// Another column of rows in a list's viewport, beside the kit's own "Content"; one for each
/// tab or measure, so that switching between them rebuilds nothing.
Object& AddRowColumn(Object& viewport, std::string name);

/// Three columns of rows in a kit list, the kit's own content renamed as the first.
std::array<Handle<Object>, 3> AddRowColumns(ScrollView& list, std::array<const char*, 3> names);

/// The line near the top of a list that says it is empty. It starts blank.
Text& AddEmptyNote(Object& list);

/// Fills `row` with the avatar and the player's texts between `left`
/// and `right`, measured inwards from the row's edges.
PlayerRow AddPlayerColumns(Object& row, float left, float right);

}  // namespace sugarvane
