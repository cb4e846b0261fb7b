/*
 * Checks the data layer: preferences that survive a sudden end, typed settings, the search order
 * of resource folders, strict time parsing and repeatable random numbers. The preference tests
 * change the live object, let frames pass and read the storage again through a second object.
 * Failures are part of the subject, so a log capture counts the complaints while saving is blocked
 * or files are damaged. The remaining tests use their own objects and need no running world.
 */
#include "engine/base/local_time.h"
#include "engine/base/startup_error.h"
#include "engine/data/preferences.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

// OnDisk reads the storage afresh, so it does not see changes that the live object has yet to
// save.
class PreferencesTest : public WorldTest {
protected:
    /// What a game that was killed now would find at its next start.
    Preferences OnDisk() { return Preferences(world.storage()); }
};

TEST_F(PreferencesTest, EveryChangeIsOnTheDiskWithinASecond) {
    Preferences& live = world.preferences();
    const std::string awkward = "\"quoted\"\n\x01 🍪";
    live.SetInt("claimed", INT_MIN);
    // After a quiet time one frame is enough to save a change. Changes that follow soon after may
    // be gathered, but for no longer than a second.
    Play();
    EXPECT_EQ(OnDisk().GetInt("claimed"), INT_MIN);

    live.SetString("name", awkward);
    // A lone 0xff is not valid UTF-8, which JSON requires. It must not keep the other values from
    // being saved.
    live.SetString("broken", "\xff");
    live.DeleteKey("claimed");
    Play(kFramesPerSecond - 1);
    EXPECT_EQ(OnDisk().GetString("name"), awkward);
    // The key holds a string, so asking for a number gives the fallback.
    EXPECT_EQ(OnDisk().GetInt("name", 7), 7);
    EXPECT_FALSE(OnDisk().HasKey("claimed"));

    live.DeleteAll();
    world.SetPaused(true);
    EXPECT_TRUE(OnDisk().values().empty()) << "a paused game plays no frames, so pausing must save";
}

TEST_F(PreferencesTest, AFailedSaveIsMadeGoodLater) {
    LogCapture log;
    const auto obstacle = folder.path() / "preferences.json.new";
    // A folder in the place of the new file makes writing fail until it is removed.
    std::filesystem::create_directory(obstacle);
    world.preferences().SetInt("coins", 5);
    Play(120);
    // The save keeps failing for 120 frames, yet the log may hold only one complaint. The change
    // stays pending and is written once the way is free.
    EXPECT_EQ(log.complaints.size(), 1u);
    std::filesystem::remove(obstacle);
    Play(300);
    EXPECT_EQ(OnDisk().GetInt("coins"), 5);
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAside) {
    // In turn: an object cut short, a list instead of an object, a number of 2^32 that no int can
    // hold, nesting deep enough to exhaust the stack of a recursive parser, and nothing but zero
    // bytes.
    const std::string damaged[]{R"({"coins": 1)", "[1]", R"({"coins": 4294967296})",
                                std::string(100'000, '['), std::string(64, '\0')};
    for (const std::string& bytes : damaged) {
        LogCapture log;
        folder.Write("preferences.json", bytes);
        Preferences preferences = OnDisk();
        EXPECT_TRUE(preferences.values().empty());
        preferences.SetInt("coins", 2);
        // Saving must work straight after a damaged start; the bad bytes have been moved aside by
        // then and are not overwritten.
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(log.complaints.size(), 1u);
    }
    // The first copy has no number and the second gets 2, so the five names run from ".damaged" to
    // ".damaged5".
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_EQ(folder.Read("preferences.json.damaged" + (i ? std::to_string(i + 1) : "")),
                  damaged[i]);
    }
}

TEST(SettingsTest, AnOverrideMustHaveTheShippedType) {
    Settings settings(R"({"hint": true, "coins": 5, "swapTime": 0.2, "key": "", "rewards": [1]})");
    settings.OverrideFromFile(R"({"hint": false, "coins": 6})");
    // Later overrides win, so coins ends at -7 and not at the 6 from the file. A whole number will
    // do for a float, and only the first equals sign separates name from value: the key becomes
    // "12=3".
    for (const char* good : {"coins=-7", "swapTime=1", "key=12=3", "rewards=[5,10]"}) {
        settings.Override(good);
    }

    for (const std::string bad :
         {"coins=1.5", "coins=99999999999", "coins=", "hint=1", "swapTime=1e99", "swapTime=fast",
          "rewards=[1,\"a\"]", "coin=1"}) {
        // The message names the setting: "coins=1.5" must give "setting coins: expected " and then
        // the reason. An unknown name such as "coin" is refused in the same form.
        const std::string start = "setting " + bad.substr(0, bad.find('=')) + ": expected ";
        EXPECT_THAT([&] { settings.Override(bad); },
                    testing::ThrowsMessage<StartupError>(testing::StartsWith(start)));
    }
    EXPECT_THROW(settings.OverrideFromFile(R"({"key": 5})"), StartupError);
    EXPECT_THROW(settings.OverrideFromFile("{"), StartupError);

    // The values are read after all the refusals, so a refused override must have left the old
    // value in place.
    EXPECT_FALSE(settings.Get<bool>("hint"));
    EXPECT_EQ(settings.Get<int>("coins"), -7);
    EXPECT_EQ(settings.Get<float>("swapTime"), 1);
    EXPECT_EQ(settings.Get<std::string>("key"), "12=3");
    EXPECT_THAT(settings.Get<std::vector<int>>("rewards"), testing::ElementsAre(5, 10));
}

TEST(ResourcesTest, AnExtraFolderComesBeforeTheShippedOnes) {
    TempFolder data, extra;
    extra.Write("Levels/12.json", "twelve");
    extra.Write("sound/buttonClick.ogg", "mine");
    extra.Write("settings.json", R"({"strAppName": "Other"})");
    Machine machine({.dataDir = data.path(), .resources = extra.path()});
    Resources& resources = machine.resources();

    EXPECT_EQ(resources.LoadText("Levels/12"), "twelve");
    // The path would lead to an existing file, but one with ".." in it is refused as a whole.
    EXPECT_EQ(resources.LoadText("Levels/../Levels/12"), std::nullopt);
    EXPECT_EQ(resources.LoadSound("sound/buttonClick"), "mine");
    // Ogg files begin with "OggS". The extra folder lacks this sound, so the search goes on to the
    // shipped ones.
    EXPECT_THAT(resources.LoadSound("sound/UIPopupWin").value_or(""), testing::StartsWith("OggS"));
    EXPECT_THAT(resources.LoadSprite("art/kit/button_green")->size(), IsAt(176, 112));
    EXPECT_EQ(machine.settings().Get<std::string>("strAppName"), "Other");

    LogCapture log;
    EXPECT_EQ(resources.LoadSprite("art/missing"), nullptr);
    // The second request for a missing sprite gives null again but adds no complaint, so a picture
    // asked for every frame cannot flood the log.
    EXPECT_EQ(resources.LoadSprite("art/missing"), nullptr);
    EXPECT_EQ(log.complaints.size(), 1u);
}

TEST(LocalTimeTest, ReadsIsoTimesStrictly) {
    using namespace std::chrono;
    const sys_days day = 2028y / February / 29;
    EXPECT_EQ(ParseIsoTime("2028-02-29")->utc, day);
    EXPECT_EQ(ParseIsoTime("2028-02-29T09:30Z")->utc, day + 9h + 30min);
    // The offset is taken away to get UTC: 23:59:58.25 plus 3:30 is 27:29:58.25 after the day
    // began. Digits beyond the milliseconds are cut off and come back as zeros when formatted.
    const auto zoned = ParseIsoTime("2028-02-29T23:59:58.2500009-03:30");
    EXPECT_EQ(zoned->utc, day + 27h + 29min + 58s + 250ms);
    EXPECT_EQ(FormatIsoTime(*zoned), "2028-02-29T23:59:58.2500000-03:30");
    // Refused are a leap day in a common year, a month of one digit, hour 24, a point without
    // digits and text after the Z.
    for (const char* bad : {"", "2027-02-29", "2028-2-29", "2028-02-29T24:00",
                            "2028-02-29T09:30:00.", "2028-02-29T09:30Zulu"}) {
        EXPECT_FALSE(ParseIsoTime(bad)) << bad;
    }
}

TEST(RandomTest, ASeedGivesTheSameDrawsOnEveryMachineAndTheyCoverTheRange) {
    Random random(0);
    // A fixed first draw for seed 0. Another generator or another way of seeding would change all
    // later draws and fail here.
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafu);
    std::map<int, int> counts;
    // The upper end is left out: -2 to 3 are six values, so 6000 draws give about 1000 of each.
    for (int i = 0; i < 6000; ++i) ++counts[random.Range(-2, 4)];
    EXPECT_EQ(counts.size(), 6u);
    for (int value = -2; value < 4; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    // The width of this range does not fit in an int, so it must not be computed as one. An empty
    // range, as below, returns its lower end.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(random.Range(3, 3), 3);
}

}  // namespace
}  // namespace sugarvane
