/*
 * Gathers the effects' resource paths as default field values, so that code names a sound by its
 * field and not by a text. `AudioManager` inherits the struct, which is why its methods can pass
 * `swap` or `bomb` unqualified on the way to `PlaySingleSound`. The views own nothing: they point
 * at string literals, which last as long as the program. A path that is put in at run time needs
 * storage that outlives its use here.
 */
#pragma once

#include <string_view>

namespace sugarvane {

/// A sound effect, by its resource path. An empty one plays nothing.
using AudioClip = std::string_view;

/// The game's effects: part of `AudioManager`. A special piece has two, one for its making
/// (`bomb`) and one for its going off (`bombExplode`).
struct AudioClips {
    AudioClip swap = "sound/swap";
    AudioClip swapBack = "sound/swapBack";
    // Shared by `CookieCrushAudio`, which is throttled and keeps quiet in the autoplay, and
    // `CookieCrushAudioBonus`, which sounds only there, so a change here alters both.
    AudioClip cookieCrush = "sound/cookieCrush";
    AudioClip bomb = "sound/bomb";
    AudioClip bombExplode = "sound/bombExplode";
    AudioClip colRowBreaker = "sound/colRowBreaker";
    AudioClip colRowBreakerExplode = "sound/colRowBreakerExplode";
    AudioClip rainbow = "sound/rainbow";
    AudioClip rainbowExplode = "sound/rainbowExplode";
    AudioClip drop = "sound/drop";
    AudioClip coinPay = "sound/coinPay";
    AudioClip coinAdd = "sound/coinAdd";
    AudioClip coinBonus = "sound/coinBonus";
    AudioClip coinCollect = "sound/coinCollect";
    AudioClip UIPopupLevelSkipped = "sound/UIPopupLevelSkipped";
    AudioClip waffleExplode = "sound/waffleExplode";
    AudioClip collectTarget = "sound/collectTarget";
    AudioClip cageExplode = "sound/cageExplode";
    // Played without a throttle, unlike the waffle, cage and marshmallow clips: two calls in one
    // frame start it twice.
    AudioClip gingerbreadExplode = "sound/gingerbreadExplode";
    AudioClip gingerbread = "sound/gingerbread";
    AudioClip marshmallowExplode = "sound/marshmallowExplode";
    AudioClip collectibleExplode = "sound/collectibleExplode";
    AudioClip chocolateExplode = "sound/chocolateExplode";
    AudioClip rockCandyExplode = "sound/rockCandyExplode";
    AudioClip combo_amazing = "sound/combo_amazing";
    AudioClip combo_exellent = "sound/combo_exellent";
    AudioClip combo_great = "sound/combo_great";
    AudioClip combo_good = "sound/combo_good";
    AudioClip combo_perfect = "sound/combo_perfect";
    AudioClip combo_cool = "sound/combo_cool";
    AudioClip star1 = "sound/star1";
    AudioClip star2 = "sound/star2";
    AudioClip star3 = "sound/star3";
    AudioClip buttonClick = "sound/buttonClick";
    AudioClip buttonClose = "sound/buttonClose";
    AudioClip UIPopupTarget = "sound/UIPopupTarget";
    AudioClip UIPopupCompleted = "sound/UIPopupCompleted";
    AudioClip UIPopupWin = "sound/UIPopupWin";
    AudioClip UIPopupLose = "sound/UIPopupLose";
    AudioClip UIPopupNoMatches = "sound/UIPopupNoMatches";
    AudioClip UIOpenLevelActive = "sound/UIOpenLevelActive";
    AudioClip singleBooster = "sound/singleBooster";
    AudioClip rowBooster = "sound/rowBooster";
    AudioClip columnBooster = "sound/columnBooster";
    AudioClip rainbowBooster = "sound/rainbowBooster";
    AudioClip ovenBooster = "sound/ovenBooster";
};

}  // namespace sugarvane
