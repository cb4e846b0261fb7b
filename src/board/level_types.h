// The kinds that a level file names, cell by cell and target by target. Their numbers are those of
// the files, so they never change.
#pragma once

namespace sugarvane {

/// The floor of a cell. Pieces rest on the light and dark ones; they fall through all but `NONE`.
enum class TILE_TYPE { NONE = 0, PASS_THROUGH = 1, LIGHT_TILE = 2, DARD_TILE = 3 };

/// A waffle under the piece, of one to three layers.
enum class WAFFLE_TYPE { NONE = 0, WAFFLE_1 = 1, WAFFLE_2 = 2, WAFFLE_3 = 3 };

/// A cage over the piece: it keeps the piece in place until a hit breaks it.
enum class CAGE_TYPE { NONE = 0, CAGE_1 = 1 };

/// What a target slot asks for.
enum class TARGET_TYPE {
    NONE = 0,
    SCORE = 1,
    COOKIE = 2,
    MARSHMALLOW = 3,
    WAFFLE = 4,
    COLLECTIBLE = 5,
    COLUMN_ROW_BREAKER = 6,
    BOMB_BREAKER = 7,
    X_BREAKER = 8,
    CAGE = 9,
    RAINBOW = 10,
    GINGERBREAD = 11,
    CHOCOLATE = 12,
    ROCK_CANDY = 13
};

/// Every kind of piece. For colour n (1 to 6): the cookie is 4n - 1, its column, row and bomb
/// breakers follow it, its gingerbread is 28 + n, its rock candy 41 + n and its X breaker 47 + n.
/// Chocolate of k layers is 34 + k, and collectible k is 53 + k.
enum class ITEM_TYPE {
    NONE = 0,
    COOKIE_RAMDOM = 1,  ///< "random": the level file leaves the colour to chance
    COOKIE_RAINBOW = 2,
    COOKIE_1 = 3,
    COOKIE_1_COLUMN_BREAKER = 4,
    COOKIE_1_ROW_BREAKER = 5,
    COOKIE_1_BOMB_BREAKER = 6,
    COOKIE_2 = 7,
    COOKIE_2_COLUMN_BREAKER = 8,
    COOKIE_2_ROW_BREAKER = 9,
    COOKIE_2_BOMB_BREAKER = 10,
    COOKIE_3 = 11,
    COOKIE_3_COLUMN_BREAKER = 12,
    COOKIE_3_ROW_BREAKER = 13,
    COOKIE_3_BOMB_BREAKER = 14,
    COOKIE_4 = 15,
    COOKIE_4_COLUMN_BREAKER = 16,
    COOKIE_4_ROW_BREAKER = 17,
    COOKIE_4_BOMB_BREAKER = 18,
    COOKIE_5 = 19,
    COOKIE_5_COLUMN_BREAKER = 20,
    COOKIE_5_ROW_BREAKER = 21,
    COOKIE_5_BOMB_BREAKER = 22,
    COOKIE_6 = 23,
    COOKIE_6_COLUMN_BREAKER = 24,
    COOKIE_6_ROW_BREAKER = 25,
    COOKIE_6_BOMB_BREAKER = 26,
    MARSHMALLOW = 27,
    GINGERBREAD_RANDOM = 28,
    GINGERBREAD_1 = 29,
    GINGERBREAD_2 = 30,
    GINGERBREAD_3 = 31,
    GINGERBREAD_4 = 32,
    GINGERBREAD_5 = 33,
    GINGERBREAD_6 = 34,
    CHOCOLATE_1_LAYER = 35,
    CHOCOLATE_2_LAYER = 36,
    CHOCOLATE_3_LAYER = 37,
    CHOCOLATE_4_LAYER = 38,
    CHOCOLATE_5_LAYER = 39,
    CHOCOLATE_6_LAYER = 40,
    ROCK_CANDY_RANDOM = 41,
    ROCK_CANDY_1 = 42,
    ROCK_CANDY_2 = 43,
    ROCK_CANDY_3 = 44,
    ROCK_CANDY_4 = 45,
    ROCK_CANDY_5 = 46,
    ROCK_CANDY_6 = 47,
    COOKIE_1_X_BREAKER = 48,
    COOKIE_2_X_BREAKER = 49,
    COOKIE_3_X_BREAKER = 50,
    COOKIE_4_X_BREAKER = 51,
    COOKIE_5_X_BREAKER = 52,
    COOKIE_6_X_BREAKER = 53,
    COLLECTIBLE_1 = 54,
    COLLECTIBLE_20 = 73
};

inline constexpr int kItemTypeCount = 74;

constexpr int ToInt(ITEM_TYPE type) {
    return static_cast<int>(type);
}
constexpr ITEM_TYPE ToItemType(int value) {
    return static_cast<ITEM_TYPE>(value);
}

/// The combined explosion that a pair of specials gives a piece. `NONE` explodes not at all.
enum class BREAKER_EFFECT {
    NORMAL = 0,
    BIG_ROW_BREAKER = 1,
    BIG_COLUMN_BREAKER = 2,
    CROSS = 3,
    CROSS_X_BREAKER = 4,
    BOMB_X_BREAKER = 5,
    NONE = 6
};

/// The boosters: five on the bar during a level, three chosen before it.
enum class BOOSTER_TYPE {
    NONE = 0,
    SINGLE_BREAKER = 1,
    COLUMN_BREAKER = 2,
    ROW_BREAKER = 3,
    RAINBOW_BREAKER = 4,
    OVEN_BREAKER = 5,
    BEGIN_FIVE_MOVES = 6,
    BEGIN_RAINBOW_BREAKER = 7,
    BEGIN_BOMB_BREAKER = 8
};

}  // namespace sugarvane
