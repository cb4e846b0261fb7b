/*
 * Harms, removes or blocks the save files and checks how much of the player comes back. The
 * fixture saves a full player and keeps copies in user and levels; a test changes the bytes on
 * disk or lowers a process limit, restarts, and compares whole records with the copies less the
 * expected loss. The files hold cipher text with four characters for three bytes, so edits
 * decipher and encipher again, while cuts are placed by position. The log matters as much as the
 * values: damage is reported, sound files are not.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <regex>

#include "core/saves/xml_text.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Takes away the room on the disk (`RLIMIT_FSIZE`) or the right to open files (`RLIMIT_NOFILE`).
void WithLimit(int resource, rlim_t limit, const std::function<void()>& run) {
    // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(resource, &before);
    // Just the soft limit is lowered. With the hard limit kept, an ordinary process may raise it
    // again afterwards.
    const rlimit tight{limit, before.rlim_max};
    setrlimit(resource, &tight);
    run();
    setrlimit(resource, &before);
}

/// A player with a different value in every field, who has won 40 levels and skipped the 41st.
class SaveFilesTest : public PlayerTest {
protected:
    SaveFilesTest() {
        for (int level = 1; level <= 40; ++level) {
            const auto slot = std::size_t(level - 1);
            // Scores differ from level to level, so a test can find a slot by its score: 1011
            // stands in slot 10 alone.
            me().arrLevelScore[slot] = 1000 + level;
            me().arrStar[slot] = std::uint8_t(1 + level % 3);
            me().arrBonusMark[slot] = level % 3 == 2;
            me().arrSynchMark[slot] = level <= 30;
        }
        me().read_BoosterValueFromString("1v2v3v4v5v6v7v8");
        me().iIndex_Id = 412;
        me().m_StrId_Fb = "777";
        me().strName = "Ann";
        // One more than the 40 levels won, so the levels file cannot tell this number.
        me().iLevelActive = 41;
        me().iStar = me().StarsUpTo(40);
        me().iCoin = 1250;
        me().iIndex_Icon = 5;
        me().bIsCreateOnServer = me().bIsLoginFacebook = true;
        me().m_iUserLevelRank = 11;
        me().m_iUserStarRank = 22;
        me().m_iUserCoinRank = 33;
        me().save_AllData_pMe();
        // Each assignment copies one base part of the record, taken after saving so that it
        // matches the files.
        user = me();
        levels = me();
    }

    using Harm = std::function<std::string(std::string bytes)>;

    /// Changes the first match in the deciphered text.
    static Harm Edit(const char* pattern, const char* replacement) {
        return [=](const std::string& bytes) {
            // value() throws if the bytes cannot be deciphered, so a broken setup does not pass
            // unnoticed. The dot in a pattern stops at the line's end.
            return cipher().Encrypt(std::regex_replace(cipher().Decrypt(bytes).value(),
                                                       std::regex(pattern), replacement,
                                                       std::regex_constants::format_first_only));
        };
    }

    /// Where the cipher text holds the start of these words.
    static std::size_t PlaceOf(const std::string& bytes, const char* words) {
        // Text position 30 becomes 30 * 4 / 3 = 40. Multiplying first keeps the precision, and the
        // words must occur in the text.
        return cipher().Decrypt(bytes)->find(words) * 4 / 3;
    }

    static Harm CutAt(const char* words) {
        return [=](const std::string& bytes) { return bytes.substr(0, PlaceOf(bytes, words)); };
    }

    /// Cuts just after these words.
    static Harm CutAfter(const char* words) {
        return [=](const std::string& bytes) {
            const std::size_t start = cipher().Decrypt(bytes)->find(words);
            return bytes.substr(0, (start + std::strlen(words)) * 4 / 3);
        };
    }

    static Harm SpoilAt(const char* words) {
        return [=](std::string bytes) { return bytes.replace(PlaceOf(bytes, words), 1, 1, '\0'); };
    }

    static Harm Become(const char* other) {
        return [=](const std::string&) { return other; };
    }

    static std::string WrongPadding(std::string bytes) {
        // Changes one character close to the end. Swapping A for B, and anything else for A, makes
        // sure that the byte really differs.
        char& digit = bytes[bytes.size() - 5];
        digit = digit == 'A' ? 'B' : 'A';
        return bytes;
    }

    /// Harms one file (no harm: deletes it), and expects this player of the next two runs.
    void ExpectAfter(const char* file, const Harm& harm, const UserData& expectedUser,
                     const LevelArrays& expectedLevels) {
        // Earlier cases have left their losses in the record, so the full player is put back and
        // saved first.
        static_cast<UserData&>(me()) = user;
        static_cast<LevelArrays&>(me()) = levels;
        me().save_AllData_pMe();
        const std::string path = PathOf(file);
        const std::string damaged = harm ? harm(folder.Read(path)) : "";
        fs::remove(folder.path() / path);
        if (harm) folder.Write(path, damaged);

        // The first run reports the damage once and repairs the file. The second must find the
        // same player without a complaint, which shows that the repair reached the disk.
        for (const bool isFirstRun : {true, false}) {
            log.complaints.clear();
            Restart();
            EXPECT_TRUE(UserData(me()) == expectedUser) << PlainTextOf(kUserFile);
            EXPECT_TRUE(LevelArrays(me()) == expectedLevels);
            EXPECT_FALSE(me().bReadingDataFromFile);
            EXPECT_TRUE(me().spriteAvata);
            EXPECT_EQ(log.complaints.size(), isFirstRun ? 1u : 0u);
            EXPECT_THAT(log.complaints, Each(HasSubstr(file)));
        }
        // The damaged bytes are kept unchanged beside the file. For a deleted file both sides are
        // empty, and the removal below confirms that no copy was made, while clearing the place
        // for the next case.
        EXPECT_EQ(folder.Read(path + ".damaged"), damaged);
        EXPECT_EQ(fs::remove(folder.path() / (path + ".damaged")), bool(harm));
    }

    UserData user;
    LevelArrays levels;
};

TEST_F(SaveFilesTest, EverythingSurvivesARestartAlsoFromPlainXml) {
    // The second round replaces both files by their deciphered text, which has to load just as
    // quietly.
    for (const bool plain : {false, true}) {
        for (const char* file : {kUserFile, kLevelsFile}) {
            if (plain) folder.Write(PathOf(file), PlainTextOf(file));
        }
        Restart();
        EXPECT_TRUE(UserData(me()) == user);
        EXPECT_TRUE(LevelArrays(me()) == levels);
        EXPECT_EQ(me().spriteAvata->name(), "art/avatars/5");
    }
    EXPECT_THAT(log.complaints, IsEmpty());
}

TEST_F(SaveFilesTest, AnyNameComesBackAndLeavesTheFileWellFormed) {
    using namespace std::string_literals;
    // The s suffix keeps the full length, so the name with a zero byte is not cut there. Other
    // names hold broken UTF-8, such as a sequence that stops halfway, and must still come back
    // byte for byte.
    for (const std::string& name :
         {""s, "  \"Ann\" <b/> & 'co'  "s, "&amp; &#1; ]]> \\n"s, "🍪 小明 مريم"s, "a\tb\nc\r\nd"s,
          "bell\a nul\0 esc\x1b"s, "cut \xf0\x9f"s, "\xc0\xaf \xed\xa0\x80 \xef\xbf\xbf"s,
          std::string(100'000, '<')}) {
        me().strName = user.strName = name;
        me().save_UserDataToXml();
        const std::string text = PlainTextOf(kUserFile);
        EXPECT_TRUE(IsXmlText(text));
        // Tab, line feed and carriage return are the control characters XML 1.0 lets a reference
        // name; one like &#27; would make the file ill-formed.
        EXPECT_FALSE(std::regex_search(text, std::regex("&#(?!0?9;|10;|13;)")));
        Restart();
        EXPECT_TRUE(UserData(me()) == user) << name;
    }
    EXPECT_THAT(log.complaints, IsEmpty());
}

TEST_F(SaveFilesTest, ADamagedUserFileLosesOnlyWhatCannotBeRead) {
    using Loss = std::function<void(UserData&)>;
    const Loss nothing = [](UserData&) {};
    const Loss everything = [this](UserData& left) {
        // The skipped level was known to that file alone.
        left = {};
        left.strImei_Id = user.strImei_Id;
        // Level and stars are worked out again from the levels file, which knows 40 wins.
        left.iLevelActive = 40;
        left.iStar = user.iStar;
    };
    // Fields from the coins onward are lost, those before them stay. The cut leaves 12 of 1250,
    // and this half number must not pass for 12 coins.
    const Loss fromTheCoins = [](UserData& left) {
        static_cast<BoosterCounts&>(left) = {};
        left.iCoin = left.m_iUserLevelRank = left.m_iUserStarRank = left.m_iUserCoinRank = 0;
        left.iIndex_Icon = kDefaultAvatar;
        left.bIsCreateOnServer = false;
    };
    // Each row gives a name, the harm and the loss. Missing stars cost nothing, as they can be
    // counted again from the levels. A lost account number also clears the mark that the account
    // exists on the server.
    const std::tuple<const char*, Harm, Loss> cases[]{
        {"missing", nullptr, everything},
        {"empty", Become(""), everything},
        {"not XML", Become("Dear diary"), everything},
        {"other XML", Become("<html/>"), everything},
        // The device's random id may hold any digits, but never the coins' name.
        {"cut inside the coins", CutAfter("<Coin value=\"12"), fromTheCoins},
        {"wrong padding", WrongPadding, nothing},
        {"through a text editor",
         [](std::string bytes) { return "\uFEFF" + bytes.insert(64, "\r\n"); }, nothing},
        {"plain and cut",
         [](const std::string& bytes) {
             // Cuts off the end tag, then stores the deciphered text with a line break in front.
             return '\n' + *cipher().Decrypt(Edit("</U.*", "")(bytes));
         },
         nothing},
        {"no end tag", Edit("</UserData>", ""), nothing},
        {"coins no number", Edit("1250", "12x0"), [](UserData& left) { left.iCoin = 0; }},
        {"coins too many", Edit("1250", "9999999999"), [](UserData& left) { left.iCoin = 0; }},
        {"no stars", Edit("<Star .*", ""), nothing},
        {"no level", Edit("\"41\"", "\"\""), [](UserData& left) { left.iLevelActive = 40; }},
        {"no flag", Edit("True", "Maybe"), [](UserData& left) { left.bIsCreateOnServer = false; }},
        {"no account number", Edit("\"412\"", "\"?\""),
         [](UserData& left) { left.iIndex_Id = left.bIsCreateOnServer = false; }},
        {"nonsense in a name", Edit("Ann", "A\x02\xff"),
         [](UserData& left) { left.strName = kDefaultPlayerName; }}};

    for (const auto& [name, harm, loss] : cases) {
        SCOPED_TRACE(name);
        UserData left = user;
        loss(left);
        ExpectAfter(kUserFile, harm, left, levels);
    }
}

TEST_F(SaveFilesTest, ADamagedLevelsFileLosesOnlyWhatCannotBeRead) {
    using Loss = std::function<void(LevelArrays&)>;
    // Both ends are included and count from 0, as iLevel in the file does: level 21 is slot 20.
    const auto slots = [](std::size_t first, std::size_t last) {
        return [=](LevelArrays& left) {
            for (std::size_t slot = first; slot <= last; ++slot) {
                left.arrLevelScore[slot] = left.arrStar[slot] = 0;
                left.arrBonusMark[slot] = left.arrSynchMark[slot] = 0;
            }
        };
    };
    // A cut inside the score 1021 costs that whole slot and those after it, so a leading part of
    // the score is not taken for the score. 258 stars would wrap to 2 in a byte, the very value
    // that was there, but must count as unreadable and give 0. The wrong padding touches slot
    // 2999, which was empty anyway.
    const std::tuple<const char*, Harm, Loss> cases[]{
        {"missing", nullptr, slots(0, 39)},
        {"empty", Become(""), slots(0, 39)},
        {"not XML", Become("<<<Level"), slots(0, 39)},
        {"cut inside level 21", CutAt("21\" iStar"), slots(20, 39)},
        {"a spoilt block in level 11", SpoilAt("1011"), slots(10, 10)},
        {"wrong padding", WrongPadding, slots(2999, 2999)},
        {"first letter spoilt", [](std::string bytes) { return bytes.replace(0, 1, "<"); },
         [](LevelArrays&) {}},
        {"level 3 runs into level 4", Edit("\n<Level iLevel=\"3\"", "\x01\x02"), slots(3, 3)},
        {"slot no number", Edit("iLevel=\"7\"", "iLevel=\"seven\""), slots(7, 7)},
        {"score no number", Edit("1005", "1e3"),
         [](LevelArrays& left) { left.arrLevelScore[4] = 0; }},
        {"too many stars", Edit("iStar=\"2\"", "iStar=\"258\""),
         [](LevelArrays& left) { left.arrStar[0] = 0; }}};

    for (const auto& [name, harm, loss] : cases) {
        SCOPED_TRACE(name);
        LevelArrays left = levels;
        loss(left);
        ExpectAfter(kLevelsFile, harm, user, left);
    }
}

TEST_F(SaveFilesTest, OddButSoundFilesAreNotDamaged) {
    // Slots 3000 and -1 do not exist and are passed over, even with an unreadable score. A level
    // is also found inside a group, and of two entries for slot 5 the first counts, giving level 6
    // its 70 points.
    folder.Write(PathOf(kLevelsFile), R"(<Any>
        <Level iLevel="3000" iScore="x"/> <Level iLevel="-1"/>
        <Group><Level iLevel="5" iScore="70" iStar="1" iBonus="0" iSynched="1"/></Group>
        <Level iLevel="5" iScore="80" iStar="2" iBonus="1" iSynched="0"/></Any>)");
    // The flag may be written in small letters, and turning it off does not remove the linked id.
    const Harm unflag = Edit("Facebook value=\"True", "Facebook value=\"false");
    folder.Write(PathOf(kUserFile), unflag(folder.Read(PathOf(kUserFile))));
    Restart();

    EXPECT_EQ(me().LevelScore(6), 70);
    EXPECT_EQ(me().StarsUpTo(3000), 1);
    EXPECT_EQ(me().strId_Fb(), "777");
    EXPECT_FALSE(me().bIsLoginFacebook);
    EXPECT_THAT(log.complaints, IsEmpty());
}

TEST_F(SaveFilesTest, DamagedBytesThatCannotBeMovedAsideAreNotWrittenOver) {
    // With this name there is room for ".new" in a file name, but not for ".damaged".
    const std::string name = std::string(246, 'n') + ".xml";
    resources.Write("Xmls/Data_xml/" + name, "<Root/>");
    folder.Write(PathOf(name), "precious");

    SaveFile file(world(), name);
    EXPECT_FALSE(file.Load([](pugi::xml_node) { return true; }));
    // The old bytes could not be moved aside, so this save must give way to them.
    file.Save([](pugi::xml_node) {});
    EXPECT_EQ(folder.Read(PathOf(name)), "precious");

    fs::remove(folder.path() / PathOf(name));
    // Once the bytes are gone, the same object writes again; the refusal is not for good.
    file.Save([](pugi::xml_node) {});
    EXPECT_TRUE(file.Parse());
}

TEST_F(SaveFilesTest, AFailedWriteLeavesTheOldFileAndTheGameGoesOn) {
    // The file needs far more than 100 bytes, so the write fails midway. The result still counts
    // in memory.
    WithLimit(RLIMIT_FSIZE, 100, [] { data().SaveLevelStatistics(42, 5000, 3); });
    EXPECT_EQ(data().GetLevelScore(42), 5000);
    EXPECT_THAT(log.complaints, Contains(AllOf(HasSubstr(kLevelsFile), HasSubstr("too large"))));

    // The template lacks its end tag, so the coins cannot be saved either.
    resources.Write("Xmls/Data_xml/UserData.xml", "<UserData>");
    data().SavePlayerCoin(1);
    EXPECT_THAT(log.complaints, Contains(HasSubstr("template")));

    // Both failed saves are gone now, and the files still hold the player from before.
    Restart();
    EXPECT_TRUE(UserData(me()) == user);
    EXPECT_TRUE(LevelArrays(me()) == levels);
}

TEST_F(SaveFilesTest, ARepairThatFailsIsTriedAgainInTheNextRun) {
    const std::string path = PathOf(kUserFile);
    const std::string damaged = WrongPadding(folder.Read(path));
    folder.Write(path, damaged);
    // Under this limit the run can read the damaged file but not write a repaired one.
    WithLimit(RLIMIT_FSIZE, 100, [this] { Restart(); });
    Restart();
    EXPECT_TRUE(UserData(me()) == user);
    EXPECT_EQ(folder.Read(path + ".damaged"), damaged);
    // The second try must not set the same bytes aside again under another name.
    EXPECT_FALSE(fs::exists(folder.path() / (path + ".damaged2")));
}

TEST_F(SaveFilesTest, FilesThatWereNotLoadedAreNotReplaced) {
    for (const bool triedToLoad : {false, true}) {
        model().InitValue();
        // With no descriptor left, opening fails although the files are sound. Saving after that
        // would replace the full player with a nearly empty one, just as in the first round, where
        // nothing was loaded at all.
        if (triedToLoad) WithLimit(RLIMIT_NOFILE, 0, [] { me().readUserDataAndLevel(); });
        data().SavePlayerCoin(5);
        data().SaveLevelStatistics(1, 9, 1);
        Restart();
        EXPECT_TRUE(UserData(me()) == user);
        EXPECT_TRUE(LevelArrays(me()) == levels);
    }
}

TEST_F(SaveFilesTest, LostUserDataIsNotGuessedFromLevelsThatCannotBeRead) {
    fs::remove(folder.path() / PathOf(kUserFile));
    model().InitValue();
    // The user file is missing and the levels that could replace it cannot be opened. If the next
    // line saved a level guessed from nothing, later runs would take it as true; instead the
    // restart works out 40 wins and answers 41.
    WithLimit(RLIMIT_NOFILE, 0, [] { me().readUserDataAndLevel(); });
    data().SavePlayerCoin(5);
    Restart();
    EXPECT_EQ(data().GetLevelActive(), 41);
    EXPECT_TRUE(LevelArrays(me()) == levels);
}

TEST_F(SaveFilesTest, AFolderInAFilesPlaceIsMovedAway) {
    fs::remove(folder.path() / PathOf(kUserFile));
    // Writing to a path below the file's name puts a folder in its place, which must be moved with
    // its content.
    folder.Write(PathOf(kUserFile) + "/inside", "kept");
    Restart();
    EXPECT_EQ(data().GetLevelActive(), 41);
    EXPECT_EQ(folder.Read(PathOf(kUserFile) + ".damaged/inside"), "kept");
    EXPECT_THAT(PlainTextOf(kUserFile), HasSubstr("<Coin"));
}

TEST_F(SaveFilesTest, TheDeviceSettingsAreReadAndWrittenBackOrFallBack) {
    // Text, then the expected sound and music. One unreadable value sends both back to 1: music is
    // 0 in the second row, yet 1 is expected.
    const std::tuple<const char*, int, int> cases[]{
        {R"(<D><Sound value="0"/><Music value="1"/></D>)", 0, 1},
        {R"(<D><Sound value="off"/><Music value="0"/></D>)", 1, 1},
        {"QUJD", 1, 1}};
    for (const auto& [text, sound, music] : cases) {
        folder.Write(PathOf(kDeviceFile), text);
        // The second run reads what the first wrote back, so a fallback has to be stable.
        for (int run = 0; run < 2; ++run) {
            log.complaints.clear();
            Restart();
            EXPECT_EQ(me().iSound, sound) << text;
            EXPECT_EQ(me().iMusic, music) << text;
        }
        EXPECT_THAT(log.complaints, IsEmpty());
        EXPECT_NE(folder.Read(PathOf(kDeviceFile)), text);
    }
}

}  // namespace
}  // namespace sugarvane
