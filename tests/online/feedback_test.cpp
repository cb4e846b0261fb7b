/*
 * Checks what a player's feedback mail says, how its link is escaped and when the notice about it
 * appears. The fixture registers a start scene with the managers and the feedback group, then
 * restarts the game so that the world is built from it. Links reach the tests through the log: a
 * redirected sink picks out the messages that announce an opened link and stores the address. The
 * tests change the player or the preferences first and then ask the controller for its text,
 * because the report reads the state of that moment.
 */
#include "engine/data/preferences.h"
#include "engine/motion/animator.h"
#include "online/feedback/feedback_layout.h"
#include "online/feedback/the_email.h"
#include "online/server_game_controller.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The feedback group over the game's managers; the links that it opens are kept.
class FeedbackTest : public PlayerTest {
protected:
    FeedbackTest() {
        catalog.scenes["Start"] = [](Object& scene) {
            AddManagers(scene);
            scene.AddChild("Settings", [](Object& panel) { AddFeedback(panel, {}); });
        };
        Restart();
        // The prefix is cut off and the rest copied into a string, so a stored link doesn't depend
        // on the log's own buffer.
        Log::Redirect([this](Log::Level, std::string_view message) {
            if (message.starts_with(kOpened)) links.emplace_back(message.substr(kOpened.size()));
        });
    }

    // Looked up by path at each call. The names must match those that the constructor gives the
    // scene's objects, or Find has nothing to dereference.
    TheEmailController& mail() {
        return *world().Find("Settings/Feedback")->Get<TheEmailController>();
    }

    // Must match the start of the logged message to the last blank; otherwise links stays empty
    // and the count in the link test fails.
    static constexpr std::string_view kOpened = "Link opened: ";
    std::vector<std::string> links;
};

TEST_F(FeedbackTest, TheReportEndsWithTheDeviceForAKnownPlayerAndElseWithTheDebugBlock) {
    me().iIndex_Id = 77;
    const std::string known = mail().ReportBody();
    EXPECT_THAT(known,
                StartsWith(std::string(10, '\n') + "Current Level: 1\nCurrent IndexID: 77\n"
                                                   "Open Game Count: 1\nCurrent Scene: Start\n"
                                                   "Game Name: Sugarvane\n"));
    EXPECT_THAT(known, HasSubstr("\nVersion: " + Configure::instance->strAppVersion_AND + "\n"));
    EXPECT_THAT(known, EndsWith("\n"));
    const std::size_t system = known.rfind("\nSystem Version: ");
    ASSERT_NE(system, std::string::npos);
    // The search starts one past the newline that opens the last "System Version" line, so it
    // finds the newline that closes it. If that is the final character, nothing follows the device
    // lines.
    EXPECT_EQ(known.find('\n', system + 1), known.size() - 1) << "the last line";

    // Id 0 marks a player without an account, which swaps the device lines for the debug block.
    me().iIndex_Id = 0;
    me().strName = "Zoë";
    me().iCoin = 40;
    model().pList_UserRecommend.resize(3);
    world().preferences().SetInt("OPEN_GAME_COUNT", 6);
    const std::string unknown = mail().ReportBody();
    EXPECT_THAT(unknown, HasSubstr("\nOpen Game Count: 6\n"));
    EXPECT_THAT(unknown, EndsWith("--------------------- Log bug ---------------------- \n"
                                  "iIndex_Id = 0; Coins = 40; iLevel = 0; iStar = 0; "
                                  "iIndex_Icon = 12; strName = Zoë\n"
                                  "pList_UserFriends.Count = 0\n"
                                  "pList_UserRecommend.Count = 3\n"
                                  "pList_UserWaitForAccept.Count = 0\n"
                                  "pList_UserTop10Level.Count = 0\n"
                                  "pList_UserTop10Star.Count = 0\n"
                                  "pList_UserTop10Coin.Count = 0\n"
                                  "strLogDirect: " +
                                  ServerGameController::Instance->strLogDirect +
                                  "\n----------------------------------------------------- \n"));
}

TEST_F(FeedbackTest, TheMailLinkEscapesEveryByteButLettersDigitsAndFourMarks) {
    // Escaping works on bytes, not characters: "ë" is C3 AB in UTF-8 and gives two escapes. A
    // blank becomes %20, and a percent sign is itself escaped.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"a b", "a%20b"},         {"a+b", "a%2Bb"},
        {"\n\n", "%0A%0A"},       {"Zoë", "Zo%C3%AB"},
        {"Az09-_.~", "Az09-_.~"}, {"[x]&y=?", "%5Bx%5D%26y%3D%3F"},
        {"100%", "100%25"},       {"", ""}};
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(TheEmailController::MyEscapeURL(text), escaped) << text;
    }

    me().iIndex_Id = 77;
    mail().OnClickBtn_SendFeedback();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_THAT(links[0], StartsWith("mailto:support@example.com?subject=%5BLanternfold%20"
                                     "Feedback%5D%20Sugarvane%20-%20Report%20Error&body=" +
                                     TheEmailController::MyEscapeURL(mail().ReportBody())));
    // A plus in the text would come out as %2B, so a bare one could only stand for a blank, which
    // mail programs may show as a plus.
    EXPECT_THAT(links[0], testing::Not(HasSubstr("+")));
}

TEST_F(FeedbackTest, TheNoticeShowsAfterThreeSeconds) {
    const Object& notice = mail().animReport->object();
    // 120 steps stand for two seconds, short of the three; the next 120 make four, past them. The
    // preference is written with the notice, not before it.
    for (int frame = 0; frame < 2 * 60; ++frame) game->Step();
    EXPECT_FALSE(notice.IsActive());
    EXPECT_EQ(world().preferences().GetInt(TheEmailController::kNoticeShownKey), 0);
    for (int frame = 0; frame < 2 * 60; ++frame) game->Step();
    EXPECT_TRUE(notice.IsActive());
    EXPECT_EQ(world().preferences().GetInt(TheEmailController::kNoticeShownKey), 1);
}

}  // namespace
}  // namespace sugarvane
