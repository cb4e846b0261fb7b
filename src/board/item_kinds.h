// The families of pieces and the conversions between kinds, as plain functions of a kind.
#pragma once

#include "board/level_types.h"

namespace sugarvane {

/// The colour of a piece of this kind: 1 to 6 for cookies, breakers, gingerbread and rock candy,
/// the collectible's number for a collectible, 0 for the rest.
int ColorOfKind(ITEM_TYPE type);

bool IsCookieKind(ITEM_TYPE type);
bool IsColumnBreaker(ITEM_TYPE type);
bool IsRowBreaker(ITEM_TYPE type);
bool IsBombBreaker(ITEM_TYPE type);
bool IsXBreaker(ITEM_TYPE type);
bool IsBreaker(ITEM_TYPE type);
bool IsColRowBreaker(ITEM_TYPE type);
bool IsRainbowKind(ITEM_TYPE type);
bool IsSpecialKind(ITEM_TYPE type);  ///< The rainbow and every breaker.
bool IsGingerbreadKind(ITEM_TYPE type);
bool IsChocolateKind(ITEM_TYPE type);
bool IsRockCandyKind(ITEM_TYPE type);
bool IsMarshmallowKind(ITEM_TYPE type);
bool IsCollectibleKind(ITEM_TYPE type);

/// Chocolate and rock candy never move; anything else may, unless a cage holds it.
bool IsMovableKind(ITEM_TYPE type);

/// Lines are made of these.
bool IsMatchableKind(ITEM_TYPE type);

/// Everything but a collectible, which leaves only through an exit.
bool IsDestroyableKind(ITEM_TYPE type);

/// For a cookie or any breaker of colour n, that kind in colour n; otherwise `NONE`.
ITEM_TYPE GetColumnBreaker(ITEM_TYPE type);
ITEM_TYPE GetRowBreaker(ITEM_TYPE type);
ITEM_TYPE GetBombBreaker(ITEM_TYPE type);
ITEM_TYPE GetXBreaker(ITEM_TYPE type);
ITEM_TYPE GetCookie(ITEM_TYPE type);

/// A horizontal swap makes a row breaker; a vertical one, or a tie, a column breaker.
ITEM_TYPE GetColRowBreaker(ITEM_TYPE type, float directionX, float directionY);

/// The plain cookie, gingerbread and rock candy of colour 1 to 6; `NONE` for another number.
ITEM_TYPE CookieOfColor(int color);
ITEM_TYPE GingerbreadOfColor(int color);
ITEM_TYPE RockCandyOfColor(int color);
ITEM_TYPE ChocolateOfLayers(int layers);

/// 1 to 20 give that collectible; anything else `NONE`.
ITEM_TYPE ColorToCollectible(int color);

/// The layers of a chocolate kind, 0 for any other.
int ChocolateLayers(ITEM_TYPE type);

}  // namespace sugarvane
