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

class Veteran {
public:
    explicit Veteran(const std::filesystem::path& folder)
        : game_(contents_, {.dataDir = folder}), bareFile_(folder / "bare") {
        game_.Step();
        for (std::size_t slot = 0; slot < me().arrLevelScore.size(); ++slot) {
            me().arrLevelScore[slot] = game_.world().random().Range(1000, 90000);
            me().arrStar[slot] = std::uint8_t(game_.world().random().Range(1, 4));
        }
        me().save_AllData_pMe();
        path_ = XMLParser(game_.world())
                    .PathOf(Configure::strXML_UserLevelsScore, Configure::strXML_PathToSave);
        bytes_ = game_.world().storage().Read(path_).bytes;
    }

    static PlayerUserInfor& me() { return *ClientGameController::Instance->pMe; }

    void WriteBare() const {
        const std::string draft = bareFile_ + ".new";
        FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
        if (write(file.get(), bytes_.data(), bytes_.size()) != std::ssize(bytes_) ||
            fsync(file.get()) != 0 || !file.Close() ||
            std::rename(draft.c_str(), bareFile_.c_str()) != 0) {
            throw std::system_error(errno, std::generic_category(), draft);
        }
    }

    void ParseBare() {
        const DataEncryptor cipher(Configure::instance->strKeyNumber);
        std::string text = cipher.Decrypt(game_.world().storage().Read(path_).bytes).value();
        pugi::xml_document().load_buffer_inplace(text.data(), text.size());
    }

private:
    Catalog contents_{"Managers", {{"Managers", AddManagers}}, {}};
    Headless game_;
    std::string bareFile_;
    std::string path_;
    std::string bytes_;
};

}  // namespace

std::vector<Comparison> CompareSaves(const std::filesystem::path& folder) {
    const auto veteran = std::make_shared<Veteran>(folder);
    return {
        {.cost = {"saving 3000 levels", [veteran] { veteran->me().save_UserLevelToXml(); }},
         .floor = {"a write, fsync and rename of the same bytes",
                   [veteran] { veteran->WriteBare(); }},
         .mostTimesTheFloor = 4},
        {.cost = {"loading the player and 3000 levels",
                  [veteran] { veteran->me().readUserDataAndLevel(); }},
         .floor = {"reading, deciphering and parsing the levels",
                   [veteran] { veteran->ParseBare(); }}},
    };
}

}  // namespace sugarvane
