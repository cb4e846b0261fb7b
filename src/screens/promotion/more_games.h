// The more-games panel: every app of the maker that the promoted-apps service has gathered, a
// row each with its icon, name and description. A tap on a row opens that app's store page.
#pragma once

#include <string>
#include <vector>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

struct Catalog;
class Image;
class Preferences;
class Text;

inline constexpr const char* kMoreGameRow = "Prefabs/Promotion/MGItem";

/// One row of the panel.
class MGItemManager final : public Component {
public:
    Handle<Image> m_ImgIcon;
    Handle<Text> m_txName, m_txDescription;
    std::string m_strPackage;

    /// The icon changes only when there is a picture; a row without a name says that it is
    /// still loading.
    void SetItemInfo(int index, const Sprite& picture, const std::string& name,
                     const std::string& description, const std::string& package);

    /// A row whose app has not come yet has no store page to open, and only clicks.
    void OnClickItem();
};

/// The panel, which belongs to its scene. One a scene; a second destroys its own object.
class MoreGameController final : public Component {
public:
    static inline thread_local Handle<MoreGameController> Instance;

    /// Each row takes this much of the list's height, and the list this much more.
    static constexpr float kRowHeight = 170;
    static constexpr float kListRoom = 110;

    Handle<Text> m_txVersion;
    std::string prefMGItem = kMoreGameRow;
    Handle<Object> m_pRectContent;
    std::vector<Handle<Object>> arrObjComponent;
    Handle<Text> txEmpty;  ///< Says so when the list has no app.

    void OnCreate() override;
    void OnStart() override { DisableMoreGame(); }

    void EnableMoreGame() { OpenMoreGame(); }
    void DisableMoreGame();

    /// Builds the rows afresh from the list as it is now, and shows the panel.
    void OpenMoreGame();

    void OnClickBtn_Close();
};

/// The panel, hidden, on the popup canvas of a scene.
MoreGameController& AddMoreGamePanel(Object& popupCanvas);

/// The row.
void AddMoreGameTemplates(Catalog& catalog);

}  // namespace sugarvane
