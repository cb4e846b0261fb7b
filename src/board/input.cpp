// The finger on the board: a press picks a piece up, a drag past a tenth of a cell swaps it, and
// any release lets go.
#include "engine/scene/input.h"
#include "board/board.h"
#include "board/item.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

Item* PieceAt(World& world, Vec2 point) {
    Collider* collider = Collider::At(world, point);
    return collider ? collider->object().Get<Item>() : nullptr;
}

}  // namespace

void Board::OnFrame() {
    const Input& input = world().input();

    // Any release ends the drag, wherever the finger is.
    if (input.released() || input.cancelled()) {
        if (Item* piece = dragged_.IfLiving()) {
            piece->drag = false;
            piece->swapDirection = Vec2{0};
        }
        dragged_ = {};
    }

    if (TakesInput()) {
        const Configure& configure = *Configure::instance;
        const Object* help = world().Find("Help");
        const bool swallowed = configure.touchIsSwallowed && help && help->IsActive();
        if (!swallowed && input.pressed()) {
            Item* piece = PieceAt(world(), GetMousePosition());
            if (booster == BOOSTER_TYPE::NONE) {
                if (piece && piece->Movable() && !piece->destroying) {
                    piece->Reset();
                    piece->drag = true;
                    piece->mousePostion = GetMousePosition();
                    piece->deltaPosition = Vec2{0};
                    dragged_ = *piece;
                    movingGingerbread = false;
                    generatingGingerbread = false;
                    skipGenerateGingerbread = false;
                }
            } else if (piece) {
                DestroyBoosterItems(*piece);
            }
        }
    }

    // The dragged piece follows the finger until the drag decides a direction.
    if (Item* piece = dragged_.IfLiving(); piece && piece->drag && input.held()) {
        piece->deltaPosition = piece->mousePostion - GetMousePosition();
        if (piece->swapDirection == Vec2{0}) piece->SwapDirection(piece->deltaPosition);
    }

    if (state == GAME_STATE::DESTROYING_ITEMS && !lockSwap && destroyingItems == 0 &&
        droppingItems == 0 && flyingItems == 0 && matching == 0) {
        state = GAME_STATE::WAITING_USER_SWAP;
    }
}

}  // namespace sugarvane
