#include "screens/map/map_scene.h"

#include "core/player/game_data.h"
#include "core/popups/popup_opener.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/text.h"

namespace sugarvane {

void MapScene::OnCreate() {
    if (Instance.IfLiving()) {
        object().Destroy();
        return;
    }
    Instance = *this;
}

void MapScene::UpdateCoinAmountLabel() {
    Text* label = coinText.IfLiving();
    const GameData* data = GameData::instance.IfLiving();
    if (label && data) label->text = std::to_string(data->GetPlayerCoin());
}

void MapScene::ShowRewardShowPopup() {
    StartRoutine(IEShowRewardPopup());
}

void MapScene::ShowRatePopupNow() {
    if (PopupOpener* opener = ratePopup.IfLiving()) opener->OpenPopupOnce();
}

Routine MapScene::IEShowRewardPopup() {
    co_await EndOfFrame{};
    if (PopupOpener* opener = rewardShowPopup.IfLiving()) opener->OpenPopupOnce();
}

}  // namespace sugarvane
