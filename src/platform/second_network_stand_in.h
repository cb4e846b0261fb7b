// The second advert network on a computer: a stand-in that plays sample videos over the game.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/advert_networks.h"

namespace sugarvane {

/// Rewarded videos only, answered on the main loop. It is supported unless the setting
/// `sampleAdsSecondNetwork` is "unsupported"; with "fails" no video ever loads. Otherwise its
/// placement "rewardedVideo" is ready while the network is reachable, `kLoadSeconds` of game time
/// after it was initialised or its last video ended.
///
/// A video is the same card as the first network's: it finishes when its countdown ends and is
/// skipped by its skip button. With `sampleAdsVideoEnd` = "fail" it fails to show, without a card.
class SecondNetworkStandIn final : public Component, public SecondAdvertNetwork {
public:
    static constexpr double kLoadSeconds = 1;
    static constexpr const char* kPlacement = "rewardedVideo";

    bool IsSupported() const override { return supported_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override;

    void OnCreate() override;

private:
    Routine Answer(std::function<void(ShowResult)> onResult, ShowResult result);

    bool supported_ = true;
    bool fails_ = false;
    bool failsToShow_ = false;
    bool initialized_ = false;
    bool playing_ = false;
    double loadedAt_ = 0;
};

}  // namespace sugarvane
