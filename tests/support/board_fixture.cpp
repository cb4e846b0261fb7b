/*
 * Turns a text picture into a level, plays it in a real game without a window, and writes the
 * board back in the same notation. `KindOf` and `TokenOf` translate single cells in the two
 * directions. `SetUpBoard` fills the level loader and then loads the "Play" scene; after that a
 * test feeds input with `Drag` or `Press`, waits with `Settle`, and compares `Picture`.
 */
#include "support/board_fixture.h"

#include <fmt/core.h>

#include <cstring>
#include <sstream>

#include "board/booster.h"
#include "board/effects/board_effects.h"
#include "board/item_kinds.h"
#include "board/piece_templates.h"
#include "core/settings/configure.h"
#include "engine/draw/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

// A letter's place plus one is its color number, from B for 1 to Y for 6; both directions of the
// translation rely on this order.
constexpr const char kLetters[] = "BGOPRY";

// Splits at any white space and drops blank lines, so a picture may be indented and may begin with
// a line break.
std::vector<std::vector<std::string>> Tokens(const std::string& picture) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(picture);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) row.push_back(word);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// A token that stands for no item, such as "_", "#" or "~", gives `NONE`. In "O*" the letter gives
// color 3 and the star its bomb breaker.
ITEM_TYPE KindOf(const std::string& token) {
    if (token == "@") return ITEM_TYPE::COOKIE_RAINBOW;
    if (token == "M") return ITEM_TYPE::MARSHMALLOW;
    if (token == "?") return ITEM_TYPE::COOKIE_RAMDOM;
    if (token.size() == 2 && token[0] == 'C') return ChocolateOfLayers(token[1] - '0');
    if (token[0] == '$') return ColorToCollectible(std::stoi(token.substr(1)));
    const char* letter = std::strchr(kLetters, token[0]);
    // `strchr` also finds the closing zero of the letters, so an empty token needs the second
    // test. That is what is left of "[", a cage with nothing in it.
    if (!letter || token[0] == '\0') return ITEM_TYPE::NONE;
    const int color = static_cast<int>(letter - kLetters) + 1;
    const ITEM_TYPE cookie = CookieOfColor(color);
    if (token.size() == 1) return cookie;
    switch (token[1]) {
        case '|': return GetColumnBreaker(cookie);
        case '-': return GetRowBreaker(cookie);
        case '*': return GetBombBreaker(cookie);
        case 'x': return GetXBreaker(cookie);
        case 'g': return GingerbreadOfColor(color);
        case 'k': return RockCandyOfColor(color);
        default: return ITEM_TYPE::NONE;
    }
}

// Takes null for an empty cell. Kinds that none of the checks recognizes all become "?", so a
// picture can't tell them apart.
std::string TokenOf(const Item* item) {
    if (!item) return "_";
    const ITEM_TYPE type = item->type;
    const int color = ColorOfKind(type);
    // Colors outside 1 to 6 have no letter; collectibles print theirs as a number instead.
    const std::string letter = color >= 1 && color <= 6 ? std::string(1, kLetters[color - 1]) : "";
    if (IsCookieKind(type)) return letter;
    if (IsColumnBreaker(type)) return letter + "|";
    if (IsRowBreaker(type)) return letter + "-";
    if (IsBombBreaker(type)) return letter + "*";
    if (IsXBreaker(type)) return letter + "x";
    if (IsGingerbreadKind(type)) return letter + "g";
    if (IsRockCandyKind(type)) return letter + "k";
    if (IsRainbowKind(type)) return "@";
    if (IsMarshmallowKind(type)) return "M";
    if (IsChocolateKind(type)) return fmt::format("C{}", ChocolateLayers(type));
    if (IsCollectibleKind(type)) return fmt::format("${}", color);
    return "?";
}

BoardTest::BoardTest() {
    AddPieceTemplates(catalog);
    AddBoardEffects(catalog);
    catalog.firstScene = "Start";
    catalog.scenes["Start"] = [](Object& scene) {
        AddManagers(scene);
        // Keeps a loader that is still there when this scene is loaded.
        if (!LevelLoader::instance) scene.AddChild("LevelLoader").Add<LevelLoader>();
    };
    catalog.scenes["Play"] = [](Object& scene) {
        Camera& camera = scene.AddChild("Main Camera").Add<Camera>();
        camera.orthographicSize = 6.4f;
        Board& board = scene.AddChild("Board").Add<Board>();
        scene.AddChild("Booster").Add<Booster>().board = board;
    };
    // The fixed seed makes the random choices of a test the same in each run.
    game.emplace(catalog, Options{.dataDir = folder.path(), .seed = 7});
    world = &game->world();
    // `SetUpBoard` needs the loader that the first scene adds, so a frame runs before a test can
    // call it.
    game->Step();
}

// The loader is emptied and filled completely before the scene is loaded, because the board is
// built from it.
void BoardTest::SetUpBoard(const std::string& picture, LevelSetup setup) {
    LevelLoader& level = loader();
    level.Clear();
    level.level = setup.level;
    const auto rows = Tokens(picture);
    level.row = static_cast<int>(rows.size());
    // The width comes from the first row, and the layers are flat lists in row order, so all rows
    // need the same number of tokens. An empty picture throws here.
    level.column = static_cast<int>(rows.at(0).size());
    const auto waffleRows = Tokens(setup.waffles);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            std::string token = rows[i][j];
            // "[B" is a blue cookie in a cage: the bracket is taken off and the rest is read as
            // usual.
            const bool caged = token[0] == '[';
            if (caged) token = token.substr(1);
            // Light and dark alternate like a checkerboard, with light at row 0, column 0.
            TILE_TYPE tile = (i + j) % 2 ? TILE_TYPE::DARD_TILE : TILE_TYPE::LIGHT_TILE;
            if (token == "#") tile = TILE_TYPE::NONE;
            if (token == "~") tile = TILE_TYPE::PASS_THROUGH;
            level.tileLayerData.push_back(tile);
            level.itemLayerData.push_back(KindOf(token));
            level.cageLayerData.push_back(caged ? CAGE_TYPE::CAGE_1 : CAGE_TYPE::NONE);
            int waffle = 0;
            // The waffle picture may be smaller than the board or empty; cells that it doesn't
            // reach get 0.
            if (i < waffleRows.size() && j < waffleRows[i].size())
                waffle = waffleRows[i][j][0] - '0';
            level.waffleLayerData.push_back(static_cast<WAFFLE_TYPE>(waffle));
        }
    }
    for (const int color : setup.colors) {
        level.usingCookies.push_back(CookieOfColor(color));
        level.usingColors.push_back(color);
        level.cookieWeight.push_back(1);
    }
    level.moves = setup.moves;
    // Targets are numbered from 1 in the loader, and those past the fourth are ignored.
    for (std::size_t slot = 0; slot < setup.targets.size() && slot < 4; ++slot) {
        level.SetTarget(static_cast<int>(slot) + 1, setup.targets[slot]);
    }
    level.score1Star = 100;
    level.score2Star = 200;
    level.score3Star = 300;
    level.collectibleCollectColumnMarkers = setup.collectColumns;
    level.collectibleGenerateMarkers = setup.generateColumns;
    level.collectibleMaxOnBoard = setup.collectibleMaxOnBoard;
    level.gingerbreadMarkers = setup.gingerbreadColumns;
    level.maxGingerbread = setup.maxGingerbread;
    level.marshmallowMoreThanTarget = setup.marshmallowMoreThanTarget;
    for (const int color : setup.colors) {
        level.usingGingerbreads.push_back(GingerbreadOfColor(color));
        level.gingerbreadWeight.push_back(1);
    }

    world->LoadScene("Play");
    Play(2);
    // No target popup: the board waits untouched, or is played at once.
    board().m_bIsOpenTargetPopup = true;
    if (setup.startPlay) board().state = GAME_STATE::WAITING_USER_SWAP;
}

// A cell without a usable tile shows "#" or "~" in place of its item, with "#" taking precedence.
// Tokens are parted by one space and each row ends with a line break, also the last.
std::string BoardTest::Picture() const {
    std::string picture;
    for (int i = 0; i < board().Rows(); ++i) {
        for (int j = 0; j < board().Columns(); ++j) {
            const Node& node = CellAt(i, j);
            std::string token = TokenOf(node.item.IfLiving());
            if (!node.CanGoThrough())
                token = "#";
            else if (!node.CanStoreItem())
                token = "~";
            if (node.cage.IfLiving()) token = "[" + token;
            picture += (j ? " " : "") + token;
        }
        picture += "\n";
    }
    return picture;
}

void BoardTest::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) game->Step();
}

// Tests before each step, so a condition that already holds costs no frame, and once more after
// the last step. Time is counted at 60 frames a second: 0.5 seconds are at most 30 steps.
bool BoardTest::PlayUntil(const std::function<bool()>& test, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (test()) return true;
        game->Step();
    }
    return test();
}

bool BoardTest::Settle(float seconds) {
    // Right after a move the board can still look at rest, so two frames pass before the first
    // test.
    Play(2);
    return PlayUntil(
        [this] {
            const Board& playing = board();
            // A finished level may not take input again, so a result ends the wait as well.
            return (playing.TakesInput() && playing.IsAtRest()) ||
                   playing.result != LevelResult::None;
        },
        seconds);
}

namespace {

Vec2 ScreenOf(World& world, Vec2 point) {
    return Camera::Main(world)->WorldToScreen() * point;
}

}  // namespace

// Moves the pointer from the middle of the cell in four steps of 0.2 world units and releases it
// at 0.8, with a frame after each event. "up" is toward larger y. An unknown direction leaves the
// step at zero, which makes it a press in place.
void BoardTest::Drag(int i, int j, const std::string& direction) {
    const Vec2 from = CellAt(i, j).Position();
    Vec2 step{0};
    if (direction == "left") step = {-1, 0};
    if (direction == "right") step = {1, 0};
    if (direction == "up") step = {0, 1};
    if (direction == "down") step = {0, -1};
    Input& input = world->input();
    input.Feed({InputEvent::Kind::Press, ScreenOf(*world, from)});
    Play(1);
    for (int part = 1; part <= 4; ++part) {
        input.Feed({InputEvent::Kind::Move, ScreenOf(*world, from + step * (0.2f * part))});
        Play(1);
    }
    input.Feed({InputEvent::Kind::Release, ScreenOf(*world, from + step * 0.8f)});
    Play(1);
}

// Press and release get a frame each, so the game sees the button held in between.
void BoardTest::Press(int i, int j) {
    const Vec2 at = ScreenOf(*world, CellAt(i, j).Position());
    world->input().Feed({InputEvent::Kind::Press, at});
    Play(1);
    world->input().Feed({InputEvent::Kind::Release, at});
    Play(1);
}

}  // namespace sugarvane
