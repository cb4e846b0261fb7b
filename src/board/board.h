#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/level_types.h"
#include "board/node.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace sugarvane {

class ComboActionController;
class Item;
class Node;
class PopupOpener;
class TargetView;
class Text;
class TopBarView;
class TutorialGuide;

/// The state of play. Touches start drags and boosters only while `WAITING_USER_SWAP`.
enum class GAME_STATE {
    PREPARING_LEVEL = 0,
    WAITING_USER_SWAP = 1,
    PRE_WIN_AUTO_PLAYING = 2,
    OPENING_POPUP = 3,
    NO_MATCHES_REGENERATING = 4,
    DESTROYING_ITEMS = 5
};

enum class SWAP_DIRECTION { NONE = 0, TOP = 1, RIGHT = 2, BOTTOM = 3, LEFT = 4 };

/// The punch of a landing piece.
struct TweenPunchStruct {
    float duration = 0.35f;
    int vibrato = 10;
    bool snapping = false;
    float randomness = 0;
    float strength = 0;
};

/// How a level ended, as far as the board knows.
enum class LevelResult { None, Won, Lost };

/// The controller of the play scene: it builds the level's grid, reads the finger, runs the turns
/// and their cascades, counts the targets, and ends the level.
///
/// Each job has a file: setup, input, matching (and the turn), falling, destroying, combos,
/// targets, hints, boosters, the level's start and its end.
///
/// A turn is everything from one swap or booster until the board is still. Every routine of a
/// turn counts itself in `matching`, so that the checks at its end (win, loss, autoplay,
/// gingerbread, hints) run exactly once, by the last of them to finish, and input unlocks only
/// then.
class Board final : public Component {
public:
    static inline thread_local Handle<Board> Instance;

    // ---- The level in play.

    std::vector<Handle<Node>> nodes;
    Vec2 firstNodePosition{0};
    GAME_STATE state = GAME_STATE::PREPARING_LEVEL;
    int moveLeft = 0;
    int extraMovesInFlight = 0;  ///< Moves given at the start that the top bar has yet to show.
    int target1Left = 0, target2Left = 0, target3Left = 0, target4Left = 0;
    int LevelName = 0;
    int m_iCurBestScore = 0;
    int score = 0;
    int star = 0;

    // ---- Input.

    bool lockSwap = false;
    BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
    Handle<Item> touchedItem;
    Handle<Item> swappedItem;
    int m_iMark1PosColRowBreak = -1;
    int m_iMark2PosColRowBreak = -1;

    // ---- Busy counters; all 0 when the board is still.

    int destroyingItems = 0;
    int droppingItems = 0;
    int flyingItems = 0;
    int matching = 0;

    /// The cascade multiplier: 1 in a turn's first round, 2 in its second, and so on.
    int dropTime = 0;

    // ---- Gingerbread, since the player's last press.

    bool movingGingerbread = false;
    bool generatingGingerbread = false;
    bool skipGenerateGingerbread = false;
    int skipGingerbreadCount = 0;
    TweenPunchStruct itemDropPunchPosition;
    TweenPunchStruct itemDropPunchScale;
    float fSpeedDrop = 8;

    // ---- Combinations.

    std::vector<Handle<Item>> changingList;
    std::vector<Handle<Item>> sameColorList;

    // ---- Hints.

    std::vector<Handle<Item>> hintItems;
    int checkHintCall = 0, showHintCall = 0, checkHintPress = 0;
    int m_iHintCount = 2;
    int m_iHintReward = 10;
    std::vector<Handle<Object>> EffHintList;

    // ---- Boosters.

    Handle<Item> ovenTouchItem;

    // ---- The level's start and end.

    bool m_bIsOpenTargetPopup = false;
    bool showingInspiringPopup = false;
    int m_iBonusStatus = -1;
    int m_iLevelScoreIfSkip = 0;
    bool m_bSkipedLevelCompleteProgress = false;
    LevelResult result = LevelResult::None;

    // ---- Set by the scene.

    Handle<TopBarView> UITop;
    Handle<TargetView> UITarget;
    Handle<TutorialGuide> tutorial;
    Handle<ComboActionController> scriptComboAction;
    Handle<Object> target1, target2, target3, target4;  ///< Where collected icons fly.
    Handle<Object> objTapToSkip, objHelpPanel, objHintGroup, objCoinBar, objTimeLineEnd;
    Handle<Object> objBackGround, objMenuRate, m_canvas;
    Handle<Text> txHintTime;
    Handle<PopupOpener> targetPopup, completedPopup, winPopup, losePopup, noMatchesPopup;
    Handle<PopupOpener> rewardShowPopup, freeVideoCoinsPopup;
    Handle<PopupOpener> amazingPopup, excellentPopup, greatPopup, plus5MovesPopup;

    /// Templates, by resource path.
    std::string objEffHint = "Effects/Hint";
    std::string objHamerAnim = "Effects/Boosters/Hammer";
    std::string objCollum = "Effects/Boosters/Column";
    std::string objRow = "Effects/Boosters/Row";
    std::string objRainBow = "Effects/Boosters/Rainbow";
    std::string objEffBonus = "Effects/Bonus Trail";
    std::string objPlus5MovesPopup = "Prefabs/PlayScene/UI/Plus5Moves";

    /// For the services above the board: the screen for analytics, the banner advert, and the
    /// rating prompt's analytics event.
    Signal<> onScreenHit;
    Signal<bool> onBannerWanted;
    Signal<> onRatePromptShown;

    /// A level's stored best score and stars, for the score server; its listener sends them only
    /// for a player logged in to Facebook.
    Signal<int, int, int> onScorePost;

    /// The level is in view: the loading tip has had its time.
    Signal<> onLoadingTipDone;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // ---- The grid (board.cpp).

    int NodeOrder(int i, int j) const;
    Node* GetNode(int row, int column) const;
    std::pair<int, int> NodeRowColumn(int order) const;
    static float NodeSize() { return 0.96f; }
    Vec2 CalculateFirstNodePosition() const;
    Vec2 NodeLocalPosition(int i, int j);
    Vec2 NodeLocalPosition(int order);
    std::vector<Item*> GetListItems() const;
    int Columns() const;
    int Rows() const;

    /// Still: nothing moves, falls, flies or waits, and the player may swap.
    bool IsAtRest() const;

    /// The player's touches count now.
    bool TakesInput() const;

    // ---- Setup (setup.cpp).

    void GenerateBoard();
    void GenerateTileLayer();
    void GenerateTileBorder();
    void GenerateWaffleLayer();
    void GenerateItemLayer();
    void GenerateCageLayer();
    void GenerateCollectibleBoxByColumn();
    void GenerateCollectibleBoxByNode();
    void GenerateNoMatches();
    void DisableMaskItems();
    void EnableMaskItems();
    bool bIsHelp() const;

    // ---- Input (input.cpp).

    Vec2 GetMousePosition() const;

    // ---- Matching and the turn (matching.cpp).

    std::vector<std::vector<Item*>> GetMatches(FIND_DIRECTION direction, int matches) const;
    void FindMatches();
    Routine DestroyMatches();
    void SetBombBreakerOrXBreakerCombine(const std::vector<std::vector<Item*>>& lists);
    void SetColRowBreakerCombine(const std::vector<Item*>& combine);
    void SetRainbowCombine(const std::vector<Item*>& combine);

    /// Waits until the counter is 0, looking every 0.1 s, and then to the end of the frame.
    Routine WaitUntilZero(int Board::*counter);

    // ---- Falling (falling.cpp).

    void Drop();
    void SetDropTargets();
    void GenerateNewItems(bool IsDrop, Vec2 pos);
    void Move();
    void DropItems();
    std::vector<ITEM_TYPE> CheckGenerateCollectible() const;
    bool CheckGenerateMarshmallow() const;
    int CollectibleOnBoard(int color) const;
    static ITEM_TYPE ColorToCollectible(int color);
    int MarshmallowOnBoard() const;
    Vec2 ColumnFirstItemPosition(int i, int j) const;
    bool GenerateGingerbread();
    bool MoveGingerbread();
    bool IsGingerbreadTarget() const;
    std::vector<Item*> GingerbreadOnBoard() const;
    Item* GetUpperItem(const Node& node) const;

    // ---- Destroying (destroying.cpp).

    std::vector<Item*> ItemAround(const Node& node) const;
    std::vector<Item*> XCrossItems(const Node& node) const;
    std::vector<Item*> ColumnItems(int column) const;
    std::vector<Item*> RowItems(int row) const;
    void DestroyNeighborItems(Item& item);
    void DestroyMarshmallow(Item& item);
    void DestroyChocolate(Item& item);
    void DestroyRockCandy(Item& item);

    /// A destroyed piece's points, times the cascade round.
    void AddScore(int points);

    // ---- Combinations (combos.cpp).

    void DoubleRainbowDestroy();
    Routine DestroyWholeBoard();
    void DestroyChangingList();
    void DestroySameColorList();
    Routine StartDestroyChangingList();
    Routine StartDestroySameColorList();

    // ---- Targets (targets.cpp).

    int& TargetLeft(int slot);
    int TargetLeft(int slot) const;
    void CollectItem(Item& item);
    void CollectWaffle(Object& waffle);
    void CollectCage(Object& cage);
    bool CollectCollectible();
    Routine CollectItemAnim(Handle<Object> item, int order);
    bool IsLevelCompleted() const;
    std::string GetString_TargetLeft() const;

    // ---- Hints and the reshuffle (hints.cpp).

    void Hint();
    Routine CheckNoMatch();
    Routine ShowHint();
    void HideHint();
    void OnClick_ShowHint();
    Routine IEShowHintPress();
    void UpdateHintTime();
    void SetRewardHintTime();
    bool GetHintByRainbowItem();
    bool GetHintByBreaker();
    bool GetHintByColor();
    void CheckHintNode(Node* node, int color, bool needMove);
    void NoMoveRegenerate();
    std::vector<int> Shuffle(std::vector<int>& list);
    void ShowEffHint(Object& item);
    void DestroyEffHint();
    void OnCompleteShowHint(Handle<Item> item);

    // ---- Boosters (booster_effects.cpp).

    void BeginBooster();
    void DestroyBoosterItems(Item& boosterItem);
    Routine DestroySingleBooster(Handle<Item> boosterItem);
    Routine DestroyColumnBooster(Handle<Item> boosterItem);
    Routine DestroyRowBooster(Handle<Item> boosterItem);
    Routine DestroyLineBooster(Handle<Item> boosterItem, bool column);
    Routine DestroyRainbowBooster(Handle<Item> boosterItem);
    Routine DestroyOvenBooster(Handle<Item> boosterItem);
    Routine wait(float fTime);

    /// Lets go of the oven's first pick, as the booster is disarmed.
    void DropOvenPick();

    // ---- The level's start (level_start.cpp).

    void TargetPopup();
    Routine IECheckStartTargetPopup();
    void CheckStartTargetPopup();
    Routine StartTargetPopup();
    Routine Plus5MovesPopup(float fTimeDelay);
    Routine FlyPlus5moveToTopBar(Handle<Object> objTransOfTopMove);
    void ShowInspiringPopup();
    Routine InspiringPopup(Handle<PopupOpener> popupOpener, int encouraging);
    bool IsShowRateAtLevel() const;
    void ShowMenuRate();
    Routine IEWaitToShowMenuRate();
    void ShowRewardShowPopup();
    void ShowFreeVideoCoinsPopup();

    // ---- The level's end (level_end.cpp).

    Routine PreWinAutoPlay();
    void CrackToWin();
    void BonusFlyEff(Vec2 transEndPos);
    void ProgressTaptoSkip();
    void SaveLevelInfo(bool bIsLose);
    Routine ShowWinPopup(float fTime);
    std::vector<Item*> GetRandomItems(int number);
    std::vector<Item*> GetAllSpecialItems() const;
    Routine PostLevelScoretoServer();

    /// The tap-to-skip overlay was tapped during the autoplay.
    void TapToSkip() { m_bSkipedLevelCompleteProgress = true; }

    /// Five more moves after a loss, bought or watched for: the level is played on.
    void Revive();

    // ---- Bookkeeping of the routines of a turn.

    /// A list run has begun or ended: it holds the board in `DESTROYING_ITEMS`. The first to
    /// begin keeps the state that the last to end puts back.
    void BeginListRun();
    void EndListRun();

    /// A routine that ends by starting a cascade (a booster, a growing breaker, the sweep of two
    /// rainbows) counts in the turn while it waits.
    void JoinTurn() { ++matching; }
    void LeaveTurn() { --matching; }

    /// Counts a change of the board, so that a dead board is looked at again only once it changed.
    void NoteChange() { ++changes_; }

private:
    bool EnsureLevel();
    void OpenLosePopup();

    int listRuns_ = 0;
    int iconsInFlight_ = 0;  ///< Of `flyingItems`, those that have taken off.
    GAME_STATE stateBeforeLists_ = GAME_STATE::WAITING_USER_SWAP;
    Handle<Item> dragged_;
    long changes_ = 0;
    long deadBoardAt_ = -1;  ///< The change count at which no recolouring found a move.
    bool autoPlayStarted_ = false;
    bool resultSaved_ = false;
    bool winPopupStarted_ = false;
    bool built_ = false;
    /// The extra moves that the start gave, and that the top bar has yet to show.
    bool fiveMovesGiven_ = false, giftMovesGiven_ = false;
};

}  // namespace sugarvane
