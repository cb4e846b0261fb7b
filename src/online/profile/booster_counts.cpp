/*
 * Lays out a grid of booster pictures with a count under each, and later writes a player's counts
 * into it. One index ties everything together: the art, the entries of `kBoosterCountFields` and
 * the returned texts share an order, so a booster moved in one has to move in the others.
 * AddBoosterCounts comes first, and ShowBoosterCounts can then be called with its result whenever
 * the counts change.
 */
#include "online/profile/booster_counts.h"

#include <string_view>

#include <fmt/core.h>

#include "core/kit.h"
#include "core/player/boosters.h"
#include "core/settings/configure.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

/// In the order of `kBoosterCountFields`.
constexpr std::array<std::string_view, 8> kArt{
    "icons/hammer",          "icons/row_booster",         "icons/column_booster",
    "icons/rainbow_booster", "icons/oven_booster",        "play/moves_badge",
    "board/rainbow",         "board/generic_bomb_breaker"};

/// The extra moves are the moves badge with the moves that it adds.
constexpr std::size_t kExtraMoves = 5;

}  // namespace

BoosterCountTexts AddBoosterCounts(Object& parent, const char* name, Vec2 position, Vec2 size,
                                   int columns) {
    Object& grid = parent.AddChild(name).At(position).Sized(size);
    // Rounds up, so that a last row that is not full still gets its room: 8 boosters in 3 columns
    // make 3 rows. `columns` must be at least 1.
    const int rows = (int(kArt.size()) + columns - 1) / columns;
    const Vec2 cell{size.x / float(columns), size.y / float(rows)};
    grid.Add<GridLayout>(columns, cell);
    const float picture = std::min(cell.x, cell.y) * 0.62f;

    BoosterCountTexts texts;
    for (std::size_t index = 0; index < kArt.size(); ++index) {
        Object& slot = grid.AddChild(kBoosterCountFields[index].name);
        Image& icon =
            Kit::AddFittedPicture(slot, "Icon", {0, cell.y * 0.14f}, Vec2{picture}, kArt[index]);
        if (index == kExtraMoves) {
            const Configure* configure = Configure::instance.get();
            // The number follows the configured extra moves, with 5 standing in while no
            // configuration is loaded.
            Kit::AddLabel(icon.object(), "Moves", {}, Vec2{picture * 0.8f, picture * 0.5f},
                          fmt::format("+{}", configure ? configure->plusMoves : 5),
                          Kit::Iced(picture * 0.42f, Kit::kPinkOutline));
        }
        // In a cell of 100 by 100 the picture spans 45 down to -17 from the centre and the count
        // -18 down to -48, so they do not overlap.
        texts[index] = Kit::AddLabel(slot, "Count", {0, -cell.y * 0.33f},
                                     {cell.x - 8, cell.y * 0.3f}, "0", Kit::Plain(cell.y * 0.26f));
    }
    return texts;
}

void ShowBoosterCounts(const BoosterCountTexts& texts, const BoosterCounts& counts) {
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (Text* text = texts[index].IfLiving()) {
            text->text = std::to_string(counts.*kBoosterCountFields[index].count);
        }
    }
}

}  // namespace sugarvane
