// The banner, the full-screen adverts with their per-place counts, and the rewarded videos.
#include "services/advert_manager.h"

#include <utility>

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/ports/http.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// What the second network calls its rewarded video.
constexpr const char* kQuovaPlacement = "rewardedVideo";

/// Taller than 16:9, in single precision as the screens report it.
constexpr float kSmartBannerRatio = 1.7777778f;

// One request serves all three kinds of advert from the first network: banner, full-screen and
// rewarded video.
AdRequest CreateAdRequest() {
    return {.testDevices = {""},
            .keywords = {"game"},
            .gender = AdGender::Male,
            .tagForChildDirectedTreatment = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

/// Runs `work` on the facade of the run, on the main loop, if it is still there by then.
template <class Work>
std::function<void()> Posting(const std::shared_ptr<MainQueue>& queue, Work work) {
    // The callback holds the queue itself and not the facade, because a network may call after the
    // facade has gone. The facade is looked up when the work runs, and the work is dropped if
    // there is none.
    return [queue, work] {
        queue->Post([work] {
            if (AdmobManager* manager = AdmobManager::Instance()) work(*manager);
        });
    };
}

// Calling an empty `std::function` throws, and either action may be empty, as both are at the
// start of a run.
void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

AdmobManager::AdmobManager(AdvertServices services) : services_(services) {}

// Null means either that there is no facade or that the network cannot be reached; callers cannot
// tell the two apart.
AdmobManager* AdmobManager::Reachable() {
    AdmobManager* manager = Instance();
    return manager && manager->world().http().IsReachable() ? manager : nullptr;
}

void AdmobManager::OnCreate() {
    // A run starts with actions that do nothing, whatever an earlier world left.
    if (BecomeTheOnly(m_instance, *this)) ReplaceActions({}, {});
}

void AdmobManager::OnStart() {
    // A second facade has destroyed itself, and starts nothing.
    if (Instance() != this) return;
    InitAds();
    StartRemoteValues();
    // Counts start at 1, not 0, because the visit being counted is included. See `AdsMenuCounter`.
    m_nCountMenuHome = m_nCountMenuMap = m_nCountMenuGameplay = m_nCountMenuWin = m_nCountMenuLose =
        m_nCountMenuUpLevel = m_nCountMenuPause = 1;
}

void AdmobManager::InitAds() {
    if (m_bIsUseBannerAds) RequestBanner();
    if (m_bIsUseInterstitialAds) RequestInterstitial();
    if (m_bIsUseAdmobRewardVideoAds) {
        // The video object belongs to the network; this pointer does not own it. Its callbacks are
        // set before the first request below, so that the outcome of that request finds them in
        // place.
        rewardBasedVideoAd = &services_.firstNetwork.RewardVideo();
        const std::shared_ptr<MainQueue>& queue = world().mainQueue();
        rewardBasedVideoAd->onAdRewarded = Posting(queue, [](AdmobManager&) {
            Log::Info("Rewarded video: paid out");
            Run(OnAction_AfterAdsFinish);
        });
        // Leaving the game for the advert runs the skip action. Closing the video, below, is
        // logged and runs neither action.
        rewardBasedVideoAd->onAdLeavingApplication = Posting(queue, [](AdmobManager&) {
            Log::Info("Rewarded video: the player left the game");
            Run(OnAction_AfterAdsSkip);
        });
        rewardBasedVideoAd->onAdClosed =
            Posting(queue, [](AdmobManager&) { Log::Info("Rewarded video: closed"); });
        rewardBasedVideoAd->onAdLoaded =
            Posting(queue, [](AdmobManager&) { Log::Info("Rewarded video: loaded"); });
        // Posts by itself instead of through `Posting`, since it has a message to carry and needs
        // no facade. The message is copied, because the reference may not outlive the call.
        rewardBasedVideoAd->onAdFailedToLoad = [queue](const std::string& message) {
            queue->Post([message] { Log::Info("Rewarded video failed to load: {}", message); });
        };
        RequestRewardBasedVideo();
    }
    if (services_.secondNetwork.IsSupported()) {
        services_.secondNetwork.Initialize(m_sAndroidQuovaRewardVideoID, false);
    }
}

// ---- The banner.

AdSize AdmobManager::BannerSizeFor(Vec2 screen) {
    // The comparison is strict: 1080 x 1920 gives exactly the limit and takes the first size,
    // while 1080 x 2340 gives about 2.17 and takes the last.
    const float ratio = screen.y / screen.x;
    Log::Info("Screen {} x {}, ratio {}", screen.x, screen.y, ratio);
    return ratio > kSmartBannerRatio ? m_arrayAdSizes.back() : m_arrayAdSizes.front();
}

void AdmobManager::RequestBanner() {
    const AdSize size = BannerSizeFor(world().screenSize());
    Log::Info("Requesting a banner");

    std::shared_ptr<BannerView> view =
        services_.firstNetwork.CreateBanner(m_sAndroidBannerID, size, m_eBannerPosition);
    // The view owns its callbacks, so a shared pointer inside them would keep the view alive for
    // good. The weak one also lets a late event be matched against the current banner, and an
    // event of a replaced banner leaves the new one alone.
    const std::weak_ptr<BannerView> which = view;
    const std::shared_ptr<MainQueue>& queue = world().mainQueue();
    view->onAdLoaded = Posting(queue, [which](AdmobManager& manager) {
        const std::shared_ptr<BannerView> loaded = which.lock();
        // The wish may have changed while the banner was loading, so it is read here and not when
        // the request was made.
        if (loaded && loaded == manager.m_pBannerView && !manager.m_bIsShowBannerOnLoad) {
            loaded->Hide();
        }
    });
    view->onAdFailedToLoad = [queue, which](const std::string& message) {
        queue->Post([which, message] {
            Log::Info("Bannerview Failed to load: {}", message);
            AdmobManager* manager = AdmobManager::Instance();
            // The next wish for a banner asks for a new one.
            if (manager && which.lock() == manager->m_pBannerView) manager->m_pBannerView.reset();
        });
    };
    // Stored before loading starts, because both callbacks compare their view with this member.
    m_pBannerView = std::move(view);
    m_pBannerView->LoadAd(CreateAdRequest());
}

void AdmobManager::ShowBanner(bool bShow) {
    if (!m_bIsUseBannerAds) return;
    // The wish is noted before a banner may be requested, since the load callback reads it.
    m_bIsShowBannerOnLoad = bShow;
    if (!m_pBannerView) RequestBanner();
    // A wish to show is not enough: below the level from which adverts appear, the banner is
    // hidden instead.
    if (bShow && CanShowAd()) {
        Log::Info("Showing the banner");
        m_pBannerView->Show();
    } else {
        Log::Info("Hiding the banner");
        m_pBannerView->Hide();
    }
}

void AdmobManager::HideBanner() {
    StopRoutines();
    // Unlike `ShowBanner(false)`, this does not request a banner when there is none.
    if (m_pBannerView) m_pBannerView->Hide();
}

// ---- Full-screen adverts.

void AdmobManager::RequestInterstitial() {
    Log::Info("Requesting a full-screen advert");
    auto interstitial = std::make_shared<Interstitial>();
    interstitial->ad = services_.firstNetwork.CreateInterstitial(m_sAndroidInterstitialID);
    // Weak for the same reason as with the banner: the advert's callback would otherwise keep its
    // own owner alive.
    const std::weak_ptr<Interstitial> which = interstitial;
    const std::shared_ptr<MainQueue>& queue = world().mainQueue();
    interstitial->ad->onAdOpening = Posting(queue, [](AdmobManager&) {});
    interstitial->ad->onAdClosed = [queue, which] {
        queue->Post([which] {
            // Announced even when the facade has moved on to the next advert.
            const std::shared_ptr<Interstitial> closed = which.lock();
            // Nobody holds the advert any longer, so nobody is left to be told.
            if (!closed) return;
            if (AdmobManager* manager = AdmobManager::Instance()) {
                // Ends the hold that `ShowInterstitialAds` took. The local `closed` keeps the
                // advert alive through the announcement after this.
                std::erase(manager->showing_, closed);
            }
            closed->onClosed.Emit();
        });
    };
    m_pInterstitialAds = std::move(interstitial);
    m_pInterstitialAds->ad->LoadAd(CreateAdRequest());
}

// Makes every `nMaxCount`-th visit due. With a maximum of 3 and a count of 1, two visits raise the
// count to 2 and 3, and the third is due and sets it back to 1. A maximum of 1 makes each visit
// due; 0 turns the place off and leaves its count alone.
bool AdmobManager::AdsMenuCounter(int nMaxCount, int& nCount) {
    if (nMaxCount == 0) return false;
    if (nCount >= nMaxCount) {
        nCount = 1;
        return true;
    }
    ++nCount;
    return false;
}

// Asking is counting: a call usually moves the place's count, so ask once for each visit.
// `WorldSelect` is never due, and `FreeCoin` is due each time without a count.
bool AdmobManager::InterstitialIsDue(ShowAdsMenu eAdsMenu) {
    switch (eAdsMenu) {
        case ShowAdsMenu::MainMenu:
            // Only the first due visit of the run; afterwards the count only grows.
            if (!bIsOpenFirstInThisSession) {
                ++m_nCountMenuHome;
                return false;
            }
            if (!AdsMenuCounter(m_nMaxCountMenuHome, m_nCountMenuHome)) return false;
            bIsOpenFirstInThisSession = false;
            return true;
        case ShowAdsMenu::Map: return AdsMenuCounter(m_nMaxCountMenuMap, m_nCountMenuMap);
        case ShowAdsMenu::WorldSelect: return false;
        case ShowAdsMenu::Gameplay:
            return AdsMenuCounter(m_nMaxCountMenuGameplay, m_nCountMenuGameplay);
        case ShowAdsMenu::Win:
            // The level is checked first, so wins below the minimum level do not move the count.
            // The same holds for losses.
            return CanShowAd() && AdsMenuCounter(m_nMaxCountMenuWin, m_nCountMenuWin);
        case ShowAdsMenu::Lose:
            return CanShowAd() && AdsMenuCounter(m_nMaxCountMenuLose, m_nCountMenuLose);
        case ShowAdsMenu::UpLevel:
            return AdsMenuCounter(m_nMaxCountMenuUpLevel, m_nCountMenuUpLevel);
        case ShowAdsMenu::Pause: return AdsMenuCounter(m_nMaxCountPause, m_nCountMenuPause);
        case ShowAdsMenu::FreeCoin: return true;
    }
    return false;
}

void AdmobManager::ShowInterstitialAds(ShowAdsMenu eAdsMenu) {
    // The switch is tested before the count, so visits made while these adverts are turned off are
    // not counted.
    if (!m_bIsUseInterstitialAds || !InterstitialIsDue(eAdsMenu)) return;
    if (!m_pInterstitialAds) RequestInterstitial();
    if (m_pInterstitialAds->ad->IsLoaded()) {
        // Kept until it has closed, so that its closing is still announced.
        showing_.push_back(m_pInterstitialAds);
        m_pInterstitialAds->ad->Show();
        // Replaces `m_pInterstitialAds` with the next advert at once. The one on screen lives on
        // through `showing_`.
        RequestInterstitial();
    } else {
        // A due advert that is still loading is not shown later: the place waits its turn again.
        RequestInterstitial();
        Log::Info("=> Interstitial is not load!");
    }
}

// Looks without counting a visit, unlike `InterstitialIsDue`.
bool AdmobManager::CheckAdmobFull_Available() const {
    return m_pInterstitialAds && m_pInterstitialAds->ad->IsLoaded();
}

// ---- Rewarded videos.

void AdmobManager::RequestRewardBasedVideo() {
    // The pointer stays null until `InitAds` has set up rewarded videos, and the request is then
    // skipped.
    if (rewardBasedVideoAd) rewardBasedVideoAd->LoadAd(CreateAdRequest(), m_sAndroidRewardVideoID);
}

// There is one pair of actions for both networks, so a new video request displaces the pair of the
// one before.
void AdmobManager::ReplaceActions(std::function<void()> ActOK, std::function<void()> ActSkip) {
    OnAction_AfterAdsFinish = std::move(ActOK);
    OnAction_AfterAdsSkip = std::move(ActSkip);
}

void AdmobManager::ShowRewardVideoAds(std::function<void()> ActOK, std::function<void()> ActSkip) {
    // Set before the video is shown, because its callbacks read the actions when they run. They
    // are replaced even when no video is ready.
    ReplaceActions(std::move(ActOK), std::move(ActSkip));
    if (CheckAdmob_RewardAvailable()) {
        rewardBasedVideoAd->Show();
    } else {
        Log::Info("Video Ads is not available!!!__________________________________");
    }
    RequestRewardBasedVideo();
}

void AdmobManager::ShowQuovaAds(std::function<void()> ActOK, std::function<void()> ActSkip) {
    ReplaceActions(std::move(ActOK), std::move(ActSkip));
    // When the video is not ready, this is just logged, and neither action runs.
    if (!CheckQuova_RewardAvailable()) {
        OnQuovaAdsNotReady();
        return;
    }
    // The result may arrive much later, so the facade is looked up then instead of being captured.
    services_.secondNetwork.Show(kQuovaPlacement, [](ShowResult result) {
        if (AdmobManager* manager = AdmobManager::Instance()) manager->HandleShowResult(result);
    });
}

void AdmobManager::ShowAnyRewardVideoAds(std::function<void()> ActOK,
                                         std::function<void()> ActSkip) {
    // The first network has precedence, and the second is asked when it has nothing loaded. With
    // neither ready, both actions are dropped unrun and the earlier pair stays;
    // `CheckAny_RewardAvailable` tells this beforehand.
    if (CheckAdmob_RewardAvailable()) {
        ShowRewardVideoAds(std::move(ActOK), std::move(ActSkip));
    } else if (CheckQuova_RewardAvailable()) {
        ShowQuovaAds(std::move(ActOK), std::move(ActSkip));
    }
}

void AdmobManager::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Finished: Run(OnAction_AfterAdsFinish); break;
        case ShowResult::Skipped: Run(OnAction_AfterAdsSkip); break;
        // A failed video counts as neither finished nor skipped, so no action runs.
        case ShowResult::Failed: OnQuovaAdsFailed(); break;
    }
}

void AdmobManager::OnQuovaAdsNotReady() {
    Log::Info("Video Ads not available.\n Please try again!");
}

void AdmobManager::OnQuovaAdsFailed() {
    Log::Info("Video Ads was Faild.\n Please check your internet again!");
}

bool AdmobManager::CheckAdmob_RewardAvailable() const {
    return rewardBasedVideoAd && rewardBasedVideoAd->IsLoaded();
}

bool AdmobManager::CheckQuova_RewardAvailable() const {
    return services_.secondNetwork.IsReady(kQuovaPlacement);
}

bool AdmobManager::CheckAny_RewardAvailable() const {
    return CheckAdmob_RewardAvailable() || CheckQuova_RewardAvailable();
}

bool AdmobManager::CanShowAd() const {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    const Configure* configure = Configure::instance.IfLiving();
    // Without a player or settings the answer is no, so adverts that depend on it stay away until
    // both are there.
    if (!model || !model->pMe || !configure) return false;
    // The minimum level itself is included: with a minimum of 5, level 5 may see adverts and level
    // 4 may not.
    return model->pMe->iLevelActive >= configure->iMinLevel_ShowAds;
}

}  // namespace sugarvane
