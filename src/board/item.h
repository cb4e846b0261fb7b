#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "board/level_types.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Board;
class Node;
class SpriteView;

/// A piece in a cell. Its object carries the picture, a collider for the finger, and this.
///
/// The piece does many jobs, each in a file of its own: its kind and changes here, the swap in
/// item_swap.cpp, the fall in falling.cpp, the destruction in destroying.cpp and the pair
/// combinations in combos.cpp.
class Item final : public Component {
public:
    Handle<Board> board;
    Handle<Node> node;
    int color = 0;  ///< 1 to 6, a collectible's number, or 0.
    ITEM_TYPE type = ITEM_TYPE::NONE;

    /// What this cell gets when the piece is destroyed: the special that a match made of it.
    ITEM_TYPE next = ITEM_TYPE::NONE;
    BREAKER_EFFECT effect = BREAKER_EFFECT::NORMAL;

    bool drag = false;
    bool nextSound = true;
    bool destroying = false;
    bool dropping = false;
    bool changing = false;

    Vec2 mousePostion{0};  ///< Where the finger pressed, in world units.
    Vec2 deltaPosition{0};
    Vec2 swapDirection{0};
    Handle<Node> neighborNode;
    Handle<Item> swapItem;
    std::vector<Vec2> dropPath;

    // ---- Families.

    bool Movable() const;
    bool Matchable() const;
    bool Destroyable() const;
    bool IsCookie() const;
    bool IsCollectible() const;
    bool IsGingerbread() const;
    bool IsMarshmallow() const;
    bool IsChocolate() const;
    bool IsRockCandy() const;
    bool IsRainbow() const { return type == ITEM_TYPE::COOKIE_RAINBOW; }
    bool IsSpecial() const;

    /// The kind that the level file gives this piece's cell.
    ITEM_TYPE OriginCookieType() const;

    // ---- Changes in place.

    /// Recolours into a plain cookie of a colour that makes no line with the cells above and
    /// beside; `except` is avoided too.
    void GenerateColor(int except);
    void ChangeSpriteAndType(int itemColor);
    void ChangeToRainbow();
    void ChangeToBombBreaker();
    void ChangeToXBreaker();
    void ChangeToColRowBreaker();
    void SetRandomNextType();
    void ChangeToGingerbread(ITEM_TYPE check);

    /// The kind's picture, and the glow that a special wears.
    void ShowKind();

    // ---- The swap (item_swap.cpp).

    void SwapDirection(Vec2 delta);
    bool CheckHelpSwapable(int direction) const;
    void Swap(bool forced);
    void OnStartSwap();
    void OnCompleteSwap(bool forced);
    void SwapItem();

    /// Each piece takes the other's cell, in the records; the pictures stay where they are.
    static void Exchange(Item& one, Item& other);
    void OnStartSwapBack();
    void OnCompleteSwapBack();
    void SwapItemBack();
    void Reset();

    // ---- The fall (falling.cpp).

    void Drop();
    void OnStartDrop() {}
    void OnCompleteDrop();

    // ---- Destruction (destroying.cpp).

    void Destroy(bool forced = false);
    void OnStartDestroy();
    void OnCompleteDestroy();
    Routine ResetDestroying();

    void ColumnDestroy(int col = -1);
    void RowDestroy(int row = -1);
    void BombBreakerDestroy();
    void XBreakerDestroy();

    void CookieExplosion();
    void GingerbreadExplosion();
    void MarshmallowExplosion();
    void ChocolateExplosion();
    void RockCandyExplosion();
    void CollectibleExplosion();
    void RainbowExplosion();
    void BombBreakerExplosion();
    void XBreakerExplosion();
    void ColumnBreakerExplosion();
    void RowBreakerExplosion();
    void BigColumnBreakerExplosion();
    void BigRowBreakerExplosion();
    void CrossBreakerExplosion();
    void BombXBreakerExplosion();
    void CrossXBreakerExplosion();

    // ---- Pairs of specials (combos.cpp). Each acts only on its own pair.

    static void RainbowDestroy(Item* thisItem, Item* otherItem);
    static void TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem);
    static void TwoBombBreakerDestroy(Item* thisItem, Item* otherItem);
    static void TwoXBreakerDestory(Item* thisItem, Item* otherItem);  // spelled so
    static void ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem);
    static void ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);
    static void BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);

    /// Whether swapping these two fires a combination instead of looking for lines.
    static bool IsSpecialPair(const Item& one, const Item& other);

    void DestroyItemsSameColor(int color);
    void ChangeItemsType(int color, ITEM_TYPE changeToType, Item* pItemSwap);
    void ChangeToBig();
    void CompleteChangeToBig();

    SpriteView* Sprite() const;

    /// A breaker that was growing when something else destroyed it still ends its turn.
    void OnDestroy() override;

private:
    /// Where the current fall ends, so that a new cell in mid-fall turns it there.
    Vec2 dropTarget_{0};
    bool growing_ = false;

    void StartFall(Vec2 from, Vec2 to);
    struct Line {
        bool column;
        int index;
    };
    struct Beam {
        std::string path;
        float degrees;
    };

    /// A blast along whole lines: its sound, the lines, and its spark and beams in `tint`.
    void LineBlast(std::initializer_list<Line> lines, int tint, std::initializer_list<Beam> beams);
    void DestroyArea(const std::vector<Item*>& area);
    void PlaceBeam(const std::string& path, float degrees) const;
    void SpawnEffect(const std::string& path) const;
    void Explode(BREAKER_EFFECT which);
};

}  // namespace sugarvane
