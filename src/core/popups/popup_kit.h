// The first line of a popup's template: it gives the top object its `Popup` and its way of
// coming and going. The contents go inside that object, around the middle of the screen.
//
//     void BuildPausePopup(Object& top) {
//         Popup& popup = Kit::MakePopup(top);
//         Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {560, 520});
//         Kit::AddRibbon(panel, "Title", "Paused");
//         Kit::AddCloseButton(panel).onClick.Connect(popup, &Popup::Close);
//     }
#pragma once

#include "core/kit.h"
#include "core/popups/popup.h"

namespace sugarvane::Kit {

/// Springs open. It is closed with `Popup::Close`.
Popup& MakePopup(Object& top);

/// Swoops in from the left and leaves to the right. It is closed with `Popup::Closed`.
Popup& MakeNotice(Object& top);

/// "BtnClose", on the right edge of a panel, just below its ribbon.
Button& AddCloseButton(Object& panel);

}  // namespace sugarvane::Kit
