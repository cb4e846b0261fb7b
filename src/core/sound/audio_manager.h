#pragma once

#include <bitset>
#include <functional>

#include "core/sound/audio_clips.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Audio;

/// Plays every sound effect of the game, for the whole run, while the sound switch is on.
class AudioManager final : public Component, public AudioClips {
public:
    static inline thread_local Handle<AudioManager> instance;

    /// Says whether a won level is playing out its spare moves by itself. The board supplies it,
    /// holding itself by a `Handle`, since this manager outlives it.
    std::function<bool()> boardIsAutoPlaying;

    void OnCreate() override;

    /// Plays the clip once, over whatever is playing.
    void PlaySingleSound(AudioClip clip);

    // ---- A cascade asks for these many times over. Each sounds once in `delay` at most.

    /// Silent during the autoplay, which has `CookieCrushAudioBonus` instead.
    void CookieCrushAudio();

    void BombBreakerAudio() { PlayThrottled(bomb, playingBomb); }
    void BombExplodeAudio() { PlayThrottled(bombExplode, playingBombExplode); }
    void ColRowBreakerAudio() { PlayThrottled(colRowBreaker, playingColRowBreaker); }
    void ColRowBreakerExplodeAudio() {
        PlayThrottled(colRowBreakerExplode, playingColRowBreakerExplode);
    }
    void RainbowAudio() { PlayThrottled(rainbow, playingRainbow); }
    void RainbowExplodeAudio() { PlayThrottled(rainbowExplode, playingRainbowExplode); }
    void DropAudio() { PlayThrottled(drop, playingDrop); }
    void WaffleExplodeAudio() { PlayThrottled(waffleExplode, playingWaffleExplode); }
    void CageExplodeAudio() { PlayThrottled(cageExplode, playingCageExplode); }
    void MarshmallowExplodeAudio() { PlayThrottled(marshmallowExplode, playingMarshmallowExplode); }
    void ChocolateExplodeAudio() { PlayThrottled(chocolateExplode, playingChocolateExplode); }
    void RockCandyExplodeAudio() { PlayThrottled(rockCandyExplode, playingRockCandyExplode); }

    // ---- The rest of the board.

    /// Sounds during the autoplay only, and then every time.
    void CookieCrushAudioBonus();

    void SwapAudio() { PlaySingleSound(swap); }
    void SwapBackAudio() { PlaySingleSound(swapBack); }
    void GingerbreadExplodeAudio() { PlaySingleSound(gingerbreadExplode); }
    void GingerbreadAudio() { PlaySingleSound(gingerbread); }
    void CollectibleExplodeAudio() { PlaySingleSound(collectibleExplode); }
    void CollectTargetAudio() { PlaySingleSound(collectTarget); }

    void SingleBoosterAudio() { PlaySingleSound(singleBooster); }
    void RowBoosterAudio() { PlaySingleSound(rowBooster); }
    void ColumnBoosterAudio() { PlaySingleSound(columnBooster); }
    void RainbowBoosterAudio() { PlaySingleSound(rainbowBooster); }
    void OvenBoosterAudio() { PlaySingleSound(ovenBooster); }

    void ComboAmazingAudio() { PlaySingleSound(combo_amazing); }
    void ComboExellentAudio() { PlaySingleSound(combo_exellent); }
    void ComboGreatAudio() { PlaySingleSound(combo_great); }
    void ComboGoodAudio() { PlaySingleSound(combo_good); }
    void ComboCoolAudio() { PlaySingleSound(combo_cool); }
    void ComboPerfectAudio() { PlaySingleSound(combo_perfect); }

    // ---- The screens.

    void ButtonClickAudio() { PlaySingleSound(buttonClick); }
    void ButtonCloseAudio() { PlaySingleSound(buttonClose); }
    void OpenLevelActiveAudio() { PlaySingleSound(UIOpenLevelActive); }
    void PopupTargetAudio() { PlaySingleSound(UIPopupTarget); }
    void PopupCompletedAudio() { PlaySingleSound(UIPopupCompleted); }
    void PopupWinAudio() { PlaySingleSound(UIPopupWin); }
    void PopupLoseAudio() { PlaySingleSound(UIPopupLose); }
    void PopupLevelSkippedAudio() { PlaySingleSound(UIPopupLevelSkipped); }
    void PopupNoMatchesAudio() { PlaySingleSound(UIPopupNoMatches); }

    void CoinPayAudio() { PlaySingleSound(coinPay); }
    void CoinAddAudio() { PlaySingleSound(coinAdd); }
    void CoinBonusAudio() { PlaySingleSound(coinBonus); }
    void CoinCollectAudio() { PlaySingleSound(coinCollect); }
    void Star1Audio() { PlaySingleSound(star1); }
    void Star2Audio() { PlaySingleSound(star2); }
    void Star3Audio() { PlaySingleSound(star3); }

private:
    enum Throttle {
        playingCookieCrush,
        playingBomb,
        playingBombExplode,
        playingColRowBreaker,
        playingColRowBreakerExplode,
        playingRainbow,
        playingRainbowExplode,
        playingDrop,
        playingWaffleExplode,
        playingCageExplode,
        playingMarshmallowExplode,
        playingChocolateExplode,
        playingRockCandyExplode,
        kThrottleCount
    };

    static constexpr float delay = 0.3f;

    Audio& efxSource() const;
    bool IsAutoPlaying() const { return boardIsAutoPlaying && boardIsAutoPlaying(); }
    void PlayThrottled(AudioClip clip, Throttle sound);
    Routine ReleaseAfterDelay(Throttle sound);

    std::bitset<kThrottleCount> playing_;
};

}  // namespace sugarvane
