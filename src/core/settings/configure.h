#pragma once

#include <array>
#include <string>

#include "core/settings/resource_paths.h"
#include "core/settings/stored_names.h"
#include "core/settings/tuning.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// The game's one settings record, from the first scene to the end of the run. Everybody reads
/// and writes its fields directly, through `instance`.
///
/// Its tuning values, stored names and resource paths have a header each. Here are the size of
/// the game, and what changes during a run; none of that is saved.
class Configure final : public Component, public Tuning, public StoredNames, public ResourcePaths {
public:
    static inline thread_local Handle<Configure> instance;

    explicit Configure(const Settings& settings) : Tuning(settings) {}

    // ---- The size of the game.

    static constexpr int maxCookies = 6;
    static constexpr int MAX_LEVEL = 3000;
    static constexpr int LEVELS_PER_WORLD = 500;

    /// The scenes of the world maps.
    static constexpr Name WORLD_1 = "2.MapScene_World1";
    static constexpr Name WORLD_2 = "2.MapScene_World2";
    static constexpr Name WORLD_3 = "2.MapScene_World3";
    static constexpr Name WORLD_4 = "2.MapScene_World4";
    static constexpr Name WORLD_5 = "2.MapScene_World5";
    static constexpr Name WORLD_6 = "2.MapScene_World6";
    static constexpr std::array kWorlds{WORLD_1, WORLD_2, WORLD_3, WORLD_4, WORLD_5, WORLD_6};

    /// The name of every world map's scene holds `kMapScene`.
    static constexpr Name kMapScene = "2.MapScene";
    static constexpr Name kPlayScene = "3.PlayScene";

    /// The save files are enciphered. Creation sets this, whatever it was before.
    bool bIsEncryp = true;

    // ---- When to ask for a rating and to show adverts, until the remote values replace these.

    bool bMapScene_Show_MenuRate = true;
    int iMapScene_Show_Model = 1;
    int iMapScene_ShowRate_TimeNumber = 12;
    int iMinLevel_ShowRate = 20;
    int iMinLevel_ShowAds = 5;
    int iMax_RateCount = 5;
    std::string strRateReviewPos;  ///< "StartGame", "EndGame", or neither.

    // ---- The rating prompt's texts, until the splash has read those of the device's language.

    std::string common_give_5_start_prompt3 =
        "I am a programmer working very hard to give you the best free application. Your 5-star "
        "review is worth more than all money. Please write a nice review in Google Play to "
        "encourage me to improve the app in next versions";
    std::string dialog_rate_title3 = "Rate me 5 stars";
    std::string dialog_rate_dislike3 = "Dislike it";
    std::string dialog_rate_nothanks3 = "No, thanks";
    std::string dialog_rate_fivestar3 = "5 stars!";

    // ---- What one scene leaves for the next.

    int m_iNumLevelPlayed = 0;  ///< Won or lost, in this run.
    int autoPopup = 0;          ///< The level whose start popup the map opens by itself; 0: none.

    /// The boosters that were chosen on the level-start popup.
    bool beginFiveMoves = false;
    bool beginRainbow = false;
    bool beginBombBreaker = false;

    /// The booster that a video won: 0 none, 1 five moves, 2 the rainbow, 3 the bomb breaker.
    int beginGiftVideo = 0;

    bool touchIsSwallowed = false;       ///< A tutorial card is being pressed.
    bool bIsCheckOpenGameCount = false;  ///< This run has been counted as an opening of the game.

    /// The usable part of the screen in pixels, as the last `SafeAreaCamera` found it.
    float m_fScreenWidth = 800;
    float m_fScreenHeight = 1280;

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace sugarvane
