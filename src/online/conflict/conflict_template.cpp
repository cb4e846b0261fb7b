// The popup of the choice between the device's progress and the saved one.

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "engine/scene/catalog.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "online/conflict/conflict_controller.h"

namespace sugarvane {
namespace {

// References to the script's own handles. The struct is passed by value, but filling a field still
// writes into the ConflictController.
struct Column {
    Handle<Text>& levels;
    Handle<Text>& stars;
    Handle<Text>& coins;
    BoosterCountTexts& boosters;
};

/// A line of a column: an icon, a caption on the left and the number on the right.
Text& AddTotal(Object& column, const char* name, float y, const char* caption,
               std::string_view icon) {
    Object& line = column.AddChild(name).At({0, y}).Sized({240, 48});
    Kit::AddFittedPicture(line, "Icon", {-100, 0}, Vec2{40}, icon);
    Kit::AddLabel(line, "Caption", {-25, 0}, {110, 36}, caption,
                  Kit::Aligned(Kit::Plain(26, Kit::kCaramel), Align::Left));
    // Returns the number's text, not the line, since the number is what the script must reach
    // later. The "0" stands until OnEnable replaces it.
    return Kit::AddLabel(line, "Amount", {72, 0}, {96, 40}, "0",
                         Kit::Aligned(Kit::Plain(34), Align::Right));
}

// Two columns 280 wide, centred at -148 and 148, leave a gap of 16 between them.
Object& AddColumn(Object& panel, const char* name, float x, const char* title, Column fields) {
    Object& column = Kit::AddInset(panel, name, {x, 10}, {280, 590});
    Kit::AddLabel(column, "Title", {0, 252}, {240, 44}, title, Kit::Plain(34));
    // The three lines lie 54 apart and are 48 high, which leaves 6 between them. A further line
    // has to fit above the booster counts.
    fields.levels = AddTotal(column, "Levels", 190, "Levels", "icons/map");
    fields.stars = AddTotal(column, "Stars", 136, "Stars", "icons/star");
    fields.coins = AddTotal(column, "Coins", 82, "Coins", "icons/coin");
    fields.boosters = AddBoosterCounts(column, "Boosters", {0, -128}, {250, 300}, 2);
    return column;
}

void BuildConflictPopup(Object& top) {
    Kit::MakePopup(top);
    // The script is added before the columns because they fill its handles while they are being
    // built.
    ConflictController& script = top.Add<ConflictController>();
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {660, 960});
    Kit::AddRibbon(panel, "Title", "Two progresses");
    TextStyle words = Kit::Paragraph(30);
    Kit::AddLabel(panel, "Words", {0, 352}, {540, 84},
                  "This Facebook account has progress saved online. Which one do you keep?", words);

    // The order must follow Column: levels, stars, coins, boosters. The first three share one
    // type, so a swap would compile and show numbers under the wrong captions.
    AddColumn(panel, "Device", -148, "This device",
              {script.txLocal_LevelActive, script.txLocal_TotalStar, script.txLocal_Coin,
               script.arrTxLocalBooster});
    AddColumn(panel, "Cloud", 148, "Saved online",
              {script.txCloud_LevelActive, script.txCloud_TotalStar, script.txCloud_Coin,
               script.arrTxCloudBooster});

    // Each button stands under the column it chooses, at the same x of -148 or 148, so moving a
    // column means moving its button too.
    Kit::AddButton(panel, "BtnKeepLocal", {-148, -372}, "Keep this", Kit::Flavour::Green,
                   {270, 104})
        .onClick.Connect(script, &ConflictController::OnClickBtn_KeepLocal);
    Kit::AddButton(panel, "BtnUseCloud", {148, -372}, "Use this", Kit::Flavour::Teal, {270, 104})
        .onClick.Connect(script, &ConflictController::OnClickBtn_UseCloud);
}

}  // namespace

void AddConflictTemplate(Catalog& catalog) {
    // Stores the builder itself, so nothing is built here. The key is the constant that openers of
    // the popup use.
    catalog.templates[kConflictPopup] = BuildConflictPopup;
}

}  // namespace sugarvane
