/*
 * Sets up a headless game with a full set of level results and offers two comparisons on it:
 * saving against bare file writes, and loading against bare reading and parsing. The constructor
 * must save once through the game first, because the bytes of that save are what the bare writes
 * later repeat. All the measured work shares the one game and its single player.
 */
#include "bench/saves.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "app/managers.h"
#include "core/player/client_game_controller.h"
#include "core/saves/xml_parser.h"
#include "core/settings/configure.h"
#include "engine/scene/catalog.h"
#include "platform/file_descriptor.h"
#include "platform/headless.h"

namespace sugarvane {
namespace {

/// What the game writes when the progress changes: the player's file and that of the levels.
constexpr const char* kSaveFiles[]{Configure::strXML_UserData, Configure::strXML_UserLevelsScore};

class Veteran {
public:
    explicit Veteran(const std::filesystem::path& folder) : game_(contents_, {.dataDir = folder}) {
        game_.Step();
        for (std::size_t slot = 0; slot < me().arrLevelScore.size(); ++slot) {
            me().arrLevelScore[slot] = game_.world().random().Range(1000, 90000);
            me().arrStar[slot] = std::uint8_t(game_.world().random().Range(1, 4));
        }
        // The files have to be written before the loop below reads them back. The bytes are kept
        // in memory, so the bare write spends no time on building or enciphering them.
        me().save_AllData_pMe();
        for (const char* name : kSaveFiles) {
            const std::string path =
                XMLParser(game_.world()).PathOf(name, Configure::strXML_PathToSave);
            bare_.push_back({folder / name, game_.world().storage().Read(path).bytes});
        }
        levelsPath_ = XMLParser(game_.world())
                          .PathOf(Configure::strXML_UserLevelsScore, Configure::strXML_PathToSave);
    }

    // Goes through the global controller without a check, so it may be called only while the
    // managers of `game_` exist.
    static PlayerUserInfor& me() { return *ClientGameController::Instance->pMe; }

    void WriteBare() const {
        for (const auto& [path, bytes] : bare_) {
            // The bytes go to a draft that is synced and closed before the rename, so the final
            // name never stands for a half-written file. A short write counts as a failure.
            const std::string draft = path + ".new";
            FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
            if (write(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
                fsync(file.get()) != 0 || !file.Close() ||
                std::rename(draft.c_str(), path.c_str()) != 0) {
                throw std::system_error(errno, std::generic_category(), draft);
            }
        }
    }

    void ParseBare() {
        const DataEncryptor cipher(Configure::instance->strKeyNumber);
        // The text is not const because pugixml parses in place and changes the buffer, which must
        // outlive the document.
        std::string text = cipher.Decrypt(game_.world().storage().Read(levelsPath_).bytes).value();
        pugi::xml_document().load_buffer_inplace(text.data(), text.size());
    }

private:
    // Declared before `game_`, which is built from it and so has to be destroyed first.
    Catalog contents_{"Managers", {{"Managers", AddManagers}}, {}};
    Headless game_;
    struct BareFile {
        std::string path;
        std::string bytes;
    };
    std::vector<BareFile> bare_;
    std::string levelsPath_;
};

}  // namespace

std::vector<Comparison> CompareSaves(const std::filesystem::path& folder) {
    // Each of the four closures holds a share of this game, so it ends with the last of them.
    const auto veteran = std::make_shared<Veteran>(folder);
    return {
        {.cost = {"the full save: the player and 3000 levels",
                  [veteran] { veteran->me().save_AllData_pMe(); }},
         .floor = {"a write, fsync and rename of each file's bytes",
                   [veteran] { veteran->WriteBare(); }},
         .mostTimesTheFloor = 4},
        {.cost = {"loading the player and 3000 levels",
                  [veteran] { veteran->me().readUserDataAndLevel(); }},
         .floor = {"reading, deciphering and parsing the levels",
                   [veteran] { veteran->ParseBare(); }}},
    };
}

}  // namespace sugarvane
