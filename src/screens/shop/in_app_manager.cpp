/*
 * Turns a reported purchase into coins: the balance is saved within the call, and a coroutine then
 * does what is seen and heard. `SelectedPack` ties the steps together, so it must be set before
 * `PurchaseSuccess` runs.
 */
#include "screens/shop/in_app_manager.h"

#include "core/player/game_data.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"
#include "screens/shop/packs.h"
#include "screens/shop/shop_manager.h"

namespace sugarvane {

void InAppManager::OnCreate() {
    BecomeTheOnly(instance, *this);
}

void InAppManager::PurchaseSuccess() {
    // Every pack that the shop shows gives its coins, the last one too.
    const int coins = ShopPacks::Coins(SelectedPack);
    if (GameData* data = GameData::instance.IfLiving(); data && coins > 0) {
        data->SavePlayerCoin(data->GetPlayerCoin() + coins);
    }
    StartRoutine(FinishPurchase());
}

void InAppManager::PurchaseFailed() {
    Log::Warning("[IN-APP MANAGER] Purchase Failed.");
}

Routine InAppManager::FinishPurchase() {
    co_await EndOfFrame{};
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CoinAddAudio();
    if (ShopManager* shop = ShopManager::instance.IfLiving()) shop->UpdateCoinAmountLabel();
    // Cleared last: with 0 here, a success without a newly chosen pack finds 0 coins and saves
    // nothing.
    SelectedPack = 0;
}

void AddInAppManager(Object& scene) {
    scene.AddChild("InAppManager").Add<InAppManager>();
}

}  // namespace sugarvane
