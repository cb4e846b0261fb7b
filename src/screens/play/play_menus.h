// The play scene's opening, its pause button and menu, and the offer of hints for a video.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace sugarvane {

class Animator;
class Board;
class PopupOpener;
class SceneTransition;
class Text;

/// Uncovers the board a moment after the scene opens, and brings the bars in around it.
class ControllTimeLine final : public Component {
public:
    /// The state of `director` that brings the bars in.
    static constexpr const char* kIntro = "Intro";

    Handle<Object> objBackGround, objTop, objBottom, objSettingBtn, objSearchBtn;
    Handle<Animator> director;

    void OnStart() override { StartRoutine(Reveal()); }

private:
    Routine Reveal();
};

/// The pause button. It answers only while the board is still and waits for the player.
class UISettings final : public Component {
public:
    Handle<Board> board;
    Handle<PopupOpener> settingsPopup;

    void SettingsClick();
};

/// The pause menu.
class UISettingsPopup final : public Component {
public:
    Handle<SceneTransition> toMap;
    int LevelName = 0;  ///< The level in play when the menu opened.

    /// The banner hides while the menu is open.
    void OnEnable() override;
    void OnDisable() override;

    /// Both lead to the map; a replay has it open this level's start popup again.
    void GoToMap();
    void Replay();

    /// Gives the board back to the player. The popup itself closes the menu.
    void CloseButtonClick();
    void ButtonClickAudio();
};

/// The offer of ten hints for watching a video, shown by the board when the hints are used up.
/// It lies on the object that the board shows, and hides that object again.
class RequestHintController final : public Component {
public:
    Handle<Board> pScriptBoard;
    Handle<Object> objBtnNo, objBtnYes, objBtnClose;
    Handle<Text> txNotif;

    std::string strNotif1 = "Would you like to get 10 hint time by watch a short video?";
    std::string strNotif2 = "Sorry! The video not available!";
    std::string strNotif3 = "Sorry! The video was skipped, you lose reward!";
    std::string strNotif4 = "You got 10 Hint time!";

    void OnStart() override;
    void OnEnable() override;

    void OnClickBtn_ShowQuovaVideoAds();
    void OnClickBtn_Close();

    void OnQuovaAdsFinished();
    void OnQuovaAdsSkiped();
    void OnQuovaAdsFailed() { Answer(strNotif2); }
    void OnQuovaAdsNotReady() { Answer(strNotif2); }

private:
    void Answer(const std::string& message);
};

}  // namespace sugarvane
