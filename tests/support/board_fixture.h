// A board in a windowless game, set up from a picture of its cells:
//
//     SetUpBoard("B B R\n"
//                "G # Y");
//
// Cookies are their colour's letter (B G O P R Y); a breaker adds | (column), - (row), * (bomb)
// or x; g is that colour's gingerbread and k its rock candy. @ is the rainbow, M marshmallow,
// C1 to C6 chocolate, $1 to $20 a collectible, ? a random cookie, _ an empty cell, # a hole and
// ~ a pass-through cell. A leading [ puts a cage over the piece; waffles have a picture of their
// own, of digits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/managers.h"
#include "board/board.h"
#include "board/item.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "engine/scene/catalog.h"
#include "platform/headless.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace sugarvane {

struct LevelSetup {
    std::string waffles{};  ///< Digits 0 to 3, one a cell, rows as in the picture.
    std::vector<int> colors{1, 2, 3, 4, 5, 6};  ///< Of new cookies, each of weight 1.
    int moves = 20;
    std::vector<TargetSlot> targets{{TARGET_TYPE::SCORE, 10'000'000, 0}};
    std::vector<int> collectColumns{};
    std::vector<int> generateColumns{};
    int collectibleMaxOnBoard = 0;
    std::vector<int> gingerbreadColumns{};
    int maxGingerbread = 0;
    int marshmallowMoreThanTarget = 0;
    int level = 500;
    bool startPlay = true;  ///< Hands the board to the player at once; else it waits untouched.
};

class BoardTest : public testing::Test {
protected:
    BoardTest();

    /// Builds the level's board from the picture and, unless told otherwise, hands it over.
    void SetUpBoard(const std::string& picture, LevelSetup setup = {});

    /// The board's pieces as a picture in the same letters.
    std::string Picture() const;

    Board& board() const { return *Board::Instance; }
    LevelLoader& loader() const { return *LevelLoader::instance; }
    Node& CellAt(int i, int j) const { return *board().GetNode(i, j); }
    Item* PieceAt(int i, int j) const { return CellAt(i, j).item.IfLiving(); }

    void Play(int frames = 1);
    void PlaySeconds(float seconds) { Play(static_cast<int>(seconds * 60 + 0.5f)); }

    /// Plays until the test holds, for at most `seconds`; false if it never did.
    bool PlayUntil(const std::function<bool()>& test, float seconds = 30);

    /// Until the board is still and takes input again, or shows a result.
    bool Settle(float seconds = 60);

    /// Drags a piece one cell in a direction, as a finger would: "left", "right", "up", "down".
    void Drag(int i, int j, const std::string& direction);

    /// Presses and lifts on a cell.
    void Press(int i, int j);

    LogCapture log;
    TempFolder folder;
    Catalog catalog;
    std::optional<Headless> game;
    World* world = nullptr;
};

/// A kind from its letters in a picture; `NONE` for the blank ones.
ITEM_TYPE KindOf(const std::string& token);
std::string TokenOf(const Item* item);

}  // namespace sugarvane
