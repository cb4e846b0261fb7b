// The two advert networks, as the advert manager sees them. A phone build puts the real
// networks' libraries behind these; the computer has the stand-ins of platform/.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sugarvane {

// ---- The first network: a banner, full-screen adverts and rewarded videos.
//
// It reports every event on a thread of its own, by calling the handler that was set before the
// load. A handler must therefore do no more than hand the event to the main loop.

enum class AdSize { Banner, MediumRectangle, Leaderboard, IabBanner, SmartBanner };
enum class AdPosition { Top, Bottom };
enum class AdGender { Unknown, Male, Female };

/// What every load asks of the network.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    AdGender gender = AdGender::Unknown;
    bool tagForChildDirectedTreatment = false;
    std::map<std::string, std::string> extras;
};

class BannerView {
public:
    virtual ~BannerView() = default;

    std::function<void()> onAdLoaded;
    std::function<void(std::string message)> onAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The network's one rewarded-video object of the process.
class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;

    std::function<void()> onAdRewarded;
    std::function<void(std::string message)> onAdFailedToLoad;
    std::function<void()> onAdLoaded;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLeavingApplication;

    virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class FirstAdvertNetwork {
public:
    virtual ~FirstAdvertNetwork() = default;

    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual RewardBasedVideoAd& RewardVideo() = 0;
};

// ---- The second network: rewarded videos only. It answers on the main loop.

enum class ShowResult { Finished, Skipped, Failed };

class SecondAdvertNetwork {
public:
    virtual ~SecondAdvertNetwork() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace sugarvane
