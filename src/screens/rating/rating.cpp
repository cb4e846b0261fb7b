/*
 * Handles taps on the rating buttons in three places: plain buttons, the menu inside a level and
 * the popup over a map. The menu and the popup go through RateTap, which counts taps in the
 * preferences and chooses between the in-app sheet and the store page. The plain buttons go
 * straight to the store page and leave that count alone. The popup also takes its words and the
 * order of its buttons from the language held in Configure.
 */
#include "screens/rating/rating.h"

#include <fmt/core.h>

#include "board/level_loader.h"
#include "core/kit.h"
#include "core/popups/popup.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/splash_scene.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"
#include "services/store_page.h"

namespace sugarvane {
namespace {

constexpr float kHideSeconds = 0.1f;

// Gives 0 when no level loader is living, so events sent from outside a level end in "LEVEL_0".
int LevelInPlay() {
    const LevelLoader* loader = LevelLoader::instance.IfLiving();
    return loader ? loader->level : 0;
}

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

}  // namespace

// The count is stored before the choice is made, so each call moves it on. A stored 0 becomes 1
// and leads to the sheet; the next call makes it 2 and leads to the page, as do those after it.
void RateTap(World& world, std::string_view place) {
    Preferences& preferences = world.preferences();
    const int taps = preferences.GetInt(RatingKeys::kRateCount) + 1;
    preferences.SetInt(RatingKeys::kRateCount, taps);
    if (taps > 1) {
        OpenStorePage(world, OwnPackageId(world));
        // The place goes in the middle of the event: "ASK_MENU_MAPSCENE" at level 12 gives
        // "CLICK_RATE_BYURL:ASK_MENU_MAPSCENE:LEVEL_12".
        GameAnalytics::Design(fmt::format("CLICK_RATE_BYURL:{}:LEVEL_{}", place, LevelInPlay()));
    } else {
        // The store's own sheet is offered once: afterwards the player is sent to the page.
        if (AdmobManager* adverts = AdmobManager::Instance()) adverts->ShowRateInApp();
        GameAnalytics::Design(fmt::format("CLICK_RATE_BYInApp:{}:LEVEL_{}", place, LevelInPlay()));
    }
}

// ---- The plain rate buttons.

void Rate::OpenStorePage(std::string eventId) {
    Click();
    // The namespace must be spelled out: inside this class the bare name finds the member, which
    // takes a single string and hides the free function.
    sugarvane::OpenStorePage(world(), OwnPackageId(world()));
    GameAnalytics::Design(std::move(eventId));
}

void Rate::Rate1Game_HomeScene() {
    OpenStorePage("CLICK_RATE:HOME_SCENE");
}

void Rate::Rate1Game_MapScene() {
    OpenStorePage(fmt::format("CLICK_RATE:MAP_SCENE:LEVEL_{}", LevelInPlay()));
}

void Rate::Rate1Game_MenuPause() {
    OpenStorePage(fmt::format("CLICK_RATE:MENU_PAUSE:LEVEL_{}", LevelInPlay()));
}

void Rate::Rate1Game_MenuWin() {
    OpenStorePage(fmt::format("CLICK_RATE:MENU_WIN:LEVEL_{}", LevelInPlay()));
}

void Rate::Rate1Game_AskMenu() {
    OpenStorePage(fmt::format("CLICK_RATE:ASK_MENU:LEVEL_{}", LevelInPlay()));
}

Button& AddRateButton(Object& parent, std::string name, Vec2 position, void (Rate::*tap)(),
                      float diameter) {
    // The Rate component goes on the button's own object, and the member passed as `tap` settles
    // which event the button reports.
    Button& button =
        Kit::AddIconButton(parent, std::move(name), position, "star", Kit::Flavour::Gold, diameter);
    button.onClick.Connect(button.object().Add<Rate>(), tap);
    return button;
}

// ---- The menu inside a level.

void MenuRate::OnClickBtnYes() {
    Click();
    RateTap(world(), "ASK_MENU_PLAYSCENE");
    // Logged for either outcome of RateTap, in addition to the event that RateTap sends itself.
    if (AdmobManager* adverts = AdmobManager::Instance()) {
        adverts->firebase_LogEvent_ClickRateReview();
    }
    // The menu goes after a short wait instead of at once, unlike the other three ways out.
    StartRoutine(HideSoon());
}

void MenuRate::OnClickBtnNo() {
    Click();
    Hide();
}

void MenuRate::OnClickBtnClose() {
    Click();
    Hide();
}

void MenuRate::OnClickBtnNerver() {
    Click();
    // Only the refusal is stored; the tap count that RateTap reads stays as it was.
    world().preferences().SetInt(RatingKeys::kNeverRate, 1);
    Hide();
}

Routine MenuRate::HideSoon() {
    co_await Seconds{kHideSeconds};
    Hide();
}

void MenuRate::Hide() {
    // The menu is switched off, not destroyed, so the same object can be shown again.
    object().SetActive(false);
}

// ---- The popup over a map.

namespace {

/// Whether the first letter of a text belongs to a script written from right to left (Hebrew,
/// Arabic, Syriac, Thaana, N'Ko and their presentation forms).
bool ReadsRightToLeft(std::string_view text) {
    // Walks the UTF-8 text one character at a time. The loop header has no step because a
    // character takes one to four bytes, and the step is made once its length is known.
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte tells the length: below 0x80 one byte, below 0xe0 two, below 0xf0 three,
        // otherwise four.
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // A character cut off by the end of the text cannot be decoded, and reading on would pass
        // the end.
        if (at + std::size_t(length) > text.size()) return false;
        // The mask strips the length bits from the first byte, and each later byte adds six bits.
        // For the Hebrew alef, bytes d7 90, the length is 2, the mask 0x1f leaves 0x17, and 0x17
        // << 6 | 0x10 gives 0x5d0, which is in the first range below.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int next = 1; next < length; ++next) {
            point =
                (point << 6) | (static_cast<unsigned char>(text[at + std::size_t(next)]) & 0x3f);
        }
        at += std::size_t(length);
        if ((point >= 0x0590 && point <= 0x08ff) || (point >= 0xfb1d && point <= 0xfdff) ||
            (point >= 0xfe70 && point <= 0xfeff)) {
            return true;
        }
        // Setting bit 0x20 folds capitals onto small letters, so one range test covers both.
        const bool asciiLetter = (point | 0x20) >= 'a' && (point | 0x20) <= 'z';
        // The first letter of another script settles the answer. Digits, blanks and ASCII
        // punctuation pass neither test and are skipped, so a title that opens with "5 " is judged
        // by what follows.
        if (asciiLetter || point >= 0x00c0) return false;
    }
    return false;
}

}  // namespace

std::string_view RatePopupController::TestLanguage(int position) {
    // An empty answer marks a position outside the list; NextLanguage then loads the plain
    // "values" folder.
    if (position < 0 || position >= int(kTestLanguages.size())) return "";
    return kTestLanguages[std::size_t(position)];
}

void RatePopupController::OnEnable() {
    ShowTexts();
}

void RatePopupController::ShowTexts() {
    // Without a Configure the labels keep whatever they showed before.
    const Configure* configure = Configure::instance.IfLiving();
    if (!configure) return;
    // The rate button says what the title says.
    const std::pair<Handle<Text>*, const std::string*> texts[]{
        {&textTitleRateMe, &configure->dialog_rate_title3},
        {&textDesRating, &configure->common_give_5_start_prompt3},
        {&textNo, &configure->dialog_rate_nothanks3},
        {&textDisLike, &configure->dialog_rate_dislike3},
        {&textBtnRate, &configure->dialog_rate_title3}};
    for (const auto& [field, words] : texts) {
        if (Text* text = field->IfLiving()) text->text = *words;
    }
    // A language read from right to left reads its two ways out from the right too.
    const float outward = ReadsRightToLeft(configure->dialog_rate_title3) ? -1 : 1;
    // Both positions are worked out from the constant, not by flipping the present ones, so
    // repeated calls give the same result. Left to right puts No at -kWayOutX and Dislike at
    // +kWayOutX; an outward of -1 swaps them.
    if (Object* no = object().Find("Panel/BtnNo")) no->position.x = -kWayOutX * outward;
    if (Object* dislike = object().Find("Panel/BtnDislike")) {
        dislike->position.x = kWayOutX * outward;
    }
}

void RatePopupController::OnClickBtn_Rate() {
    // The tap is counted and answered before the popup closes.
    RateTap(world(), "ASK_MENU_MAPSCENE");
    CloseAndGoOn();
}

void RatePopupController::OnClickBtn_No() {
    CloseAndGoOn();
}

void RatePopupController::OnClickBtn_Dislike() {
    CloseAndGoOn();
}

// All three buttons end here. The popup is told to close before the signal goes out, and the
// signal is sent whichever button was tapped, so a refusal to rate does not hold up the level
// popup.
void RatePopupController::CloseAndGoOn() {
    if (Popup* popup = object().Get<Popup>()) popup->Close();
    OnOpenLevelPopup.Emit();
}

void RatePopupController::ChangeLanguageForTest(std::string_view suffix) {
    // The dash is added here, so the suffix comes without one: "fr" gives "values-fr".
    LoadLanguage(fmt::format("values-{}", suffix));
}

void RatePopupController::NextLanguage() {
    // No dash is added here, unlike above, so an entry of the test list is joined to "values" just
    // as it stands. The counter moves on with each call and does not wrap round.
    LoadLanguage(fmt::format("values{}", TestLanguage(iCountLanguage++)));
}

void RatePopupController::LoadLanguage(const std::string& folder) {
    if (Configure* configure = Configure::instance.IfLiving()) {
        // The file is read into Configure first, since ShowTexts takes its words from there; the
        // other way round the popup would still show the former language.
        ReadRateGameFile(world().resources(), fmt::format("rategame/languages/{}/strings", folder),
                         *configure);
    }
    ShowTexts();
}

}  // namespace sugarvane
