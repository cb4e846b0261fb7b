/*
 * Runs the popup that stands between the map and a level. `OnStart` clears the last choices, then
 * fills in the stars, targets, slots and gift from the loader, the player's data and the settings.
 * Taps on a slot go through `BeginBoosterClick`, which switches a booster on, opens its shop or
 * starts the gift's video; a shop comes back through `ShowBought`. The choices and the gift live
 * in `Configure`, not in the popup, so they outlast it. `PlayButtonClick` starts the change of
 * scene and reports what was chosen.
 */
#include "screens/level_start/level_popup.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "board/board_view.h"
#include "board/level_loader.h"
#include "core/player/game_data.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/flow/transition.h"
#include "screens/level_start/booster_kinds.h"
#include "screens/rewards/video_reward.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"

namespace sugarvane {
namespace {

// Ties a slot's booster to the level that unlocks it and to the flag in `Configure` that carries
// the player's choice. The place in the table is the slot number less one.
struct BeginBooster {
    BOOSTER_TYPE type;
    int Tuning::*unlockLevel;
    bool Configure::*chosen;
};

/// Slots 1 to 3.
constexpr std::array<BeginBooster, 3> kBeginBoosters{{
    {BOOSTER_TYPE::BEGIN_FIVE_MOVES, &Tuning::beginFiveMovesLevel, &Configure::beginFiveMoves},
    {BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, &Tuning::beginRainbowLevel, &Configure::beginRainbow},
    {BOOSTER_TYPE::BEGIN_BOMB_BREAKER, &Tuning::beginBombBreakerLevel,
     &Configure::beginBombBreaker},
}};

/// The levels on which the map's tutorial teaches a begin booster on this popup.
constexpr std::array kTutorialLevels{10, 20, 23};

int Level() {
    const LevelLoader* loader = LevelLoader::instance.get();
    // Without a loader the level counts as 0, and a booster that unlocks at level 1 or later stays
    // locked.
    return loader ? loader->level : 0;
}

int Owned(BOOSTER_TYPE type) {
    const GameData* data = GameData::instance.get();
    const BoosterKind* kind = KindOf(type);
    return data && kind ? data->Get(kind->count) : 0;
}

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

void Show(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const Handle<Object>& object, bool shown) {
    Show(object.get(), shown);
}

// The badge is the parent of the count's label, so hiding it takes away the number and its backing
// together.
Object* BadgeOf(const UILevelPopup::BeginSlot& slot) {
    return slot.number ? slot.number->object().parent() : nullptr;
}

}  // namespace

// ---- The targets.

void TarGetBeginLevel::OnStart() {
    const LevelLoader* loader = LevelLoader::instance.get();
    for (int number = 1; number <= 4; ++number) {
        const TargetSlot target = loader ? loader->Target(number) : TargetSlot{};
        // A slot whose target is not shown is passed over, and its icon is not switched on.
        if (!ShowTarget(number, target)) continue;
        if (const Slot slot = SlotOf(number); slot.icon) slot.icon->object().SetActive(true);
    }
}

// ---- The popup.

UILevelPopup::BeginSlot* UILevelPopup::SlotOf(int slot) {
    switch (slot) {
        case 1: return &slot1;
        case 2: return &slot2;
        case 3: return &slot3;
        default: return nullptr;
    }
}

int UILevelPopup::SlotOfBooster(BOOSTER_TYPE type) {
    const auto found = std::ranges::find(kBeginBoosters, type, &BeginBooster::type);
    // Slots count from 1, so the bomb at index 2 gives 3. A booster of the shop that has no slot
    // gives 0, which `SlotOf` turns into null.
    return found == kBeginBoosters.end() ? 0 : int(found - kBeginBoosters.begin()) + 1;
}

BOOSTER_TYPE UILevelPopup::BoosterOfSlot(int slot) {
    return slot >= 1 && slot <= 3 ? kBeginBoosters[slot - 1].type : BOOSTER_TYPE::NONE;
}

void UILevelPopup::OnStart() {
    const int level = Level();
    if (levelText) levelText->text = fmt::format("Level {}", level);

    Configure* configure = Configure::instance.get();
    if (configure) {
        // Only the three switches are cleared. `beginGiftVideo` is left alone, because a gift
        // already won must still be there when the popup opens again.
        for (const BeginBooster& begin : kBeginBoosters) configure->*begin.chosen = false;
    }

    const GameData* data = GameData::instance.get();
    const int stars = data ? data->GetLevelStar(level) : 0;
    const std::array<Handle<Image>, 3> marks{star1, star2, star3};
    for (int number = 1; number <= 3; ++number) {
        if (Image* star = marks[number - 1].get()) {
            // Two stars light marks 1 and 2. A stored value above 3 lights none.
            star->object().SetActive(stars <= 3 && number <= stars);
        }
    }

    if (const LevelLoader* loader = LevelLoader::instance.get(); loader && targetText) {
        targetText->text = loader->targetText;
    }
    for (int slot = 1; slot <= 3; ++slot) ShowSlot(slot);
    ShowGift(configure ? configure->beginGiftVideo : 0);
}

void UILevelPopup::ShowSlot(int number) {
    // The slot is used without a test for null, so `number` must be 1 to 3.
    BeginSlot& slot = *SlotOf(number);
    const BeginBooster& begin = kBeginBoosters[number - 1];
    const Configure* configure = Configure::instance.get();
    const int unlockLevel = configure ? configure->*begin.unlockLevel : 0;
    // The unlocking level itself counts: a booster that unlocks at level 12 is offered on 12 and
    // locked on 11. `BeginBoosterClick` relies on this flag to ignore taps on a locked slot.
    slot.avaialbe = configure && unlockLevel <= Level();

    Show(slot.tick, false);
    Show(slot.locked, !slot.avaialbe);
    if (slot.booster) slot.booster->object().SetActive(slot.avaialbe);
    Show(BadgeOf(slot), slot.avaialbe);
    // A locked slot shows 0 whatever the player owns, and a stock below zero is shown as 0 too,
    // which brings up the buy mark.
    const int owned = slot.avaialbe ? std::max(Owned(begin.type), 0) : 0;
    if (slot.number) slot.number->text = std::to_string(owned);
    Show(slot.add, slot.avaialbe && owned == 0);
    if (!slot.avaialbe && slot.lockedText) {
        slot.lockedText->text = fmt::format("Require\nLevel {}", unlockLevel);
    }
}

void UILevelPopup::BeginBoosterClick(int number) {
    if (number == kGiftSlot) {
        Click();
        const Configure* configure = Configure::instance.get();
        // One gift at a time: while a won gift waits in `Configure`, a tap only makes its click
        // and no further video starts.
        if (!configure || configure->beginGiftVideo != 0) return;
        if (AdmobManager* adverts = AdmobManager::Instance()) {
            // A gift won after the popup closed still waits in `Configure` for the level.
            VideoEnds ends = VideoEnds::FirstOf(
                PaidEvenWhenGone(*this, &UILevelPopup::WatchVideoGetBooster_Success,
                                 [](World& world) { WinGift(world); }),
                Call(*this, &UILevelPopup::WatchVideoGetBooster_Failse));
            adverts->ShowAnyRewardVideoAds(std::move(ends.finished), std::move(ends.skipped));
        }
        return;
    }
    BeginSlot* slot = SlotOf(number);
    if (!slot || !slot->avaialbe) return;

    if (TutorialGuide* guide = tutorial.IfLiving();
        guide && guide->step == 1 &&
        std::ranges::find(kTutorialLevels, Level()) != kTutorialLevels.end()) {
        guide->SelfDisactive();
    }
    // With none left the tap opens the shop and changes no switch. After a purchase the shop calls
    // `ShowBought`, which comes through here again with the stock filled.
    if (Owned(kBeginBoosters[number - 1].type) < 1) {
        if (PopupOpener* shop = slot->beginBoosterPopup.IfLiving()) shop->OpenPopup(true);
        return;
    }
    Click();
    ToggleSlot(number);
}

// Flips the choice in `Configure` and leaves the stock as it is. The tick and the count badge take
// the same corner of the slot, so one is hidden when the other shows.
void UILevelPopup::ToggleSlot(int number) {
    Configure* configure = Configure::instance.get();
    if (!configure) return;
    bool& chosen = configure->*kBeginBoosters[number - 1].chosen;
    chosen = !chosen;
    const BeginSlot& slot = *SlotOf(number);
    Show(slot.tick, chosen);
    Show(BadgeOf(slot), !chosen);
}

void UILevelPopup::ShowBought(BOOSTER_TYPE type, int count) {
    const int number = SlotOfBooster(type);
    BeginSlot* slot = SlotOf(number);
    if (!slot) return;
    if (slot->number) slot->number->text = std::to_string(count);
    Show(slot->add, false);
    // Acts as a tap on the slot, so the new stock must be saved first: with none owned this would
    // open the shop again. It is a toggle, and it switches on because the shop opens only from a
    // tap that found none owned.
    BeginBoosterClick(number);
}

// Takes 0 for a gift not yet won; 1 to 3 name the gift. With 2, the second picture and the tick
// show and the unopened gift disappears. A number outside that range is drawn as not won.
void UILevelPopup::ShowGift(int gift) {
    const bool won = gift >= 1 && gift <= 3;
    // Without adverts the gift cannot be won, and its button would do nothing.
    Show(objGiftSlot, won || AdmobManager::Instance());
    Show(objIconGift, true);
    // Only the image is switched off; its object stays active.
    if (Image* image = objIconGift ? objIconGift->Get<Image>() : nullptr) image->SetEnabled(!won);
    const std::array<Handle<Object>, 3> pictures{objGift1, objGift2, objGift3};
    for (int number = 1; number <= 3; ++number) Show(pictures[number - 1], number == gift);
    Show(objTickGift, won);
}

int UILevelPopup::WinGift(World& world) {
    int gift = world.random().Range(1, 4);
    // A draw outside the three gifts, such as 4, becomes gift 1, so what is stored is a gift that
    // the popup can draw.
    if (gift < 1 || gift > 3) gift = 1;
    if (Configure* configure = Configure::instance.get()) configure->beginGiftVideo = gift;
    return gift;
}

void UILevelPopup::WatchVideoGetBooster_Success() {
    // The gift is stored before it is drawn, so the popup and the coming level agree on it.
    ShowGift(WinGift(world()));
}

void UILevelPopup::WatchVideoGetBooster_Failse() {
    Log::Info("---------------------> Watch video for free gift failse");
}

// Starts the change of scene, then sends one event for each booster switched on and one for a
// waiting gift. The flags are only read here, so the level still finds them set.
void UILevelPopup::PlayButtonClick() {
    // A second tap while the change of scene runs would report the boosters twice.
    if (Transition::m_canvas.IfLiving()) return;
    if (SceneTransition* change = transition.IfLiving()) {
        change->PerformTransition();  // with its click
    } else {
        Click();
    }
    const Configure* configure = Configure::instance.get();
    if (!configure) return;
    const int level = Level();
    const std::pair<bool, const char*> used[]{
        {configure->beginRainbow, "Use_Begin_Rainbow:Level_"},
        {configure->beginBombBreaker, "Use_Begin_Bomb_Breaker:Level_"},
        {configure->beginFiveMoves, "Use_Begin_Five_Moves:Level_"},
        {configure->beginGiftVideo > 0, "Use_Gift_Bonus:Level_"},
    };
    for (const auto& [chosen, event] : used) {
        // On level 12 a chosen rainbow is reported as "Use_Begin_Rainbow:Level_12".
        if (chosen) GameAnalytics::Design(fmt::format("{}{}", event, level));
    }
}

void UILevelPopup::ButtonClickAudio() {
    Click();
}

}  // namespace sugarvane
