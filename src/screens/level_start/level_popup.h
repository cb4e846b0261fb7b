// The popup that the map opens before a level: its number, the stars won, its targets, three
// boosters to begin it with, a gift for a video, and the way into the level.
#pragma once

#include "board/level_types.h"
#include "engine/scene/component.h"
#include "screens/play/target_slots.h"

namespace sugarvane {

class Image;
class PopupOpener;
class SceneTransition;
class Text;
class TutorialGuide;
class World;

/// The level's targets on the popup: slot N shows target N, and a score target leaves its slot
/// out.
class TarGetBeginLevel final : public Component, public TargetSlots {
public:
    void OnStart() override;
};

/// The level-start popup.
///
/// Boosters chosen here are spent only when the level begins: the popup leaves the choices in
/// `Configure`, clears them each time that it opens, and keeps a gift won by a video until a
/// level has used it.
class UILevelPopup final : public Component {
public:
    /// The gift slot is number 4 for `BeginBoosterClick`.
    static constexpr int kGiftSlot = 4;

    /// One of the three begin-booster slots.
    struct BeginSlot {
        Handle<Object> tick;  ///< Shown while the booster is switched on.
        Handle<Object> add;   ///< The buy mark, shown when none is owned.
        Handle<Text> number;  ///< The count owned; its parent is the count badge.
        Handle<Image> booster;
        Handle<Object> locked;  ///< The cover of a slot that this level does not offer yet.
        Handle<Text> lockedText;
        Handle<PopupOpener> beginBoosterPopup;  ///< Its shop.
        bool avaialbe = false;                  ///< Offered on this level; set at opening.
    };

    Handle<Text> levelText, targetText;
    Handle<Image> star1, star2, star3;
    BeginSlot slot1, slot2, slot3;
    Handle<SceneTransition> transition;

    /// The gift button, whose image is the unopened gift; the pictures of the three gifts (extra
    /// moves, rainbow, bomb breaker); and the tick of a gift won.
    /// The whole gift slot. It waits while no video can be had to win the gift with.
    Handle<Object> objGiftSlot;
    Handle<Object> objIconGift, objGift1, objGift2, objGift3, objTickGift;

    /// The map's tutorial while its card on this popup shows (step 1 on levels 10, 20 and 23).
    /// Nothing on the map sets it yet.
    Handle<TutorialGuide> tutorial;

    void OnStart() override;

    /// Slot 1 to 3 switches a booster on or off, or opens its shop; slot 4 is the gift.
    void BeginBoosterClick(int slot);

    void PlayButtonClick();
    void ButtonClickAudio();

    /// The end of the gift's video: watched to the end, or skipped.
    void WatchVideoGetBooster_Success();
    void WatchVideoGetBooster_Failse();

    /// Draws the gift that a video has won, for the coming level, and returns it.
    static int WinGift(World& world);

    /// Slot 1 to 3; null for any other number.
    BeginSlot* SlotOf(int slot);

    /// The shop of `type` has sold some: the slot shows its new count and is switched on.
    void ShowBought(BOOSTER_TYPE type, int count);

    /// The slot of a begin booster, 1 to 3; 0 for any other booster. And back: `NONE` for a
    /// number that is no slot.
    static int SlotOfBooster(BOOSTER_TYPE type);
    static BOOSTER_TYPE BoosterOfSlot(int slot);

private:
    void ShowSlot(int slot);
    void ToggleSlot(int slot);
    void ShowGift(int gift);
};

}  // namespace sugarvane
