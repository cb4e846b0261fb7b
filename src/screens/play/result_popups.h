// The popups that end a level, and the small parts of them.
//
// The board has stored the result by the time the win popup opens: the stars, the first
// three-star bonus and a better score. The win popup shows it and leads to the map, where the
// next level's start popup opens by itself. The lose popup sells five more moves (dearer with
// every revive of that level), sells a skip of the level, replays it, or leaves for the map.
#pragma once

#include <functional>
#include <string>

#include "engine/base/color.h"
#include "engine/ports/picture.h"
#include "engine/scene/object.h"

namespace sugarvane {

class Board;
class Button;
class Collider;
class SceneTransition;
class Text;
struct Catalog;

namespace ResultPopups {
/// A flying bonus coin, built in the popup canvas's units.
inline constexpr const char* kFlyingCoin = "Prefabs/PlayScene/UI/IconCoinBonus";

/// Counted up once in a run of the game, at its first level end. It starts at 1.
inline constexpr const char* kOpenGameCountKey = "OPEN_GAME_COUNT";

/// Followed by the level: one more than the revives ever taken on it, paid or by a video.
inline constexpr const char* kReviveLevelKey = "REVIVE_LEVEL_";

/// The level that the map scrolls to.
inline constexpr const char* kLastClickLevelKey = "LAST-CLICK-LEVEL";
}  // namespace ResultPopups

/// The win and lose popups' templates.
void AddResultTemplates(Catalog& catalog);

/// A faded change to the map, on `object`.
SceneTransition& AddWayToMap(Object& object);

/// The star animation of the win popup: the earned stars land one after the other, half a
/// second apart, and then keep glinting.
class StarActionController final : public Component {
public:
    std::string star1ActionName = "Star1", star2ActionName = "Star2", star3ActionName = "Star3";
    std::string star1GlassActionName = "Star1Glass", star2GlassActionName = "Star2Glass",
                star3GlassActionName = "Star3Glass";
    int m_iCurStar = 1;

    /// 1 or 2 stars; any other count is three. The glinting follows.
    void runStarAction(int stars);
    void runStarGlassAction();

private:
    const std::string& ActionName(bool glinting) const;
};

/// On a flying coin: the first time the coin is inside `trigger`, it calls `onTriggerEvent`
/// once and takes the coin away a moment later.
class ParticleTriggerHandler final : public Component {
public:
    std::function<void()> onTriggerEvent;
    bool m_bIsCalledEvent = false;
    Handle<Collider> trigger;

    void OnFixedStep() override;
    void OnParticleTrigger();
};

/// A level won.
class UIWinPopup final : public Component {
public:
    Handle<Board> component;
    Handle<Text> levelText;
    Handle<Text> txCurScore1;  ///< The score, as it counts up.
    Handle<Text> txBestScore;  ///< The best score before this play.
    Handle<Object> objGroupCurScore, objGroupBestScore;
    Handle<Object> objImgNewRecord;  ///< Behind the score, on a new record.
    Handle<Text> bonusText;          ///< The bonus coins still to fly.
    Handle<StarActionController> scriptStarAction;
    Handle<Text> buttonText;  ///< The next button's caption.
    Handle<SceneTransition> toMap;
    int m_iBestScore = 0, m_iCurScore = 0;
    Handle<Object> objFireWork, objKylucmoi;  ///< Fireworks and the banner of a new record.

    /// The top bar's coin label and icon, which the bonus coins fly into.
    Handle<Text> coinText;
    Handle<Collider> pCoinCollider;
    Handle<Object> objTargetCoin;

    Handle<Object> objCoinTrans;  ///< Where the bonus coins set off, and their parent.
    std::string objCoin = ResultPopups::kFlyingCoin;

    /// The score count covers its distance in 1 / `fAnimationTime` seconds.
    float fAnimationTime = 1;
    float fDesiredNumber = 0, fInitialNumber = 0, fCurrentNumber = 0;

    /// Of `UpdateCoinAmount`'s count.
    float duration = 0.25f;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    /// The next button runs both, in this order.
    void MapAutoPopup();
    void OnClickBtn_Next();

    /// A bonus coin has reached the coin bar.
    void OnParticleTriggerHandler();

    /// After `delay`, one coin shows with its animation "CoinFly", then the bonus text; the coin
    /// goes a second later. Nothing starts it: the coins fly one by one instead.
    Routine CoinFly(float delay);

    /// Two seconds on, the coin label counts from `start` to `target` in `duration`. Nothing
    /// starts it either.
    Routine UpdateCoinAmount(int target, int start);

private:
    void SetScoreTarget(float target);
    void ShowScore(float shown);
    void ShowCoins();
    Routine ShowStars(int stars);
    Routine StartScoreCount();
    Routine ShowNewRecord();
    Routine CoinFlyEff();
    Routine LaunchCoin();
    Routine FlyTargetToTopBar(Handle<Object> coin);

    int shownCoins_ = 0;
    int bonusLeft_ = 0;
};

/// On a button that spends coins: while they are short of its price it is grey, and cannot be
/// pressed unless a press offers free coins.
class PayButton final : public Component {
public:
    bool offersFreeCoins = false;

    void SetAffordable(bool affordable);

private:
    /// The button's own look, from before it was first greyed.
    Sprite face_;
    Color outline_;
    bool remembered_ = false;
};

/// A level lost.
class UILosePopup final : public Component {
public:
    Handle<SceneTransition> toMap;
    Handle<Text> keepCost, coinText, skipCost;    ///< The prices, "-" and the coins.
    Handle<Object> btnReplayPos1, btnReplayPos2;  ///< Without and with the video offer.
    Handle<Object> objTextVideoReward, objBtnVideoReward;
    Handle<Object> objMenuAskSkip2000;  ///< The skip's confirmation.

    /// The revive, the skip and its confirmation.
    Handle<PayButton> btnKeep, btnAskSkip, btnSkip;

    void OnStart() override;

    /// While enabled it hears of the coins that adverts pay.
    void OnEnable() override;
    void OnDisable() override;

    /// Coins that come from anywhere while the popup is open show at once.
    void OnFrame() override;

    /// Shows the player's coins, and which offers they pay for.
    void UpdateCoinText();
    bool CheckVideoRewardAvailable() const;

    void KeepButtonClick();
    void ShowRewardAds();
    void OnClickBtn_ShowMenuAskSkip2000();
    void OnClickBtn_CloseMenuAskSkip2000();
    void SkipButtonClick();
    void ReplayButtonClick();
    void ExitButtonClick();

    /// The revive's video was watched to the end, or skipped.
    void ActionRevive_AfterClickAdsOK();
    void ActionRevive_AfterClickAdsSkip() {}

private:
    int shownCoins_ = -1;
    /// The number of the revive to come: one more than those taken on the level so far.
    int NextRevive() const;
    int RevivePrice() const;
    void Revive();

    /// The player has chosen: from now on no button of the popup pays or leads anywhere.
    bool Decide();

    bool decided_ = false;
};

/// The button over the board while a won level plays out its spare moves.
class TapToSkip final : public Component {
public:
    Handle<Object> objBtnTapToSkip;

    void OnEnable() override;
    void TapProgress();

private:
    Routine Shrink();
};

}  // namespace sugarvane
