/*
 * Picks the picture that stands for a level target, and tells which targets are shown at all; the
 * pictures bear the same names as those in the piece templates.
 */
#include "board/target_icons.h"

#include <fmt/core.h>

namespace sugarvane {
namespace {

// A number outside 1 to `last` gives an empty name: cookie 6 has a picture, cookie 7 does not.
std::string Numbered(const char* family, int number, int last) {
    return number >= 1 && number <= last ? fmt::format("art/board/{}_{}", family, number)
                                         : std::string();
}

}  // namespace

bool IsShownTarget(TARGET_TYPE type) {
    // Depends on the order of the enum: a target numbered after `ROCK_CANDY` is not shown.
    return type != TARGET_TYPE::NONE && type != TARGET_TYPE::SCORE &&
           static_cast<int>(type) <= static_cast<int>(TARGET_TYPE::ROCK_CANDY);
}

TargetIcon TargetIconTable(TARGET_TYPE type, int color) {
    switch (type) {
        case TARGET_TYPE::COOKIE: return {Numbered("cookie", color, 6), 1.f};
        case TARGET_TYPE::MARSHMALLOW: return {"art/board/marshmallow", 1.f};
        case TARGET_TYPE::WAFFLE: return {"art/board/waffle_1", 0.85f};
        case TARGET_TYPE::COLLECTIBLE: return {Numbered("collectible", color, 20), 1.f};
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return {"art/board/column_row_breaker", {}};
        case TARGET_TYPE::BOMB_BREAKER: return {"art/board/generic_bomb_breaker", {}};
        case TARGET_TYPE::X_BREAKER: return {"art/board/generic_x_breaker", {}};
        case TARGET_TYPE::CAGE: return {"art/board/cage", 1.f};
        case TARGET_TYPE::RAINBOW: return {"art/board/rainbow", {}};
        case TARGET_TYPE::GINGERBREAD: return {"art/board/gingerbread_generic", {}};
        case TARGET_TYPE::CHOCOLATE: return {"art/board/chocolate_1", {}};
        case TARGET_TYPE::ROCK_CANDY: return {"art/board/rock_candy_generic", {}};
        // Targets not listed above, `NONE` and `SCORE` among them, get an empty icon.
        default: return {};
    }
}

}  // namespace sugarvane
