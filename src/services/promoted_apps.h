// The maker's other apps, and the newest store version of this game, as the maker's server
// tells them. The more-games panel, the power-game popup, the native advert panel and the
// update prompt show what is gathered here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/signal.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sugarvane {

class Preferences;

// ---- The list as the maker's server sends it:
//
//     {"data": [{"package": "com.example.jellyjump", "name": "...", "description": "...",
//                "icon_url": "http://...", "ss_url": "http://...",
//                "ads_power": "1", "ads_native": "0"}, ...]}
//
// Every value is a text; a number is a whole number in decimal, and any other text counts as 0.
// The package "null" marks an entry that belongs to no list. The entry of this game itself also
// carries "version" and "version_code", the newest in the store.

/// One app of the list, as far as the game reads it.
struct ListAppEntry {
    std::string package;
    std::string name;
    std::string description;
    std::string iconUrl;        ///< The picture of the more-games panel.
    std::string screenshotUrl;  ///< The picture of the power-game popup and the native panel.
    /// Shown by the power-game popup, and by the native advert panel. Never this game itself,
    /// which only the more-games panel shows.
    bool power = false;
    bool native = false;
};

/// What a list says: its apps in order, without those of package "null", and this game's newest
/// version in the store when its own entry names one.
struct AppList {
    std::vector<ListAppEntry> apps;
    std::optional<std::string> ownVersion;
    std::optional<int> ownVersionCode;
};

/// At most this many apps of a list are read; the rest are left out.
inline constexpr std::size_t kMostListedApps = 64;

/// Reads a list. Anything that is not an object with a "data" array is an empty list, and an
/// element of "data" that is not an object is left out. `ownPackage` is this game's id.
AppList ReadParsedAppList(const nlohmann::json& list, std::string_view ownPackage);
AppList ReadAppList(std::string_view text, std::string_view ownPackage);

/// Whether a reply of the list request is a list that may be kept: a JSON object with a "data"
/// array, of at most 256 kB.
bool IsAppListReply(std::string_view text);

/// The version of the list that the version reply `{"version": {"ver": 3.0}}` announces: a
/// number, or a decimal text; 0 when there is none.
float ReadListVersion(std::string_view text);

/// The list and its version as the device keeps them, in the preference store.
class DataManager {
public:
    static constexpr std::string_view kFirstTimeKey = "OpenApp_FirstTime";
    static constexpr std::string_view kVersionKey = "Version";
    static constexpr std::string_view kListKey = "DataListApp";

    /// The version of the built-in list.
    static constexpr float fDefaultVersion = 2.9f;

    /// The list that a device keeps until the server gives it one: 17 sample apps.
    /// The last 4 are also shown by the power-game popup and the native advert panel. Every
    /// value is a text. (The local server's build reads the same apps out of its file.)
    static const std::string_view strDefaultData;

    /// Keeps the built-in list, with its version.
    static void SaveDefaultDataListApp(Preferences& preferences);

    /// Whether `fServerVer` is newer than the kept list's version (1.0 when none is kept).
    static bool CompareVersionApp(const Preferences& preferences, float fServerVer);

    /// Keeps a list from the server, with its version.
    static void SaveServerData2Client(Preferences& preferences, float fServerVer,
                                      std::string strData);

    /// The kept list; empty when there is none.
    static std::string GetClientDataListApp(const Preferences& preferences);

    /// The kept list's version; 0 when there is none.
    static float GetClientVersion(const Preferences& preferences);
};

// ---- The three lists. Each holder is one for the run and lives as long as the service, since
// a picture may arrive in any scene.

struct AGAppItemInfo {
    Sprite spriteSS;
    std::string strName;
    std::string strPack;
};

struct NAVAppItemInfo {
    Sprite spriteSS;
    std::string strName;
    std::string strPack;
};

struct MGAppItemInfo {
    Sprite spriteIcon;
    std::string strName;
    std::string strDescription;
    std::string strPack;
};

/// The apps of the power-game popup.
class AGAssetsStorage : public Component {
public:
    static inline thread_local Handle<AGAssetsStorage> Instance;
    std::vector<AGAppItemInfo> m_pStructItem;

    void CreateArrayStructItems(int iNum);
    void SetDataForStruct(int iIndex, Sprite sprite, std::string strName, std::string strPack);
    void OnCreate() override;
};

/// The apps of the native advert panel.
class NAVAssetsStorage : public Component {
public:
    static inline thread_local Handle<NAVAssetsStorage> Instance;
    std::vector<NAVAppItemInfo> m_pStructItem;

    void CreateArrayStructItems(int iNum);
    void SetDataForStruct(int iIndex, Sprite sprite, std::string strName, std::string strPack);
    void OnCreate() override;
};

/// The apps of the more-games panel.
class MGAssetsStorage : public Component {
public:
    static inline thread_local Handle<MGAssetsStorage> Instance;
    std::vector<MGAppItemInfo> m_pStructItem;

    void CreateArrayStructItems(int iNum);
    void SetDataForStruct(int iIndex, Sprite sprite, std::string strName,
                          std::string strDescription, std::string strPack);
    void OnCreate() override;
};

/// The promoted-apps service: one for the run, started once. At its start it asks the server
/// which version of the list it has, downloads the list when that is newer than the kept one and
/// otherwise uses the kept one, then sorts the apps into the three lists and downloads a picture
/// for each record. Without the network the kept list is used, and every picture is the default.
class ControllerServer : public Component {
public:
    static inline thread_local Handle<ControllerServer> Instance;

    /// A picture larger than this, in bytes or in pixels on a side, is not shown.
    static constexpr std::size_t kMostPictureBytes = 2 << 20;
    static constexpr int kLongestPictureSide = 2048;

    /// Given to an app whose picture could not be had.
    Sprite m_spriteDefault;

    /// The two requests, on the game's server.
    std::string strUrlVersion;
    std::string strUrlDataListApp;

    nlohmann::json m_JsonDataAppList;

    /// The newest version of this game in the store, as the list says.
    std::string m_strServerVersion_AND = "1.1.01";
    int m_iServerVersionCode_AND = 1;

    /// The lengths of the three lists once they are built.
    int iCountSS_AG = 0;
    int iCountSS_NAV = 0;
    int iCountSS_MG = 0;

    /// Asks for the more-games panel to open; whoever holds the panel listens.
    Signal<> onEnableMoreGame;

    /// Builds the three lists from `m_JsonDataAppList` and starts their pictures' downloads.
    void PrepareLoadInfoListApp();

    /// One picture each; then the record gets it, or the default picture, with its texts.
    Routine IELoadAGInfo(int iIndex, std::string strUrlSS, std::string strName,
                         std::string strPack);
    Routine IELoadNAVInfo(int iIndex, std::string strUrlSS, std::string strName,
                          std::string strPack);
    Routine IELoadMGInfo(int iIndex, std::string strUrlIcon, std::string strName,
                         std::string strDescription, std::string strPack);

    /// Opens the more-games panel 3 s later. Nothing starts it.
    Routine IEWaitToActiveMG();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Begin();

    /// Downloads the picture at `url` and gives it, or the default one, to `take`.
    Routine LoadPicture(std::string url, std::function<void(Sprite)> take);
};

}  // namespace sugarvane
