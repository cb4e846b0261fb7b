// After every turn the board looks for a move. The player sees it only by pressing the hint
// button; a board without any move is recoloured until it has one.
#include <algorithm>

#include "board/board.h"
#include "board/board_view.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

// CheckNoMatch looks this exact text up twice, odd spelling included: once to see whether the
// popup is already open, once to close it.
constexpr const char* kNoMatchesPopup = "NoMatchesdPopup(Clone)";

/// A rainbow swaps into a combination with a cookie, a breaker or another rainbow.
bool CombinesWithRainbow(const Item* piece) {
    return piece && piece->Movable() && !piece->IsCollectible() &&
           (piece->IsCookie() || IsBreaker(piece->type) || piece->IsRainbow());
}

const Item* PieceIn(const Node* node) {
    return node ? node->item.IfLiving() : nullptr;
}

/// A re-entry guard: true when this copy may run.
bool Take(int& guard) {
    // The count goes up first and comes back down on refusal, so a refused call leaves the guard
    // at 1. A caller that got true must decrement it on every way out, or its routine never runs
    // again.
    if (++guard >= 2) {
        --guard;
        return false;
    }
    return true;
}

}  // namespace

void Board::Hint() {
    StartRoutine(CheckNoMatch());
}

// Stops at the first movable rainbow with a fitting neighbour and records the rainbow alone, so
// this hint holds one piece. It appends without clearing; the caller empties hintItems beforehand.
bool Board::GetHintByRainbowItem() {
    for (const Handle<Node>& node : nodes) {
        Item* piece = node->item.IfLiving();
        if (!piece || !piece->IsRainbow() || !piece->Movable()) continue;
        for (const Node* side : {node->LeftNeighbor(), node->RightNeighbor(), node->TopNeighbor(),
                                 node->BottomNeighbor()}) {
            if (CombinesWithRainbow(PieceIn(side))) {
                hintItems.emplace_back(*piece);
                return true;
            }
        }
    }
    return false;
}

bool Board::GetHintByBreaker() {
    for (const Handle<Node>& node : nodes) {
        Item* piece = node->item.IfLiving();
        if (!piece || !IsBreaker(piece->type) || !piece->Movable()) continue;
        for (const Node* side : {node->LeftNeighbor(), node->RightNeighbor(), node->TopNeighbor(),
                                 node->BottomNeighbor()}) {
            const Item* other = PieceIn(side);
            if (other && IsBreaker(other->type) && other->Movable()) {
                hintItems.emplace_back(*const_cast<Item*>(other));
                hintItems.emplace_back(*piece);
                return true;
            }
        }
    }
    return false;
}

// Appends the piece only when it fits, so GetHintByColor can judge a pattern by counting entries.
// Matchable is tested beside the colour because a collectible's number can equal a colour:
// collectible 3 must not pass for a cookie of colour 3. Only the mover is asked to be movable; a
// caged piece still counts in the line.
void Board::CheckHintNode(Node* node, int color, bool needMove) {
    Item* piece = node ? node->item.IfLiving() : nullptr;
    if (!piece || piece->color != color || (needMove && !piece->Movable()) || !piece->Matchable()) {
        return;
    }
    hintItems.emplace_back(*piece);
}

std::vector<int> Board::Shuffle(std::vector<int>& list) {
    Random& random = world().random();
    // A Fisher-Yates shuffle from the back. Range excludes its upper end, so index + 1 lets an
    // entry stay where it is. The size becomes an int before 1 is taken off, so an empty list
    // starts at -1 and skips the loop.
    for (int index = static_cast<int>(list.size()) - 1; index > 0; --index) {
        const int other = random.Range(0, index + 1);
        std::swap(list[static_cast<std::size_t>(index)], list[static_cast<std::size_t>(other)]);
    }
    return list;
}

// Asks, for each colour and cell, whether one swap into that cell would complete a line of three.
// On true, hintItems holds exactly those three pieces; on false it is empty.
bool Board::GetHintByColor() {
    struct Pattern {
        int moverRow, moverColumn, line1Row, line1Column, line2Row, line2Column;
    };
    // Offsets count from the cell to be filled. With {1, 0, 0, -1, 0, -2} and the cell at row 4,
    // column 5, the mover stands at row 5, column 5, and the waiting pair at row 4, columns 4 and
    // 3.
    static constexpr Pattern kPatterns[]{
        {1, 0, 0, -1, 0, -2}, {-1, 0, 0, -1, 0, -2}, {1, 0, 0, 1, 0, 2},    {-1, 0, 0, 1, 0, 2},
        {0, 1, -1, 0, -2, 0}, {0, 1, 1, 0, 2, 0},    {0, -1, -1, 0, -2, 0}, {0, -1, 1, 0, 2, 0},
        {0, -1, 0, 1, 0, 2},  {0, 1, 0, -1, 0, -2},  {-1, 0, 1, 0, 2, 0},   {1, 0, -1, 0, -2, 0},
    };
    std::vector<int>& colors = LevelLoader::instance->usingColors;
    // This reorders the level's own colour list, not a copy, so the colour that is tried first
    // varies from search to search.
    Shuffle(colors);
    for (const int color : colors) {
        for (int k = 0; k < Columns(); ++k) {
            for (int r = 0; r < Rows(); ++r) {
                Node* cell = GetNode(r, k);
                const Item* here = PieceIn(cell);
                // The piece in the cell must move out to let the mover in, so an empty or caged
                // cell cannot be the target.
                if (!here || !here->Movable()) continue;
                for (const Pattern& pattern : kPatterns) {
                    // A failed pattern can leave one or two pieces behind, which would count
                    // towards the next pattern's three.
                    hintItems.clear();
                    CheckHintNode(GetNode(r + pattern.moverRow, k + pattern.moverColumn), color,
                                  true);
                    CheckHintNode(GetNode(r + pattern.line1Row, k + pattern.line1Column), color,
                                  false);
                    CheckHintNode(GetNode(r + pattern.line2Row, k + pattern.line2Column), color,
                                  false);
                    if (hintItems.size() == 3) return true;
                }
                hintItems.clear();

                // The mover completes a line across the cell.
                struct Side {
                    Node* node;
                    bool horizontal;
                };
                // Sides are collected as left, right, top, bottom, so the horizontal ones come
                // first. The fixed indices below depend on that order.
                std::vector<Side> found;
                for (const Side side :
                     {Side{cell->LeftNeighbor(), true}, Side{cell->RightNeighbor(), true},
                      Side{cell->TopNeighbor(), false}, Side{cell->BottomNeighbor(), false}}) {
                    const Item* piece = PieceIn(side.node);
                    if (piece && piece->Matchable() && piece->color == color) found.push_back(side);
                }
                const auto movable = [](const Side& side) { return PieceIn(side.node)->Movable(); };
                const auto keep = [&](std::initializer_list<std::size_t> indices) {
                    for (const std::size_t index : indices) {
                        hintItems.emplace_back(*found[index].node->item);
                    }
                    return true;
                };
                const long horizontal =
                    std::ranges::count_if(found, [](const Side& side) { return side.horizontal; });
                // With three sides, the one alone on its axis moves in between the other two.
                // Left, top and bottom make found[0], the left one, the mover; left, right and top
                // make it found[2], the top one.
                if (found.size() == 3) {
                    const long vertical = 3 - horizontal;
                    if (vertical == 2 && horizontal == 1 && movable(found[0]))
                        return keep({0, 1, 2});
                    if (horizontal == 2 && vertical == 1 && movable(found[2]))
                        return keep({0, 1, 2});
                } else if (found.size() == 4) {
                    // With four sides, the first movable one joins the two on the other axis: left
                    // or right goes with 2 and 3, top or bottom with 0 and 1.
                    if (movable(found[0])) return keep({0, 2, 3});
                    if (movable(found[1])) return keep({1, 2, 3});
                    if (movable(found[2])) return keep({2, 0, 1});
                    if (movable(found[3])) return keep({3, 0, 1});
                }
            }
        }
    }
    hintItems.clear();
    return false;
}

// Breakers, rainbows and caged cookies keep their colours, so some boards may stay without a move
// however often this runs. The colour is assigned here because ChangeSpriteAndType writes only the
// type and the picture.
void Board::NoMoveRegenerate() {
    LevelLoader& loader = *LevelLoader::instance;
    for (Item* piece : GetListItems()) {
        if (!piece || !piece->Movable() || !piece->IsCookie()) continue;
        piece->color = loader.RandomColor();
        piece->ChangeSpriteAndType(piece->color);
    }
}

// Leaves the move it found in hintItems for ShowHint, or recolours the board when there is none.
// Each exit after Take succeeds gives the guard back.
Routine Board::CheckNoMatch() {
    if (!Take(checkHintCall)) co_return;
    if (!Configure::instance->showHint || moveLeft <= 0) {
        --checkHintCall;
        co_return;
    }
    while (state != GAME_STATE::WAITING_USER_SWAP) co_await Seconds{0.1f};
    while (lockSwap) co_await Seconds{0.1f};

    // Each search starts afresh: a hint from before the last turn is no move now.
    hintItems.clear();
    // The colour search must come last: it clears hintItems as it goes and would wipe what the
    // other two had recorded.
    const bool found = GetHintByRainbowItem() || GetHintByBreaker() || GetHintByColor();
    // The reshuffle never starts over a result, nor on a board that no recolouring could help.
    if (found || world().Find(kNoMatchesPopup) || result != LevelResult::None ||
        state != GAME_STATE::WAITING_USER_SWAP || moveLeft <= 0 || deadBoardAt_ == changes_) {
        --checkHintCall;
        co_return;
    }

    state = GAME_STATE::NO_MATCHES_REGENERATING;
    lockSwap = true;
    AudioManager* audio = AudioManager::instance.IfLiving();
    if (audio) audio->PlaySingleSound(audio->UIPopupNoMatches);
    if (PopupOpener* opener = noMatchesPopup.IfLiving()) opener->OpenPopup(false);
    co_await Seconds{1};
    if (Object* popup = world().Find(kNoMatchesPopup)) {
        if (Popup* component = popup->Get<Popup>()) component->CloseNoSound();
    }
    co_await Seconds{0.5f};

    // Twice orthographicSize is the visible height, and width over height turns it into the width.
    // A size of 5 on a 1080 by 1920 screen gives 5.625 units, enough to move the board one full
    // screen to the left.
    const Camera* camera = Camera::Main(world());
    const float screenWidth =
        camera ? camera->orthographicSize * 2 * world().screenSize().x / world().screenSize().y
               : 10;
    Tween::MoveTo(object(), {-screenWidth, object().WorldPosition().y},
                  {.seconds = 0.5f, .ease = Ease::OutBack, .name = "Slide"});
    co_await Seconds{0.5f};

    // Recolouring that finds no move after many tries means that no colours can help: the board
    // is handed back as it is, and looked at again only once it has changed.
    constexpr int kMostTries = 100;
    // Only the colour search is repeated below, because recolouring turns cookies into other
    // cookies and cannot create a rainbow or breaker pair. Waiting a frame between tries spreads
    // the work out.
    NoMoveRegenerate();
    bool regenerated = false;
    for (int tries = 0; tries < kMostTries; ++tries) {
        hintItems.clear();
        if (GetHintByColor()) {
            regenerated = true;
            break;
        }
        NoMoveRegenerate();
        co_await NextFrame{};
    }
    NoteChange();
    // Taken after NoteChange, so the mark belongs to the board as it now stands, recolouring
    // included.
    if (!regenerated) deadBoardAt_ = changes_;

    Tween::MoveTo(object(), {0, object().WorldPosition().y},
                  {.seconds = 0.5f, .ease = Ease::OutBack, .name = "Slide"});
    co_await Seconds{0.5f};
    object().SetWorldPosition({0, object().WorldPosition().y});

    state = GAME_STATE::WAITING_USER_SWAP;
    // The recolouring does not look for finished lines, so some may already stand on the board and
    // have to be cleared.
    StartRoutine(DestroyMatches());
    --checkHintCall;
}

void Board::UpdateHintTime() {
    if (Text* text = txHintTime.IfLiving()) text->text = std::to_string(m_iHintCount);
}

void Board::SetRewardHintTime() {
    m_iHintCount += m_iHintReward;
    UpdateHintTime();
}

void Board::OnClick_ShowHint() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
    TutorialGuide* guide = tutorial.IfLiving();
    if (LevelName == 6 && guide && guide->step == 1) guide->SelfDisactive();
    StartRoutine(IEShowHintPress());
}

Routine Board::IEShowHintPress() {
    // The guard stays taken through the two-second wait at the end, so a quick second press
    // neither spends a hint nor opens the group again.
    if (!Take(checkHintPress)) co_return;
    if (m_iHintCount <= 0) {
        m_iHintCount = 0;
        UpdateHintTime();
        if (Object* group = objHintGroup.get()) group->SetActive(true);
    } else if (state != GAME_STATE::WAITING_USER_SWAP) {
        // A press while a turn is still running costs nothing and may be repeated at once.
        --checkHintPress;
        co_return;
    } else {
        --m_iHintCount;
        UpdateHintTime();
        StartRoutine(ShowHint());
    }
    co_await Seconds{2};
    --checkHintPress;
}

// Shows what the last CheckNoMatch left in hintItems and does no search of its own. Old markers go
// before the guard is tried, so even a refused call removes them. The search started at the end
// refreshes hintItems.
Routine Board::ShowHint() {
    DestroyEffHint();
    if (!Take(showHintCall)) co_return;
    if (!Configure::instance->showHint) {
        --showHintCall;
        co_return;
    }
    while (state != GAME_STATE::WAITING_USER_SWAP) co_await Seconds{0.1f};
    while (lockSwap) co_await Seconds{0.1f};

    for (Item* piece : GetListItems()) {
        if (!piece) continue;
        const bool hinted = std::ranges::any_of(
            hintItems, [piece](const Handle<Item>& handle) { return handle.get() == piece; });
        if (!hinted) {
            Tween::Stop(piece->object(), "HintAnimation");
            piece->object().rotation = 0;
        }
    }
    bool any = false;
    for (const Handle<Item>& handle : hintItems) {
        Item* piece = handle.IfLiving();
        if (!piece) continue;
        any = true;
        ShowEffHint(piece->object());
        // A wobble that settles back: the pieces to swap.
        Tween::RotateTo(piece->object(), 12,
                        {.seconds = 1,
                         .ease = Ease::OutBack,
                         .loop = Loop::Once,
                         .name = "HintAnimation",
                         .onComplete = Call(*this, &Board::OnCompleteShowHint, handle)});
    }
    // Covers the whole wobble: 1 second out to 12 degrees plus 0.2 seconds back in
    // OnCompleteShowHint makes 1.2 seconds.
    if (any) co_await Seconds{1.5f};
    --showHintCall;
    StartRoutine(CheckNoMatch());
}

void Board::OnCompleteShowHint(Handle<Item> item) {
    if (Item* piece = item.IfLiving()) {
        Tween::RotateTo(piece->object(), 0, {.seconds = 0.2f, .name = "HintAnimation"});
    }
}

// Also forgets the move itself, so ShowHint has nothing to mark until CheckNoMatch has searched
// again.
void Board::HideHint() {
    for (const Handle<Item>& handle : hintItems) {
        if (Item* piece = handle.IfLiving()) {
            Tween::Stop(piece->object(), "HintAnimation");
            Tween::RotateTo(piece->object(), 0, {.seconds = 0.2f, .name = "HintAnimation"});
        }
    }
    DestroyEffHint();
    hintItems.clear();
}

void Board::ShowEffHint(Object& item) {
    // The marker is created as a child of the piece, so a zero position centres it there.
    if (Object* marker = world().Instantiate(objEffHint, &item)) {
        marker->position = Vec2{0};
        EffHintList.emplace_back(*marker);
    }
}

void Board::DestroyEffHint() {
    for (const Handle<Object>& marker : EffHintList) {
        if (Object* living = marker.IfLiving()) living->Destroy();
    }
    EffHintList.clear();
}

}  // namespace sugarvane
