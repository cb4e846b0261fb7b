// A panel for the game's developers, reached by a hidden gesture on the home screen.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class InputField;
class Text;

/// One for the whole run. It adds coins, wins the level in play, and lists the save files.
class CrackController final : public Component {
public:
    static inline thread_local Handle<CrackController> Instance;

    Handle<Object> objUICrack;

    /// The small button that opens the panel, over every scene. It stays hidden until the home
    /// screen's hidden taps bring it out, and hides again on the next visit home.
    Handle<Object> objCrackButton;
    Handle<InputField> pInputLevel, pInputCoin;
    Handle<Text> txContain;
    Handle<Object> objContain;

    void OnCreate() override;

    void OnClickBtn_Show();
    void OnClickBtn_Close();

    /// Adds the coin field's number, which may be negative. The balance stays between 0 and the
    /// largest that a save can hold.
    void ClickAddCoin();

    void OnClickBtn_WinThisLevel();
    void OnClickBtn_LoadUserData();
    void OnClickBtn_LoadLevelData();
    void OpenHomeScene();

private:
    void ShowListing(std::string text);
    Routine RefreshLayout();
};

/// The panel, hidden, on its own canvas over every scene.
void AddDeveloperPanel(Object& scene);

}  // namespace sugarvane
