// The one door to the adverts of the run, which also starts the remote values, sends the first
// analytics service's events and runs the store's in-app review.
//
//     advert_manager.cpp          the banner, full-screen adverts and rewarded videos
//     advert_remote_values.cpp    the remote values that tune the rating prompts and the adverts
//     advert_analytics.cpp        what the first analytics service is told
//     advert_review.cpp           the in-app review
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "services/advert_networks.h"
#include "services/analytics.h"
#include "services/remote_config.h"
#include "services/store_review.h"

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

/// The outside services behind the facade. All of them outlive it. A platform may lack the
/// remote values, the analytics or the store review (null): that part then does nothing.
struct AdvertServices {
    FirstAdvertNetwork& firstNetwork;
    SecondAdvertNetwork& secondNetwork;
    RemoteConfig* remoteConfig = nullptr;
    Analytics* analytics = nullptr;
    StoreReview* storeReview = nullptr;
};

/// One full-screen advert of the first network, as the main loop sees it: its closing is
/// announced here, on the main loop, in the order of the network's events.
struct Interstitial {
    std::shared_ptr<InterstitialAd> ad;
    Signal<> onClosed;
};

/// One for the run; it survives scene changes, and a second one destroys its own object.
class AdmobManager : public Component {
public:
    static inline thread_local Handle<AdmobManager> m_instance;
    static AdmobManager* Instance() { return m_instance.IfLiving(); }

    /// With an instance and a reachable network: the guard of every banner and advert call of the
    /// screens.
    static AdmobManager* Reachable();

    /// What runs after a rewarded video: when it paid out, and when it was skipped or left.
    static inline thread_local std::function<void()> OnAction_AfterAdsFinish;
    static inline thread_local std::function<void()> OnAction_AfterAdsSkip;

    explicit AdmobManager(AdvertServices services);

    // ---- Settings.

    bool m_bIsUseBannerAds = true;
    bool m_bIsUseInterstitialAds = true;
    bool m_bIsUseAdmobRewardVideoAds = true;
    bool bIsOpenFirstInThisSession = true;  ///< The run's one home-screen advert is still to come.

    /// Every how many requests of a place a full-screen advert is due; 0 for never.
    int m_nMaxCountMenuHome = 1;
    int m_nMaxCountMenuMap = 1;
    int m_nMaxCountMenuGameplay = 1;
    int m_nMaxCountMenuWin = 1;
    int m_nMaxCountMenuLose = 1;
    int m_nMaxCountMenuUpLevel = 1;
    int m_nMaxCountPause = 1;

    std::string m_sAndroidBannerID;
    std::string m_sAndroidInterstitialID;
    std::string m_sAndroidRewardVideoID;
    std::string m_sAndroidQuovaRewardVideoID;  ///< The second network's game id.
    AdPosition m_eBannerPosition = AdPosition::Bottom;

    /// The map's rating popup has been opened in this run.
    bool m_bIsShowRateThisSession = false;

    // ---- The adverts (advert_manager.cpp).

    void ShowBanner(bool bShow);
    void HideBanner();
    void ShowInterstitialAds(ShowAdsMenu eAdsMenu);
    void ShowRewardVideoAds(std::function<void()> ActOK, std::function<void()> ActSkip);
    void ShowQuovaAds(std::function<void()> ActOK, std::function<void()> ActSkip);
    void ShowAnyRewardVideoAds(std::function<void()> ActOK, std::function<void()> ActSkip);
    void OnQuovaAdsNotReady();
    void OnQuovaAdsFailed();

    bool CheckAdmob_RewardAvailable() const;
    bool CheckQuova_RewardAvailable() const;
    bool CheckAny_RewardAvailable() const;
    bool CheckAdmobFull_Available() const;

    /// The player has come far enough for adverts.
    bool CanShowAd() const;

    /// The smart banner on screens taller than 16:9, else the standard one.
    static AdSize BannerSizeFor(Vec2 screen);

    /// The current full-screen advert; the free-coins panel listens to its closing. Replaced by
    /// every request.
    Interstitial* CurrentInterstitial() const { return m_pInterstitialAds.get(); }

    // ---- The remote values (advert_remote_values.cpp).

    void InitializeFirebase();
    void FetchDataAsync();
    void DisplayData();
    void ShowResultFirebaseRomoteConfig() {}

    // ---- The first analytics service (advert_analytics.cpp).

    void firebase_AnalyticLogEvent_WIN(int iLevel);
    void firebase_AnalyticLogEvent_LOSE(int iLevel);
    void firebase_AnalyticHitScreen();
    void firebase_LogEvent_ShowRateReview();
    void firebase_LogEvent_ClickRateReview();

    // ---- The in-app review (advert_review.cpp).

    void ShowRateInApp();

    void OnCreate() override;
    void OnStart() override;

private:
    // advert_manager.cpp
    void InitAds();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void HandleShowResult(ShowResult result);
    /// A maximum of 0 is never; otherwise every `nMaxCount`-th request is due.
    static bool AdsMenuCounter(int nMaxCount, int& nCount);
    bool InterstitialIsDue(ShowAdsMenu eAdsMenu);
    static void ReplaceActions(std::function<void()> ActOK, std::function<void()> ActSkip);

    // advert_remote_values.cpp
    void StartRemoteValues();
    void FetchComplete(TaskState state);

    // advert_review.cpp
    Routine IERequestReviews();

    AdvertServices services_;

    bool m_bIsShowBannerOnLoad = false;
    int m_nCountMenuHome = 1, m_nCountMenuMap = 1, m_nCountMenuGameplay = 1, m_nCountMenuWin = 1,
        m_nCountMenuLose = 1, m_nCountMenuUpLevel = 1, m_nCountMenuPause = 1;
    std::shared_ptr<BannerView> m_pBannerView;
    std::shared_ptr<Interstitial> m_pInterstitialAds;
    std::vector<std::shared_ptr<Interstitial>> showing_;  ///< Shown, and not closed yet.
    RewardBasedVideoAd* rewardBasedVideoAd = nullptr;
    static constexpr std::array m_arrayAdSizes{AdSize::Banner, AdSize::MediumRectangle,
                                               AdSize::Leaderboard, AdSize::IabBanner,
                                               AdSize::SmartBanner};

    std::unique_ptr<ReviewManager> reviewManager_;
    std::shared_ptr<ReviewInfo> reviewInfo_;
};

}  // namespace sugarvane
