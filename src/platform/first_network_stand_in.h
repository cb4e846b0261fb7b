// The first advert network on a computer: a stand-in that loads sample adverts on a thread of its
// own, reports from there as the real network does, and shows them over the game.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/advert_networks.h"

namespace sugarvane {

class AdCourier;
class SampleBannerView;

/// Every load takes `kLoadSeconds` of game time, so a windowless run, which plays faster than
/// real time, waits no longer for an advert than for anything else; a window's game time is the
/// wall's. A load succeeds only while the network is reachable, and never with the setting
/// `sampleAdsFirstNetwork` = "fails".
///
/// Each event is reported on the network's thread, by calling a copy of the handler that was set
/// when the load or the show began, and in the order in which the events happened. The adverts
/// themselves are drawn on the main loop by `SampleAdvertScreen`:
///
/// - a banner view is hidden until it is shown, and its strip shows once it has loaded;
/// - a full-screen advert reports its opening when it is shown, and its closing at the tap;
/// - the rewarded video pays out (rewarded, then closed) when its countdown ends, and the skip
///   button closes it before its reward (closed only). With `sampleAdsVideoEnd` = "leave" the
///   player leaves the game from it as soon as it is shown (left the application, then closed).
class FirstNetworkStandIn final : public Component, public FirstAdvertNetwork {
public:
    static constexpr double kLoadSeconds = 1;

    FirstNetworkStandIn();
    ~FirstNetworkStandIn() override;

    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    RewardBasedVideoAd& RewardVideo() override;

    void OnCreate() override;

    /// Tells the thread the game's time, and shows the banner that is due.
    void OnFrame() override;

private:
    friend class SampleBannerView;
    friend class SampleInterstitial;
    friend class SampleRewardedVideo;

    /// Loads an advert into `loaded`, and reports how that went with the handlers given now.
    void Load(const std::shared_ptr<std::atomic<bool>>& loaded, std::function<void()> onLoaded,
              std::function<void(std::string)> onFailed);

    /// Shows the newest banner that has loaded and is to be seen, or none.
    void ShowDueBanner();

    /// Runs `report` on the network's thread, `delay` game seconds from now.
    void Report(std::function<void()> report, double delay = 0);

    std::unique_ptr<AdCourier> courier_;
    std::unique_ptr<RewardBasedVideoAd> video_;
    std::vector<std::weak_ptr<SampleBannerView>> banners_;
    bool fails_ = false;
    bool leaves_ = false;
};

}  // namespace sugarvane
