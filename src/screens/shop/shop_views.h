// The coin shop's two views, over a map and over a level, and the scene "Vertical" that holds
// the shop on a page of its own.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace sugarvane {

struct Catalog;
class Text;

/// The shop's template over a level; over a map it is `MapPopups::kShop`.
inline constexpr const char* kPlayShop = "Prefabs/PlayScene/Popups/ShopPopup";

/// The texts of the six packs: `coin[0]` and `cost[0]` are the first pack's.
struct ShopPackTexts {
    std::array<Handle<Text>, 6> coin, cost;

    /// Each pack's coins, and its price in dollars.
    void FillPacks() const;
};

/// The shop over a map, where the map's own label shows the coins.
class UIShopPopupMap final : public Component, public ShopPackTexts {
public:
    /// Lies along the top edge, whatever the shape of the screen.
    Handle<Object> topBar;

    void OnStart() override { FillPacks(); }
    void ButtonClickAudio();
};

/// The shop over a level, with the player's coins.
class UIShopPopupPlay final : public Component, public ShopPackTexts {
public:
    Handle<Text> coinAmount;

    void OnStart() override;
    void UpdateCoinAmountLabel();
    void ButtonClickAudio();
};

/// Both shop templates.
void AddShopTemplates(Catalog& catalog);

/// "Vertical": the shop with the player's coins, and the way home.
void BuildVerticalScene(Object& scene);

}  // namespace sugarvane
