/*
 * Plays scripts of commands on the gallery and checks the JSON answers. Drive hands the text to
 * PlayScript and keeps the last answer, and StatusAfter adds a tree command to read from the
 * status label what a gesture did. Scripts within one test share one game, so each starts from
 * what the last one left behind.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/script.h"
#include "engine/widgets/image.h"
#include "support/gallery.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class DriveTest : public WorldTest {
protected:
    DriveTest() : WorldTest(GalleryContents()) { Play(); }

    /// Returns the last answer.
    json Drive(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream answers;
        succeeded = PlayScript(game, commands, answers);
        json answer;
        // Each line is parsed as a JSON value of its own, and the last one wins. A failure earlier
        // in the script therefore shows only in `succeeded`.
        for (std::string line; std::getline(answers, line);) answer = json::parse(line);
        return answer;
    }

    json Widget(const json& tree, const std::string& path) {
        for (const json& widget : tree["objects"]) {
            if (widget["path"] == path) return widget;
        }
        // A null value, whose members read as null too, so a missing widget fails a comparison
        // instead of stopping the test.
        return {};
    }

    /// What the gallery says after the script.
    json StatusAfter(const std::string& script) {
        const json tree = Drive(script + "\ntree");
        EXPECT_TRUE(succeeded) << script;
        return Widget(tree, "Canvas/Panel/Status")["text"];
    }

    LogCapture log;
    bool succeeded = false;
};

TEST_F(DriveTest, GesturesWorkTheWidgets) {
    EXPECT_EQ(StatusAfter("tap BtnPlay"), "BtnPlay");
    // The point is the settings button's centre: 360 + 294 across, 56 below the top edge.
    EXPECT_EQ(StatusAfter("# a comment\n\n  tap 654 56 \r"), "BtnSettings");
    EXPECT_EQ(StatusAfter("tap BtnBuy/Face/Label"), "BtnBuy");
    EXPECT_EQ(StatusAfter("tap Row 2"), "BtnAdd2");
    EXPECT_EQ(StatusAfter("tap Name\ntype Ann  Lee\ntap Advice"), "Named Ann  Lee");
    // The slider is 240 wide around x = 518, so the drag ends far beyond its right end at 638 and
    // the value stops at 1.
    EXPECT_EQ(StatusAfter("drag 520 860 900 860"), "Slid to 1.0");
    // The last row can be tapped only once the list has scrolled; the wait lets it come to rest.
    EXPECT_EQ(StatusAfter("drag 300 650 300 350\nwait 2\ntap BtnAdd10"), "BtnAdd10");
    EXPECT_THAT(log.complaints, testing::IsEmpty());
}

TEST_F(DriveTest, TheTreeListsWhatIsOnTheScreen) {
    const json tree = Drive("tree");
    EXPECT_EQ(tree["scene"], "Gallery");
    // The rectangle is left, top, width and height. The panel's centre is at y = 620 and the
    // button's 436 below it, at 1056, which is 1000 plus half of 112.
    EXPECT_EQ(
        Widget(tree, "Canvas/Panel/BtnPlay"),
        json::parse(
            R"({"path": "Canvas/Panel/BtnPlay", "rect": [210, 1000, 300, 112], "text": "", "button": true})"));
    EXPECT_EQ(Widget(tree, "Canvas/Panel/List")["button"], false);
    EXPECT_EQ(Widget(tree, "Canvas/Panel/List/Viewport/Content/Row 9/Label"), nullptr);
}

TEST_F(DriveTest, AFailureSaysWhyAndTheScriptGoesOn) {
    // Covers the panel from y = 170 down, which leaves the settings button at y = 56 free for the
    // script further on.
    world.Find("Panel")->AddChild("Dimming").Sized({900, 900}).Add<Image>();
    const std::pair<const char*, const char*> cases[]{
        {"tap BtnAdd1", "covered by Canvas/Panel/Dimming"},
        {"tap BtnAdd10", "nothing named"},
        {"tap Play", "nothing named"},
        {"jump \xff", "no command"},
        {"wait -1", "expected: wait"},
        {"wait nan", "expected: wait"},
        {"drag 1 2 3", "expected: drag"},
        {"until", "expected: until"},
        {"shot /nowhere/picture.png", "cannot write"}};
    for (const auto& [command, error] : cases) {
        EXPECT_THAT(Drive(command).value("error", ""), HasSubstr(error)) << command;
    }

    // The last command's own answer is good although the script as a whole has failed.
    EXPECT_EQ(Drive("jump\ntap BtnSettings")["ok"], true);
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(Drive("back\nwait 1").value("error", ""), HasSubstr("has quit"));
}

TEST_F(DriveTest, UntilTellsANumberInANameFromATimeLimit) {
    Add("Level 12");
    // "Level 13" waits the full 30 seconds, so its 13 is read as part of the name; only a further
    // number, as in "Level 13 2", sets the limit.
    const std::tuple<const char*, bool, double> cases[]{
        {"until Gallery", true, 0},     {"until Level 12", true, 0},
        {"until Row 3", true, 0},       {"until Level 13", false, 30},
        {"until Level 13 2", false, 2}, {"until Popup 0.5", false, 0.5}};
    for (const auto& [command, ok, seconds] : cases) {
        const double before = world.now();
        const json answer = Drive(command);
        EXPECT_EQ(answer["ok"], ok) << command;
        EXPECT_NEAR(answer["t"].get<double>() - before, seconds, 0.02) << command;
    }
}

TEST(DriveClockTest, TheWallClockStartsWhereItIsToldAndFollowsGameTime) {
    TempFolder folder;
    const Catalog nothing;
    Headless game(nothing,
                  {.dataDir = folder.path(), .now = ParseIsoTime("2026-03-01T23:59:00+02:00")});
    // The start is 21:59:00 in UTC, so 90 seconds of frames lead to 22:00:30, past midnight in the
    // zone it was given in.
    for (int frame = 0; frame < 90 * kFramesPerSecond; ++frame) game.Step();
    EXPECT_EQ(game.world().clock().Now().utc, ParseIsoTime("2026-03-01T22:00:30Z")->utc);
}

}  // namespace
}  // namespace sugarvane
