// The promoted apps' replies, as the service reads them when it starts: the version reply, the
// list, and a picture for each app; then the list that the device keeps, in the next run.
//
// The input is the replies in the order in which they are asked for, cut at NUL bytes.
#include <cmath>

#include "engine/data/preferences.h"
#include "services/promoted_apps.h"
#include "support/fuzz_game.h"

using namespace sugarvane;

namespace {

void StartService(fuzz::FuzzGame& game, fuzz::ScriptedHttp& http) {
    Object& scene = game.world().sceneRoot();
    scene.AddChild("AGAssetsStorage").Add<AGAssetsStorage>();
    scene.AddChild("NAVAssetsStorage").Add<NAVAssetsStorage>();
    scene.AddChild("MGAssetsStorage").Add<MGAssetsStorage>();
    scene.AddChild("ControllerServer").Add<ControllerServer>();
    game.Settle(http);
}

void CheckLists() {
    const ControllerServer& service = *ControllerServer::Instance;
    fuzz::Expect(std::size_t(service.iCountSS_MG) <= kMostListedApps &&
                     service.iCountSS_AG <= service.iCountSS_MG &&
                     service.iCountSS_NAV <= service.iCountSS_MG,
                 "the lists hold at most the apps that were read");
    fuzz::Expect(
        MGAssetsStorage::Instance->m_pStructItem.size() == std::size_t(service.iCountSS_MG),
        "the more-games list has a record for each app");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> pieces = fuzz::Pieces(data, size);
    const std::string own = fuzz::FuzzGame::settings().Get<std::string>("strPackageID_AND");
    for (const std::string_view reply : pieces) {
        const AppList list = ReadAppList(reply, own);
        fuzz::Expect(list.apps.size() <= kMostListedApps, "a list is read up to its bound");
        fuzz::Expect(std::isfinite(ReadListVersion(reply)), "a version is a number");
        IsAppListReply(reply);
    }

    fuzz::MemoryStorage storage;
    fuzz::ScriptedHttp http(/*reachable=*/true);
    http.replies.assign(pieces.begin(), pieces.end());
    float version = 0;
    {
        fuzz::FuzzGame game(storage, http);
        StartService(game, http);
        CheckLists();
        version = DataManager::GetClientVersion(game.world().preferences());
        game.world().preferences().Save();
    }
    // The next run, offline, shows the list that was kept.
    fuzz::ScriptedHttp offline(/*reachable=*/false);
    fuzz::FuzzGame again(storage, offline);
    fuzz::Expect(DataManager::GetClientVersion(again.world().preferences()) == version,
                 "the kept version is read back the same");
    StartService(again, offline);
    CheckLists();
    return 0;
}
