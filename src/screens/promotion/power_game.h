// The power-game popup: one app of the maker, picked by chance, with its picture and name. Its
// yes opens the app's store page and leaves the popup open; its no quits the game.
#pragma once

#include <vector>

#include "screens/promotion/promoted_app_view.h"

namespace sugarvane {

/// One a scene; a second destroys its own object. It offers nothing while its list is empty:
/// the buttons that open it stay hidden until the list has an app.
class AdsGameController final : public PromotedAppView {
public:
    static inline thread_local Handle<AdsGameController> Instance;

    Handle<Object> objAdsGameComponent;  ///< The popup.
    std::vector<Handle<Object>> objBtnPowerGame;

    void OnCreate() override;
    void OnFrame() override;

    void EnableAdsGame();
    void DisableAdsGame();

    void OnClickBtn_Yes();
    void OnClickBtn_No();
    void OnClickBtn_Close();
};

/// The popup, hidden, on the popup canvas of a scene.
AdsGameController& AddPowerGamePopup(Object& popupCanvas);

}  // namespace sugarvane
