/*
 * Builds the object trees of two popups, the profile and the avatar picker, and wires them to
 * their controllers. Both builders go the same way: make the popup, add the controller to the same
 * object, then create the widgets inside a panel. Widgets that the controller has to reach later
 * are stored in its handles, and clicks are connected to its methods. No player data is read here,
 * so the number labels start at "0".
 */
#include "online/profile/profile_templates.h"

#include <fmt/core.h>

#include "core/kit.h"
#include "core/popups/animated_button.h"
#include "core/popups/popup_kit.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "online/profile/change_avatar.h"
#include "online/profile/framed_avatar.h"
#include "online/profile/my_infor.h"

namespace sugarvane {
namespace {

// ---- The profile popup.

/// A sunken box with a caption over a number, and the number's icon if it has one.
Text& AddTotal(Object& panel, const char* name, float x, const char* caption,
               std::string_view icon) {
    Object& well = Kit::AddInset(panel, name, {x, 96}, {172, 124});
    Kit::AddLabel(well, "Caption", {0, 30}, {150, 36}, caption, Kit::Plain(28, Kit::kCaramel));
    // Without an icon the number is centred in the well. With one, the icon covers x -75 to -33,
    // and the label starts at 26 - 52 = -26, left-aligned beside it.
    if (icon.empty()) {
        return Kit::AddLabel(well, "Amount", {0, -18}, {150, 50}, "0", Kit::Plain(42));
    }
    Kit::AddFittedPicture(well, "Icon", {-54, -18}, Vec2{42}, icon);
    return Kit::AddLabel(well, "Amount", {26, -18}, {104, 50}, "0",
                         Kit::Aligned(Kit::Plain(42), Align::Left));
}

}  // namespace

void BuildMyInforPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    MyInforController& script = top.Add<MyInforController>();
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {620, 880});
    Kit::AddRibbon(panel, "Title", "Profile");
    Button& close = Kit::AddCloseButton(panel);
    // Closing has two listeners: the controller's UpdateUserInforServer and the popup's own Close.
    // Both connections are needed, as neither one stands in for the other here.
    close.onClick.Connect(script, &MyInforController::UpdateUserInforServer);
    close.onClick.Connect(popup, &Popup::Close);

    script.ImgAvata = AddFramedAvatar(panel, "Avatar", {-168, 262}, 168);
    Button& change =
        Kit::AddIconButton(panel, "BtnChangeAvatar", {-104, 200}, "edit", Kit::Flavour::Teal, 68);
    change.onClick.Connect(script, &MyInforController::showMenuChangeAvatar);
    script.btnChangeAvatar = change;

    Kit::AddLabel(panel, "NameCaption", {100, 330}, {320, 36}, "Name",
                  Kit::Aligned(Kit::Plain(28, Kit::kCaramel), Align::Left));
    InputField& name = Kit::AddInputField(panel, "InputName", {100, 278}, 320, "");
    // The event hands over the edited text, but Save_Name takes no argument, so the lambda drops
    // it.
    name.onEndEdit.Connect(script, [&script](const std::string&) { script.Save_Name(); });
    script.inputFName = name;
    // This relies on the input field having a placeholder object with a Text on it, as the result
    // is dereferenced at once.
    script.txPlaceholder = *name.placeholder->Get<Text>();
    script.txID = Kit::AddLabel(panel, "ID", {100, 212}, {320, 36}, "ID : 0",
                                Kit::Aligned(Kit::Plain(30, Kit::kCaramel), Align::Left));

    // Wells 172 wide stand 188 apart, which leaves gaps of 16. Together they run from -274 to 274,
    // the same 548 as the booster well below.
    script.txLevelActive = AddTotal(panel, "Level", -188, "Level", "");
    script.txStar = AddTotal(panel, "Stars", 0, "Stars", "icons/star");
    script.txCoin = AddTotal(panel, "Coins", 188, "Coins", "icons/coin");

    Kit::AddLabel(panel, "BoostersCaption", {0, -2}, {540, 40}, "Boosters",
                  Kit::Plain(30, Kit::kCaramel));
    Object& boosters = Kit::AddInset(panel, "BoosterWell", {0, -142}, {548, 224});
    script.arrTxNumItems = AddBoosterCounts(boosters, "Boosters", {}, {520, 208}, 4);

    Button& facebook =
        Kit::AddButton(panel, "BtnFacebook", {0, -350}, "Login", Kit::Flavour::Teal, {320, 112});
    facebook.onClick.Connect(script, &MyInforController::OnClickBtn_Facebook);
    // The caption is found by its object name, so "Label" must stay the name that the kit gives it
    // under the button's face.
    script.txFB = *facebook.face->Find("Label")->Get<Text>();
    script.objBtnFacebook = facebook.object();
}

// ---- The avatar picker.

void BuildChangeAvatarPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    ChangeAvatarController& script = top.Add<ChangeAvatarController>();
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {620, 900});
    Kit::AddRibbon(panel, "Title", "Avatars");
    Button& close = Kit::AddCloseButton(panel);
    close.onClick.Connect(script, &ChangeAvatarController::CloseAndCheckUpdate);
    close.onClick.Connect(popup, &Popup::Close);

    constexpr Vec2 kCell{128, 134};
    constexpr int kColumns = 4;
    // This is a whole-number division, so the avatar count has to be a multiple of kColumns. With
    // 18 avatars it would give 4 rows, room for 16 only.
    constexpr int kRows = ChangeAvatarController::kAvatarCount / kColumns;
    Object& well = Kit::AddInset(panel, "AvatarWell", {0, -40},
                                 {kCell.x * kColumns + 28, kCell.y * kRows + 24});
    Object& grid = well.AddChild("Avatars").Sized({kCell.x * kColumns, kCell.y * kRows});
    // The grid is given the columns and the cell size, which is why the loop below sets no
    // positions for the avatars.
    grid.Add<GridLayout>(kColumns, kCell);
    script.objContent = grid;
    // Slots count from 0, but object names and pictures count from 1: slot 0 is "Avatar1", shows
    // art/avatars/1 and reports OnClick_Selected(0).
    for (int slot = 0; slot < ChangeAvatarController::kAvatarCount; ++slot) {
        Object& object = grid.AddChild(fmt::format("Avatar{}", slot + 1));
        AnimatedButton& button = object.Add<AnimatedButton>();
        button.face = object.AddChild("Face").Stretched({10, 13});
        button.face->Add<Image>(
            top.world().resources().LoadSprite(fmt::format("art/avatars/{}", slot + 1)));
        // The slot is captured by value because the click comes long after the loop variable is
        // gone.
        button.onClick.Connect(script, [&script, slot] { script.OnClick_Selected(slot); });

        Object& tick =
            Kit::AddFittedPicture(object, "Tick", {}, Vec2{48}, "kit/round_green").object();
        // Measured from the corner, the offset moves the tick left and down, into the avatar's
        // cell.
        tick.At(Spot::kTopRight, {-14, -14});
        Kit::AddFittedPicture(tick, "Icon", {0, 2}, Vec2{28}, "icons/tick");
    }
}

}  // namespace sugarvane
