/*
 * Runs DiskStorage on a real temporary folder, with GatherDeviceFacts on top of it, through failed
 * writes, odd kinds of file, and names that lead outside. The storage works in the "data"
 * subfolder, which leaves its parent free for a file that must stay out of reach. The size limit
 * and the locale variables belong to the whole process, so the tests that change them restore or
 * unset them before they end.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/device_facts.h"
#include "platform/disk_storage.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using testing::HasSubstr;

class StorageTest : public testing::Test {
protected:
    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    DiskStorage storage{folder.path() / "data"};
    LogCapture log;
};

TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter) {
    ASSERT_TRUE(storage.Write("saves/user.xml", "old"));

    // By default this signal ends the process; ignored, it lets the write past the limit fail with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The soft limit alone is lowered, since an unprivileged process could not raise a lowered
    // hard limit again. 5000 bytes overrun 1000 part way through.
    const rlimit tight{1000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = storage.Write("saves/user.xml", std::string(5000, 'n'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.Read("saves/user.xml").bytes, "old");
    EXPECT_FALSE(storage.Exists("saves/user.xml.new"));
    EXPECT_THAT(log.complaints,
                testing::ElementsAre(AllOf(HasSubstr("user.xml"), HasSubstr("too large"))));
}

TEST_F(StorageTest, TellsAFileFromWhatIsNoneAndStaysInItsFolder) {
    const std::string large(200'000, 'x');
    storage.Write("folder/large", large);
    EXPECT_EQ(storage.Read("folder/large").bytes, large);
    EXPECT_EQ(storage.Read("missing").status, FileContents::Status::Missing);
    EXPECT_EQ(storage.Read("folder").status, FileContents::Status::NotAFile);
    // Opening a pipe that has no writer can block, so the answer must come without waiting for
    // one.
    mkfifo((folder.path() / "data/pipe").c_str(), 0600);
    EXPECT_EQ(storage.Read("pipe").status, FileContents::Status::NotAFile);

    // The link takes the temporary name that a write to "other" would use; following it would
    // overwrite folder/large.
    std::filesystem::create_symlink("folder/large", folder.path() / "data/other.new");
    EXPECT_TRUE(storage.Write("other", "small"));
    EXPECT_EQ(storage.Read("folder/large").bytes, large);

    folder.Write("secret", "outside");
    const std::string names[]{"../secret", "folder/../../secret", folder.path() / "secret"};
    for (const std::string& name : names) {
        EXPECT_FALSE(storage.Read(name));
        EXPECT_FALSE(storage.Write(name, "overwritten"));
    }
    for (const char* name : {".", "./", "..", "../secret"}) EXPECT_FALSE(storage.Remove(name));
    EXPECT_EQ(folder.Read("secret"), "outside");
}

TEST_F(StorageTest, ADamagedDeviceIdIsKeptAsideAndReplacedOnce) {
    storage.Write("device-id", "0123");
    const std::string id = GatherDeviceFacts(storage, "").id;
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(GatherDeviceFacts(storage, "").id, id);
    EXPECT_EQ(storage.Read("device-id.damaged").bytes, "0123");
}

TEST_F(StorageTest, TheDeviceLanguageIsTheOneGivenOrElseTheLocales) {
    struct Case {
        const char* all;
        const char* lang;
        const char* given;
        const char* language;
    };
    const Case cases[]{{"", "fr_FR.UTF-8", "", "fr_FR"}, {"", "sr_RS@latin", "", "sr_RS"},
                       {"", "C.UTF-8", "", ""},          {"POSIX", "de_DE", "", ""},
                       {"pt_BR", "de_DE", "", "pt_BR"},  {"pt_BR", "de_DE", "ja", "ja"}};
    for (const auto& [all, lang, given, language] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        // It ranks between the other two, so a value inherited from the shell would hide LANG.
        unsetenv("LC_MESSAGES");
        EXPECT_EQ(GatherDeviceFacts(storage, given).language, language) << all << ' ' << lang;
    }
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

}  // namespace
}  // namespace sugarvane
