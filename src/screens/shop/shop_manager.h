// What the coin shop's buttons do, and the coin labels that it keeps up to date.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

/// On the shop's own object. The first one in a scene serves it; a later one does nothing.
class ShopManager final : public Component {
public:
    static inline thread_local Handle<ShopManager> instance;

    /// A buy button has been tapped within the last second.
    bool clicking = false;

    void OnCreate() override;

    /// No store sells packs yet: a tap only notes the pack. A second tap within a second is
    /// ignored.
    void BuyButtonClick(int product);

    /// The coin labels on screen show the player's coins: the play shop's and an open lose
    /// popup's, or the map's.
    void UpdateCoinAmountLabel();

    /// The reward for linking a Facebook account.
    void FbLoginPlusCoin();

private:
    Routine ResetButtonClick();
};

}  // namespace sugarvane
