/*
 * Works out a piece's family, colour and variant by arithmetic on the number of its kind, and
 * builds kinds from colours the same way. Cookies and three of their breakers share one block of
 * numbers, four to a colour; X breakers and the other numbered families have blocks of their own.
 * The functions keep no state, and they hold only while the constants here agree with the
 * ITEM_TYPE values.
 */
#include "board/item_kinds.h"

namespace sugarvane {
namespace {

// Six colours of four kinds fill 3 to 26: colour 1 has cookie 3, column breaker 4, row breaker 5
// and bomb breaker 6, and colour 6 ends at 26.
constexpr int kFirstCookie = 3, kLastColouredCookieKind = 26;
constexpr int kFirstGingerbread = 29, kLastGingerbread = 34;
constexpr int kFirstChocolate = 35, kLastChocolate = 40;
constexpr int kFirstRockCandy = 42, kLastRockCandy = 47;
constexpr int kFirstXBreaker = 48, kLastXBreaker = 53;
constexpr int kFirstCollectible = 54, kLastCollectible = 73;

bool Between(ITEM_TYPE type, int low, int high) {
    const int value = ToInt(type);
    return value >= low && value <= high;
}

/// Cookies and their column, row and bomb breakers come in runs of four per colour.
int PlaceInRun(ITEM_TYPE type) {
    // Means something only inside the cookie block, so callers check the range first. Gingerbread
    // 31 would otherwise give (31 - 3) % 4 = 0 and pass for a plain cookie.
    return (ToInt(type) - kFirstCookie) % 4;
}

/// The colour of a cookie or a breaker, 0 for anything else.
int CookieColor(ITEM_TYPE type) {
    if (Between(type, kFirstCookie, kLastColouredCookieKind)) {
        return (ToInt(type) - kFirstCookie) / 4 + 1;
    }
    if (Between(type, kFirstXBreaker, kLastXBreaker)) return ToInt(type) - kFirstXBreaker + 1;
    return 0;
}

// Moves to another place in the same colour's run. Row breaker 9 has colour (9 - 3) / 4 + 1 = 2,
// so place 3 gives 4 * 2 - 1 + 3 = 10, its bomb breaker. X breakers work too: 49 is also colour 2,
// and place 0 gives cookie 7.
ITEM_TYPE InRun(ITEM_TYPE type, int place) {
    const int color = CookieColor(type);
    return color == 0 ? ITEM_TYPE::NONE : ToItemType(4 * color - 1 + place);
}

}  // namespace

// For a collectible this is its number in the family, 1 to 20, so the result is not always a
// cookie colour. Chocolate, marshmallow and rainbow give 0.
int ColorOfKind(ITEM_TYPE type) {
    if (const int color = CookieColor(type)) return color;
    if (IsGingerbreadKind(type)) return ToInt(type) - kFirstGingerbread + 1;
    if (IsRockCandyKind(type)) return ToInt(type) - kFirstRockCandy + 1;
    if (IsCollectibleKind(type)) return ToInt(type) - kFirstCollectible + 1;
    return 0;
}

bool IsCookieKind(ITEM_TYPE type) {
    return Between(type, kFirstCookie, kLastColouredCookieKind) && PlaceInRun(type) == 0;
}
bool IsColumnBreaker(ITEM_TYPE type) {
    return Between(type, kFirstCookie, kLastColouredCookieKind) && PlaceInRun(type) == 1;
}
bool IsRowBreaker(ITEM_TYPE type) {
    return Between(type, kFirstCookie, kLastColouredCookieKind) && PlaceInRun(type) == 2;
}
bool IsBombBreaker(ITEM_TYPE type) {
    return Between(type, kFirstCookie, kLastColouredCookieKind) && PlaceInRun(type) == 3;
}
bool IsXBreaker(ITEM_TYPE type) {
    return Between(type, kFirstXBreaker, kLastXBreaker);
}
bool IsColRowBreaker(ITEM_TYPE type) {
    return IsColumnBreaker(type) || IsRowBreaker(type);
}
bool IsBreaker(ITEM_TYPE type) {
    return IsColRowBreaker(type) || IsBombBreaker(type) || IsXBreaker(type);
}
bool IsRainbowKind(ITEM_TYPE type) {
    return type == ITEM_TYPE::COOKIE_RAINBOW;
}
bool IsSpecialKind(ITEM_TYPE type) {
    return IsRainbowKind(type) || IsBreaker(type);
}
bool IsGingerbreadKind(ITEM_TYPE type) {
    return Between(type, kFirstGingerbread, kLastGingerbread);
}
bool IsChocolateKind(ITEM_TYPE type) {
    return Between(type, kFirstChocolate, kLastChocolate);
}
bool IsRockCandyKind(ITEM_TYPE type) {
    return Between(type, kFirstRockCandy, kLastRockCandy);
}
bool IsMarshmallowKind(ITEM_TYPE type) {
    return type == ITEM_TYPE::MARSHMALLOW;
}
bool IsCollectibleKind(ITEM_TYPE type) {
    return Between(type, kFirstCollectible, kLastCollectible);
}

// Judges the kind alone; a cage that holds the piece is checked in Item::Movable.
bool IsMovableKind(ITEM_TYPE type) {
    return !IsChocolateKind(type) && !IsRockCandyKind(type);
}

// Lists what cannot join a line, so breakers and gingerbread can, by their colour.
bool IsMatchableKind(ITEM_TYPE type) {
    return !IsRainbowKind(type) && !IsMarshmallowKind(type) && !IsChocolateKind(type) &&
           !IsRockCandyKind(type) && !IsCollectibleKind(type);
}

bool IsDestroyableKind(ITEM_TYPE type) {
    return !IsCollectibleKind(type);
}

ITEM_TYPE GetCookie(ITEM_TYPE type) {
    return InRun(type, 0);
}
ITEM_TYPE GetColumnBreaker(ITEM_TYPE type) {
    return InRun(type, 1);
}
ITEM_TYPE GetRowBreaker(ITEM_TYPE type) {
    return InRun(type, 2);
}
ITEM_TYPE GetBombBreaker(ITEM_TYPE type) {
    return InRun(type, 3);
}

ITEM_TYPE GetXBreaker(ITEM_TYPE type) {
    const int color = CookieColor(type);
    return color == 0 ? ITEM_TYPE::NONE : ToItemType(kFirstXBreaker + color - 1);
}

// Only the larger part of the direction counts, whatever its sign: (-3, 1) gives a row breaker and
// (1, 3) a column breaker. A tie such as (2, 2) gives a column breaker.
ITEM_TYPE GetColRowBreaker(ITEM_TYPE type, float directionX, float directionY) {
    const float x = directionX < 0 ? -directionX : directionX;
    const float y = directionY < 0 ? -directionY : directionY;
    return x > y ? GetRowBreaker(type) : GetColumnBreaker(type);
}

// The first place in the colour's run, so colour 2 gives 7. Numbers outside the range give NONE
// here and in the builders below, which keeps them from landing in a neighbouring family.
ITEM_TYPE CookieOfColor(int color) {
    return color >= 1 && color <= 6 ? ToItemType(4 * color - 1) : ITEM_TYPE::NONE;
}
ITEM_TYPE GingerbreadOfColor(int color) {
    return color >= 1 && color <= 6 ? ToItemType(kFirstGingerbread + color - 1) : ITEM_TYPE::NONE;
}
ITEM_TYPE RockCandyOfColor(int color) {
    return color >= 1 && color <= 6 ? ToItemType(kFirstRockCandy + color - 1) : ITEM_TYPE::NONE;
}
ITEM_TYPE ChocolateOfLayers(int layers) {
    return layers >= 1 && layers <= 6 ? ToItemType(kFirstChocolate + layers - 1) : ITEM_TYPE::NONE;
}
ITEM_TYPE ColorToCollectible(int color) {
    return color >= 1 && color <= 20 ? ToItemType(kFirstCollectible + color - 1) : ITEM_TYPE::NONE;
}

// The inverse of ChocolateOfLayers: kind 37 has 3 layers. Other kinds give 0, which
// ChocolateOfLayers turns into NONE.
int ChocolateLayers(ITEM_TYPE type) {
    return IsChocolateKind(type) ? ToInt(type) - kFirstChocolate + 1 : 0;
}

}  // namespace sugarvane
