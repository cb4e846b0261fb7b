/*
 * Builds the tutorial script once and answers questions about it: which card follows a given step,
 * whether a level teaches anything in play, and whether an event ends the lesson. MakeTable writes
 * the rows, HelpStepTable keeps them, and the lookups go through FindHelpStep, which searches by
 * level and step. Progress is not kept here: the caller passes the step shown last, 0 before the
 * first card, and gets back the row that comes next or null. EndsTutorial does not read the table
 * but has its own lists of levels, so a change to the rows may need a matching change there.
 */
#include "screens/tutorial/help_steps.h"

#include <algorithm>
#include <initializer_list>

namespace sugarvane {
namespace {

using enum HelpTrigger;

/// The cells of whole runs, each from its first to its last.
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
    // Both ends belong to a run: {15, 19} and {22, 26} give the ten cells 15 to 19 and 22 to 26,
    // and {14, 14} gives the single cell 14. A pair whose last is below its first adds nothing.
    // Overlapping runs would list a cell twice, and it would then get two lights, so the runs of a
    // row are kept apart.
    std::vector<int> cells;
    for (const auto& [first, last] : runs) {
        for (int cell = first; cell <= last; ++cell) cells.push_back(cell);
    }
    return cells;
}

// The controller looks these paths up in the scene when a card shows, and nothing checks them
// earlier. If a button is moved or renamed there, the lookup finds nothing, and the card appears
// without its hand and without an error.
constexpr std::string_view kHintButton = "CanvasUITop/BtnHint";
constexpr std::string_view kSingleButton = "CanvasUITop/Booster/Single Booster";
constexpr std::string_view kRowButton = "CanvasUITop/Booster/Row Booster";
constexpr std::string_view kColumnButton = "CanvasUITop/Booster/Column Booster";
constexpr std::string_view kRainbowButton = "CanvasUITop/Booster/Rainbow Booster";
constexpr std::string_view kOvenButton = "CanvasUITop/Booster/Oven Booster";

// The pictures' pieces that recur.
constexpr std::string_view kBlue = "board/cookie_1", kGreen = "board/cookie_2",
                           kOrange = "board/cookie_3", kPurple = "board/cookie_4",
                           kRed = "board/cookie_5", kYellow = "board/cookie_6";
// The arrow's art points right when it is not turned, and positive degrees turn it anticlockwise.
// So the rows give it -90 where the result stands below, -45 where it stands below and to the
// right, 90 for gingerbread that climbs, and no turn where the result is beside the cookies.
constexpr std::string_view kArrow = "tutorial/arrow", kSwap = "tutorial/swap";
constexpr std::string_view kSparkle = "effects/sparkle", kSlot = "play/booster_slot";

/// A booster's button, as the bar shows it.
std::vector<PicturePart> BoosterButton(std::string_view icon) {
    // Places are measured from the picture's middle, which is 75 units from each side. The slot,
    // 140 across, reaches 70 and leaves a margin of 5; the sparkle, 34 across with its middle at
    // 46, reaches 46 + 17 = 63 and so stays inside the picture.
    return {{kSlot, {0, 0}, 140}, {icon, {0, 2}, 92}, {kSparkle, {46, 46}, 34}};
}

// The steps of a level must run 1, 2, 3 without a gap, because NextHelpStep looks only for the
// step after the last one shown, and a card behind a gap would never come. A level and step pair
// must be unique, since the first row found wins. The order of the rows does not matter to the
// lookups. A row that names no trigger comes when the board rests. The fields of a row have to be
// written in the order in which HelpStep declares them, which C++ requires of designated
// initializers.
std::vector<HelpStep> MakeTable() {
    // Cell numbers hold for one board width only, so changing a level's width moves its lights. In
    // level 1, cells 14 and 5 are one above the other on 9 columns, and the swap lifts a cookie
    // from 14 to stand beside 6 and 7. In level 3, 14 and 22 are neighbours on 8 columns; in level
    // 15, the column 1, 8, 15 to 50 goes by 7. In level 13, lights and shifts pair up by index: 1,
    // 2, 6 and 7 stay in place, while 63 to 71 are shown one cell lower.
    std::vector<HelpStep> table{
        // ---- Matching and swapping.
        {.level = 1,
         .step = 1,
         .words = "Match three cookies of one kind in a line to clear them.",
         .picture = {{kBlue, {-46, 0}, 46},
                     {kBlue, {0, 0}, 46},
                     {kBlue, {46, 0}, 46},
                     {kSparkle, {50, 32}, 30},
                     {kSparkle, {-44, -30}, 24}},
         .next = true},
        {.level = 1,
         .step = 2,
         .trigger = Next,
         .data = {.arrCellLight = {14, 5, 6, 7}, .arrPosHand = {14, 5}},
         .words = "Swap these two cookies to make a line of three.",
         .picture = {{kBlue, {-34, -18}, 64}, {kGreen, {34, -18}, 64}, {kSwap, {0, 36}, 92}}},
        {.level = 1,
         .step = 3,
         .words = "Now reach the targets at the top before your moves run out!",
         .picture = {{"play/moves_badge", {-22, 14}, 115, 0, "moves"},
                     {kBlue, {36, -34}, 60},
                     {"icons/tick", {54, -16}, 34}},
         .last = true},

        // ---- Striped cookies.
        {.level = 2,
         .step = 1,
         .data = {.arrCellLight = {30, 22, 31, 32, 33}, .arrPosHand = {31, 22}},
         .words = "Line up four cookies to make a striped cookie.",
         .picture = {{kGreen, {-54, 38}, 34},
                     {kGreen, {-18, 38}, 34},
                     {kGreen, {18, 38}, 34},
                     {kGreen, {54, 38}, 34},
                     {kArrow, {0, 4}, 34, -90},
                     {"board/cookie_2_column", {0, -40}, 67}}},
        {.level = 2,
         .step = 2,
         .data = {.arrCellLight = {31, 32, 33, 42}, .arrPosHand = {42, 33}},
         .words = "Match the striped cookie to clear its whole column.",
         .picture = {{"effects/beam", {0, 0}, 150},
                     {"board/cookie_2_column", {0, 0}, 76},
                     {kSparkle, {0, 58}, 30},
                     {kSparkle, {0, -58}, 30}}},
        {.level = 2,
         .step = 3,
         .words = "Four in a column make a striped cookie that clears a row.",
         .picture = {{kGreen, {-44, 54}, 34},
                     {kGreen, {-44, 18}, 34},
                     {kGreen, {-44, -18}, 34},
                     {kGreen, {-44, -54}, 34},
                     {kArrow, {-2, 0}, 34},
                     {"board/cookie_2_row", {44, 0}, 67}},
         .last = true},

        // ---- Bombs and crosses.
        {.level = 3,
         .step = 1,
         .data = {.arrCellLight = {14, 22, 20, 21, 30, 38}, .arrPosHand = {14, 22}},
         .words = "Match five in an L shape to make a bomb cookie.",
         .picture = {{kRed, {-62, 46}, 30},
                     {kRed, {-32, 46}, 30},
                     {kRed, {-2, 46}, 30},
                     {kRed, {-2, 16}, 30},
                     {kRed, {-2, -14}, 30},
                     {kArrow, {20, -26}, 30, -45},
                     {"board/cookie_5_bomb", {46, -46}, 62}}},
        {.level = 3,
         .step = 2,
         .data = {.arrCellLight = {46, 38, 45, 47}, .arrPosHand = {38, 46}},
         .words = "Match the bomb cookie to blast the cookies around it.",
         .picture = {{"effects/blast", {0, 0}, 146}, {"board/cookie_5_bomb", {0, 0}, 80}}},
        {.level = 3,
         .step = 3,
         .data = {.arrCellLight = {26, 18, 17, 19, 10, 2}, .arrPosHand = {26, 18}},
         .words = "Match five in a T shape to make a cross cookie.",
         .picture = {{kPurple, {-62, 46}, 30},
                     {kPurple, {-32, 46}, 30},
                     {kPurple, {-2, 46}, 30},
                     {kPurple, {-32, 16}, 30},
                     {kPurple, {-32, -14}, 30},
                     {kArrow, {4, -26}, 30, -45},
                     {"board/cookie_4_x", {42, -46}, 62}}},
        {.level = 3,
         .step = 4,
         .data = {.arrCellLight = {34, 26, 33, 35}, .arrPosHand = {26, 34}},
         .words = "Match the cross cookie to clear both of its diagonals.",
         .picture = {{"effects/beam", {0, 0}, 150, 45},
                     {"effects/beam", {0, 0}, 150, -45},
                     {"board/cookie_4_x", {0, 0}, 76}}},
        {.level = 3,
         .step = 5,
         .words = "Well done! Bomb and cross cookies go off when you match them.",
         .picture = {{"board/cookie_5_bomb", {-32, 12}, 71},
                     {"board/cookie_4_x", {32, -12}, 71},
                     {kSparkle, {52, 44}, 30},
                     {kSparkle, {-52, -40}, 26}},
         .last = true},

        // ---- The rainbow.
        {.level = 4,
         .step = 1,
         .data = {.arrCellLight = {36, 37, 21, 29, 45, 53}, .arrPosHand = {36, 37}},
         .words = "Line up five cookies to make a rainbow cookie.",
         .picture = {{kOrange, {-60, 40}, 30},
                     {kOrange, {-30, 40}, 30},
                     {kOrange, {0, 40}, 30},
                     {kOrange, {30, 40}, 30},
                     {kOrange, {60, 40}, 30},
                     {kArrow, {0, 6}, 30, -90},
                     {"board/rainbow", {0, -40}, 71}}},
        {.level = 4,
         .step = 2,
         .data = {.arrCellLight = {52, 53}, .arrPosHand = {53, 52}},
         .words = "Swap the rainbow with a cookie to clear every cookie of that colour.",
         .picture = {{"board/rainbow", {-34, -16}, 71},
                     {kOrange, {34, -16}, 64},
                     {kSwap, {0, 40}, 92}}},
        {.level = 4,
         .step = 3,
         .words = "A rainbow cookie can swap with any cookie, even a special one!",
         .picture = {{"board/rainbow", {-36, 0}, 71},
                     {"icons/plus", {0, 0}, 26},
                     {"board/cookie_1_row", {36, 0}, 67}},
         .last = true},

        // ---- Pairs of specials.
        {.level = 5,
         .step = 1,
         .data = {.arrCellLight = {42, 43}, .arrPosHand = {43, 42}},
         .words = "Swap two special cookies together for a giant blast!",
         .picture = {{"board/cookie_1_column", {-34, -16}, 69},
                     {"board/cookie_5_bomb", {34, -16}, 69},
                     {kSwap, {0, 40}, 92}}},
        {.level = 5,
         .step = 2,
         .words = "Every pair of specials makes its own blast. Try them all!",
         .picture = {{"effects/blast", {0, 0}, 150},
                     {"board/cookie_6_x", {-22, 14}, 62},
                     {"board/cookie_3_row", {22, -14}, 62}},
         .last = true},

        // ---- The hint.
        {.level = 6,
         .step = 1,
         .button = kHintButton,
         .words = "Stuck? Tap the magnifier and a good move lights up.",
         .picture = {{"kit/round_teal", {0, 0}, 129},
                     {"icons/search", {0, 3}, 71},
                     {kSparkle, {44, 44}, 34}}},

        // ---- The hammer.
        {.level = 7,
         .step = 1,
         .button = kSingleButton,
         .words = "Tap the hammer to pick it up.",
         .picture = BoosterButton("icons/hammer")},
        {.level = 7,
         .step = 2,
         .trigger = Booster,
         .data = {.arrCellLight = {30}, .arrPosHand = {30}},
         .words = "Now tap a cookie to smash it.",
         .picture = {{kPurple, {-8, -22}, 80},
                     {"effects/crumb_1", {-50, -4}, 22},
                     {"effects/crumb_2", {38, -50}, 20},
                     {"effects/hammer", {22, 26}, 110}}},

        // ---- Waffles.
        {.level = 9,
         .step = 1,
         .data = {.arrCellLight = Runs({{15, 19}, {22, 26}, {29, 33}, {36, 40}, {43, 47}})},
         .words = "Match cookies on the waffles to crack them away.",
         .picture = {{"board/waffle_2", {0, 0}, 136}, {kYellow, {0, 4}, 80}},
         .last = true},

        // ---- The row breaker.
        {.level = 12,
         .step = 1,
         .button = kRowButton,
         .words = "Tap the row breaker to pick it up.",
         .picture = BoosterButton("icons/row_booster")},
        {.level = 12,
         .step = 2,
         .trigger = Booster,
         .data = {.arrCellLight = Runs({{54, 62}}), .arrPosHand = {58, 59}},
         .words = "Now tap a cookie to clear its whole row.",
         .picture = {{kRed, {-48, 0}, 44},
                     {kGreen, {0, 0}, 44},
                     {kBlue, {48, 0}, 44},
                     {"effects/arrows_row", {0, 0}, 150}}},

        // ---- Treats.
        {.level = 13,
         .step = 1,
         .words = "Treats fall down as the cookies under them clear.",
         .picture = {{"board/collectible_3", {0, 30}, 76},
                     {kArrow, {0, -20}, 36, -90},
                     {kBlue, {0, -54}, 38}},
         .next = true},
        {.level = 13,
         .step = 2,
         .trigger = Next,
         .data = {.arrCellLight = {1, 2, 6, 7, 63, 64, 65, 66, 67, 68, 69, 70, 71},
                  .arrCellPosChange = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
         .words = "Bring each treat to the bottom of the board to collect it.",
         .picture = {{"board/collectible_3", {0, 36}, 71},
                     {kArrow, {0, -6}, 32, -90},
                     {"board/collectible_box", {0, -46}, 90}},
         .last = true},

        // ---- The column breaker.
        {.level = 15,
         .step = 1,
         .button = kColumnButton,
         .words = "Tap the column breaker to pick it up.",
         .picture = BoosterButton("icons/column_booster")},
        {.level = 15,
         .step = 2,
         .trigger = Booster,
         .data = {.arrCellLight = {1, 8, 15, 22, 29, 36, 43, 50}, .arrPosHand = {29, 36}},
         .words = "Now tap a cookie to clear its whole column.",
         .picture = {{kRed, {0, 48}, 44},
                     {kGreen, {0, 0}, 44},
                     {kBlue, {0, -48}, 44},
                     {"effects/arrows_column", {0, 0}, 150}}},

        // ---- Marshmallow.
        {.level = 16,
         .step = 1,
         .data = {.arrCellLight = Runs({{24, 55}})},
         .words = "Make a match right beside a marshmallow to break it.",
         .picture = {{"board/marshmallow", {0, 30}, 80},
                     {kGreen, {-46, -36}, 42},
                     {kGreen, {0, -36}, 42},
                     {kGreen, {46, -36}, 42}},
         .last = true},

        // ---- The rainbow booster.
        {.level = 18,
         .step = 1,
         .button = kRainbowButton,
         .words = "Tap the rainbow to pick it up.",
         .picture = BoosterButton("icons/rainbow_booster")},
        {.level = 18,
         .step = 2,
         .trigger = Booster,
         .data = {.arrCellLight = {40}, .arrPosHand = {40}},
         .words = "Now tap a cookie to clear every cookie of its colour.",
         .picture = {{"icons/rainbow_booster", {-30, 26}, 80},
                     {kArrow, {6, -4}, 30, -45},
                     {kOrange, {-40, -46}, 34},
                     {kOrange, {0, -46}, 34},
                     {kOrange, {40, -46}, 34}}},

        // ---- The oven mitt.
        {.level = 25,
         .step = 1,
         .button = kOvenButton,
         .words = "Tap the oven mitt to pick it up.",
         .picture = BoosterButton("icons/oven_booster")},
        {.level = 25,
         .step = 2,
         .trigger = Booster,
         .data = {.arrCellLight = {3, 66}, .arrPosHand = {3, 66}},
         .words = "Now tap two cookies, one after the other, to swap them.",
         .picture = {{kBlue, {-46, 36}, 48},
                     {kRed, {46, -36}, 48},
                     {kSwap, {0, 0}, 92, -35},
                     {"effects/mitt", {-40, -36}, 71}}},

        // ---- Chocolate, gingerbread and cages.
        {.level = 31,
         .step = 1,
         .data = {.arrCellLight = Runs({{21, 34}, {42, 62}})},
         .words = "Make matches right beside the chocolate to break it.",
         .picture = {{"board/chocolate_2", {0, 30}, 83},
                     {kBlue, {-46, -38}, 40},
                     {kBlue, {0, -38}, 40},
                     {kBlue, {46, -38}, 40}},
         .last = true},
        {.level = 61,
         .step = 1,
         .data = {.arrCellLight = Runs({{14, 14}, {17, 17}, {20, 20}, {42, 48}})},
         .words = "Gingerbread climbs after every move. Match it before it reaches the top!",
         .picture = {{"board/gingerbread_generic", {-14, -22}, 92},
                     {kArrow, {34, 34}, 40, 90},
                     {kSparkle, {-50, 40}, 26}},
         .last = true},
        {.level = 76,
         .step = 1,
         .data = {.arrCellLight = Runs({{26, 29}, {57, 62}})},
         .words = "A caged cookie cannot move. Match it to open the cage.",
         .picture = {{kPurple, {0, 0}, 83}, {"board/cage", {0, 0}, 110}},
         .last = true},

        // ---- On the map: the boosters to begin a level with.
        {.level = 10,
         .step = 1,
         .trigger = Map,
         .words = "Tap the extra moves to start this level with more moves.",
         .picture = {{"play/moves_badge", {0, 0}, 130},
                     {"icons/plus", {0, 2}, 54},
                     {kSparkle, {48, 48}, 30}}},
        {.level = 20,
         .step = 1,
         .trigger = Map,
         .words = "Tap the rainbow to start this level with one on the board.",
         .picture = {{"board/rainbow", {0, 0}, 103}, {kSparkle, {46, 46}, 30}}},
        {.level = 23,
         .step = 1,
         .trigger = Map,
         .words = "Tap the bomb to start this level with one on the board.",
         .picture = {{"board/generic_bomb_breaker", {0, 0}, 103}, {kSparkle, {46, 46}, 30}}},
    };
    // The braces above copy each row into the vector, as the elements of an initializer list are
    // const and cannot be moved from. That cost, with its many small vectors, is paid once,
    // because HelpStepTable keeps the result.
    return table;
}

bool IsOneOf(int level, std::initializer_list<int> levels) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

// The table is built at the first call and lives until the program ends, so references to it, and
// pointers to its rows, stay good from one scene to the next. It is const and does not grow, which
// is what keeps those pointers valid. C++ makes the first call build it only once even if threads
// race for it.
const std::vector<HelpStep>& HelpStepTable() {
    static const std::vector<HelpStep> table = MakeTable();
    return table;
}

// Looks through the rows one by one, which is cheap for a script this short. Level 0, which the
// controller reports when it knows of no level, and step 0, which means that no card has been
// shown yet, have no rows and so give null.
const HelpStep* FindHelpStep(int level, int step) {
    for (const HelpStep& row : HelpStepTable()) {
        if (row.level == level && row.step == step) return &row;
    }
    return nullptr;
}

// Looks at one row only, the one after `step`, and never skips ahead to find a row with the right
// trigger. In level 7, step 0 with Rest gives card 1. At step 1, Rest gives null, because card 2
// waits for Booster, so a board that comes to rest cannot bring the second card before the hammer
// is picked up. At step 2 there is no third row, and any trigger gives null.
const HelpStep* NextHelpStep(int level, int step, HelpTrigger trigger) {
    const HelpStep* row = FindHelpStep(level, step + 1);
    return row && row->trigger == trigger ? row : nullptr;
}

// The first card decides for the whole level. Levels 10, 20 and 23 have a row, but the map brings
// it, so the answer for them is false, as it is for a level without rows, such as 8. The
// controller closes itself at the start of play on those levels.
bool HasPlayTutorial(int level) {
    const HelpStep* first = FindHelpStep(level, 1);
    return first && first->trigger != Map;
}

// Depends on nothing but its arguments and changes nothing; the caller resets the step and closes
// the lesson. Level 13 is in neither case, so no swap or booster ends it.
bool EndsTutorial(int level, int step, HelpEvent event) {
    switch (event) {
        case HelpEvent::SwapOrBooster:
            // The first six levels have a single card, so the first swap or booster ends them at
            // any step. The other five teach a booster in two cards, picking it up and then using
            // it; ending them at step 1 would cut off the second card. Levels 1 to 5 are left out
            // because a swap there is part of the lesson, and further cards come when the board
            // rests again.
            return IsOneOf(level, {6, 9, 16, 31, 61, 76}) ||
                   (step == 2 && IsOneOf(level, {7, 12, 15, 18, 25}));
        // A swap that the board turns down may leave the one swap allowed unable to match;
        // the lessons of the first five levels end there rather than lock the level.
        case HelpEvent::SwapBack: return level >= 1 && level <= 5;
    }
    // The switch returns for both events, so this is reached only by a value outside the
    // enumeration, which ends nothing.
    return false;
}

}  // namespace sugarvane
