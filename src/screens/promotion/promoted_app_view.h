// What the power-game popup and the native advert panel have in common: one app of the maker,
// picked by chance from a list, with its picture, its name and a way to its store page.
#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Image;
class Text;

/// The name of an app whose details have not come yet.
inline constexpr const char* kNameLoading = "App Name Loading...";

class PromotedAppView : public Component {
public:
    Handle<Image> m_ImgSS;
    Handle<Text> txName;  ///< Shows `m_strName`.
    std::string m_strName;
    std::string m_strPackName;

    /// Shows one app of `records` picked by chance, and says whether there was one to pick. A
    /// record without a picture leaves the picture that was shown before.
    template <class Record>
    bool ShowAnyOf(const std::vector<Record>& records) {
        if (records.empty()) return false;
        const Record& record =
            records[static_cast<std::size_t>(Chance().Range(0, int(records.size())))];
        Show(record.spriteSS, record.strName, record.strPack);
        return true;
    }

    /// The app's store page. An app whose details have not come yet has none to open.
    void OpenStoreOfApp();

private:
    /// Which app is shown changes only the picture, never how a seed plays.
    Random& Chance();
    void Show(const Sprite& picture, std::string name, std::string package);
};

}  // namespace sugarvane
