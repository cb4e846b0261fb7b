// The home screen: the logo, the mascot and the way into the maps.
#pragma once

#include "engine/scene/component.h"
#include "online/conflict/conflict_controller.h"

namespace sugarvane {

struct Catalog;
class Image;
class PopupOpener;
class SceneTransition;
class Text;

/// The home screen's controller.
///
/// Its Facebook login button shows while the player is not logged in, and the Facebook name and
/// picture once they are known; it follows the session while it is enabled.
class HomeScene final : public Component {
public:
    static inline thread_local Handle<HomeScene> Instance;

    /// Taps on the hidden area of the home screen that bring out the developer button.
    static constexpr int kDeveloperTaps = 9;

    Handle<Object> objBtnMore, objBtnFbLogin, objUserInfor, objCrack, objSpineLoading;
    Handle<Image> ImgUserAvatar;
    Handle<Text> txUserName;
    Handle<PopupOpener> ConflictPopup, NotificationPopup;
    Handle<SceneTransition> startTransition;  ///< On the start button.
    int i = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void TouchStartClick();

    void ShowHideBtnFacebook();
    void ShowUserFbName();
    void ShowUserFbAvatar();

    void ShowConflictPopup();
    void ShowNotificationPopup();

    void OnClickBtn_ToShowCrack();

    Routine WaitForSpineLoading();
};

/// The notice that a link has been made: it goes away by itself.
class ShowNotificationController final : public Component {
public:
    void OnStart() override { StartRoutine(CloseSoon()); }

private:
    Routine CloseSoon();
};

/// The scene "1.HomeScene".
void BuildHomeScene(Object& scene);

/// "ShowNotificationPopup".
void AddHomeTemplates(Catalog& catalog);

inline constexpr const char* kNotificationPopup = "Prefabs/HomeScene/ShowNotificationPopup";

}  // namespace sugarvane
