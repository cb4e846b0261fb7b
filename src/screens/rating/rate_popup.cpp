// The rating popup of the maps: five stars, the plea in the device's language, and three ways out.

#include <array>

#include <fmt/core.h>

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "engine/scene/catalog.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/rating/rating.h"

namespace sugarvane {
namespace {

// Works only for a button whose face has a child "Label" with a Text on it, since neither lookup
// is checked.
Text& CaptionOf(Button& button) {
    return *button.face->Find("Label")->Get<Text>();
}

// Every caption is built empty. The controller keeps a handle to each and writes the words in the
// current language when it is enabled, so a new text needs both a handle here and an entry in
// ShowTexts.
void BuildRatePopup(Object& top) {
    Kit::MakePopup(top);
    auto& popup = top.Add<RatePopupController>();
    // ShowTexts looks up "Panel/BtnNo" and "Panel/BtnDislike" by path, so renaming the panel or
    // either button would stop the two from changing sides.
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {640, 840});
    popup.textTitleRateMe = Kit::AddRibbon(panel, "Title", "");
    AddStarRow(panel, "Stars", {0, 214});

    // The plea is long in many languages: it wraps, and shrinks when it must, to show whole.
    Object& well = Kit::AddInset(panel, "Words", {0, -6}, {550, 270});
    popup.textDesRating = Kit::AddLabel(well, "Label", {}, {510, 236}, "", Kit::Paragraph(32));

    Button& rate = Kit::AddButton(panel, "BtnRate", {0, -218}, "", Kit::Flavour::Green, {460, 112});
    rate.onClick.Connect(popup, &RatePopupController::OnClickBtn_Rate);
    popup.textBtnRate = CaptionOf(rate);
    // The offset is the controller's own constant, because ShowTexts sets these two positions
    // again from it.
    Button& no = Kit::AddButton(panel, "BtnNo", {-RatePopupController::kWayOutX, -336}, "",
                                Kit::Flavour::Pink, {272, 96});
    no.onClick.Connect(popup, &RatePopupController::OnClickBtn_No);
    popup.textNo = CaptionOf(no);
    Button& dislike = Kit::AddButton(panel, "BtnDislike", {RatePopupController::kWayOutX, -336}, "",
                                     Kit::Flavour::Pink, {272, 96});
    dislike.onClick.Connect(popup, &RatePopupController::OnClickBtn_Dislike);
    popup.textDisLike = CaptionOf(dislike);
}

}  // namespace

Object& AddStarRow(Object& parent, std::string name, Vec2 position) {
    Object& row = parent.AddChild(std::move(name)).At(position).Sized({480, 100});
    constexpr std::array<float, 5> kSizes{74, 88, 104, 88, 74};
    constexpr std::array<float, 5> kRises{-12, 4, 12, 4, -12};
    for (std::size_t index = 0; index < kSizes.size(); ++index) {
        // Centres the five stars on the row, 96 apart: index 0 lies at -192, index 2 at 0 and
        // index 4 at 192. The sizes and rises are symmetrical too, so the middle star is the
        // largest and highest.
        const float x = (float(index) - 2) * 96;
        // Names count from one, "Star1" to "Star5".
        Kit::AddFittedPicture(row, fmt::format("Star{}", index + 1), {x, kRises[index]},
                              Vec2{kSizes[index]}, "icons/star");
    }
    return row;
}

void AddRateTemplates(Catalog& catalog, const char* path) {
    // The caller names the path, so this builder can be registered under more than one.
    catalog.templates[path] = BuildRatePopup;
}

}  // namespace sugarvane
