// Two advert networks that a test drives by hand, and the real advert manager over them.
//
// The first network reports on the caller's thread, at once; the manager still hands every
// event to the main loop, so its effect shows one frame later.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "services/advert_manager.h"

namespace sugarvane {

struct FakeBanner final : BannerView {
    bool loads = true;
    bool shown = false;
    void LoadAd(const AdRequest&) override {
        if (!loads) {
            if (onAdFailedToLoad) onAdFailedToLoad("no fill");
        } else if (onAdLoaded) {
            onAdLoaded();
        }
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
};

struct FakeInterstitial final : InterstitialAd {
    bool loaded = false;
    bool loads = true;
    int shown = 0;
    void LoadAd(const AdRequest&) override { loaded = loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shown;
        loaded = false;
    }
    void Close() {
        if (onAdClosed) onAdClosed();
    }
};

struct FakeVideo final : RewardBasedVideoAd {
    bool loads = true;
    bool loaded = false;
    int shown = 0;
    /// Pays out the moment it is shown, as a player who always watches to the end.
    bool paysAtOnce = false;

    void LoadAd(const AdRequest&, const std::string&) override {
        loaded = loaded || loads;
        if (loaded && onAdLoaded) onAdLoaded();
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shown;
        loaded = false;
        if (paysAtOnce) Reward();
    }
    void Reward() {
        onAdRewarded();
        onAdClosed();
    }
    void Close() { onAdClosed(); }
    void Leave() { onAdLeavingApplication(); }
};

struct FakeFirstNetwork final : FirstAdvertNetwork {
    std::vector<std::shared_ptr<FakeBanner>> banners;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
    FakeVideo video;
    bool bannersLoad = true;
    bool interstitialsLoad = true;

    std::shared_ptr<BannerView> CreateBanner(const std::string&, AdSize, AdPosition) override {
        banners.push_back(std::make_shared<FakeBanner>());
        banners.back()->loads = bannersLoad;
        return banners.back();
    }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
        interstitials.push_back(std::make_shared<FakeInterstitial>());
        interstitials.back()->loads = interstitialsLoad;
        return interstitials.back();
    }
    RewardBasedVideoAd& RewardVideo() override { return video; }
};

struct FakeSecondNetwork final : SecondAdvertNetwork {
    bool ready = false;
    int shown = 0;
    std::function<void(ShowResult)> answer;

    bool IsSupported() const override { return true; }
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string&, std::function<void(ShowResult)> onResult) override {
        ++shown;
        answer = std::move(onResult);
    }
    void End(ShowResult result) {
        if (answer) std::exchange(answer, {})(result);
    }
};

/// Both networks, and the manager of the run once `Install` has put it in a scene.
struct AdvertFixture {
    FakeFirstNetwork first;
    FakeSecondNetwork second;

    AdmobManager& Install(Object& parent) {
        return parent.AddChild("AdmobManager").Add<AdmobManager>(AdvertServices{first, second});
    }
};

}  // namespace sugarvane
