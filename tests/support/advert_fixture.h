#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "services/advert_manager.h"

namespace sugarvane {

/// The first advert network as a test drives it: every load succeeds unless it says otherwise,
/// and an advert on screen stays there until the test reports its end.
class FakeFirstNetwork final : public FirstAdvertNetwork {
public:
    class Video final : public RewardBasedVideoAd {
    public:
        bool loaded = true;
        int shown = 0;

        void LoadAd(const AdRequest&, const std::string&) override {}
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shown; }
    };

    class FullScreen final : public InterstitialAd {
    public:
        bool loaded = true;
        bool shown = false;

        void LoadAd(const AdRequest&) override {}
        bool IsLoaded() const override { return loaded; }
        void Show() override { shown = true; }
    };

    class Banner final : public BannerView {
    public:
        void LoadAd(const AdRequest&) override {}
        void Show() override {}
        void Hide() override {}
    };

    Video video;
    bool interstitialsLoad = true;
    std::vector<std::shared_ptr<FullScreen>> interstitials;

    std::shared_ptr<BannerView> CreateBanner(const std::string&, AdSize, AdPosition) override {
        return std::make_shared<Banner>();
    }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
        auto advert = std::make_shared<FullScreen>();
        advert->loaded = interstitialsLoad;
        interstitials.push_back(advert);
        return advert;
    }
    RewardBasedVideoAd& RewardVideo() override { return video; }

    /// The full-screen adverts shown so far.
    int FullScreensShown() const {
        int count = 0;
        for (const auto& advert : interstitials) count += advert->shown ? 1 : 0;
        return count;
    }

    /// Closes the last full-screen advert shown, as the network's thread would report it.
    void CloseFullScreen() {
        for (auto advert = interstitials.rbegin(); advert != interstitials.rend(); ++advert) {
            if ((*advert)->shown) {
                (*advert)->onAdClosed();
                return;
            }
        }
    }
};

/// The second network: it answers when the test says how a video ended.
class FakeSecondNetwork final : public SecondAdvertNetwork {
public:
    bool ready = true;
    int shown = 0;
    std::function<void(ShowResult)> showing;

    bool IsSupported() const override { return true; }
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string&, std::function<void(ShowResult)> onResult) override {
        ++shown;
        showing = std::move(onResult);
    }
    void End(ShowResult result) const {
        if (showing) showing(result);
    }
};

/// Both networks, and the run's advert manager over them, which starts with the next frame. The
/// networks outlive the world, which the test must end before them.
struct FakeAdverts {
    FakeFirstNetwork first;
    FakeSecondNetwork second;

    AdmobManager& Install(World& world) {
        return world.keptRoot().AddChild("Adverts").Add<AdmobManager>(
            AdvertServices{.firstNetwork = first, .secondNetwork = second});
    }

    /// Every advert of both networks ready, or none.
    void SetReady(bool ready) {
        first.video.loaded = ready;
        first.interstitialsLoad = ready;
        for (const auto& advert : first.interstitials) advert->loaded = ready;
        second.ready = ready;
    }
};

}  // namespace sugarvane
