/*
 * Builds the developers' panel and answers its buttons. AddDeveloperPanel lays out the widgets
 * once, hands the controller a handle to those it needs later, and connects each button to a
 * controller method. Those methods look their handles up again on every click and do nothing when
 * the target is gone, so a click in a scene without a board, for instance, is harmless. The two
 * file buttons turn saved XML into text, and both end in ShowListing, which splits it into rows
 * and leaves RefreshLayout to fit their heights a moment later.
 */
#include "screens/flow/developer_panel.h"

#include <climits>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "board/board.h"
#include "core/kit.h"
#include "core/player/game_data.h"
#include "core/popups/popup_kit.h"
#include "core/saves/save_file.h"
#include "core/settings/configure.h"
#include "engine/base/strings.h"
#include "engine/draw/canvas.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "screens/flow/scene_names.h"

namespace sugarvane {
namespace {

/// Over the popups and the changes of scene.
constexpr int kPanelOrder = 4;

/// The level file's listing shows at most this many levels.
constexpr int kListedLevels = 100;

/// The listing is cut into texts of so many lines, after the first named "More".
constexpr int kLinesPerRow = 40;
// Both the name that ShowListing gives its extra rows and the mark by which it finds them again,
// so nothing else in the listing's content may carry it.
constexpr const char* kMoreRows = "More";

// Prints the node with its whole subtree. The default format indents by two spaces a level;
// format_raw adds neither indents nor line breaks.
std::string AsText(const pugi::xml_node& node, unsigned format = pugi::format_default) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return text.str();
}

}  // namespace

void CrackController::OnCreate() {
    BecomeTheOnly(Instance, *this);
}

void CrackController::OnClickBtn_Show() {
    if (Object* panel = objUICrack.IfLiving()) panel->SetActive(true);
}

void CrackController::OnClickBtn_Close() {
    if (Object* panel = objUICrack.IfLiving()) panel->SetActive(false);
}

// Text that does not parse as an integer leaves the balance untouched, as does a missing GameData
// or field.
void CrackController::ClickAddCoin() {
    GameData* data = GameData::instance.IfLiving();
    const InputField* field = pInputCoin.IfLiving();
    if (!data || !field) return;
    const std::optional<int> amount = ParseInteger(field->text());
    if (!amount) return;
    // The sum is taken in long long because a balance near INT_MAX plus the amount would overflow
    // an int. The clamp then brings it back into range: 50 coins with -80 entered gives -30, which
    // is saved as 0.
    const long long sum = (long long)data->GetPlayerCoin() + *amount;
    data->SavePlayerCoin(int(std::clamp(sum, 0LL, (long long)INT_MAX)));
}

// Acts on the board in play, and does nothing in a scene that has none.
void CrackController::OnClickBtn_WinThisLevel() {
    if (Board* board = Board::Instance.IfLiving()) board->CrackToWin();
}

// Shows the whole file, indented, or a plain message in its place when parsing gives no document.
void CrackController::OnClickBtn_LoadUserData() {
    const std::optional<pugi::xml_document> document =
        SaveFile(world(), Configure::strXML_UserData).Parse();
    ShowListing(document ? AsText(*document) : "The player's file cannot be read.");
}

// Prints each level raw and adds the line break itself, so that a level normally takes one line. A
// file that parses but has no Level nodes gives an empty listing, not the error message.
void CrackController::OnClickBtn_LoadLevelData() {
    ShowListing({});
    const std::optional<pugi::xml_document> document =
        SaveFile(world(), Configure::strXML_UserLevelsScore).Parse();
    std::string listing;
    if (document) {
        int listed = 0;
        for (const pugi::xpath_node& level :
             document->document_element().select_nodes(".//Level")) {
            // The count is compared before it is raised, so 100 levels are listed and the 101st
            // ends the loop.
            if (listed++ == kListedLevels) break;
            listing += AsText(level.node(), pugi::format_raw) + "\n";
        }
    }
    ShowListing(document ? listing : "The levels' file cannot be read.");
}

// Loads the home scene directly, without the fade of a Transition.
void CrackController::OpenHomeScene() {
    world().LoadScene(kHomeScene);
}

// Replaces whatever was listed before. The first part of the text goes into the permanent label
// and each further part into a new label below the same parent, so 100 one-line levels become rows
// of 40, 40 and 20 lines.
void CrackController::ShowListing(std::string text) {
    Text* first = txContain.IfLiving();
    Object* content = objContain.IfLiving();
    if (!first || !content) return;
    // Rows left from the last listing have to go first, or the new text would stand among the old.
    // The permanent label has another name and stays.
    for (const auto& row : content->children()) {
        if (row->name == kMoreRows) row->Destroy();
    }
    // A text of a few dozen lines each: a picture of the whole listing would be too tall to draw.
    std::vector<std::string> parts(1);
    int lines = 0;
    for (const char letter : text) {
        parts.back() += letter;
        // The count rises only at a line break, since && stops at other letters. The break itself
        // stays at the end of the part that it closes.
        if (letter == '\n' && ++lines % kLinesPerRow == 0) parts.emplace_back();
    }
    // There is always a front part, as the vector starts with one, so an empty text simply clears
    // the label.
    first->text = std::move(parts.front());
    // A text whose line count is an exact multiple of 40 ends with an empty part, which gets no
    // row.
    for (std::size_t part = 1; part < parts.size(); ++part) {
        if (parts[part].empty()) continue;
        Kit::AddLabel(*content, kMoreRows, {}, first->object().size, std::move(parts[part]),
                      first->style);
    }
    StartRoutine(RefreshLayout());
}

// Gives every text row the height its wrapped words need and keeps its width. The handle is looked
// up only after the wait, because the content may be gone by then.
Routine CrackController::RefreshLayout() {
    co_await Seconds{0.1f};
    if (Object* content = objContain.IfLiving()) {
        for (Text* row : content->GetAllInBranch<Text>()) {
            row->object().Sized({row->object().size.x, row->PreferredHeight()});
        }
    }
    co_await Seconds{0.1f};
}

// The controller sits on the root, while only the button and the panel below it are hidden.
// Showing either is then a matter of SetActive on its handle.
void AddDeveloperPanel(Object& scene) {
    Object& root = scene.AddChild("CrackController");
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingOrder = kPanelOrder;
    auto& controller = root.Add<CrackController>();

    Button& open = Kit::AddIconButton(root, "BtnCrack", {}, "settings", Kit::Flavour::Grey, 72);
    open.object().At(Spot::kLeft, {46, 0});
    open.onClick.Connect(controller, &CrackController::OnClickBtn_Show);
    open.object().SetActive(false);
    controller.objCrackButton = open.object();

    Object& panel = Kit::AddPanel(root, "UICrack", {0, 0}, {660, 1100});
    controller.objUICrack = panel;
    Kit::AddRibbon(panel, "Title", "Developer");
    Kit::AddCloseButton(panel).onClick.Connect(controller, &CrackController::OnClickBtn_Close);

    InputField& level = Kit::AddInputField(panel, "Level", {-150, 380}, 250, "Level");
    level.content = InputField::Content::Digits;
    controller.pInputLevel = level;
    InputField& coins = Kit::AddInputField(panel, "Coins", {-150, 270}, 250, "Coins");
    coins.content = InputField::Content::Integer;
    controller.pInputCoin = coins;
    Kit::AddButton(panel, "BtnAddCoin", {150, 270}, "Add", Kit::Flavour::Gold, {240, 96})
        .onClick.Connect(controller, &CrackController::ClickAddCoin);

    // Pairs each button with the method it calls, so that a new action needs only another entry in
    // the list below.
    struct Action {
        const char* name;
        const char* caption;
        Vec2 position;
        void (CrackController::*act)();
    };
    // Two columns 300 apart hold buttons 260 wide, which leaves a gap of 40.
    for (const Action& action :
         {Action{"BtnWin", "Win level", {-150, 160}, &CrackController::OnClickBtn_WinThisLevel},
          Action{"BtnHome", "Home", {150, 160}, &CrackController::OpenHomeScene},
          Action{"BtnUserData", "Player", {-150, 50}, &CrackController::OnClickBtn_LoadUserData},
          Action{
              "BtnLevelData", "Levels", {150, 50}, &CrackController::OnClickBtn_LoadLevelData}}) {
        Kit::AddButton(panel, action.name, action.position, action.caption, Kit::Flavour::Teal,
                       {260, 96})
            .onClick.Connect(controller, action.act);
    }

    ScrollView& list = Kit::AddList(panel, "Listing", {0, -260}, {560, 520});
    Object& content = *list.content.IfLiving();
    TextStyle small = Kit::Plain(20);
    small.wrap = true;
    small.align = Align::Left;
    // This label is the model for the listing's further rows, which copy its size and style. A
    // change to the width or to the wrapping here reaches them too.
    Text& listing = Kit::AddLabel(content, "Text", {}, {540, 40}, "", small);
    controller.txContain = listing;
    controller.objContain = content;

    panel.SetActive(false);
}

}  // namespace sugarvane
