// The adverts, as the rest of the game calls on them.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace sugarvane {

/// Where the player stands when a full-screen advert might be shown.
enum class ShowAdsMenu {
    MainMenu,
    Map,
    WorldSelect,
    Gameplay,
    Win,
    Lose,
    UpLevel,
    Pause,
    FreeCoin
};

/// The one door to the adverts of the run. Until an advert service stands behind it, `Instance`
/// is null: the screens then offer no video and show no advert.
class AdmobManager : public Component {
public:
    static inline thread_local Handle<AdmobManager> m_instance;
    static AdmobManager* Instance() { return m_instance.IfLiving(); }

    /// The map's rating popup has been opened in this run.
    bool m_bIsShowRateThisSession = false;

    /// Whether the device can reach the network now.
    virtual bool IsNetworkReachable() const = 0;

    virtual void ShowBanner(bool bShow) = 0;
    virtual void ShowInterstitialAds(ShowAdsMenu eAdsMenu) = 0;

    /// A rewarded video is ready on either network.
    virtual bool CheckAny_RewardAvailable() const = 0;

    /// Plays a rewarded video if one is ready. `ActOK` runs when it paid out, `ActSkip` when the
    /// player skipped it; neither runs when nothing was played.
    virtual void ShowAnyRewardVideoAds(std::function<void()> ActOK,
                                       std::function<void()> ActSkip) = 0;

    // ---- What the first analytics service is told.

    virtual void firebase_AnalyticHitScreen() = 0;
    virtual void firebase_AnalyticLogEvent_WIN(int iLevel) = 0;
    virtual void firebase_AnalyticLogEvent_LOSE(int iLevel) = 0;

    /// With an instance that can reach the network: the guard of every banner and advert call.
    static AdmobManager* Reachable();
};

}  // namespace sugarvane
