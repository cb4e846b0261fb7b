/*
 * Opens a small popup with a title and a sentence, which closes itself. ShowNotice opens the
 * template registered by AddNoticeTemplate and writes the words into its labels, and the
 * template's Notice component starts the countdown.
 */
#include "screens/flow/notice.h"

#include <fmt/core.h>

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace sugarvane {

// The popup is looked up after the wait, on the notice's own object.
Routine Notice::CloseLater() {
    co_await Seconds{seconds};
    if (auto* popup = object().Get<Popup>()) popup->Closed();
}

// Without a popup canvas, or while another notice is up, the request is dropped and not queued.
void ShowNotice(World& world, std::string title, std::string words) {
    Object* canvas = world.Find(kPopupCanvas);
    if (!canvas || world.Find(World::InstanceName(kNoticePopup))) return;
    // The opener is needed only for this one call and is destroyed below.
    PopupOpener& opener = canvas->AddChild("Notice").Add<PopupOpener>(kNoticePopup);
    if (Popup* popup = opener.OpenPopup(false)) {
        if (Object* found = popup->object().Find("Panel/Title/Label")) {
            if (Text* text = found->Get<Text>()) text->text = std::move(title);
        }
        if (Object* found = popup->object().Find("Panel/Words")) {
            if (Text* text = found->Get<Text>()) text->text = std::move(words);
        }
    }
    opener.object().Destroy();
}

void ShowLevelMissing(World& world, int level) {
    ShowNotice(world, "Oops!",
               fmt::format("Level {} could not be opened. Please try again later.", level));
}

void AddNoticeTemplate(Catalog& catalog) {
    catalog.templates[kNoticePopup] = [](Object& top) {
        Kit::MakeNotice(top);
        top.Add<Notice>();
        // ShowNotice finds the labels by these names, so they must change together.
        Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {580, 280});
        Kit::AddRibbon(panel, "Title", "");
        Kit::AddLabel(panel, "Words", {0, -20}, {480, 120}, "", Kit::Paragraph(34));
    };
}

}  // namespace sugarvane
