// The native advert panel, which sits in the question that the map asks before the game closes:
// "Do you want to quit?", with one app of the maker beside Quit and Stay.
#pragma once

#include "screens/promotion/promoted_app_view.h"

namespace sugarvane {

struct Catalog;
class PopupOpener;

/// Picks its app, without a sound, whenever it is enabled.
class AdsNativeGameController final : public PromotedAppView {
public:
    /// The first one made; later ones keep their objects too.
    static inline thread_local Handle<AdsNativeGameController> Instance;

    Handle<Text> txText;  ///< A line of the panel's own, which no app changes.

    void OnCreate() override;
    void OnEnable() override;

    void OnClickBtn_Yes();

    /// Quits at once, without a sound.
    void OnClickBtn_No();

    /// The panel has no close of its own: the question around it closes.
    void OnClickBtn_Close() {}
    void DisableAdsGame() {}
};

inline constexpr const char* kQuitPopup = "Prefabs/Promotion/QuitPopup";

/// For the back key that would close the game. When the question is open it closes it, and the
/// player stays; when there is an app to show it asks the question; either way it is true. It is
/// false when the game should simply close, since without an app there is no panel to show.
bool AskBeforeQuitting(PopupOpener& opener);

/// "QuitPopup".
void AddQuitPopupTemplate(Catalog& catalog);

}  // namespace sugarvane
