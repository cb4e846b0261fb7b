// The free-coins panel: coins for watching an advert, from one of three offers.
#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace sugarvane {

struct Catalog;
class Text;

/// Over a map it opens at `MapPopups::kFreeCoinByVideo`; over a level, here.
inline constexpr const char* kPlayFreeCoinByVideo = "Prefabs/PlayScene/Popups/FreeCoinByVideo";

/// What the panel offers: the first network's video, its full-screen advert, and the second
/// network's video.
enum class FreeCoinOffer { AdmobVideo, AdmobFull, QuovaVideo };

/// Pays an offer's coins, wherever the player is by then: the coins, `OnAddCoin`, the map's coin
/// label, the reward popup over the map or the level, and the analytics.
void CreditFreeCoins(FreeCoinOffer offer);

/// The panel's script. Each offer shows when its advert was ready as the panel opened.
class VideoFreeCoinController final : public Component {
public:
    /// Raised after coins were paid for an advert; the coin labels of open popups listen.
    static inline thread_local Signal<> OnAddCoin;

    Handle<Object> pObjPack_AdmobAds, pObjPack_AdmobAds_Full, pObjPack_QuovaAds;

    /// Said instead of the offers when none is ready.
    Handle<Object> objNoOffer;

    /// The panel, which fits the offers that show: its height around them, and each one's.
    Handle<Object> objPanel;
    float panelFrame = 0, panelRow = 0;

    /// The notice of a skipped video.
    Handle<Text> txNotif;

    void OnStart() override;

    /// While enabled it listens for the close of the current full-screen advert.
    void OnEnable() override;
    void OnDisable() override;

    void OnClickBtn_ShowAdmobVideoAds();
    void OnClickBtn_ShowQuovaVideoAds();
    void OnClickBtn_ShowAdmobVideoAdsFull();

    void OnRewardAdsFinished();
    void OnQuovaAdsFinished();
    void AdsFullShowComplete();
    void OnAdsSkiped();

    void ShowNotif(std::string text);
    void PlaySoundClick();
    /// For a full-screen advert watched to its end; nothing listens with it.
    void AdsShowComplete();

private:
    /// Pays, and then plays the coin sound.
    void Credit(FreeCoinOffer offer);
    Routine PlayCoinSound();

    /// Listens to the closing of the manager's current full-screen advert, once.
    void ListenToInterstitial();
    Routine FollowInterstitial();
    Routine IEShowNotif(std::string text);

    RoutineHandle notice_;
};

/// "FreeCoinByVideo", over a map and over a level.
void AddFreeCoinsTemplates(Catalog& catalog);

}  // namespace sugarvane
