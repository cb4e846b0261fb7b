/*
 * Answers what a piece is and turns it into another kind in place. The family questions pass the
 * type to the kind tables, while Movable also looks at the cage on the piece's cell. The changes
 * write type, sometimes color, and then call ShowKind, which has to follow a change of type for
 * the picture and glow to match it.
 */
#include "board/item.h"

#include "board/board.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "board/piece_templates.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/world.h"

namespace sugarvane {

bool Item::Movable() const {
    if (!IsMovableKind(type)) return false;
    const Node* cell = node.get();
    const Cage* cage = cell ? cell->cage.IfLiving() : nullptr;
    return !(cage && cage->type == CAGE_TYPE::CAGE_1);
}

bool Item::Matchable() const {
    return IsMatchableKind(type);
}
bool Item::Destroyable() const {
    return IsDestroyableKind(type);
}
bool Item::IsCookie() const {
    return IsCookieKind(type);
}
bool Item::IsCollectible() const {
    return IsCollectibleKind(type);
}
bool Item::IsGingerbread() const {
    return IsGingerbreadKind(type);
}
bool Item::IsMarshmallow() const {
    return IsMarshmallowKind(type);
}
bool Item::IsChocolate() const {
    return IsChocolateKind(type);
}
bool Item::IsRockCandy() const {
    return IsRockCandyKind(type);
}
bool Item::IsSpecial() const {
    return IsSpecialKind(type);
}

// A piece without a cell, or a cell whose order lies beyond the level data, gives NONE.
ITEM_TYPE Item::OriginCookieType() const {
    const LevelLoader* loader = LevelLoader::instance.get();
    const Node* cell = node.get();
    if (!loader || !cell) return ITEM_TYPE::NONE;
    const std::size_t order = static_cast<std::size_t>(cell->OrderOnBoard());
    return order < loader->itemLayerData.size() ? loader->itemLayerData[order] : ITEM_TYPE::NONE;
}

SpriteView* Item::Sprite() const {
    return object().Get<SpriteView>();
}

void Item::ShowKind() {
    if (SpriteView* sprite = Sprite()) {
        const std::string art = PieceArt(type);
        if (!art.empty()) sprite->sprite = world().resources().LoadSprite(art);
    }
    // The old glow goes first, so a special that becomes a plain cookie loses it. The new one is
    // named Glow so that the next call can find it.
    if (Object* glow = object().Find("Glow")) glow->Destroy();
    const std::string glowPath = AttachedEffect(type);
    if (!glowPath.empty() && world().HasTemplate(glowPath)) {
        if (Object* glow = world().Instantiate(glowPath, &object())) glow->name = "Glow";
    }
}

// Needs a cell and at least one level colour. With colours 1 to 4, except 1 and neighbours of 2, 3
// and 2, only 4 is left and is chosen. The cell below is not looked at.
void Item::GenerateColor(int except) {
    const LevelLoader& loader = *LevelLoader::instance;
    const Node* cell = node.get();
    std::vector<int> excluded{except};
    for (const Node* neighbour :
         {cell->TopNeighbor(), cell->LeftNeighbor(), cell->RightNeighbor()}) {
        const Item* piece = neighbour ? neighbour->item.IfLiving() : nullptr;
        if (piece) excluded.push_back(piece->color);
    }
    std::vector<int> candidates;
    for (const int choice : loader.usingColors) {
        if (std::ranges::find(excluded, choice) == excluded.end()) candidates.push_back(choice);
    }
    Random& random = world().random();
    const int count = static_cast<int>(loader.usingColors.size());
    int chosen = loader.usingColors[static_cast<std::size_t>(random.Range(0, count))];
    // If the neighbours above were 2, 3 and 4, no candidate would remain: the random pick stands
    // unless it is 1, which becomes the first other colour in the list.
    if (!candidates.empty()) {
        chosen = candidates[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(candidates.size())))];
    } else if (chosen == except) {
        // Every colour is taken around it: any other colour of the level will do.
        for (const int choice : loader.usingColors) {
            if (choice != except) {
                chosen = choice;
                break;
            }
        }
    }
    color = chosen;
    ChangeSpriteAndType(chosen);
}

// A number outside 1 to 6 changes nothing. The color field is left to the caller.
void Item::ChangeSpriteAndType(int itemColor) {
    const ITEM_TYPE cookie = CookieOfColor(itemColor);
    if (cookie == ITEM_TYPE::NONE) return;
    type = cookie;
    ShowKind();
}

// Colour 0 keeps a rainbow from equalling any cookie colour; the breaker changes below leave color
// as it was.
void Item::ChangeToRainbow() {
    type = ITEM_TYPE::COOKIE_RAINBOW;
    color = 0;
    ShowKind();
}

void Item::ChangeToBombBreaker() {
    if (!IsCookie()) return;
    type = GetBombBreaker(type);
    ShowKind();
}

void Item::ChangeToXBreaker() {
    if (!IsCookie()) return;
    type = GetXBreaker(type);
    ShowKind();
}

// Like the other breaker changes, this starts only from a plain cookie, so an existing breaker is
// never converted again. Row and column are equally likely.
void Item::ChangeToColRowBreaker() {
    if (!IsCookie()) return;
    type = world().random().Range(0, 2) == 1 ? GetRowBreaker(type) : GetColumnBreaker(type);
    ShowKind();
}

// Sets only what the cell gets after destruction; the piece keeps its present type and picture. An
// X breaker is not among the three outcomes.
void Item::SetRandomNextType() {
    if (!IsCookie()) return;
    switch (world().random().Range(0, 3)) {
        case 0: next = GetColumnBreaker(type); break;
        case 1: next = GetRowBreaker(type); break;
        default: next = GetBombBreaker(type); break;
    }
}

}  // namespace sugarvane
