// The promoted-apps service: its one start in a run, the three lists and their pictures.
#include "services/promoted_apps.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/data/preferences.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// Only a web address is asked for; any other is no picture.
bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() >= scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme, [](char a, char b) {
                   // std::tolower is undefined for negative values other than EOF, and a plain
                   // char above 127 may be negative, hence the cast.
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWith("http://") || startsWith("https://");
}

/// The picture that a reply holds, when it is one of a sensible size.
Sprite PictureOf(const HttpReply* reply, const std::string& url) {
    // The reply is null when no request was made for the address. The byte limit is tested before
    // anything looks into the body.
    if (!reply || !reply->error.empty() ||
        reply->body.size() > ControllerServer::kMostPictureBytes) {
        return nullptr;
    }
    const std::optional<Vec2> size = Picture::MeasureEncoded(reply->body);
    // The encoded data is measured before it is decoded, since a small file can unfold into a huge
    // picture. A side of 2048 passes and 2049 does not; a body that cannot be measured gives no
    // picture.
    if (!size || std::max(size->x, size->y) > ControllerServer::kLongestPictureSide) return nullptr;
    return Picture::FromEncoded(url, reply->body);
}

}  // namespace

void ControllerServer::OnCreate() {
    if (!BecomeTheOnly(Instance, *this)) return;
    const std::string& server = world().http().server();
    strUrlVersion = server + "/GetVersion.php";
    strUrlDataListApp = server + "/GetListApp.php";
}

void ControllerServer::OnStart() {
    StartRoutine(Begin());
}

Routine ControllerServer::Begin() {
    // A missing key reads as "Yes", so the first run stores the built-in list. This must come
    // before the version check, which then compares with 2.9: a server at 3.0 is newer, one at 2.9
    // is not.
    if (world().preferences().GetString(DataManager::kFirstTimeKey, "Yes") == "Yes") {
        world().preferences().SetString(DataManager::kFirstTimeKey, "No");
        DataManager::SaveDefaultDataListApp(world().preferences());
    }
    const HttpExchange version = world().http().Get(strUrlVersion);
    while (!version->done) co_await NextFrame{};
    const float serverVersion = version->error.empty() ? ReadListVersion(version->body) : 0;
    // A failed request goes straight to the kept list without a comparison. A reply with no
    // readable version counts as 0, which is not newer than the built-in 2.9.
    if (!version->error.empty() ||
        !DataManager::CompareVersionApp(world().preferences(), serverVersion)) {
        if (version->error.empty()) Log::Info("--- Go here for previous version");
        // With exceptions turned off, broken text becomes a discarded value, which is read as an
        // empty list.
        m_JsonDataAppList = nlohmann::json::parse(
            DataManager::GetClientDataListApp(world().preferences()), nullptr, false);
        PrepareLoadInfoListApp();
        co_return;
    }
    Log::Info("--- Go here for update");
    const HttpExchange list = world().http().Get(strUrlDataListApp);
    while (!list->done) co_await NextFrame{};
    // A reply that is no list is as good as none: the kept list stays for the next run.
    if (!list->error.empty() || !IsAppListReply(list->body)) {
        Log::Warning("Error when request data from server!");
        co_return;
    }
    m_JsonDataAppList = nlohmann::json::parse(list->body, nullptr, false);
    // The list is stored with the version announced before it. If the server still says 3.0 in the
    // next run, 3.0 is not newer than 3.0 and the download is skipped.
    DataManager::SaveServerData2Client(world().preferences(), serverVersion, list->body);
    PrepareLoadInfoListApp();
}

void ControllerServer::PrepareLoadInfoListApp() {
    const AppList list =
        ReadParsedAppList(m_JsonDataAppList, world().device().facts().applicationId);
    // Both fields keep their initial values when the list has no entry for this game or that entry
    // lacks the value.
    if (list.ownVersion) m_strServerVersion_AND = *list.ownVersion;
    if (list.ownVersionCode) m_iServerVersionCode_AND = *list.ownVersionCode;

    // The lengths are needed first, because each holder must have its records before a download
    // can fill one. With 17 apps, 4 of them marked both power and native, the lengths are 4, 4 and
    // 17.
    iCountSS_AG = int(std::ranges::count_if(list.apps, &ListAppEntry::power));
    iCountSS_NAV = int(std::ranges::count_if(list.apps, &ListAppEntry::native));
    iCountSS_MG = int(list.apps.size());
    if (AGAssetsStorage* holder = AGAssetsStorage::Instance.IfLiving()) {
        holder->CreateArrayStructItems(iCountSS_AG);
    }
    if (NAVAssetsStorage* holder = NAVAssetsStorage::Instance.IfLiving()) {
        holder->CreateArrayStructItems(iCountSS_NAV);
    }
    if (MGAssetsStorage* holder = MGAssetsStorage::Instance.IfLiving()) {
        holder->CreateArrayStructItems(iCountSS_MG);
    }

    // An app may be in all three lists, each record with a download of its own.
    iCountSS_AG = iCountSS_NAV = iCountSS_MG = 0;
    // The counters now serve as the next free index in each list, and end at the lengths counted
    // above. If the first app is only native and the second is both, the second gets index 0 in
    // AG, 1 in NAV and 1 in MG.
    for (const ListAppEntry& app : list.apps) {
        if (app.power) {
            StartRoutine(IELoadAGInfo(iCountSS_AG++, app.screenshotUrl, app.name, app.package));
        }
        if (app.native) {
            StartRoutine(IELoadNAVInfo(iCountSS_NAV++, app.screenshotUrl, app.name, app.package));
        }
        StartRoutine(
            IELoadMGInfo(iCountSS_MG++, app.iconUrl, app.name, app.description, app.package));
    }
}

Routine ControllerServer::IELoadAGInfo(int iIndex, std::string strUrlSS, std::string strName,
                                       std::string strPack) {
    // The texts are captured by value because the picture may arrive many frames after this call
    // has returned. The holder is looked up only then, and the result is dropped if it no longer
    // lives.
    return LoadPicture(std::move(strUrlSS), [=](Sprite picture) {
        if (AGAssetsStorage* holder = AGAssetsStorage::Instance.IfLiving()) {
            holder->SetDataForStruct(iIndex, std::move(picture), strName, strPack);
        }
    });
}

Routine ControllerServer::IELoadNAVInfo(int iIndex, std::string strUrlSS, std::string strName,
                                        std::string strPack) {
    return LoadPicture(std::move(strUrlSS), [=](Sprite picture) {
        if (NAVAssetsStorage* holder = NAVAssetsStorage::Instance.IfLiving()) {
            holder->SetDataForStruct(iIndex, std::move(picture), strName, strPack);
        }
    });
}

Routine ControllerServer::IELoadMGInfo(int iIndex, std::string strUrlIcon, std::string strName,
                                       std::string strDescription, std::string strPack) {
    return LoadPicture(std::move(strUrlIcon), [=](Sprite picture) {
        if (MGAssetsStorage* holder = MGAssetsStorage::Instance.IfLiving()) {
            holder->SetDataForStruct(iIndex, std::move(picture), strName, strDescription, strPack);
        }
    });
}

// The parameters are taken by value so that the coroutine owns them while it waits; references
// could outlive what the caller passed.
Routine ControllerServer::LoadPicture(std::string url, std::function<void(Sprite)> take) {
    // An address that is not for the web leaves the exchange null, so the loop is skipped and the
    // default picture is given without waiting.
    const HttpExchange exchange = IsWebAddress(url) ? world().http().Get(url) : nullptr;
    while (exchange && !exchange->done) co_await NextFrame{};
    Sprite picture = PictureOf(exchange.get(), url);
    // A failed download still calls `take`, so the record gets its name and package along with the
    // default picture.
    take(picture ? std::move(picture) : m_spriteDefault);
}

Routine ControllerServer::IEWaitToActiveMG() {
    co_await Seconds{3};
    onEnableMoreGame.Emit();
}

}  // namespace sugarvane
