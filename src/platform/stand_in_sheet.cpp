/*
 * Builds a popup on a canvas of its own, and takes both down again. `Open` returns the panel for
 * the caller to fill; the sheet itself keeps just handles, so it copes with a canvas destroyed
 * from elsewhere.
 */
#include "platform/stand_in_sheet.h"

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "engine/draw/canvas.h"

namespace sugarvane {
namespace {

/// Over the game, its popups and the developer's panel.
constexpr int kSheetOrder = 5;

/// As long as a popup takes to close.
constexpr float kSheetSeconds = 0.5f;

}  // namespace

Object& StandInSheet::Open(Object& owner, std::string canvasName, std::string name,
                           std::string title, Vec2 panelSize) {
    Object& canvas = owner.AddChild(std::move(canvasName));
    canvas.Add<Canvas>().sortingOrder = kSheetOrder;
    canvas_ = canvas;
    Object& top = canvas.AddChild(std::move(name));
    Popup& popup = Kit::MakePopup(top);
    popup_ = popup;
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, panelSize);
    Kit::AddRibbon(panel, "Title", std::move(title));
    popup.Open();
    return panel;
}

void StandInSheet::Close() {
    Object* canvas = canvas_.IfLiving();
    if (!canvas) return;
    if (Popup* popup = popup_.IfLiving()) popup->Close();
    canvas->DestroyAfter(kSheetSeconds);
    // `IsOpen` turns false at once, though the canvas lives on for `kSheetSeconds`, and a second
    // `Close` does nothing.
    canvas_ = {};
}

}  // namespace sugarvane
