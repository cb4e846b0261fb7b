/*
 * Runs the three advert offers and pays their coins. `OnStart` shows the offers that are ready and
 * fits the panel to them. The two videos are given callbacks for their end when the player taps,
 * while the full-screen advert pays through a listener on its closing, which must be in place
 * before it closes and is renewed for the advert that follows. All three end in `CreditFreeCoins`,
 * which makes no use of the panel's own state, so coins can be paid after the panel has gone.
 */
#include "screens/free_coins/video_free_coin.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <utility>

#include <fmt/core.h>

#include "board/board.h"
#include "board/level_loader.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "screens/map/map_scene.h"
#include "screens/rewards/video_reward.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"

namespace sugarvane {
namespace {

struct OfferTerms {
    int Tuning::*coins;
    const char* network;  ///< As the analytics know the offer.
};

/// In the order of `FreeCoinOffer`.
constexpr std::array<OfferTerms, 3> kTerms{{
    {&Tuning::admobCoin, "WATCHADSFREECOIN_AdmobVideo"},
    {&Tuning::admobFullCoin, "WATCHADSFREECOIN_AdmobFull"},
    {&Tuning::quovaAdsCoin, "WATCHADSFREECOIN_QuovaVideo"},
}};

constexpr const char* kSkipped = "Video was skipped.\n You lose your Reward!";

void Show(const Handle<Object>& object, bool shown) {
    if (Object* living = object.IfLiving()) living->SetActive(shown);
}

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

}  // namespace

void CreditFreeCoins(FreeCoinOffer offer) {
    GameData* data = GameData::instance.IfLiving();
    const Configure* configure = Configure::instance.IfLiving();
    if (!data || !configure) return;
    const OfferTerms& terms = kTerms[std::size_t(offer)];
    // A reward below nothing would take coins away.
    const int amount = std::max(configure->*terms.coins, 0);
    Log::Info("Free coins for an advert ({}): {}", terms.network, amount);

    // The 0LL widens the sum, so a full purse stops at INT_MAX instead of overflowing: 2147483600
    // + 100 gives 2147483647.
    const int coins = int(std::min<long long>(data->GetPlayerCoin() + 0LL + amount, INT_MAX));
    // The total is saved before anyone is told, since neither the signal nor the label call
    // carries the amount.
    data->SavePlayerCoin(coins);
    VideoFreeCoinController::OnAddCoin.Emit();
    MapScene* map = MapScene::Instance.IfLiving();
    if (map) map->UpdateCoinAmountLabel();

    // The popup calls below take no arguments, so the reward is left in these fields first, and
    // the reset goes ahead of the new values so as not to touch them.
    data->ResetAllRewardShow();
    data->eReward_1 = RewardType::COINS;
    data->iRewardNum_1 = amount;
    data->eShowType = ShowType::GET_REWARD;
    if (map) {
        map->ShowRewardShowPopup();
    } else if (Board* board = Board::Instance.IfLiving()) {
        board->ShowRewardShowPopup();
    }

    if (GameAnalytics* analytics = GameAnalytics::instance.IfLiving()) {
        const LevelLoader* loader = LevelLoader::instance.get();
        // `coins` is the total after the payment: 340 coins and a reward of 20 on level 12 end in
        // `CurLevel_12:CurCoin_360:AddAmount_20`. Without a loader the level is given as 0.
        analytics->NewAdEvent(AdAction::RewardReceived, AdType::Video, terms.network,
                              fmt::format("{}:CurLevel_{}:CurCoin_{}:AddAmount_{}", terms.network,
                                          loader ? loader->level : 0, coins, amount));
    }
}

// ---- Opening and closing.

void VideoFreeCoinController::OnStart() {
    const AdmobManager* adverts = AdmobManager::Instance();
    // Asked once, as the panel starts; without a manager no offer counts as ready and `objNoOffer`
    // shows.
    const std::array<std::pair<Handle<Object>, bool>, 3> offers{{
        {pObjPack_AdmobAds, adverts && adverts->CheckAdmob_RewardAvailable()},
        {pObjPack_AdmobAds_Full, adverts && adverts->CheckAdmobFull_Available()},
        {pObjPack_QuovaAds, adverts && adverts->CheckQuova_RewardAvailable()},
    }};
    int ready = 0;
    for (const auto& [offer, shown] : offers) {
        Show(offer, shown);
        ready += shown ? 1 : 0;
    }
    Show(objNoOffer, ready == 0);
    if (Object* panel = objPanel.IfLiving()) {
        // The line that no advert is ready fills a row of its own, so none counts as one. With the
        // template's numbers, two offers make 248 + 2 * 150 = 548.
        panel->size.y = panelFrame + float(std::max(ready, 1)) * panelRow;
    }
    if (Text* notice = txNotif.IfLiving()) notice->object().SetActive(false);
}

void VideoFreeCoinController::OnEnable() {
    ListenToInterstitial();
}

void VideoFreeCoinController::OnDisable() {
    // A full-screen advert that is on screen already pays all the same.
    AdmobManager* adverts = AdmobManager::Instance();
    if (Interstitial* current = adverts ? adverts->CurrentInterstitial() : nullptr) {
        current->onClosed.Disconnect(*adverts);
    }
}

void VideoFreeCoinController::ListenToInterstitial() {
    AdmobManager* adverts = AdmobManager::Instance();
    Interstitial* current = adverts ? adverts->CurrentInterstitial() : nullptr;
    if (!current) return;
    // One listener for each advert, and each advert pays once.
    current->onClosed.Disconnect(*adverts);
    current->onClosed.Connect(
        *adverts,
        [pay = PaidEvenWhenGone(*this, &VideoFreeCoinController::AdsFullShowComplete,
                                [](World&) { CreditFreeCoins(FreeCoinOffer::AdmobFull); }),
         paid = std::make_shared<bool>(false)] {
            // `exchange` hands back the old value, so the first closing finds false and pays, and
            // a second finds true and doesn't. The flag is shared so that copies of the callback
            // count as one.
            if (!std::exchange(*paid, true)) pay();
        });
}

Routine VideoFreeCoinController::FollowInterstitial() {
    // Each advert shown is replaced by a new one at once; the next to close is that one.
    co_await EndOfFrame{};
    // The panel may have been switched off during the wait, and then no listener should be added
    // behind `OnDisable`.
    if (IsRunning()) ListenToInterstitial();
}

// ---- The offers.

void VideoFreeCoinController::OnClickBtn_ShowAdmobVideoAds() {
    if (AdmobManager* adverts = AdmobManager::Instance()) {
        // The method adds the coin sound and needs the panel; the lambda beside it pays through
        // `CreditFreeCoins` alone.
        VideoEnds ends = VideoEnds::FirstOf(
            PaidEvenWhenGone(*this, &VideoFreeCoinController::OnRewardAdsFinished,
                             [](World&) { CreditFreeCoins(FreeCoinOffer::AdmobVideo); }),
            Call(*this, &VideoFreeCoinController::OnAdsSkiped));
        adverts->ShowRewardVideoAds(std::move(ends.finished), std::move(ends.skipped));
    }
    PlaySoundClick();
}

void VideoFreeCoinController::OnClickBtn_ShowQuovaVideoAds() {
    if (AdmobManager* adverts = AdmobManager::Instance()) {
        VideoEnds ends = VideoEnds::FirstOf(
            PaidEvenWhenGone(*this, &VideoFreeCoinController::OnQuovaAdsFinished,
                             [](World&) { CreditFreeCoins(FreeCoinOffer::QuovaVideo); }),
            Call(*this, &VideoFreeCoinController::OnAdsSkiped));
        adverts->ShowQuovaAds(std::move(ends.finished), std::move(ends.skipped));
    }
    PlaySoundClick();
}

void VideoFreeCoinController::OnClickBtn_ShowAdmobVideoAdsFull() {
    if (AdmobManager* adverts = AdmobManager::Instance()) {
        // No callbacks go along: the payment hangs on the listener that `OnEnable` or
        // `FollowInterstitial` put on this advert.
        adverts->ShowInterstitialAds(ShowAdsMenu::FreeCoin);
    }
    PlaySoundClick();
    // An advert that was not ready yet has been replaced by one that loads.
    StartRoutine(FollowInterstitial());
}

// ---- What the adverts give.

void VideoFreeCoinController::OnRewardAdsFinished() {
    Credit(FreeCoinOffer::AdmobVideo);
}

void VideoFreeCoinController::OnQuovaAdsFinished() {
    Credit(FreeCoinOffer::QuovaVideo);
}

void VideoFreeCoinController::AdsFullShowComplete() {
    Credit(FreeCoinOffer::AdmobFull);
    StartRoutine(FollowInterstitial());
}

void VideoFreeCoinController::Credit(FreeCoinOffer offer) {
    CreditFreeCoins(offer);
    StartRoutine(PlayCoinSound());
}

Routine VideoFreeCoinController::PlayCoinSound() {
    co_await NextFrame{};
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CoinAddAudio();
}

void VideoFreeCoinController::OnAdsSkiped() {
    ShowNotif(kSkipped);
}

void VideoFreeCoinController::ShowNotif(std::string text) {
    // Two notices must not overlap. One asked for at 0 s hides the text at 2.6 s; another, asked
    // for at 2 s, would appear at 2.5 s and be gone a tenth of a second later.
    notice_.Stop();
    notice_ = StartRoutine(IEShowNotif(std::move(text)));
}

// The text is taken by value, as the routine goes on after the caller's string has gone.
Routine VideoFreeCoinController::IEShowNotif(std::string text) {
    co_await Seconds{0.5f};
    if (Text* notice = txNotif.IfLiving()) {
        notice->text = std::move(text);
        notice->object().SetActive(true);
    }
    co_await Seconds{2.1f};
    if (Text* notice = txNotif.IfLiving()) {
        notice->text.clear();
        notice->object().SetActive(false);
    }
}

void VideoFreeCoinController::PlaySoundClick() {
    Click();
}

void VideoFreeCoinController::AdsShowComplete() {
    Log::Info("The full-screen advert was watched");
}

}  // namespace sugarvane
