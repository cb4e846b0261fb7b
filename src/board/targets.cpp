// Up to four targets count down as the pieces, layers and cages that they ask for go, each with
// an icon that flies to its slot on the top bar.
#include <fmt/core.h>

#include <optional>

#include "board/board.h"
#include "board/board_view.h"
#include "board/draw_layers.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "board/target_icons.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/curve.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

// `name` points at a string literal, so a `Flight` can be copied and kept freely.
struct Flight {
    TARGET_TYPE type;
    const char* name;
};

/// What a destroyed piece counts for, and the name of the icon that flies for it.
std::optional<Flight> FlightOf(const Item& piece) {
    if (piece.IsCookie()) return Flight{TARGET_TYPE::COOKIE, "Flying Cookie"};
    if (piece.IsGingerbread()) return Flight{TARGET_TYPE::GINGERBREAD, "Flying Gingerbread"};
    if (piece.IsMarshmallow()) return Flight{TARGET_TYPE::MARSHMALLOW, "Flying Marshmallow"};
    if (piece.IsChocolate()) return Flight{TARGET_TYPE::CHOCOLATE, "Flying Chocolate"};
    if (IsColRowBreaker(piece.type)) {
        return Flight{TARGET_TYPE::COLUMN_ROW_BREAKER, "Flying Column Row Breaker"};
    }
    if (IsBombBreaker(piece.type)) return Flight{TARGET_TYPE::BOMB_BREAKER, "Flying Bomb Breaker"};
    if (IsXBreaker(piece.type)) return Flight{TARGET_TYPE::X_BREAKER, "Flying X Breaker"};
    if (piece.IsRainbow()) return Flight{TARGET_TYPE::RAINBOW, "Flying Rainbow"};
    if (piece.IsRockCandy()) return Flight{TARGET_TYPE::ROCK_CANDY, "Flying Rock Candy"};
    // Other pieces count towards no target, and `CollectItem` then does nothing.
    return std::nullopt;
}

}  // namespace

// Hands out a reference so that `LaunchIcon` can count down in place. A slot outside 1 to 4 reads
// as 0, and what is written to it is wiped by the next such call.
int& Board::TargetLeft(int slot) {
    static int none = 0;
    switch (slot) {
        case 1: return target1Left;
        case 2: return target2Left;
        case 3: return target3Left;
        case 4: return target4Left;
        default: none = 0; return none;
    }
}

// Borrows the switch of the other overload but returns a copy, so the caller cannot change a count
// through it.
int Board::TargetLeft(int slot) const {
    return const_cast<Board*>(this)->TargetLeft(slot);
}

namespace {

/// The first slot that wants this event, or 0.
int ChooseSlot(Board& board, TARGET_TYPE type, int color) {
    const LevelLoader& loader = *LevelLoader::instance;
    for (int slot = 1; slot <= 4; ++slot) {
        const TargetSlot target = loader.Target(slot);
        // A slot that has run out is passed over, so two slots may ask for the same thing. With 1
        // left in slot 1 and 5 in slot 3, the first event goes to slot 1 and the next to slot 3.
        if (target.type != type || board.TargetLeft(slot) <= 0) continue;
        // Only these two kinds are told apart by colour. For the others `color` is ignored, which
        // is why the waffle and the cage can pass 0.
        const bool colored = type == TARGET_TYPE::COOKIE || type == TARGET_TYPE::COLLECTIBLE;
        if (colored && target.color != color) continue;
        return slot;
    }
    // Slots start at 1, so callers can test the result as a plain condition.
    return 0;
}

/// The icon is the target's own, as every display of the targets shows it.
void LaunchIcon(Board& board, int slot, const char* name, TARGET_TYPE type, int color, Vec2 from,
                float scale) {
    // The count falls at launch, not at landing, so another event in the same step already sees it
    // and cannot claim the same unit. `ChooseSlot` returned a slot with something left, so this
    // does not go below zero.
    --board.TargetLeft(slot);
    World& world = board.world();
    Object& icon = world.sceneRoot().AddChild(name);
    // Only the art is taken from the table: the size in flight is the caller's `scale`.
    const std::string art = TargetIconTable(type, color).art;
    SpriteView& sprite = icon.Add<SpriteView>(world.resources().LoadSprite(art));
    sprite.sortingLayer = DrawLayer::kFlying;
    icon.scale = Vec2{scale};
    icon.SetWorldPosition(from);
    board.StartRoutine(board.CollectItemAnim(icon, slot));
}

}  // namespace

// Reads the piece's colour and position but does not destroy it, so call it while its object still
// exists.
void Board::CollectItem(Item& item) {
    const std::optional<Flight> flight = FlightOf(item);
    if (!flight) return;
    const int slot = ChooseSlot(*this, flight->type, item.color);
    if (slot == 0) return;
    LaunchIcon(*this, slot, flight->name, flight->type, item.color, item.object().WorldPosition(),
               1);
}

void Board::CollectWaffle(Object& waffle) {
    if (const int slot = ChooseSlot(*this, TARGET_TYPE::WAFFLE, 0)) {
        LaunchIcon(*this, slot, "Flying Waffle", TARGET_TYPE::WAFFLE, 0, waffle.WorldPosition(),
                   0.75f);
    }
}

void Board::CollectCage(Object& cage) {
    if (const int slot = ChooseSlot(*this, TARGET_TYPE::CAGE, 0)) {
        LaunchIcon(*this, slot, "Flying Cage", TARGET_TYPE::CAGE, 0, cage.WorldPosition(), 0.75f);
    }
}

// Takes at most one collectible per call, and returns true if it took one. False means that no
// listed piece is both at an exit and wanted.
bool Board::CollectCollectible() {
    const LevelLoader& loader = *LevelLoader::instance;
    bool anyTarget = false;
    for (int slot = 1; slot <= 4; ++slot) {
        anyTarget = anyTarget || loader.Target(slot).type == TARGET_TYPE::COLLECTIBLE;
    }
    if (!anyTarget) return false;
    const int bottomRow = Rows() - 1;
    for (Item* piece : GetListItems()) {
        // One already on its way out is not taken twice.
        if (!piece || !piece->IsCollectible() || piece->destroying) continue;
        const Node& cell = *piece->node;
        const auto listed = [](const std::vector<int>& list, int value) {
            return std::ranges::find(list, value) != list.end();
        };
        // An exit is either a marked node anywhere on the board or a marked column, which counts
        // in the bottom row alone. With 9 rows that is row 8.
        const bool atExit =
            listed(loader.collectibleCollectNodeMarkers, cell.OrderOnBoard()) ||
            (cell.i == bottomRow && listed(loader.collectibleCollectColumnMarkers, cell.j));
        if (!atExit) continue;
        const int slot = ChooseSlot(*this, TARGET_TYPE::COLLECTIBLE, piece->color);
        // A collectible that no slot still wants stays on the board, and the search goes on to the
        // next piece.
        if (slot == 0) continue;
        // The icon starts from the piece's position, so it is launched before the piece is
        // destroyed.
        LaunchIcon(*this, slot, "Flying Collectible", TARGET_TYPE::COLLECTIBLE, piece->color,
                   piece->object().WorldPosition(), 1);
        piece->Destroy(true);
        return true;
    }
    return false;
}

// Flies one icon to its slot, then refreshes the display. Objects may die while the routine waits,
// so it asks its handles again after each wait instead of keeping a pointer.
Routine Board::CollectItemAnim(Handle<Object> item, int order) {
    // Counted from its launch, so that no turn ends while it is still to take off.
    ++flyingItems;
    co_await FixedStep{};
    Object* destination = (order == 1   ? target1
                           : order == 2 ? target2
                           : order == 3 ? target3
                                        : target4)
                              .IfLiving();
    Object* icon = item.IfLiving();
    // The icon is gone before take-off. Only `flyingItems` has been raised so far, so only that is
    // given back.
    if (!icon) {
        --flyingItems;
        co_return;
    }
    Random& wobble = world().decoration();
    const Vec2 start = icon->WorldPosition();
    // Without a living slot to aim at, the icon simply rises six units.
    const Vec2 end = destination ? destination->WorldPosition() : start + Vec2{0, 6};
    // The middle key pushes the icon up to 2 units to either side and up to 1 down, so that icons
    // launched together take different paths.
    const Curve x =
        Curve::Smooth({{0, start.x}, {0.2f, start.x + wobble.Range(-2.f, 2.f)}, {0.4f, end.x}});
    const Curve y =
        Curve::Smooth({{0, start.y}, {0.2f, start.y + wobble.Range(-1.f, 0.f)}, {0.4f, end.y}});
    // The more icons are already in the air, the slower a new one flies.
    ++iconsInFlight_;
    const double began = world().now();
    // The flight ends at a progress of 0.4, so a lone icon takes 0.4 * 1.45 = 0.58 of world time,
    // and a fifth one 0.4 * 2.25 = 0.9. The divisor is fixed at take-off: later icons do not slow
    // this one.
    const float divisor = 1.25f + 0.2f * static_cast<float>(iconsInFlight_);
    for (;;) {
        const float progress = static_cast<float>(world().now() - began) / divisor;
        // If the icon dies in flight the loop still runs its time, so the display is refreshed and
        // both counters come down as usual.
        if (Object* flying = item.IfLiving())
            flying->SetWorldPosition({x.At(progress), y.At(progress)});
        co_await FixedStep{};
        // Tests the progress from before the wait, so the last position is held for one step
        // before the icon goes.
        if (progress >= 0.4f) break;
    }
    if (AudioManager* audio = AudioManager::instance.IfLiving()) {
        audio->PlaySingleSound(audio->collectTarget);
    }
    if (TargetView* targets = UITarget.IfLiving()) targets->UpdateTargetAmount(order);
    if (Object* flying = item.IfLiving()) flying->Destroy();
    --iconsInFlight_;
    --flyingItems;
}

// Unused slots must hold zero or less to pass. As counts fall at launch, this can be true while
// icons are still in the air, which `flyingItems` tells.
bool Board::IsLevelCompleted() const {
    return target1Left <= 0 && target2Left <= 0 && target3Left <= 0 && target4Left <= 0;
}

// Counts of 12, 0, 5 and 0 give "TargetLeft_12_0_5_0".
std::string Board::GetString_TargetLeft() const {
    return fmt::format("TargetLeft_{}_{}_{}_{}", target1Left, target2Left, target3Left,
                       target4Left);
}

}  // namespace sugarvane
