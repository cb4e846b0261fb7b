#pragma once

#include <array>

#include "board/level_types.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Board;
class PopupOpener;
class Text;

/// The bar of the five boosters that are used during a level: the hammer, the row and column
/// breakers, the rainbow and the oven. A tap arms one and the next tap on the board fires it;
/// with none in stock the tap opens its shop instead.
class Booster final : public Component {
public:
    static inline thread_local Handle<Booster> instance;

    /// One button of the bar, as the scene made it.
    struct Slot {
        Handle<Object> button;
        Handle<Object> active;  ///< The armed marker.
        Handle<Text> amount;
        Handle<Object> plus;  ///< Shown when none are left.
        Handle<PopupOpener> popup;
    };

    Handle<Board> board;

    /// Single, row, column, rainbow, oven: in the bar's order.
    Slot singleBooster, rowBooster, columnBooster, rainbowBooster, ovenBooster;

    void OnCreate() override;
    void OnStart() override;

    void SingleBoosterClick() { Click(BOOSTER_TYPE::SINGLE_BREAKER); }
    void RowBoosterClick() { Click(BOOSTER_TYPE::ROW_BREAKER); }
    void ColumnBoosterClick() { Click(BOOSTER_TYPE::COLUMN_BREAKER); }
    void RainbowBoosterClick() { Click(BOOSTER_TYPE::RAINBOW_BREAKER); }
    void OvenBoosterClick() { Click(BOOSTER_TYPE::OVEN_BREAKER); }

    void ActiveBooster(BOOSTER_TYPE check);
    void CancelBooster(BOOSTER_TYPE check);
    void ShowPopup(BOOSTER_TYPE check);
    void BoosterComplete();
    void CheckAndSetPos();

    /// The level from which a booster's button shows.
    static int FirstLevel(BOOSTER_TYPE type);

    /// The stock of an in-level booster, and its saving.
    static int Stock(BOOSTER_TYPE type);
    static void SaveStock(BOOSTER_TYPE type, int number);

    /// Writes the stock into its button; for the shop after a purchase.
    void ShowStock(BOOSTER_TYPE type);

    Slot* SlotOf(BOOSTER_TYPE type);

private:
    void Click(BOOSTER_TYPE type);
    void SetOthersInteractable(BOOSTER_TYPE except, bool interactable);
};

}  // namespace sugarvane
