/*
 * Draws sample banners, full-screen adverts and videos on one canvas that is made when first
 * needed. The banner is a lasting strip that is shown, hidden and refitted, and its height is
 * reported to the world as a bottom inset. Full-screen adverts and videos each get a cover of
 * their own, which shuts the game's input off when added and gives it back when it leaves. A
 * video's countdown and skip button share one state, and whichever comes first ends it.
 */
#include "platform/sample_advert_screen.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "engine/draw/canvas.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace sugarvane {
namespace {

/// Over the game, its popups, the developer's panel and the Facebook sheet.
constexpr int kSheetOrder = 6;

/// The sheet is always this wide, in canvas units; its height follows the screen.
constexpr float kSheetWidth = 720;

/// As long as a closing card takes to go.
constexpr float kLeavingSeconds = 0.5f;

/// A standard banner is 320 density points wide and 50 high.
constexpr float kPointsAcross = 320;

/// The heights of the network's banner sizes in density points, in the order of `AdSize`; the
/// smart banner's follows the screen.
constexpr std::array<float, 5> kBannerPoints{50, 250, 90, 60, 0};

// The made-up product of every sample advert.
constexpr const char* kProduct = "Sugar House Bakery";
constexpr const char* kProductArt = "map/world1/landmark_8";
constexpr const char* kSlogan = "Warm cookies, baked to order";
constexpr const char* kSampleNote =
    "A sample advert: on this computer no advert network is asked for anything.";

/// The product's card: a panel with the product's picture and words, and room at its foot for
/// what the advert adds (the countdown, or how to close it).
Object& AddProductCard(Object& parent, std::string ribbon) {
    Object& panel = Kit::AddPanel(parent, "Panel", {0, 30}, {620, 800});
    Kit::AddRibbon(panel, "Title", std::move(ribbon));
    Kit::AddFittedPicture(panel, "Product", {0, 120}, {300, 330}, kProductArt);
    Kit::AddLabel(panel, "Name", {0, -90}, {540, 60}, kProduct, Kit::Iced(46));
    Kit::AddLabel(panel, "Slogan", {0, -145}, {540, 44}, kSlogan, Kit::Plain(32, Kit::kCaramel));
    Kit::AddLabel(panel, "Note", {0, -215}, {520, 80}, kSampleNote, Kit::Paragraph(24));
    return panel;
}

/// The banner's contents, for a strip `height` units high: the product's picture, its name and
/// slogan, and the word that it is a sample.
void FillBanner(Object& strip, float height) {
    // The contents are laid out anew for each height, so the old ones go first.
    strip.DestroyChildren();
    Object& bar = strip.AddChild("Bar").Stretched({10, 0.07f * height});
    bar.Add<Image>(strip.world().resources().LoadSprite("art/kit/bar")).border = {48, 0};
    // What is left of the height after 7% at the top and at the bottom.
    const float barHeight = 0.86f * height;
    const float pictureSide = 0.74f * barHeight;
    Kit::AddFittedPicture(bar, "Product", {}, Vec2{pictureSide}, kProductArt)
        .object()
        .At(Spot::kLeft, {28 + pictureSide / 2, 0});

    constexpr float kTagWidth = 150;
    const float wordsLeft = 44 + pictureSide;
    // The words get what the margins, picture and tag leave. A strip 112.5 high has a bar of 96.75
    // and a picture of about 71.6, so the words start at 115.6 and are 404.4 wide.
    const float wordsWidth = kSheetWidth - 20 - wordsLeft - kTagWidth - 30;
    const auto addWords = [&](const char* name, float y, float size, std::string words,
                              Color colour) {
        Text& text = Kit::AddLabel(bar, name, {}, {wordsWidth, 1.3f * size}, std::move(words),
                                   Kit::Aligned(Kit::Plain(size, colour), Align::Left));
        // The label is placed by its middle, hence half its width; `y` is a share of the bar's
        // height.
        text.object().At(Spot::kLeft, {wordsLeft + wordsWidth / 2, y * barHeight});
    };
    addWords("Name", 0.14f, 0.28f * barHeight, kProduct, Kit::kCocoa);
    addWords("Slogan", -0.16f, 0.2f * barHeight, kSlogan, Kit::kCaramel);
    Kit::AddLabel(bar, "Tag", {}, {kTagWidth, 0.5f * barHeight}, "Sample advert",
                  Kit::Paragraph(std::min(26.f, 0.24f * barHeight)))
        .object()
        .At(Spot::kRight, {-30 - kTagWidth / 2, 0});
}

}  // namespace

// The match is exact, including case. `choices` must not be empty, as its first entry is the
// fallback.
std::string SampleAdvertSetting(const World& world, std::string_view name,
                                std::initializer_list<std::string_view> choices) {
    const std::string& value = world.settings().Get<std::string>(name);
    if (std::ranges::find(choices, value) != choices.end()) return value;
    Log::Warning("The setting {} is \"{}\", which is none of its choices; it is taken as \"{}\"",
                 name, value, *choices.begin());
    return std::string(*choices.begin());
}

float SampleAdvertScreen::BannerHeight(AdSize size, Vec2 screen) {
    const float point = screen.x / kPointsAcross;
    // On a screen 1080 pixels wide a point is 3.375 pixels, so a banner of 50 points is 168.75
    // high. The table's 0 for the smart banner is never read.
    if (size != AdSize::SmartBanner) return kBannerPoints[std::size_t(size)] * point;
    // A screen of 1080 by 1920 is about 569 points high, which gives a smart banner of 50 points.
    const float pointsHigh = screen.y / point;
    return (pointsHigh <= 400 ? 32.f : pointsHigh <= 720 ? 50.f : 90.f) * point;
}

Object& SampleAdvertScreen::Sheet() {
    if (Object* sheet = sheet_.IfLiving()) return *sheet;
    Object& sheet = object().AddChild("SampleAdverts");
    Canvas& canvas = sheet.Add<Canvas>();
    canvas.sortingOrder = kSheetOrder;
    canvas.wholeScreen = true;
    // The scale follows the width alone, which keeps the sheet 720 units wide on every screen.
    canvas.matchWidthOrHeight = 0;
    canvas.referenceResolution = {kSheetWidth, 1280};
    sheet_ = sheet;

    // First, so that every card covers it.
    Object& banner = sheet.AddChild("SampleBanner");
    banner.anchors = {Spot::kBottomLeft, Spot::kBottomRight};
    banner.pivot = Spot::kBottom;
    banner.Add<Image>().color = Kit::kCocoa;
    // Hidden until a size is asked for; `ShowBanner` switches it on.
    banner.SetActive(false);
    banner_ = banner;
    return sheet;
}

void SampleAdvertScreen::ShowBanner(std::optional<AdSize> size) {
    // Asking again for what is already shown, or already hidden, changes nothing.
    if (size == bannerSize_) return;
    bannerSize_ = size;
    if (!size && !banner_) return;
    Sheet();
    banner_->SetActive(size.has_value());
    // Needed when hiding too, since this is what gives the strip back to the game.
    FitBanner();
}

void SampleAdvertScreen::OnLayout() {
    if (bannerSize_) FitBanner();
}

void SampleAdvertScreen::FitBanner() {
    if (!bannerSize_) {
        world().SetBottomInset(0);
        return;
    }
    const Vec2 screen = world().screenSize();
    const float pixels = BannerHeight(*bannerSize_, screen);
    // The world takes the height in pixels, while the sheet below works in canvas units.
    world().SetBottomInset(pixels);
    // 168.75 pixels on a screen 1080 wide are 112.5 of the sheet's 720 units.
    const float units = pixels * kSheetWidth / screen.x;
    Object& banner = *banner_;
    // The anchors already span the screen's width, so nothing is added to it.
    banner.size = {0, units};
    // A banner of fixed size has the same height in units on every screen, apart from rounding, so
    // resizing the window seldom rebuilds the contents. A smart banner changes when it moves to
    // another step.
    if (units != bannerUnits_) {
        bannerUnits_ = units;
        FillBanner(banner, units);
    }
}

Button& SampleAdvertScreen::AddCover(const char* name) {
    // The cover keeps still while its card springs open on it, so that it takes every tap.
    Object& cover = Sheet().AddChild(name).Stretched();
    // The button covers the screen behind the card; the caller decides what a tap on it does.
    Button& catcher = cover.Add<Button>();
    Object& card = cover.AddChild("Card");
    Popup& popup = Kit::MakePopup(card);
    popup.backgroundColor = {0.1f, 0.03f, 0.06f, 0.8f};
    popup.Open();
    // Paired with `Uncover` in `Leave`, so each cover must leave by that way for the game to get
    // its input back.
    world().input().Cover();
    return catcher;
}

void SampleAdvertScreen::Leave(Button& catcher, bool withSound) {
    // A cover leaves once.
    if (!catcher.interactable) return;
    // This also marks the cover as leaving: a second call stops at the check above and cannot
    // uncover the input twice.
    catcher.interactable = false;
    world().input().Uncover();
    Object& cover = catcher.object();
    if (Popup* popup = cover.Find("Card")->Get<Popup>(); popup && withSound) {
        popup->Close();
    } else if (popup) {
        popup->CloseNoSound();
    }
    // The cover outlives this call by half a second, so the card can be seen closing while the
    // game already has its input.
    cover.DestroyAfter(kLeavingSeconds);
}

void SampleAdvertScreen::ShowInterstitial(std::function<void()> onClosed) {
    Button& catcher = AddCover("SampleInterstitial");
    Object& panel = AddProductCard(*catcher.object().Find("Card"), "Sample advert");
    Kit::AddLabel(panel, "Hint", {0, -315}, {520, 50}, "Tap anywhere to close",
                  Kit::Plain(30, Kit::kCaramel));
    // A handle is kept instead of a reference, because the cover may be gone by the time the
    // handler runs. `onClosed` comes after `Leave`, so it may put up another advert.
    catcher.onClick.Connect(
        *this, [this, cover = Handle<Button>(catcher), onClosed = std::move(onClosed)] {
            if (Button* living = cover.IfLiving()) Leave(*living, true);
            if (onClosed) onClosed();
        });
}

void SampleAdvertScreen::PlayVideo(std::function<void(VideoEnd)> onEnd) {
    Button& catcher = AddCover("SampleVideo");
    Object& panel = AddProductCard(*catcher.object().Find("Card"), "Sample video");
    // Shared by the skip button's handler and the countdown, either of which may be the last to
    // use it.
    auto video = std::make_shared<Video>();
    video->onEnd = std::move(onEnd);
    video->cover = catcher;
    video->countdown = Kit::AddLabel(panel, "Countdown", {-120, -320}, {280, 60}, "",
                                     Kit::Plain(30, Kit::kCaramel));
    Kit::AddButton(panel, "BtnSkipAd", {160, -320}, "Skip", Kit::Flavour::Pink, {220, 96})
        .onClick.Connect(*this, [this, video] { EndVideo(video, VideoEnd::Skipped); });
    StartRoutine(CountDown(video));
}

// The pointer is taken by value, so the routine keeps the video's state alive across its waits.
Routine SampleAdvertScreen::CountDown(std::shared_ptr<Video> video) {
    // Shows 5, 4, 3, 2 and 1 for a second each. A skip does not stop the loop; it runs on, and its
    // call at the end then finds the video already over.
    for (int left = kVideoSeconds; left > 0; --left) {
        if (Text* countdown = video->countdown.IfLiving()) {
            countdown->text = fmt::format("Reward in {} s", left);
        }
        co_await Seconds{1};
    }
    EndVideo(video, VideoEnd::Watched);
}

void SampleAdvertScreen::EndVideo(const std::shared_ptr<Video>& video, VideoEnd end) {
    // Taking the callback out marks the video as ended, so the later of skip and countdown returns
    // on the next line.
    const std::function<void(VideoEnd)> onEnd = std::exchange(video->onEnd, {});
    if (!onEnd) return;
    // A skip answers a tap and closes with a sound; a video that runs out closes silently.
    if (Button* cover = video->cover.IfLiving()) Leave(*cover, end == VideoEnd::Skipped);
    // Last, when the cover is already leaving and the input is free again.
    onEnd(end);
}

}  // namespace sugarvane
