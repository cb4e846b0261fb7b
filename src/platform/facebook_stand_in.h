// The Facebook service on a computer: a local stand-in that knows a player by the name typed in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"
#include "online/facebook/facebook_service.h"
#include "platform/stand_in_sheet.h"

namespace sugarvane {

class InputField;

/// Logging in shows a sheet over the game that asks for a name, and only that. The same name
/// gives the same id on any device, and a round badge of its initials stands for the picture.
/// The session is kept in the data folder, so the next run starts logged in.
///
/// Every answer comes in the next frame. The sheet is made of ordinary widgets, so a windowless
/// run can fill it in: its field is "FacebookName", its buttons "FacebookOk" and
/// "FacebookCancel".
class FacebookStandIn final : public Component, public FacebookService {
public:
    static constexpr const char* kSessionFile = "facebook_session.json";
    static constexpr int kPictureSide = 128;

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return session_.has_value(); }
    void ActivateApp() override {}
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  LoginHandler onResult) override;
    void LogOut() override;
    std::optional<std::string> AccessTokenUserId() const override;
    void GraphGet(std::string query, GraphHandler onResult) override;

    /// 15 digits from the name without blanks at its ends and with its letters' case folded.
    static std::string IdForName(std::string_view name);

    /// A round badge with the name's initials, on a colour that the id chooses.
    static Sprite BadgeFor(std::string_view id, std::string_view name);

private:
    struct Session {
        std::string id;
        std::string name;
    };

    /// Runs `work` in the next frame.
    Routine Later(std::function<void()> work);

    void LoadSession();
    void OpenSheet();
    void CloseSheet(bool accepted);

    bool initialized_ = false;
    std::optional<Session> session_;
    Sprite picture_;  ///< The session's badge, once asked for.
    LoginHandler waitingLogin_;
    std::function<void(bool)> onHide_;
    StandInSheet sheet_;
    Handle<InputField> nameField_;
};

}  // namespace sugarvane
