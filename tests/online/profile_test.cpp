/*
 * Follows a player's own record through the profile popup, the avatar picker and the choice
 * between local and cloud progress. The fixture takes the game's full contents but swaps the map
 * for a bare one, so popups open through the same map controller and templates as in play. The
 * tests change the player's data, call the popup's handlers or emit a login signal, and then read
 * the widgets back. The server's update flag shows whether a change was marked for sending, and a
 * restart shows whether it was saved.
 */
#include "app/contents.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "online/conflict/conflict_controller.h"
#include "online/facebook/facebook_controller.h"
#include "online/profile/change_avatar.h"
#include "online/profile/my_infor.h"
#include "online/server_game_controller.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "support/bare_map.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

/// A map with nothing on it but its controller, the openers of the two popups and the canvas for
/// popups, over the game's managers and templates.
class ProfileTest : public PlayerTest {
protected:
    ProfileTest() {
        // The whole catalog is replaced here, so the first scene and the bare map have to be set
        // afterwards, and Restart comes last to build the world from them.
        catalog = GameContents();
        catalog.firstScene = "Map";
        catalog.scenes["Map"] = [](Object& scene) {
            MapScene& map = AddBareMap(scene);
            Object& object = map.object();
            map.myInforPopup = object.AddChild("MyInfor").Add<PopupOpener>(MapPopups::kMyInfor);
            map.changeAvatarPopup =
                object.AddChild("ChangeAvataMenu").Add<PopupOpener>(MapPopups::kChangeAvatar);
        };
        Restart();
        Play(2);
    }

    void Play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) game->Step();
    }

    MyInforController& OpenProfile() {
        // Opens through the map's controller, as the button does. The popup is then found by the
        // name of its instance, after 30 frames for it to open.
        MapScene::Instance->OnClickBtn_MyInfor();
        Play(30);
        return *world().Find("CanvasUIPopup/MyInfor(Clone)")->Get<MyInforController>();
    }

    ChangeAvatarController& OpenPicker(MyInforController& profile) {
        // The picker is opened from the profile, so a profile popup must be open already.
        profile.showMenuChangeAvatar();
        Play(30);
        return *world().Find("CanvasUIPopup/ChangeAvataMenu(Clone)")->Get<ChangeAvatarController>();
    }

    // Returned by reference, so a test can clear the flag as well as read it. The instance is
    // looked up at each call and not kept across a restart.
    static bool& Flag() { return ServerGameController::Instance->isUpdateUserInfor; }

    // Lists the slots with a visible tick, counted from 0. An avatar's number is one higher than
    // its slot, so avatar 12 reads "11". Two ticks at once would show up as two numbers.
    static std::string Ticked(const ChangeAvatarController& picker) {
        std::string ticks;
        for (int slot = 0; slot < ChangeAvatarController::kAvatarCount; ++slot) {
            if (picker.arrTick[std::size_t(slot)]->Find("Tick")->IsActive()) {
                ticks += (ticks.empty() ? "" : " ") + std::to_string(slot);
            }
        }
        return ticks;
    }
};

TEST_F(ProfileTest, ShowsTheRecordAndLocksNameAndPictureWhileLinkedToFacebook) {
    me().iIndex_Id = 4711;
    // Level 0 is shown as "1" below: the popup adds one to the stored level.
    me().iLevelActive = 0;
    me().iStar = 12;
    me().iCoin = 345;
    me().rowBreaker = 3;
    me().beginBombBreaker = 7;
    MyInforController& profile = OpenProfile();
    EXPECT_EQ(profile.txFB->text, "Login");

    // The link comes with the name, after the login itself.
    me().bIsLoginFacebook = true;
    // Setting the field alone redraws nothing; the signal makes the popup read the record again.
    FacebookController::ActUpdateUserName.Emit();
    EXPECT_EQ(profile.txID->text, "ID : 4711");
    EXPECT_EQ(profile.txLevelActive->text, "1");
    EXPECT_EQ(profile.txStar->text + " " + profile.txCoin->text, "12 345");
    std::string counts;
    for (const auto& text : profile.arrTxNumItems) counts += text->text;
    // The eight item counts joined in display order: the 3 of rowBreaker is second and the 7 of
    // beginBombBreaker last, with zeros for the rest.
    EXPECT_EQ(counts, "03000007");
    EXPECT_FALSE(profile.inputFName->enabled());
    EXPECT_FALSE(profile.btnChangeAvatar->interactable);
    EXPECT_EQ(profile.txFB->text, "Logout");

    // A logout unlocks both while the popup stays open.
    me().bIsLoginFacebook = false;
    me().strName = "Tess";
    // Logging out is announced by a different signal from the one that brings the name, and this
    // one too must refresh the name, the field and the button.
    FacebookController::ActChangeFbStatusLogin.Emit();
    EXPECT_TRUE(profile.inputFName->enabled());
    EXPECT_TRUE(profile.btnChangeAvatar->interactable);
    EXPECT_EQ(profile.txFB->text, "Login");
    EXPECT_EQ(profile.inputFName->text(), "Tess");
    EXPECT_EQ(profile.txPlaceholder->text, "Tess");
}

TEST_F(ProfileTest, ASavedNameIsTrimmedAndAnEmptyFieldChangesNothing) {
    MyInforController& profile = OpenProfile();
    struct Case {
        const char* typed;
        const char* stored;
        bool flagged;
    };
    // A field of blanks is not an empty field: it is trimmed to "" and stored, with the flag set,
    // while a truly empty one leaves "Before" in place.
    const Case cases[]{{"  Anna  ", "Anna", true},
                       {"", "Before", false},
                       {"   ", "", true},
                       {"\tBo Lee\n", "Bo Lee", true}};
    for (const Case& test : cases) {
        // The cases share one popup and one record, so name and flag are reset for each, or an
        // earlier save could pass for the present one.
        me().strName = "Before";
        Flag() = false;
        profile.inputFName->SetText(test.typed);
        profile.Save_Name();
        EXPECT_EQ(me().strName, test.stored) << test.typed;
        EXPECT_EQ(Flag(), test.flagged) << test.typed;
        if (test.flagged) {
            EXPECT_EQ(profile.inputFName->text(), test.stored);
            EXPECT_EQ(profile.txPlaceholder->text, test.stored);
        }
    }
}

TEST_F(ProfileTest, ThePickerTicksTheAvatarAndFlagsOnlyAChangeThatStands) {
    me().iIndex_Icon = 12;
    int announced = 0;
    ClientGameController::OnChangeAvatar.Connect(model(), [&] { ++announced; });
    MyInforController& profile = OpenProfile();
    ChangeAvatarController& picker = OpenPicker(profile);
    EXPECT_EQ(Ticked(picker), "11");

    Flag() = false;
    // Slot 0 stores number 1 and takes the first sprite. Record, profile picture and signal change
    // at the click; the flag waits for the close.
    picker.OnClick_Selected(0);
    EXPECT_EQ(Ticked(picker), "0");
    EXPECT_EQ(me().iIndex_Icon, 1);
    EXPECT_EQ(me().spriteAvata, model().arrSpriteAvatarOffline[0]);
    EXPECT_EQ(profile.ImgAvata->sprite, model().arrSpriteAvatarOffline[0]);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(Flag()) << "not before the picker closes";
    // Slot 11 is avatar 12, with which the picker opened. The close compares against that one and
    // not against the last click, so going there and back leaves nothing to send.
    picker.OnClick_Selected(11);
    picker.CloseAndCheckUpdate();
    EXPECT_FALSE(Flag()) << "back to the avatar it opened with";
    // The same picker is used after a close. No frame is played in between, so its object is still
    // there.
    picker.OnClick_Selected(4);
    picker.CloseAndCheckUpdate();
    EXPECT_TRUE(Flag());

    // A number without an avatar ticks none.
    picker.object().Destroy();
    Play(30);
    me().iIndex_Icon = 0;
    // Number 0 would be slot -1, which no tick stands for. The old picker was destroyed first so
    // that the lookup finds the new one.
    EXPECT_EQ(Ticked(OpenPicker(profile)), "");
}

TEST_F(ProfileTest, ANewNameOrAvatarOutlivesTheRunAtOnce) {
    MyInforController& profile = OpenProfile();
    profile.inputFName->SetText(" Mira ");
    profile.Save_Name();
    // No frame runs between the save and the restart, so the name must be stored within Save_Name
    // itself. The restart also ends the popup, and profile must not be used after it.
    Restart();
    EXPECT_EQ(me().strName, "Mira");

    Play(2);
    OpenPicker(OpenProfile()).OnClick_Selected(6);
    Restart();
    // Slot 6 is avatar number 7, read from the record that the new run loaded.
    EXPECT_EQ(me().iIndex_Icon, 7);
}

TEST_F(ProfileTest, TheChoiceShowsBothProgressesAndTheCloudBoostersOnlyWhenWhole) {
    using Texts = std::array<std::string, 8>;
    const Texts zeros{"0", "0", "0", "0", "0", "0", "0", "0"};
    // The text holds eight counts parted by "v", and one more "v" at either end is tolerated.
    // Seven or nine counts, an empty text or none give eight zeros, never a part of the list.
    const std::pair<std::optional<std::string_view>, Texts> cases[]{
        {"3v0v12v0v0v1v0v2", {"3", "0", "12", "0", "0", "1", "0", "2"}},
        {"v3v0v12v0v0v1v0v2v", {"3", "0", "12", "0", "0", "1", "0", "2"}},
        {"3v0v12v0v0v1v0", zeros},
        {"3v0v12v0v0v1v0v2v9", zeros},
        {"", zeros},
        {std::nullopt, zeros}};
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(ConflictController::CloudBoosterTexts(text), shown) << text.value_or("none");
    }

    me().iLevelActive = 40;
    me().iStar = 90;
    me().iCoin = 7;
    me().singleBreaker = 2;
    // Set before the popup is made, as the popup fills its cloud side from it. The values differ
    // from the local ones, so a mix-up of the two sides would show.
    model().pServerDataUser = PlayerBasicInfor{
        .iLevelActive = 120, .iStar = 300, .iCoin = 55, .strBoosterValue = "1v2v3v4v5v6v7v8"};
    Object* made = world().Instantiate(kConflictPopup, world().Find(kPopupCanvas));
    Play();
    const ConflictController& popup = *made->Get<ConflictController>();
    EXPECT_EQ(popup.txLocal_LevelActive->text + " " + popup.txLocal_TotalStar->text + " " +
                  popup.txLocal_Coin->text + " " + popup.arrTxLocalBooster[0]->text,
              "40 90 7 2");
    // Index 7 is the last of the eight cloud counts, the 8 that ends the text; on the local side,
    // index 0 is singleBreaker.
    EXPECT_EQ(popup.txCloud_LevelActive->text + " " + popup.txCloud_TotalStar->text + " " +
                  popup.txCloud_Coin->text + " " + popup.arrTxCloudBooster[7]->text,
              "120 300 55 8");
}

}  // namespace
}  // namespace sugarvane
