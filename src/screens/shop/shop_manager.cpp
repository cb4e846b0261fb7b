/*
 * Answers the shop's buttons and refreshes the coin label after the balance has changed. The
 * manager that holds `instance` takes the taps; `clicking` shuts out further ones until a
 * coroutine clears it a second later.
 */
#include "screens/shop/shop_manager.h"

#include <string>

#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "screens/map/map_scene.h"
#include "screens/shop/shop_views.h"

namespace sugarvane {

void ShopManager::OnCreate() {
    // Asks for a living manager, so once the old shop is destroyed the next one can take its
    // place.
    if (!instance.IfLiving()) instance = *this;
}

void ShopManager::BuyButtonClick(int product) {
    if (instance.get() != this || clicking) return;
    clicking = true;
    StartRoutine(ResetButtonClick());
    Log::Info("okoko{}", product == 1 ? std::string() : std::to_string(product));
}

Routine ShopManager::ResetButtonClick() {
    co_await Seconds{1};
    clicking = false;
}

void ShopManager::UpdateCoinAmountLabel() {
    // An open lose popup follows the coins by itself.
    if (UIShopPopupPlay* shop = object().Get<UIShopPopupPlay>()) {
        // The view of the shop over a level sits on this same object; finding it decides whose
        // label is written.
        shop->UpdateCoinAmountLabel();
    } else if (MapScene* map = MapScene::Instance.IfLiving()) {
        map->UpdateCoinAmountLabel();
    }
}

void ShopManager::FbLoginPlusCoin() {
    GameData* data = GameData::instance.IfLiving();
    const Configure* configure = Configure::instance.IfLiving();
    if (!data || !configure) return;
    // Saved before the label is refreshed, since the play shop's view reads the balance back from
    // `GameData`.
    data->SavePlayerCoin(data->GetPlayerCoin() + configure->FBLoginCoin);
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CoinAddAudio();
    UpdateCoinAmountLabel();
}

}  // namespace sugarvane
