/*
 * Sells one booster in two packages and passes the purchase on to where the booster is used.
 * `OnStart` writes the prices, and `OnFrame` redraws the balance and the buy buttons when the
 * coins have changed. `BuyButtonClick` checks the coins, saves payment and stock, then goes on to
 * the booster bar during a level or to the level-start popup on the map. Prices, stock and route
 * all follow from `booster`, which must be set before the popup starts.
 */
#include "screens/level_start/booster_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/board.h"
#include "board/booster.h"
#include "board/level_loader.h"
#include "core/player/game_data.h"
#include "core/popups/popup.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "screens/free_coins/video_free_coin.h"
#include "screens/level_start/booster_kinds.h"
#include "screens/level_start/level_popup.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/play/result_popups.h"
#include "services/game_analytics.h"

namespace sugarvane {
namespace {

constexpr float kClickLockSeconds = 1;

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

}  // namespace

void NumberCoin::UpdateCoinText() {
    const GameData* data = GameData::instance.get();
    if (txtNumber && data) txtNumber->text = std::to_string(data->GetPlayerCoin());
}

void UIBoosterPopup::OnStart() {
    const BoosterKind* kind = KindOf(booster);
    const Configure* configure = Configure::instance.get();
    // During a level a press on a price that the coins fall short of offers free coins.
    for (const Handle<PayButton>& button : {buy1, buy2}) {
        if (PayButton* pay = button.IfLiving())
            pay->offersFreeCoins = Board::Instance.IfLiving() != nullptr;
    }
    // With no kind or no settings the price labels keep the text they were built with.
    if (!kind || !configure) return;
    if (cost1) cost1->text = std::to_string(configure->*kind->cost1);
    if (cost2) cost2->text = std::to_string(configure->*kind->cost2);
}

void UIBoosterPopup::OnFrame() {
    const GameData* data = GameData::instance.IfLiving();
    const BoosterKind* kind = KindOf(booster);
    const Configure* configure = Configure::instance.get();
    // `shownCoins_` begins at -1, so the first frame with a balance of 0 or more draws; after that
    // an unchanged balance ends the frame here. With a first price of 100, a fall from 120 coins
    // to 20 greys that button on the next frame.
    if (!data || !kind || !configure || data->GetPlayerCoin() == shownCoins_) return;
    shownCoins_ = data->GetPlayerCoin();
    UpdateCoinText();
    if (PayButton* buy = buy1.IfLiving())
        buy->SetAffordable(shownCoins_ >= configure->*kind->cost1);
    if (PayButton* buy = buy2.IfLiving())
        buy->SetAffordable(shownCoins_ >= configure->*kind->cost2);
}

void UIBoosterPopup::OnEnable() {
    VideoFreeCoinController::OnAddCoin.Connect(*this, &UIBoosterPopup::UpdateCoinText);
}

void UIBoosterPopup::OnDisable() {
    // Pairs with `OnEnable`: without it a popup that is enabled again would be connected a second
    // time.
    VideoFreeCoinController::OnAddCoin.Disconnect(*this);
}

void UIBoosterPopup::UpdateCoinText() {
    if (NumberCoin* coins = scriptNumberCoin.IfLiving()) coins->UpdateCoinText();
}

void UIBoosterPopup::ButtonClickAudio() {
    Click();
}

void UIBoosterPopup::CloseButtonClick() {
    // On the map there is no living board, and this does nothing.
    if (Board* board = Board::Instance.IfLiving()) board->state = GAME_STATE::WAITING_USER_SWAP;
}

Routine UIBoosterPopup::ResetButtonClick() {
    co_await Seconds{kClickLockSeconds};
    // Time alone lifts the lock, whatever became of the purchase.
    clicking = false;
}

void UIBoosterPopup::BuyButtonClick(int package) {
    if (clicking) return;
    // Locked before the checks, so a tap that is refused for want of coins also holds off the next
    // one for a second.
    clicking = true;
    StartRoutine(ResetButtonClick());

    const BoosterKind* kind = KindOf(booster);
    const Configure* configure = Configure::instance.get();
    GameData* data = GameData::instance.get();
    if (!kind || !configure || !data) return;
    // Any number other than 2 is taken as package 1.
    const int price = configure->*(package == 2 ? kind->cost2 : kind->cost1);
    const int amount = package == 2 ? configure->package2Amount : configure->package1Amount;

    const int coins = data->GetPlayerCoin();
    // Coins equal to the price are enough and leave a balance of 0.
    if (coins < price) {
        // During a level the free coins are offered; on the map nothing is.
        if (Board* board = Board::Instance.IfLiving()) board->ShowFreeVideoCoinsPopup();
        return;
    }
    // The shop opens only when none is left, so this is the package; a count below none is
    // not carried over into it.
    const int count = std::max(data->Get(kind->count), 0) + amount;
    // Payment and goods go into one save, so neither is recorded without the other being set. With
    // 500 coins, a price of 90, an amount of 3 and a stock of 0, it stores 410 coins and a count
    // of 3.
    data->SaveTogether({{&UserData::iCoin, coins - price}, {kind->count, count}});
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CoinPayAudio();
    const LevelLoader* loader = LevelLoader::instance.get();
    // `coins` was read before the payment, so the event reports the balance from which the price
    // was taken.
    GameAnalytics::Design(fmt::format("BUY_ITEM:{}:CUR_LEVEL_{}:CUR_COIN_{}:AMOUNT_{}_SUB_{}_COIN",
                                      kind->word, loader ? loader->level : 0, coins, amount,
                                      price));
    UpdateCoinText();

    if (IsInLevelBooster(booster)) {
        ArmOnBoard();
    } else {
        SwitchOnBeforeLevel(count);
    }
}

void UIBoosterPopup::ArmOnBoard() {
    if (Booster* bar = Booster::instance.IfLiving()) {
        // The new stock is already saved when the bar is asked to show it and to arm the booster.
        bar->ShowStock(booster);
        bar->ActiveBooster(booster);
    }
    if (Popup* popup = object().Get<Popup>()) popup->CloseNoSound();
    if (Board* board = Board::Instance.IfLiving()) board->state = GAME_STATE::WAITING_USER_SWAP;
}

void UIBoosterPopup::SwitchOnBeforeLevel(int count) {
    // The level-start popup is looked up by its instance name. If it is gone, the purchase stands
    // and only the switching on is left out.
    Object* found = world().Find(World::InstanceName(MapPopups::kLevel));
    if (UILevelPopup* levelPopup = found ? found->Get<UILevelPopup>() : nullptr) {
        levelPopup->ShowBought(booster, count);
    }
    if (Popup* popup = object().Get<Popup>()) popup->CloseNoSound();
    if (MapScene* map = MapScene::Instance.IfLiving()) map->UpdateCoinAmountLabel();
}

}  // namespace sugarvane
