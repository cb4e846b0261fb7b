// The lucky wheel's popup.
#pragma once

namespace sugarvane {

struct Catalog;

/// "LuckySpinPopup", at `MapPopups::kLuckySpin`.
void AddWheelTemplates(Catalog& catalog);

}  // namespace sugarvane
