// The lose popup: five more moves for coins or for a video, a paid skip, a replay, the map.
#include <fmt/core.h>

#include "board/board.h"
#include "core/kit.h"
#include "core/player/game_data.h"
#include "core/popups/popup.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/flow/transition.h"
#include "screens/free_coins/video_free_coin.h"
#include "screens/play/result_popups.h"
#include "screens/play/result_rules.h"
#include "screens/rewards/video_reward.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"

namespace sugarvane {
namespace {

using namespace ResultRules;

constexpr Color kShortRed = Color::Hex(0xd6204e);

/// Each revive of a level costs this much more than the one before.
constexpr int kReviveRise = 10;

// One counter per level, kept in the preferences, so the count and the price that follows from it
// outlast this popup.
std::string ReviveKey(int level) {
    return ResultPopups::kReviveLevelKey + std::to_string(level);
}

/// The number of the revive to come on `level`: one more than those taken on it so far.
int NextReviveOn(const World& world, int level) {
    // A level with no stored value gives 1, so the first revive carries no surcharge.
    return world.preferences().GetInt(ReviveKey(level), 1);
}

int Coins() {
    const GameData* data = GameData::instance.IfLiving();
    return data ? data->GetPlayerCoin() : 0;
}

/// Counts a revive that a video paid for; it raises the price of the next paid one.
void CountVideoRevive(World& world, const Board& board) {
    const int level = LevelInPlay(&board);
    const int revive = NextReviveOn(world, level);
    GameAnalytics::Design(fmt::format("REVIVE_BYWATCHVIDEO:Level_{}:CurCoin_{}:CountTime_{}", level,
                                      Coins(), revive));
    // The event above reports the number of this revive; the store then holds the next one. At a
    // stored 5 the event says 5, 6 is written, and 6 > 5 also reports the level as difficult.
    world.preferences().SetInt(ReviveKey(level), revive + 1);
    if (revive + 1 > 5) {
        GameAnalytics::Design(
            fmt::format("LEVEL_DIFFICULT:Level_{}:CountTime_{}", level, revive + 1));
    }
}

/// Coins short of a price: the free coins open over the popup, which stays.
void OfferFreeCoins() {
    if (Board* board = Board::Instance.IfLiving()) board->ShowFreeVideoCoinsPopup();
}

// Takes a pointer to the `AudioManager` method to play, and stays silent when there is no manager.
void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) (audio->*sound)();
}

/// "-25", in red while the coins are short of it.
void ShowPrice(const Handle<Text>& label, const Handle<PayButton>& button, int cost,
               bool affordable) {
    if (Text* text = label.IfLiving()) {
        text->text = fmt::format("-{}", cost);
        text->style.color = affordable ? Kit::kCocoa : kShortRed;
    }
    if (PayButton* pay = button.IfLiving()) pay->SetAffordable(affordable);
}

}  // namespace

// ---- A button that pays.

void PayButton::SetAffordable(bool affordable) {
    Button* button = object().Get<Button>();
    Object* face = button ? button->face.get() : nullptr;
    if (!face) return;
    Image* image = face->Get<Image>();
    Object* label = face->Find("Label");
    Text* caption = label ? label->Get<Text>() : nullptr;
    // The original sprite and outline are saved once, before the first change below. Saving them
    // on later calls could record the grey look as the original, and the button would never get
    // its colours back.
    if (!remembered_) {
        remembered_ = true;
        if (image) face_ = image->sprite;
        if (caption) outline_ = caption->style.outlineColor;
    }
    // A button that offers free coins stays pressable while grey, because its click handler is
    // what opens that offer.
    button->interactable = affordable || offersFreeCoins;
    if (image) {
        image->sprite = affordable ? face_ : world().resources().LoadSprite("art/kit/button_grey");
    }
    if (caption) caption->style.outlineColor = affordable ? outline_ : Kit::kGreyOutline;
}

// ---- Opening.

void UILosePopup::OnStart() {
    // During a level a press on a price that the coins fall short of offers free coins.
    for (const Handle<PayButton>& button : {btnKeep, btnAskSkip, btnSkip}) {
        if (PayButton* pay = button.IfLiving())
            pay->offersFreeCoins = BoardOfScene(world()) != nullptr;
    }
    // Must follow the loop above: this refresh sets each button's `interactable`, which depends on
    // `offersFreeCoins`.
    UpdateCoinText();
    const Board* board = BoardOfScene(world());
    const int level = LevelInPlay(board);
    const int runs = CountLevelEnd(world());
    if (AdmobManager* adverts = AdmobManager::Instance()) {
        adverts->firebase_AnalyticLogEvent_LOSE(level);
    }
    if (GameAnalytics* analytics = GameAnalytics::instance.IfLiving()) {
        analytics->NewProgressionEvent(ProgressionStatus::Fail, fmt::format("LOSE_LEVEL_{}", level),
                                       board ? board->GetString_TargetLeft() : std::string(),
                                       fmt::format("OPEN_GAME_COUNT_{}", runs));
    }
}

void UILosePopup::OnEnable() {
    // The video's availability is read once per opening. It shows or hides the video button with
    // its text and picks which of the two replay buttons is seen, so exactly one of them is up.
    const bool video = CheckVideoRewardAvailable();
    Show(btnReplayPos1, !video);
    Show(btnReplayPos2, video);
    Show(objTextVideoReward, video);
    Show(objBtnVideoReward, video);
    HideBanner();
    // Paired with the disconnect in `OnDisable`, so coins are reported to the popup only while it
    // is enabled.
    VideoFreeCoinController::OnAddCoin.Connect(*this, &UILosePopup::UpdateCoinText);
}

void UILosePopup::OnDisable() {
    VideoFreeCoinController::OnAddCoin.Disconnect(*this);
}

void UILosePopup::OnFrame() {
    // Catches changes of the balance that do not come through `OnAddCoin`, such as a payment made
    // here, and redraws only when the number differs.
    if (Coins() != shownCoins_) UpdateCoinText();
}

void UILosePopup::UpdateCoinText() {
    const int coins = Coins();
    // Remembered before the early return below, or `OnFrame` would refresh on each frame once the
    // player has chosen. The total is still updated after a choice; the prices are not, since
    // `SetAffordable` would make the buttons pressable again.
    shownCoins_ = coins;
    if (Text* label = coinText.IfLiving()) label->text = WithThousands(coins);
    // Once the player has chosen, every button stays dead.
    if (decided_) return;
    const int revivePrice = RevivePrice();
    const int skipPrice = Configure::instance->skipLevelCost;
    ShowPrice(keepCost, btnKeep, revivePrice, coins >= revivePrice);
    ShowPrice(skipCost, btnAskSkip, skipPrice, coins >= skipPrice);
    if (PayButton* confirm = btnSkip.IfLiving()) confirm->SetAffordable(coins >= skipPrice);
}

bool UILosePopup::CheckVideoRewardAvailable() const {
    const AdmobManager* adverts = AdmobManager::Instance();
    return adverts && adverts->CheckAny_RewardAvailable();
}

int UILosePopup::NextRevive() const {
    return NextReviveOn(world(), LevelInPlay(BoardOfScene(world())));
}

// The first revive costs the base price and each later one 10 more. With a base of 25, the third
// costs 25 + 10 * 2 = 45.
int UILosePopup::RevivePrice() const {
    return Configure::instance->keepPlayingCost + kReviveRise * (NextRevive() - 1);
}

// A latch that gives true only to the first caller and disables every button in the popup's
// branch. Handlers that pay or leave go through it, so a second press cannot pay or change scene
// again. It is not undone here.
bool UILosePopup::Decide() {
    if (decided_) return false;
    decided_ = true;
    for (Button* button : object().GetAllInBranch<Button>()) button->interactable = false;
    return true;
}

// ---- Five more moves.

void UILosePopup::KeepButtonClick() {
    Click();
    if (decided_) return;
    Board* board = BoardOfScene(world());
    // With no board in the scene nothing is charged or counted; the popup just closes.
    if (!board) {
        Revive();
        return;
    }
    const int level = LevelInPlay(board);
    // The number, the price and the balance are read before anything is written: raising the
    // stored counter first would make `RevivePrice` answer for the revive after this one.
    const int revive = NextRevive();
    const int price = RevivePrice();
    const int coins = Coins();
    if (coins < price) {
        Log::Info("Five more moves cost {} coins, and the player has {}", price, coins);
        // Returns before `Decide`, so the popup stays usable and the player can try again once the
        // coins have come.
        OfferFreeCoins();
        return;
    }
    // Locks the popup before any coins move, so the same revive cannot be paid for twice.
    Decide();
    PlaySound(&AudioManager::CoinPayAudio);
    GameAnalytics::Design(
        fmt::format("REVIVE_BY25COIN:Level_{}:CurCoin_{}:CountTime_{}", level, coins, revive));
    world().preferences().SetInt(ReviveKey(level), revive + 1);
    GameData::instance->SavePlayerCoin(coins - price);
    PlaySound(&AudioManager::CoinAddAudio);
    Revive();
}

void UILosePopup::ShowRewardAds() {
    Click();
    // `Decide` is not called before the video, so the buttons still work if the player skips it.
    if (decided_) return;
    AdmobManager* adverts = AdmobManager::Instance();
    if (!adverts) return;
    // The revive belongs to this level: without the popup it is still given, while the level's
    // board lives and the level is still lost.
    VideoEnds ends = VideoEnds::FirstOf(
        PaidEvenWhenGone(*this, &UILosePopup::ActionRevive_AfterClickAdsOK,
                         [board = Handle<Board>(BoardOfScene(world()))](World& world) {
                             // Stands in for `ActionRevive_AfterClickAdsOK` when the popup is
                             // gone. The handle does not keep the board alive, so it is checked
                             // again here, as is the result, which may have changed while the
                             // video ran.
                             Board* living = board.IfLiving();
                             if (!living || living->result != LevelResult::Lost) return;
                             CountVideoRevive(world, *living);
                             living->Revive();
                         }),
        Call(*this, &UILosePopup::ActionRevive_AfterClickAdsSkip));
    adverts->ShowAnyRewardVideoAds(std::move(ends.finished), std::move(ends.skipped));
}

void UILosePopup::ActionRevive_AfterClickAdsOK() {
    Log::Info("HandleRewardBasedVideoRewarded ---------- PlayScene");
    // The player may have paid, skipped or left while the video was pending; that choice stands,
    // and nothing is counted.
    if (decided_) return;
    if (const Board* board = BoardOfScene(world())) CountVideoRevive(world(), *board);
    Revive();
}

void UILosePopup::Revive() {
    // The answer is ignored on purpose: `KeepButtonClick` has already decided by now, while the
    // video's path has not. Counting and payment are the callers' work, so neither happens here.
    Decide();
    if (Board* board = BoardOfScene(world())) board->Revive();
    if (Popup* popup = object().Get<Popup>()) popup->CloseNoSound();
}

// ---- The skip.

void UILosePopup::OnClickBtn_ShowMenuAskSkip2000() {
    Click();
    Show(objMenuAskSkip2000, true);
}

void UILosePopup::OnClickBtn_CloseMenuAskSkip2000() {
    Click();
    Show(objMenuAskSkip2000, false);
}

void UILosePopup::SkipButtonClick() {
    // The click is the fade's.
    if (decided_) return;
    const int cost = Configure::instance->skipLevelCost;
    const int coins = Coins();
    if (coins < cost) {
        Log::Info("A skip costs {} coins, and the player has {}", cost, coins);
        OfferFreeCoins();
        return;
    }
    // From here on the skip is final: the checks that can turn it down are behind, and later
    // presses return at the top.
    Decide();
    Board* board = BoardOfScene(world());
    const int level = LevelInPlay(board);
    PlaySound(&AudioManager::CoinPayAudio);
    GameAnalytics::Design(fmt::format("REVIVE_BYSKIP1000:Level_{}:CurCoin_{}", level, coins));
    // The level is passed before it is paid for: a game cut off in between loses no coins.
    if (board) board->SaveLevelInfo(true);
    GameData::instance->SavePlayerCoin(coins - cost);

    Configure& configure = *Configure::instance;
    // The level after the skipped one is proposed. A result of 0 means no popup, and then the last
    // clicked level stays unchanged.
    configure.autoPopup = AutoPopupFor(level + 1);
    if (configure.autoPopup != 0) {
        world().preferences().SetInt(ResultPopups::kLastClickLevelKey, level + 1);
    }
    if (SceneTransition* transition = toMap.IfLiving()) transition->PerformTransition();
}

// ---- Leaving.

void UILosePopup::ReplayButtonClick() {
    if (!Decide()) return;
    // Set before the transition starts, so the level to replay is already in place when the scene
    // changes. A replay costs no coins and touches no revive counter, so the price reached on this
    // level stays.
    Configure::instance->autoPopup = LevelInPlay(BoardOfScene(world()));
    if (SceneTransition* transition = toMap.IfLiving()) transition->PerformTransition();
}

void UILosePopup::ExitButtonClick() {
    if (!Decide()) return;
    // The interstitial is asked for before the scene change; without a reachable manager the
    // player simply leaves.
    if (AdmobManager* adverts = AdmobManager::Reachable()) {
        adverts->ShowInterstitialAds(ShowAdsMenu::Lose);
    }
    if (SceneTransition* transition = toMap.IfLiving()) transition->PerformTransition();
}

}  // namespace sugarvane
