// The free-coins panel's look: a row for each offer, in a column that closes up around the rows
// that show.
#include <fmt/core.h>

#include "core/popups/popup_kit.h"
#include "core/settings/configure.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "screens/free_coins/video_free_coin.h"
#include "screens/map/map_popups.h"

namespace sugarvane {
namespace {

// Panel sizes are built on this one size: an offer's row and the "NoOffer" line both use it.
constexpr Vec2 kRow{510, 136};
constexpr float kGap = 14;
constexpr float kPanelWidth = 600;

/// From the panel's top edge to the first row, and from the last row to the bottom edge, where
/// the notice of a skipped video shows.
constexpr float kAbove = 150, kBelow = 112;

// The member pointers let one loop make each row alike: `coins` says which setting to print,
// `field` where the script keeps the row, and `watch` what its button calls.
struct OfferLook {
    const char* name;
    const char* title;
    const char* icon;
    int Tuning::*coins;
    Handle<Object> VideoFreeCoinController::*field;
    void (VideoFreeCoinController::*watch)();
};

// The rows stand in this order. `coins` has to name the same setting as the offer's entry in
// `kTerms`, from which the payment is made, or the row would promise another sum.
constexpr OfferLook kOffers[]{
    {"AdmobVideo", "Watch a video", "video", &Tuning::admobCoin,
     &VideoFreeCoinController::pObjPack_AdmobAds,
     &VideoFreeCoinController::OnClickBtn_ShowAdmobVideoAds},
    {"AdmobFull", "Watch an advert", "play", &Tuning::admobFullCoin,
     &VideoFreeCoinController::pObjPack_AdmobAds_Full,
     &VideoFreeCoinController::OnClickBtn_ShowAdmobVideoAdsFull},
    {"QuovaVideo", "Watch another video", "video", &Tuning::quovaAdsCoin,
     &VideoFreeCoinController::pObjPack_QuovaAds,
     &VideoFreeCoinController::OnClickBtn_ShowQuovaVideoAds},
};

Object& AddOffer(Object& column, const OfferLook& look, int coins,
                 VideoFreeCoinController& script) {
    Object& row = Kit::AddInset(column, look.name, {}, kRow);
    Image& round = Kit::AddPicture(row, "Round", {-kRow.x / 2 + 70, 0}, "kit/round_teal");
    round.object().Sized(Vec2{96});
    Kit::AddFittedPicture(round.object(), "Icon", {0, 2}, Vec2{50},
                          std::string("icons/") + look.icon);

    // Places count from the row's middle, so its left edge is at -255 and the text begins at -119,
    // clear of the round picture, which ends at -185 + 48 = -137.
    const float left = -kRow.x / 2 + 136;
    Kit::AddLabel(row, "Title", {left + 105, 24}, {210, 40}, look.title,
                  Kit::Aligned(Kit::Plain(28), Align::Left));
    Kit::AddFittedPicture(row, "Coin", {left + 20, -24}, Vec2{44}, "icons/coin");
    Kit::AddLabel(row, "Coins", {left + 100, -22}, {120, 48}, fmt::format("+{}", coins),
                  Kit::Aligned(Kit::Plain(38, Kit::kCaramel), Align::Left));

    Kit::AddButton(row, "BtnWatch", {kRow.x / 2 - 94, 0}, "Watch", Kit::Flavour::Green, {156, 80})
        .onClick.Connect(script, look.watch);
    return row;
}

void BuildFreeCoinByVideo(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    VideoFreeCoinController& script = top.Add<VideoFreeCoinController>();
    const int count = int(std::size(kOffers));
    // A column of n rows has n - 1 gaps, but `panelRow` counts one for each row, so the frame
    // gives one back. That is 150 + 112 - 14 = 248 around rows of 136 + 14 = 150.
    script.panelFrame = kAbove + kBelow - kGap;
    script.panelRow = kRow.y + kGap;

    // High enough for all three offers, 248 + 3 * 150 = 698; `OnStart` then fits it to the ones
    // that are ready.
    Object& panel = Kit::AddPanel(top, "Panel", {0, 10},
                                  {kPanelWidth, script.panelFrame + count * script.panelRow});
    script.objPanel = panel;
    Kit::AddRibbon(panel, "Title", "Free Coins");
    Kit::AddCloseButton(panel).onClick.Connect(popup, &Popup::Close);

    Object& column = panel.AddChild("Offers").At(Spot::kTop, {0, -kAbove}).Sized({kRow.x, 0});
    // Held by its top edge, the column grows downwards from 150 below the panel's top, however
    // many rows show.
    column.pivot = Spot::kTop;
    column.Add<LineLayout>(LineLayout::Axis::Column, kGap).fitsContent = true;
    const Configure* configure = Configure::instance.get();
    for (const OfferLook& look : kOffers) {
        script.*look.field = AddOffer(column, look, configure ? configure->*look.coins : 0, script);
    }
    // As large as an offer's row, so the panel's height for one row, 398, suits it too.
    Object& none = Kit::AddInset(column, "NoOffer", {}, kRow);
    TextStyle words = Kit::Paragraph(28);
    words.color = Kit::kCaramel;
    Kit::AddLabel(none, "Text", {0, 0}, {kRow.x - 60, kRow.y - 24},
                  "No advert is ready just now. Please come back a little later.", words);
    none.SetActive(false);
    script.objNoOffer = none;

    // Starts empty and hidden until `IEShowNotif` fills it. It sits in the space of `kBelow`, 112
    // / 2 + 8 = 64 up from the bottom edge.
    Text& notice = Kit::AddLabel(panel, "Notif", {}, {kRow.x, 72}, "", Kit::Paragraph(26));
    notice.style.color = Color::Hex(0xd6204e);
    notice.object().At(Spot::kBottom, {0, kBelow / 2 + 8});
    notice.object().SetActive(false);
    script.txNotif = notice;
}

}  // namespace

// One builder serves both names: the script needs neither map nor level, and `CreditFreeCoins`
// finds whichever is there.
void AddFreeCoinsTemplates(Catalog& catalog) {
    catalog.templates[MapPopups::kFreeCoinByVideo] = BuildFreeCoinByVideo;
    catalog.templates[kPlayFreeCoinByVideo] = BuildFreeCoinByVideo;
}

}  // namespace sugarvane
