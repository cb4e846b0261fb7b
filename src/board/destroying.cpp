// Every piece leaves the board the same way: it shrinks, breaks what lies under and beside it,
// explodes after its kind, scores, and leaves its cell empty or to the special that follows it.
#include <fmt/core.h>

#include "board/board.h"
#include "board/board_view.h"
#include "board/draw_layers.h"
#include "board/item.h"
#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/motion/effect_pool.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

// Null when no audio manager is living, so callers test the result before they play a sound.
AudioManager* Sound() {
    return AudioManager::instance.IfLiving();
}

// Skips a position that has no node, but adds a null for a node whose cell holds no living piece.
// Whoever walks an area therefore has to test each entry, as DestroyArea does.
void AppendCell(const Board& board, int i, int j, std::vector<Item*>& area) {
    if (const Node* node = board.GetNode(i, j)) area.push_back(node->item.IfLiving());
}

}  // namespace

// ---- Areas.

std::vector<Item*> Board::ItemAround(const Node& node) const {
    // Holds up to nine entries, the centre's own piece among them. When that piece is the one
    // exploding, Destroy turns it away because its destroying flag is already set. At the board's
    // edge the loops ask for indices such as -1 and rely on GetNode giving null there.
    std::vector<Item*> area;
    for (int i = node.i - 1; i <= node.i + 1; ++i) {
        for (int j = node.j - 1; j <= node.j + 1; ++j) AppendCell(*this, i, j, area);
    }
    return area;
}

// Takes from each row the two cells that lie as far from the centre column as the row lies from
// the centre row. For a node at row 2, column 3, row 0 has offset -2 and yields columns 1 and 5.
// The arms run on to the edge, and AppendCell drops what lies beyond it.
std::vector<Item*> Board::XCrossItems(const Node& node) const {
    std::vector<Item*> area;
    for (int i = 0; i < Rows(); ++i) {
        const int offset = i - node.i;
        // Both diagonals meet in this row, so the centre is added once instead of twice.
        if (offset == 0) {
            AppendCell(*this, i, node.j, area);
            continue;
        }
        AppendCell(*this, i, node.j + offset, area);  // up-left to down-right
        AppendCell(*this, i, node.j - offset, area);  // up-right to down-left
    }
    return area;
}

std::vector<Item*> Board::ColumnItems(int column) const {
    std::vector<Item*> area;
    for (int i = 0; i < Rows(); ++i) AppendCell(*this, i, column, area);
    return area;
}

std::vector<Item*> Board::RowItems(int row) const {
    std::vector<Item*> area;
    for (int j = 0; j < Columns(); ++j) AppendCell(*this, row, j, area);
    return area;
}

// ---- Neighbouring blockers.

namespace {

// Reaches the four side neighbours, not the diagonal ones, and destroys those whose piece passes
// the test. A piece that has no node has no neighbours, so nothing happens.
template <class Test>
void DestroyNeighbours(Item& item, Test test) {
    const Node* cell = item.node.get();
    if (!cell) return;
    for (const Node* neighbour : {cell->TopNeighbor(), cell->RightNeighbor(),
                                  cell->BottomNeighbor(), cell->LeftNeighbor()}) {
        Item* piece = neighbour ? neighbour->item.IfLiving() : nullptr;
        if (piece && test(*piece)) piece->Destroy(false);
    }
}

}  // namespace

void Board::DestroyNeighborItems(Item& item) {
    // A leaving blocker returns here, so one marshmallow that breaks beside another doesn't set
    // off the whole cluster. The automatic play before the win spares neighbours in the same way.
    if (item.IsMarshmallow() || item.IsCollectible() || item.IsGingerbread() ||
        item.IsChocolate() || item.IsRockCandy() || state == GAME_STATE::PRE_WIN_AUTO_PLAYING) {
        return;
    }
    DestroyMarshmallow(item);
    DestroyChocolate(item);
    DestroyRockCandy(item);
}

void Board::DestroyMarshmallow(Item& item) {
    DestroyNeighbours(item, [](const Item& piece) { return piece.IsMarshmallow(); });
}

void Board::DestroyChocolate(Item& item) {
    DestroyNeighbours(item, [](const Item& piece) { return piece.IsChocolate(); });
}

// Unlike the other blockers, rock candy breaks only beside a leaving piece with its own colour
// number.
void Board::DestroyRockCandy(Item& item) {
    const int color = item.color;
    DestroyNeighbours(
        item, [color](const Item& piece) { return piece.IsRockCandy() && piece.color == color; });
}

void Board::AddScore(int points) {
    // Once the result is saved the score is final, whatever still falls.
    if (resultSaved_) return;
    score += points;
    const LevelLoader& loader = *LevelLoader::instance;
    // Each score target is worked out afresh from the total, not counted down. With a target of
    // 1000, a score of 700 leaves 300, and a score of 1200 gives -200, which is held at 0.
    for (int slot = 1; slot <= 4; ++slot) {
        const TargetSlot target = loader.Target(slot);
        if (target.type == TARGET_TYPE::SCORE)
            TargetLeft(slot) = std::max(0, target.amount - score);
    }
    if (TopBarView* top = UITop.IfLiving()) {
        top->UpdateProgressBar(score);
        top->UpdateScoreAmount(score);
    }
}

// ---- The pipeline.

void Item::Destroy(bool forced) {
    // A collectible leaves only when forced, so blasts and neighbours, which pass false, don't
    // remove it. The destroying flag makes a repeated call do nothing: a piece caught by two
    // crossing blasts is counted, exploded and scored once.
    if ((IsCollectible() && !forced) || destroying) return;
    destroying = true;
    Node* cell = node.get();
    // A living cage takes the hit instead of the piece. The flag stays set until ResetDestroying
    // clears it, so a second hit from the same blast can't go straight on to the piece. The piece
    // isn't counted in destroyingItems on this path.
    if (cell && cell->cage.IfLiving()) {
        cell->CageExplode();
        return;
    }
    Board& owner = *board;
    // OnCompleteDestroy takes this back. The two must stay paired, or the count never returns to
    // zero.
    ++owner.destroyingItems;
    owner.NoteChange();
    // The hint animates this same object, so it is stopped and the rotation reset before the
    // shrinking begins.
    Tween::Stop(object(), "HintAnimation");
    object().rotation = 0;
    // The rest hangs on this tween: its start breaks the surroundings and explodes the piece, its
    // end scores and settles the cell. A chain reaction is simply further Destroy calls made from
    // the start callback, each with a tween of its own.
    Tween::ScaleTo(object(), Vec2{0},
                   {.seconds = Configure::instance->destroyTime,
                    .name = "Destroy",
                    .onStart = Call(*this, &Item::OnStartDestroy),
                    .onComplete = Call(*this, &Item::OnCompleteDestroy)});
}

// Started by Node::CageExplode for the piece that was behind the cage. Once the time of an
// ordinary destruction has passed, the piece can be hit again.
Routine Item::ResetDestroying() {
    co_await Seconds{Configure::instance->destroyTime};
    destroying = false;
}

void Item::OnStartDestroy() {
    Board& owner = *board;
    // This has to happen while the piece is still in its cell, because WaffleExplode checks the
    // cell's item and OnCompleteDestroy clears it.
    if (Node* cell = node.get()) cell->WaffleExplode();
    owner.CollectItem(*this);
    owner.DestroyNeighborItems(*this);
    Explode(effect);
}

// NORMAL goes by the piece's own kind, and the other effects override that kind with a wider
// blast. NONE means no sound, picture or area, while the waffle, the neighbours and the score are
// still handled by the callers around it.
void Item::Explode(BREAKER_EFFECT which) {
    switch (which) {
        case BREAKER_EFFECT::NORMAL:
            if (IsCookie())
                CookieExplosion();
            else if (IsMarshmallow())
                MarshmallowExplosion();
            else if (IsGingerbread())
                GingerbreadExplosion();
            else if (IsChocolate())
                ChocolateExplosion();
            else if (IsRockCandy())
                RockCandyExplosion();
            else if (IsCollectible())
                CollectibleExplosion();
            else if (IsBombBreaker(type))
                BombBreakerExplosion();
            else if (IsRainbow())
                RainbowExplosion();
            else if (IsXBreaker(type))
                XBreakerExplosion();
            else if (IsColumnBreaker(type))
                ColumnBreakerExplosion();
            else if (IsRowBreaker(type))
                RowBreakerExplosion();
            return;
        case BREAKER_EFFECT::BIG_ROW_BREAKER: BigRowBreakerExplosion(); return;
        case BREAKER_EFFECT::BIG_COLUMN_BREAKER: BigColumnBreakerExplosion(); return;
        case BREAKER_EFFECT::CROSS: CrossBreakerExplosion(); return;
        case BREAKER_EFFECT::CROSS_X_BREAKER: CrossXBreakerExplosion(); return;
        case BREAKER_EFFECT::BOMB_X_BREAKER: BombXBreakerExplosion(); return;
        case BREAKER_EFFECT::NONE: return;
    }
}

void Item::OnCompleteDestroy() {
    Board& owner = *board;
    const Configure& configure = *Configure::instance;
    const int points = owner.state == GAME_STATE::PRE_WIN_AUTO_PLAYING ? configure.finishedScoreItem
                                                                       : configure.scoreItem;
    // dropTime is a multiplier: if an item is worth 10 points and dropTime is 3, the piece brings
    // 30.
    owner.AddScore(points * owner.dropTime);

    Node* cell = node.get();
    // Cleared only if the cell still points to this piece, so that another one put there meanwhile
    // isn't lost.
    if (cell && cell->item.get() == this) cell->item = {};
    if (cell) {
        if (next == ITEM_TYPE::NONE) {
            // Chocolate loses one layer at a time: three layers leave a piece with two, and a
            // single layer leaves the cell empty. A kind waiting in next goes before this.
            if (const int layers = ChocolateLayers(type); layers >= 2) {
                cell->GenerateItem(ChocolateOfLayers(layers - 1));
            }
        } else {
            if (nextSound) {
                if (AudioManager* audio = Sound()) {
                    if (IsBombBreaker(next) || IsXBreaker(next))
                        audio->BombBreakerAudio();
                    else if (IsRainbowKind(next))
                        audio->RainbowAudio();
                    else if (IsColRowBreaker(next))
                        audio->ColRowBreakerAudio();
                }
            }
            cell->GenerateItem(next);
            if (Item* made = cell->item.IfLiving()) {
                made->object().scale = Vec2{0.4f};
                Tween::ScaleTo(made->object(), Vec2{1}, {.seconds = 0.25f, .ease = Ease::OutBack});
            }
        }
    }
    // A piece destroyed in mid-fall also gives back its place in droppingItems, since its object
    // ends here.
    if (destroying) {
        --owner.destroyingItems;
        if (dropping) {
            --owner.droppingItems;
            dropping = false;
        }
        destroying = false;
        object().Destroy();
    }
}

// ---- Areas destroyed by an explosion.

void Item::DestroyArea(const std::vector<Item*>& area) {
    for (Item* piece : area) {
        if (!piece) continue;
        // A rainbow caught in a blast takes a colour of the level with it.
        if (piece->IsRainbow()) piece->DestroyItemsSameColor(LevelLoader::instance->RandomColor());
        piece->Destroy(false);
    }
}

// A negative column stands for the piece's own. A caller that computes an index must drop values
// below 0 first, as LineBlast does; RowDestroy follows the same rule.
void Item::ColumnDestroy(int col) {
    DestroyArea(board->ColumnItems(col < 0 ? node->j : col));
}
void Item::RowDestroy(int row) {
    DestroyArea(board->RowItems(row < 0 ? node->i : row));
}
void Item::BombBreakerDestroy() {
    DestroyArea(board->ItemAround(*node));
}
void Item::XBreakerDestroy() {
    DestroyArea(board->XCrossItems(*node));
}

void Item::SpawnEffect(const std::string& path) const {
    if (Object* spawned = world().Shared<EffectPool>().Spawn(path, object().WorldPosition())) {
        spawned->depth = -12;
    }
}

void Item::PlaceBeam(const std::string& path, float degrees) const {
    // The beam gets no parent, because the piece is shrinking to nothing and would shrink a child
    // with it. It takes the piece's place in the world instead and ends itself after a second.
    Object* beam = world().Instantiate(path, nullptr);
    if (!beam) return;
    beam->SetWorldPosition(object().WorldPosition());
    beam->rotation = degrees;
    beam->depth = -12;
    beam->DestroyAfter(1);
}

namespace {

/// The colour of the cookie that a piece was made from, 0 for one without.
int CookieColorOf(const Item& item) {
    return ColorOfKind(GetCookie(item.type));
}

}  // namespace

void Item::CookieExplosion() {
    if (AudioManager* audio = Sound()) audio->CookieCrushAudio();
    if (IsCookie()) SpawnEffect(Configure::CookieExplosion(color));
}

void Item::GingerbreadExplosion() {
    if (AudioManager* audio = Sound()) audio->GingerbreadExplodeAudio();
    SpawnEffect(Configure::CookieExplosion(color));
}

void Item::MarshmallowExplosion() {
    if (AudioManager* audio = Sound()) audio->MarshmallowExplodeAudio();
    SpawnEffect(Configure::MarshmallowExplosion());
}

void Item::ChocolateExplosion() {
    if (AudioManager* audio = Sound()) audio->ChocolateExplodeAudio();
    SpawnEffect(Configure::ChocolateExplosion());
}

void Item::RockCandyExplosion() {
    if (AudioManager* audio = Sound()) audio->RockCandyExplodeAudio();
    SpawnEffect(Configure::CookieExplosion(color));
}

void Item::CollectibleExplosion() {
    if (AudioManager* audio = Sound()) audio->CollectibleExplodeAudio();
}

void Item::RainbowExplosion() {
    if (AudioManager* audio = Sound()) audio->RainbowExplodeAudio();
    SpawnEffect(Configure::RainbowExplosion());
}

void Item::BombBreakerExplosion() {
    if (AudioManager* audio = Sound()) audio->BombExplodeAudio();
    BombBreakerDestroy();
    // BOMB_X_BREAKER can bring a piece of another kind here. It blasts the area all the same, but
    // without the coloured burst.
    if (IsBombBreaker(type)) SpawnEffect(Configure::BreakerExplosion(color));
}

void Item::XBreakerExplosion() {
    if (AudioManager* audio = Sound()) audio->ColRowBreakerExplodeAudio();
    XBreakerDestroy();
    // A tint of 0 means that no coloured cookie lies behind this kind: the diagonals are
    // destroyed, but nothing is drawn.
    if (const int tint = CookieColorOf(*this)) {
        SpawnEffect(Configure::ColRowBreaker(tint));
        PlaceBeam(Configure::XBreakerAnimation1(), -45);
        PlaceBeam(Configure::XBreakerAnimation2(), 45);
    }
}

// Destroys the lines that lie on the board, then draws. A big column blast at column 0 asks for
// -1, 0 and 1; the range test drops -1, which ColumnDestroy would take for the piece's own column.
void Item::LineBlast(std::initializer_list<Line> lines, int tint,
                     std::initializer_list<Beam> beams) {
    if (AudioManager* audio = Sound()) audio->ColRowBreakerExplodeAudio();
    for (const Line line : lines) {
        if (line.column && line.index >= 0 && line.index < board->Columns())
            ColumnDestroy(line.index);
        if (!line.column && line.index >= 0 && line.index < board->Rows()) RowDestroy(line.index);
    }
    if (tint == 0) return;
    SpawnEffect(Configure::ColRowBreaker(tint));
    for (const Beam& beam : beams) PlaceBeam(beam.path, beam.degrees);
}

void Item::ColumnBreakerExplosion() {
    const int j = node->j;
    LineBlast({{true, j}}, IsColumnBreaker(type) ? color : 0,
              {{Configure::ColumnBreakerAnimation(color), 0}});
}

// Uses the column's beam, turned by 90 degrees.
void Item::RowBreakerExplosion() {
    const int i = node->i;
    LineBlast({{false, i}}, IsRowBreaker(type) ? color : 0,
              {{Configure::ColumnBreakerAnimation(color), 90}});
}

void Item::BigColumnBreakerExplosion() {
    const int j = node->j;
    LineBlast({{true, j - 1}, {true, j}, {true, j + 1}}, IsColumnBreaker(type) ? color : 0,
              {{Configure::BigColumnBreakerAnimation(color), 0}});
}

void Item::BigRowBreakerExplosion() {
    const int i = node->i;
    LineBlast({{false, i - 1}, {false, i}, {false, i + 1}}, IsRowBreaker(type) ? color : 0,
              {{Configure::BigColumnBreakerAnimation(color), 90}});
}

void Item::CrossBreakerExplosion() {
    const int tint = CookieColorOf(*this);
    LineBlast({{true, node->j}, {false, node->i}}, tint,
              {{Configure::ColumnBreakerAnimation(tint), 0},
               {Configure::ColumnBreakerAnimation(tint), 90}});
}

// A piece that lies in both areas is destroyed by the first blast, and its destroying flag turns
// the second away.
void Item::BombXBreakerExplosion() {
    BombBreakerExplosion();
    XBreakerExplosion();
}

void Item::CrossXBreakerExplosion() {
    CrossBreakerExplosion();
    XBreakerExplosion();
}

// ---- Waffles and cages.

void Node::WaffleExplode() {
    Waffle* layer = waffle.IfLiving();
    const Item* piece = item.IfLiving();
    // Only a cookie, a breaker or a rainbow breaks the waffle beneath it; under other kinds the
    // waffle stays whole.
    if (!layer || !piece || !(piece->IsCookie() || IsBreaker(piece->type) || piece->IsRainbow())) {
        return;
    }
    if (AudioManager* audio = Sound()) audio->WaffleExplodeAudio();
    // Needs the waffle's object, so it comes before that object is destroyed.
    board->CollectWaffle(layer->object());
    // The enum's number serves as the layer count. Type 3 gives 2, so a thinner waffle follows
    // with 2 as its type; type 1 gives 0 and the cell stays bare.
    const int layers = static_cast<int>(layer->type) - 1;
    layer->object().Destroy();
    waffle = {};
    if (layers <= 0) return;
    if (Object* thinner = world().Instantiate(Configure::Waffle(layers), &object())) {
        thinner->name = "Waffle";
        thinner->SetLocalPosition(Position());
        Waffle* made = thinner->Get<Waffle>();
        made->type = static_cast<WAFFLE_TYPE>(layers);
        made->node = *this;
        waffle = *made;
    }
}

void Node::CageExplode() {
    Cage* bars = cage.IfLiving();
    if (!bars) return;
    Item* piece = item.IfLiving();
    if (piece) {
        // The burst takes the colour of the cookie behind the piece's kind. Without one there is
        // no burst, and the cage breaks all the same.
        if (const int tint = ColorOfKind(GetCookie(piece->type))) {
            world().Shared<EffectPool>().Spawn(Configure::CookieExplosion(tint),
                                               piece->object().WorldPosition());
        }
    }
    board->CollectCage(bars->object());
    if (AudioManager* audio = Sound()) audio->CageExplodeAudio();
    bars->object().Destroy();
    cage = {};
    board->NoteChange();
    // The piece outlives its cage. Destroy left its flag set, and without this routine later hits
    // would be turned away.
    if (piece) piece->StartRoutine(piece->ResetDestroying());
}

}  // namespace sugarvane
