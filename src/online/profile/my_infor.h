// The profile popup: the local player's name, account number, progress, coins, boosters and
// avatar, and the Facebook login.
#pragma once

#include "engine/scene/component.h"
#include "online/profile/booster_counts.h"

namespace sugarvane {

class Button;
class Image;
class InputField;
class Text;

/// The script of "MyInfor". It reads the player's record whenever it is shown, and follows
/// Facebook's login and picture while it is shown. While the record is linked to Facebook, its
/// name and picture come from there and cannot be changed here.
class MyInforController final : public Component {
public:
    Handle<Text> txPlaceholder;
    Handle<InputField> inputFName;
    Handle<Text> txID;
    Handle<Image> ImgAvata;
    Handle<Button> btnChangeAvatar;
    Handle<Text> txLevelActive, txStar, txCoin;
    Handle<Text> txFB;              ///< The caption of the Facebook button.
    Handle<Object> objBtnFacebook;  ///< Shown only while a Facebook session can be had.
    BoosterCountTexts arrTxNumItems;

    void OnStart() override { InitMyInfor(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the record. The level is counted from 1.
    void InitMyInfor();
    void UpdateShowAvatar();

    /// Takes the typed name, trimmed of spaces at both ends, and saves it. An empty field
    /// changes nothing.
    void Save_Name();

    /// Sends a changed name or avatar to the account server.
    void UpdateUserInforServer();

    /// Opens the avatar picker of the map under the popup; elsewhere it does nothing.
    void showMenuChangeAvatar();

    /// The login, or the name and link that come after it, have changed.
    void OnChangeFBStatus();

    /// Facebook's picture has come: the map's marker takes it too.
    void OnChangeFBAvatar();

    /// Logs out of Facebook while linked, and in otherwise.
    void OnClickBtn_Facebook();

private:
    /// The name, the picture and the locks that follow the Facebook link.
    void ShowLink();
};

}  // namespace sugarvane
