// The choice between two progresses: the device's, and the one that another account keeps on the
// account server for the same Facebook account.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "online/profile/booster_counts.h"

namespace sugarvane {

struct Catalog;
class Text;

/// The template of the choice, which the home screen opens.
inline constexpr const char* kConflictPopup = "Prefabs/HomeScene/ConflictPopup";

/// The script of "ConflictPopup". It shows both progresses side by side each time it is shown;
/// levels are counted as the levels passed, on both sides.
class ConflictController final : public Component {
public:
    Handle<Text> txLocal_LevelActive, txLocal_TotalStar, txLocal_Coin;
    BoosterCountTexts arrTxLocalBooster;
    Handle<Text> txCloud_LevelActive, txCloud_TotalStar, txCloud_Coin;
    BoosterCountTexts arrTxCloudBooster;

    void OnEnable() override;

    /// The device's progress stays, and the account server is told.
    void OnClickBtn_KeepLocal();

    /// The saved progress replaces the device's, which is saved, and the account server is told.
    void OnClickBtn_UseCloud();

    /// The server's booster text as eight counts: "3v0v12v0v0v1v0v2", with or without a "v" at
    /// either end. Any other number of parts, or no text, reads as eight "0".
    static std::array<std::string, 8> CloudBoosterTexts(std::optional<std::string_view> text);

private:
    void Close();
};

/// Registers "ConflictPopup".
void AddConflictTemplate(Catalog& catalog);

}  // namespace sugarvane
