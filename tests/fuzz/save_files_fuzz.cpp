// The three save files as the game finds them when it starts, offline: each enciphered, in plain
// XML or damaged. Whatever they hold, the game then saves files that a second start reads back
// sound and the same.
//
// The input is up to three pieces, for UserData.xml, UserLevelsScore.xml and DeviceSetting.xml,
// cut at NUL bytes. A piece that begins with "E" is enciphered as the game does it, one that is
// "-" is no file at all, and any other is the file's bytes as they are.
#include "core/player/client_game_controller.h"
#include "core/saves/xml_parser.h"
#include "core/settings/configure.h"
#include "support/fuzz_game.h"

using namespace sugarvane;

namespace {

constexpr const char* kFiles[]{Configure::strXML_UserData, Configure::strXML_UserLevelsScore,
                               Configure::strXML_DeviceSetting};

struct Loaded {
    UserData user;
    LevelArrays levels;
    int sound = 0;
    int music = 0;

    bool operator==(const Loaded&) const = default;
};

/// Starts the game on the folder, as far as the player is loaded.
Loaded Start(fuzz::MemoryStorage& storage) {
    fuzz::ScriptedHttp http(/*reachable=*/false);
    fuzz::FuzzGame game(storage, http);
    game.AddManagers(/*accountClient=*/true);
    game.world().Step();
    const PlayerUserInfor& me = *ClientGameController::Instance->pMe;
    return {me, me, me.iSound, me.iMusic};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DataEncryptor cipher(fuzz::FuzzGame::settings().Get<std::string>("strKeyNumber"));
    fuzz::MemoryStorage storage;
    const XMLParser parser(storage, fuzz::FuzzGame::resources(), cipher);
    const std::vector<std::string_view> pieces = fuzz::Pieces(data, size);
    for (std::size_t file = 0; file < std::size(kFiles) && file < pieces.size(); ++file) {
        const std::string_view piece = pieces[file];
        if (piece == "-") continue;
        const std::string path = parser.PathOf(kFiles[file], Configure::strXML_PathToSave);
        storage.Write(path, piece.starts_with('E') ? cipher.Encrypt(std::string(piece.substr(1)))
                                                   : std::string(piece));
    }

    const Loaded first = Start(storage);
    const int damaged = storage.keptAside;
    const Loaded second = Start(storage);
    fuzz::Expect(storage.keptAside == damaged, "what the game saved is read back sound");
    fuzz::Expect(second == first, "what the game saved is read back the same");
    return 0;
}
