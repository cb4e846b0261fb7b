/*
 * Registers builders for the things that stand on the board: functions stored under a path, to be
 * run later on an object to give it its sprite and components. The paths come from `Configure`,
 * which cells and the board also ask when they instantiate something, so a kind must lead to the
 * same path on both sides. The builders leave a piece's kind, colour and cell unset; whoever
 * instantiates it fills them in. Picture names are put together here too, from kind, colour or
 * layer count.
 */
#include "board/piece_templates.h"

#include <fmt/core.h>

#include <array>

#include "board/board.h"
#include "board/draw_layers.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/catalog.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

// Indexed by colour minus one: colour 1 is Blue and 6 is Yellow.
constexpr std::array kColorWords{"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};

SpriteView& AddSprite(Object& object, const std::string& art, int layer, int order) {
    SpriteView& sprite = object.Add<SpriteView>(object.world().resources().LoadSprite(art));
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

void AddPiece(Catalog& catalog, const std::string& path, ITEM_TYPE type) {
    // The kind is captured by value because the builder runs after this call has returned.
    catalog.templates[path] = [type](Object& piece) {
        piece.size = Vec2{0.9f};
        // Pieces that fall in from above show only once they are over the board.
        AddSprite(piece, PieceArt(type), DrawLayer::kPieces, 0).masked = true;
        piece.Add<Collider>();
        piece.Add<Item>();
    };
}

void AddPicture(Catalog& catalog, const std::string& path, const std::string& art, int layer,
                int order) {
    // `art` is copied into the builder, as the caller's string may be gone by the time it runs.
    catalog.templates[path] = [art, layer, order](Object& object) {
        AddSprite(object, art, layer, order);
    };
}

/// The rim's pieces: for each side, each of the three ends at its start and at its finish.
void AddBorders(Catalog& catalog) {
    // Each side has 3 by 3 end combinations, which makes 36 pictures for the four sides.
    // `Tile::SetBorderOn` joins its names in the same order, and the template and its picture
    // share the name.
    for (const RimSide& side : RimSides()) {
        for (const char* start : {side.start.bevel, side.start.straight, side.start.round}) {
            for (const char* finish :
                 {side.finish.bevel, side.finish.straight, side.finish.round}) {
                const std::string name = std::string(side.first) + start + finish;
                AddPicture(catalog, side.folder() + name, "art/board/floor/" + name,
                           DrawLayer::kFloor, 1);
            }
        }
    }
}

}  // namespace

// Coloured families carry the colour in the name: a column breaker of colour 3 gives
// "art/board/cookie_3_column". Chocolate uses its layer count instead. `AddPieceTemplates` takes
// an empty result as a kind to skip.
std::string PieceArt(ITEM_TYPE type) {
    const int color = ColorOfKind(type);
    if (IsCookieKind(type)) return fmt::format("art/board/cookie_{}", color);
    if (IsColumnBreaker(type)) return fmt::format("art/board/cookie_{}_column", color);
    if (IsRowBreaker(type)) return fmt::format("art/board/cookie_{}_row", color);
    if (IsBombBreaker(type)) return fmt::format("art/board/cookie_{}_bomb", color);
    if (IsXBreaker(type)) return fmt::format("art/board/cookie_{}_x", color);
    if (IsRainbowKind(type)) return "art/board/rainbow";
    if (IsMarshmallowKind(type)) return "art/board/marshmallow";
    if (IsGingerbreadKind(type)) return fmt::format("art/board/gingerbread_{}", color);
    if (IsChocolateKind(type)) return fmt::format("art/board/chocolate_{}", ChocolateLayers(type));
    if (IsRockCandyKind(type)) return fmt::format("art/board/rock_candy_{}", color);
    if (IsCollectibleKind(type)) return fmt::format("art/board/collectible_{}", color);
    return {};
}

std::string AttachedEffect(ITEM_TYPE type) {
    const int color = ColorOfKind(type);
    // Called only inside the branches for coloured breakers, so the colour of other kinds never
    // indexes the table. A breaker's colour must lie in 1 to 6.
    const auto word = [color] { return kColorWords[static_cast<std::size_t>(color - 1)]; };
    if (IsBombBreaker(type)) return fmt::format("Effects/Attached/Bomb ({})", word());
    if (IsColumnBreaker(type)) return fmt::format("Effects/Attached/Column ({})", word());
    if (IsRowBreaker(type)) return fmt::format("Effects/Attached/Row ({})", word());
    if (IsXBreaker(type)) return fmt::format("Effects/Attached/X ({})", word());
    if (IsRainbowKind(type)) return "Effects/Attached/Rainbow";
    return {};
}

std::string WaffleArt(int layers) {
    return fmt::format("art/board/waffle_{}", layers);
}
std::string CageArt() {
    return "art/board/cage";
}

void AddPieceTemplates(Catalog& catalog) {
    // Left bare: `GenerateBoard` sets board, row and column.
    catalog.templates[Configure::NodePrefab()] = [](Object& node) { node.Add<Node>(); };
    for (const auto& [path, art] :
         {std::pair{Configure::LightTilePrefab(), "art/board/floor/tile_light"},
          std::pair{Configure::DarkTilePrefab(), "art/board/floor/tile_dark"}}) {
        catalog.templates[path] = [picture = art](Object& tile) {
            // Within the floor layer the order runs tile 0, rim 1, waffle 2, collectible box 3, so
            // that each is drawn over the one before.
            AddSprite(tile, picture, DrawLayer::kFloor, 0);
            tile.Add<Tile>();
        };
    }
    // No sprite, but still a `Tile`: `GenerateTileLayer` fetches that component from each floor it
    // makes and writes the type there.
    catalog.templates[Configure::NoneTilePrefab()] = [](Object& tile) { tile.Add<Tile>(); };
    catalog.templates[Configure::Mask()] = [](Object& mask) {
        mask.size = Vec2{Board::NodeSize()};
        mask.Add<SpriteMask>();
    };
    AddBorders(catalog);

    // `GenerateWaffleLayer` uses the waffle type's number as the layer count, so types 1 to 3 find
    // a template here.
    for (int layers = 1; layers <= 3; ++layers) {
        catalog.templates[Configure::Waffle(layers)] = [layers](Object& waffle) {
            AddSprite(waffle, WaffleArt(layers), DrawLayer::kFloor, 2);
            waffle.Add<Waffle>();
        };
    }
    catalog.templates[Configure::Cage1()] = [](Object& cage) {
        AddSprite(cage, CageArt(), DrawLayer::kCages, 0);
        cage.Add<Cage>();
    };
    catalog.templates[Configure::CollectibleBox()] = [](Object& box) {
        // Below the cell's floor, where collectibles leave the board.
        AddSprite(box, "art/board/collectible_box", DrawLayer::kFloor, 3);
        // The box is instantiated under a tile, so this offset counts from the tile's centre.
        box.position = {0, -0.62f};
    };

    for (int kind = 2; kind < kItemTypeCount; ++kind) {
        const ITEM_TYPE type = ToItemType(kind);
        // These placeholders need no template: `GenerateItem` puts a kind of a drawn colour in
        // their place.
        if (type == ITEM_TYPE::GINGERBREAD_RANDOM || type == ITEM_TYPE::ROCK_CANDY_RANDOM) continue;
        const std::string art = PieceArt(type);
        // `PieceArt` and the chain below test the same families, so past this line one branch is
        // sure to set `path`. A new family must be added to both, and to `TemplateOf` in node.cpp.
        if (art.empty()) continue;
        const int color = ColorOfKind(type);
        std::string path;
        if (IsCookieKind(type))
            path = Configure::Cookie(color);
        else if (IsColumnBreaker(type))
            path = Configure::CookieColumnBreaker(color);
        else if (IsRowBreaker(type))
            path = Configure::CookieRowBreaker(color);
        else if (IsBombBreaker(type))
            path = Configure::CookieBombBreaker(color);
        else if (IsXBreaker(type))
            path = Configure::CookieXBreaker(color);
        else if (IsRainbowKind(type))
            path = Configure::CookieRainbow();
        else if (IsMarshmallowKind(type))
            path = Configure::Marshmallow();
        else if (IsGingerbreadKind(type))
            path = Configure::Gingerbread(color);
        else if (IsChocolateKind(type))
            path = Configure::Chocolate(ChocolateLayers(type));
        else if (IsRockCandyKind(type))
            path = Configure::RockCandy(color);
        else if (IsCollectibleKind(type))
            path = Configure::Collectible(color);
        AddPiece(catalog, path, type);
    }

    // Pictures without a piece: the targets' icons.
    AddPicture(catalog, Configure::GingerbreadGeneric(), "art/board/gingerbread_generic",
               DrawLayer::kFlying, 0);
    AddPicture(catalog, Configure::RockCandyGeneric(), "art/board/rock_candy_generic",
               DrawLayer::kFlying, 0);
    // One icon stands for both column and row breakers, which have separate templates as pieces.
    AddPicture(catalog, Configure::ColumnRowBreaker(), "art/board/column_row_breaker",
               DrawLayer::kFlying, 0);
    AddPicture(catalog, Configure::GenericBombBreaker(), "art/board/generic_bomb_breaker",
               DrawLayer::kFlying, 0);
    AddPicture(catalog, Configure::GenericXBreaker(), "art/board/generic_x_breaker",
               DrawLayer::kFlying, 0);
}

}  // namespace sugarvane
