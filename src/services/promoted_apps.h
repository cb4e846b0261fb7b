// The maker's other apps, and the newest store version of this game, as the maker's server
// tells them. The more-games panel, the power-game popup, the native advert panel and the
// update prompt show what is gathered here.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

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

/// The promoted-apps service: one for the run, started once.
class ControllerServer : public Component {
public:
    static inline thread_local Handle<ControllerServer> Instance;

    /// Given to an app whose picture could not be had.
    Sprite m_spriteDefault;

    nlohmann::json m_JsonDataAppList;

    /// The newest version of this game in the store, as the list says.
    std::string m_strServerVersion_AND = "1.1.01";
    int m_iServerVersionCode_AND = 1;

    /// The lengths of the three lists once they are built.
    int iCountSS_AG = 0;
    int iCountSS_NAV = 0;
    int iCountSS_MG = 0;

    void PrepareLoadInfoListApp();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace sugarvane
