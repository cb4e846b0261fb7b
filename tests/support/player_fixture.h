#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/managers.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/saves/xml_parser.h"
#include "core/settings/configure.h"
#include "engine/scene/catalog.h"
#include "platform/headless.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace sugarvane {

/// A test in a game that has its managers and a loaded player, and that can be started again on
/// the same data folder.
class PlayerTest : public testing::Test {
protected:
    static constexpr const char* kUserFile = Configure::strXML_UserData;
    static constexpr const char* kLevelsFile = Configure::strXML_UserLevelsScore;
    static constexpr const char* kDeviceFile = Configure::strXML_DeviceSetting;

    PlayerTest() { Restart(); }

    void Restart() {
        game.reset();
        game.emplace(
            catalog,
            Options{.dataDir = folder.path(), .resources = resources.path(), .settings = settings});
        game->Step();
    }

    World& world() { return game->world(); }
    static ClientGameController& model() { return *ClientGameController::Instance; }
    static PlayerUserInfor& me() { return *model().pMe; }
    static GameData& data() { return *GameData::instance; }
    static DataEncryptor cipher() { return DataEncryptor(Configure::instance->strKeyNumber); }

    /// A save file's name within `folder`.
    std::string PathOf(std::string_view file) {
        return XMLParser(world()).PathOf(file, Configure::strXML_PathToSave);
    }

    std::string PlainTextOf(std::string_view file) {
        return cipher().Decrypt(folder.Read(PathOf(file))).value_or("");
    }

    LogCapture log;
    TempFolder folder;
    TempFolder resources;  ///< Searched before the shipped ones.
    Catalog catalog{"Start", {{"Start", AddManagers}}, {}};
    std::vector<std::string> settings;  ///< "NAME=VALUE", over the shipped ones.
    std::optional<Headless> game;
};

}  // namespace sugarvane
