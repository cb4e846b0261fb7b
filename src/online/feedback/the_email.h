// The feedback mail: a new message to the game's support address in the player's own mail
// program, with room for the player's words and a report of the game and the device under it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sugarvane {

class Animator;

/// Part of a screen's layout. Its notice draws the eye to it a few seconds after it is shown.
class TheEmailController final : public Component {
public:
    static constexpr float kNoticeDelay = 3;
    static constexpr const char* kNoticeState = "Hide_NotifReport";
    static constexpr const char* kNoticeShownKey = "OpenAppFirstTime";

    Handle<Animator> animReport;  ///< The notice, hidden until it plays.

    void OnStart() override { StartRoutine(IEWaitToShow_NotifReport()); }

    void OnClickBtn_SendFeedback();
    void OnClickBtn_Close();

    /// The report under the player's words. A player without an account yet also gets the record,
    /// the sizes of the lists and the requests of this run, for us to see what went wrong.
    std::string ReportBody() const;

    /// Opens "mailto:" `email` with the subject and body.
    static void SendEmail(World& world, const std::string& email, const std::string& subject,
                          const std::string& body);

    /// Every byte of the UTF-8 but letters, digits and "-_.~" as "%XX"; a space as "%20", which
    /// mail programs read as a space, where "+" would stay a plus.
    static std::string MyEscapeURL(std::string_view url);

private:
    Routine IEWaitToShow_NotifReport();
};

}  // namespace sugarvane
