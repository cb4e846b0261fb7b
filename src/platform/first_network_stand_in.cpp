#include "platform/first_network_stand_in.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/ports/http.h"
#include "engine/scene/world.h"
#include "platform/sample_advert_screen.h"

namespace sugarvane {

/// The network's thread. It runs each report once the game's clock has reached the report's
/// time, reports of one time in the order in which they came. It starts with the first report,
/// and what has not run by the time it is destroyed never runs.
class AdCourier {
public:
    ~AdCourier() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    /// From the main loop.
    void At(double time, std::function<void()> report) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.emplace(time, std::move(report));
        }
        wake_.notify_one();
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }

    /// From the main loop, every frame.
    void SetNow(double now) {
        {
            const std::lock_guard lock(mutex_);
            if (now == now_) return;
            now_ = now;
        }
        wake_.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] {
                return stopping_ ||
                       (!waiting_.empty() && waiting_.begin()->first <= now_ + kTimeTolerance);
            });
            if (stopping_) return;
            const std::function<void()> report = std::move(waiting_.begin()->second);
            waiting_.erase(waiting_.begin());
            lock.unlock();
            report();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<double, std::function<void()>> waiting_;
    double now_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

namespace {

/// Whether an advert has loaded: set on the network's thread, read on the main loop.
using Loaded = std::shared_ptr<std::atomic<bool>>;

Loaded NotLoaded() {
    return std::make_shared<std::atomic<bool>>(false);
}

constexpr const char* kNoFill = "The sample network has no advert to give";
constexpr const char* kOffline = "The network is unreachable";

}  // namespace

class SampleBannerView final : public BannerView {
public:
    SampleBannerView(FirstNetworkStandIn& network, AdSize size) : network_(network), size_(size) {}

    void LoadAd(const AdRequest& /*request*/) override {
        if (FirstNetworkStandIn* network = network_.IfLiving()) {
            network->Load(loaded_, onAdLoaded, onAdFailedToLoad);
        }
    }
    void Show() override { Wish(true); }
    void Hide() override { Wish(false); }

    /// The size to draw, while it is to be seen.
    std::optional<AdSize> Seen() const {
        return shown_ && loaded_->load() ? std::optional(size_) : std::nullopt;
    }

private:
    void Wish(bool shown) {
        shown_ = shown;
        // At once, so that the game has its room back in the same frame.
        if (FirstNetworkStandIn* network = network_.IfLiving()) network->ShowDueBanner();
    }

    Handle<FirstNetworkStandIn> network_;
    AdSize size_;
    Loaded loaded_ = NotLoaded();
    bool shown_ = false;
};

class SampleInterstitial final : public InterstitialAd {
public:
    explicit SampleInterstitial(FirstNetworkStandIn& network) : network_(network) {}

    void LoadAd(const AdRequest& /*request*/) override {
        // The network tells nobody how a full-screen advert's load went.
        if (FirstNetworkStandIn* network = network_.IfLiving()) {
            network->Load(loaded_, {}, {});
        }
    }
    bool IsLoaded() const override { return loaded_->load(); }

    void Show() override {
        FirstNetworkStandIn* network = network_.IfLiving();
        if (!network || !loaded_->exchange(false)) {
            Log::Warning("A full-screen advert that has not loaded cannot be shown");
            return;
        }
        network->Report(onAdOpening);
        network->world().Shared<SampleAdvertScreen>().ShowInterstitial(
            [network = network_, onAdClosed = onAdClosed] {
                if (FirstNetworkStandIn* living = network.IfLiving()) living->Report(onAdClosed);
            });
    }

private:
    Handle<FirstNetworkStandIn> network_;
    Loaded loaded_ = NotLoaded();
};

class SampleRewardedVideo final : public RewardBasedVideoAd {
public:
    explicit SampleRewardedVideo(FirstNetworkStandIn& network) : network_(network) {}

    void LoadAd(const AdRequest& /*request*/, const std::string& /*unitId*/) override {
        network_.Load(loaded_, onAdLoaded, onAdFailedToLoad);
    }
    bool IsLoaded() const override { return loaded_->load(); }

    void Show() override {
        if (!loaded_->exchange(false)) {
            Log::Warning("A rewarded video that has not loaded cannot be shown");
            return;
        }
        if (network_.leaves_) {
            // The player has gone elsewhere, and finds the video over when coming back.
            network_.Report(onAdLeavingApplication);
            network_.Report(onAdClosed);
            return;
        }
        network_.world().Shared<SampleAdvertScreen>().PlayVideo(
            [network = Handle<FirstNetworkStandIn>(network_), onAdRewarded = onAdRewarded,
             onAdClosed = onAdClosed](SampleAdvertScreen::VideoEnd end) {
                FirstNetworkStandIn* living = network.IfLiving();
                if (!living) return;
                if (end == SampleAdvertScreen::VideoEnd::Watched) living->Report(onAdRewarded);
                living->Report(onAdClosed);
            });
    }

private:
    // The video belongs to the network, and does not outlive it.
    FirstNetworkStandIn& network_;
    Loaded loaded_ = NotLoaded();
};

FirstNetworkStandIn::FirstNetworkStandIn()
    : courier_(std::make_unique<AdCourier>()),
      video_(std::make_unique<SampleRewardedVideo>(*this)) {}

// The thread goes first, before the adverts whose state it may still touch.
FirstNetworkStandIn::~FirstNetworkStandIn() {
    courier_.reset();
}

void FirstNetworkStandIn::OnCreate() {
    fails_ = SampleAdvertSetting(world(), "sampleAdsFirstNetwork", {"loads", "fails"}) == "fails";
    leaves_ =
        SampleAdvertSetting(world(), "sampleAdsVideoEnd", {"watch", "leave", "fail"}) == "leave";
}

std::shared_ptr<BannerView> FirstNetworkStandIn::CreateBanner(const std::string& /*unitId*/,
                                                              AdSize size, AdPosition position) {
    if (position != AdPosition::Bottom) {
        Log::Warning("The sample network shows its banner at the bottom of the screen only");
    }
    auto banner = std::make_shared<SampleBannerView>(*this, size);
    std::erase_if(banners_,
                  [](const std::weak_ptr<SampleBannerView>& view) { return view.expired(); });
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> FirstNetworkStandIn::CreateInterstitial(
    const std::string& /*unitId*/) {
    return std::make_shared<SampleInterstitial>(*this);
}

RewardBasedVideoAd& FirstNetworkStandIn::RewardVideo() {
    return *video_;
}

void FirstNetworkStandIn::OnFrame() {
    courier_->SetNow(world().now());
    ShowDueBanner();
}

void FirstNetworkStandIn::ShowDueBanner() {
    // The newest banner that wants to be seen is the one on the screen.
    std::optional<AdSize> seen;
    for (const std::weak_ptr<SampleBannerView>& view : banners_) {
        if (const std::shared_ptr<SampleBannerView> banner = view.lock()) {
            if (const std::optional<AdSize> size = banner->Seen()) seen = size;
        }
    }
    world().Shared<SampleAdvertScreen>().ShowBanner(seen);
}

void FirstNetworkStandIn::Load(const Loaded& loaded, std::function<void()> onLoaded,
                               std::function<void(std::string)> onFailed) {
    const char* const failure = fails_                          ? kNoFill
                                : !world().http().IsReachable() ? kOffline
                                                                : nullptr;
    loaded->store(false);
    Report(
        [failure, loaded, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
            if (!failure) {
                loaded->store(true);
                if (onLoaded) onLoaded();
            } else if (onFailed) {
                onFailed(failure);
            }
        },
        kLoadSeconds);
}

void FirstNetworkStandIn::Report(std::function<void()> report, double delay) {
    if (report) courier_->At(world().now() + delay, std::move(report));
}

}  // namespace sugarvane
