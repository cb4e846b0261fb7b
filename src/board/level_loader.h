#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/level_types.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// What one target slot asks for.
struct TargetSlot {
    TARGET_TYPE type = TARGET_TYPE::NONE;
    int amount = 0;
    int color = 0;  ///< A cookie's colour, or a collectible's number; 0 when none is given.
};

/// Everything that one level file says.
struct LevelData {
    int column = 0;
    int row = 0;
    int moves = 0;

    /// One entry per cell, in cell order: row by row from the top, each from the left.
    std::vector<TILE_TYPE> tileLayerData;
    std::vector<WAFFLE_TYPE> waffleLayerData;
    std::vector<ITEM_TYPE> itemLayerData;
    std::vector<CAGE_TYPE> cageLayerData;

    std::vector<ITEM_TYPE> usingCookies;
    std::vector<int> usingColors;
    std::vector<int> cookieWeight;
    std::vector<ITEM_TYPE> usingGingerbreads;
    std::vector<int> gingerbreadWeight;
    std::vector<int> gingerbreadMarkers;  ///< Columns in which gingerbread may appear.
    int maxGingerbread = 0;

    TARGET_TYPE target1Type = TARGET_TYPE::NONE, target2Type = TARGET_TYPE::NONE;
    TARGET_TYPE target3Type = TARGET_TYPE::NONE, target4Type = TARGET_TYPE::NONE;
    int target1Amount = 0, target2Amount = 0, target3Amount = 0, target4Amount = 0;
    int target1Color = 0, target2Color = 0, target3Color = 0, target4Color = 0;

    int score1Star = 0, score2Star = 0, score3Star = 0;
    std::string targetText;

    std::vector<int> collectibleCollectColumnMarkers;  ///< Their bottom cells are exits.
    std::vector<int> collectibleCollectNodeMarkers;    ///< Cells that are exits.
    std::vector<int> collectibleGenerateMarkers;       ///< Columns in which collectibles enter.
    int collectibleMaxOnBoard = 0;
    int marshmallowMoreThanTarget = 0;
    int cake = 0;

    /// The slots 1 to 4 as one record; others give an empty slot.
    TargetSlot Target(int slot) const;
    void SetTarget(int slot, TargetSlot target);
};

/// Reads the text of a level file. `names` is the tile set that earlier files fixed; this file's
/// new ids join it. Throws `std::runtime_error` saying what is wrong, and then changes nothing.
LevelData ParseLevelFile(const std::string& text, std::map<std::string, std::string>& names);

/// The one level of the run: the file "Levels/N" read into its grid, its spawn weights, moves,
/// targets and star scores. It also makes the weighted draws of new cookies and gingerbread.
///
/// A file that is cut short, lacks a key, names an unknown tile or puts a marker off the grid is
/// refused whole, with one error that names it: the level read before stays in place, and a
/// half-read level is never played.
class LevelLoader final : public Component, public LevelData {
public:
    static inline thread_local Handle<LevelLoader> instance;

    int level = 0;  ///< The level to load; 9999 is the test level.

    /// The tile set's local ids to their pictures' names. The first file read fixes it.
    std::map<std::string, std::string> names;

    void OnCreate() override;

    /// Reads the file of `level`; with `debug`, that of the test level, and tells the board. False,
    /// with one error, when the file is missing or unsound; nothing is changed then.
    bool LoadLevel(bool debug);

    /// Empties the lists and the targets for the next file.
    void Clear();

    /// A global tile id of a layer to its kind, through `names`: 0 and unknown pictures are
    /// `NONE`. Throws `std::out_of_range` for an id that the tile set lacks.
    TILE_TYPE DataToTileType(int key) const;
    WAFFLE_TYPE DataToWaffleType(int key) const;
    ITEM_TYPE DataToItemType(int key) const;
    CAGE_TYPE DataToCageType(int key) const;
    static TARGET_TYPE DataToTargetType(int data);

    /// The same, by a picture's name.
    static TILE_TYPE TileTypeNamed(const std::string& name);
    static WAFFLE_TYPE WaffleTypeNamed(const std::string& name);
    static ITEM_TYPE ItemTypeNamed(const std::string& name);
    static CAGE_TYPE CageTypeNamed(const std::string& name);

    /// Draws by the level's weights. A level always has a colour of positive weight.
    ITEM_TYPE RandomCookie();
    int RandomColor();
    ITEM_TYPE RandomGingerbread();

    /// All six colours, equally likely: the refill once a level is won.
    void SetFull_CookieAndCookieWeight();

    /// Reads level text as it would the file of `level`; for the tests and the tools.
    bool LoadLevelText(const std::string& text, const std::string& source);
};

}  // namespace sugarvane
