// The booster shop: one popup per booster, which sells two packages of it for coins.
#pragma once

#include "board/level_types.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Text;

/// A label of the player's coins.
class NumberCoin final : public Component {
public:
    Handle<Text> txtNumber;

    void OnStart() override { UpdateCoinText(); }
    void UpdateCoinText();
};

/// The purchase popup of one booster. The booster bar opens those of the five boosters of a
/// level when none is left; the level-start popup those of its three.
///
/// A purchase takes the price off the coins and, on the board, arms the booster at once; on the
/// level-start popup it switches the booster on. Without enough coins the board offers free
/// coins, and the map does nothing.
class PayButton;

class UIBoosterPopup final : public Component {
public:
    BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
    Handle<Text> cost1, cost2;

    /// The two buy buttons. While the coins fall short of a price its button greys; during a
    /// level a press on it still offers free coins.
    Handle<PayButton> buy1, buy2;

    /// A buy button has been tapped in the last second: the next tap is ignored, so that one tap
    /// pays once.
    bool clicking = false;

    Handle<NumberCoin> scriptNumberCoin;

    void OnStart() override;

    /// While enabled it hears of the coins that adverts pay.
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Package 1 or 2.
    void BuyButtonClick(int package);

    /// Also for the coins that adverts pay.
    void UpdateCoinText();

    void ButtonClickAudio();

    /// Gives the board back to the player. The popup itself closes.
    void CloseButtonClick();

private:
    Routine ResetButtonClick();

    /// What a purchase does after the payment: during a level, and on the level-start popup,
    /// where `count` of the booster are now owned. Both close the shop.
    void ArmOnBoard();
    void SwitchOnBeforeLevel(int count);

    int shownCoins_ = -1;
};

}  // namespace sugarvane
