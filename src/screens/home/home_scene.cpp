/*
 * Builds the home screen and runs its controller. `BuildHomeScene` adds the `HomeScene` component
 * ahead of the buttons, and the functions that add them fill in its handles and connect their
 * clicks. While enabled, the controller listens to the Facebook signals; `OnStart` and the signals
 * go through the same show methods, which read the session afresh each time. The handles are
 * checked at each use, so a part of the screen that isn't there is passed over.
 */
#include "screens/home/home_scene.h"

#include "core/kit.h"
#include "core/player/client_game_controller.h"
#include "core/player/player_user_infor.h"
#include "core/popups/popup.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/facebook/facebook_controller.h"
#include "screens/flow/developer_panel.h"
#include "screens/flow/transition.h"
#include "screens/home/small_scenes.h"
#include "screens/logo.h"
#include "screens/promotion/update_prompt.h"
#include "screens/rating/rating.h"
#include "screens/sprinkles.h"
#include "services/advert_manager.h"
#include "services/game_analytics.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Color kFadeColor = Color::Hex(0x2a0f18);

/// The mascot hides a way to the scene "4.Info": tap it often enough in a row, and nowhere else.
void AddMascot(Object& canvas, Button& background) {
    Object& mascot = Kit::AddPicture(canvas, "Mascot", {}, "home/mascot").object();
    SceneTransition& hidden = mascot.Add<SceneTransition>();
    mascot.Add<Button>().onClick.Connect(hidden, &SceneTransition::ClickInside);
    background.onClick.Connect(hidden, &SceneTransition::ClickOutSide);
    mascot.At(Spot::kBottom, {0, 110});
    // It stands on its lower edge, so the idle stretch moves its head and not its feet.
    mascot.pivot = Spot::kBottom;
    mascot.scale = Vec2{0.8f};
    Object& blink = Kit::AddPicture(mascot, "Blink", {}, "home/mascot_blink").object();
    blink.opacity = 0;

    Animator& idle = mascot.Add<Animator>();
    idle.initialState = "Idle";
    // The track sets the height scale outright, so it rests at the 0.8 given above; with another
    // scale there, the mascot would be squeezed as soon as it idles. The blink is full from 3.12
    // to 3.26 s, and its track finds the picture by the name `Blink`.
    idle.AddState("Idle",
                  {.tracks = {{"", ScaleY, {{0, 0.8f}, {0.9f, 0.83f}, {1.8f, 0.8f}}},
                              {"Blink",
                               Opacity,
                               {{0, 0}, {3.1f, 0}, {3.12f, 1}, {3.26f, 1}, {3.28f, 0}, {3.6f, 0}}}},
                   .loops = true});
}

void AddStartButton(Object& canvas, HomeScene& home) {
    Button& start = Kit::AddButton(canvas, "BtnStart", {}, "Play", Kit::Flavour::Green, {360, 136});
    start.object().At(Spot::kBottom, {0, 515});
    SceneTransition& transition = start.object().Add<SceneTransition>();
    transition.scene = Configure::kMapScene;
    transition.duration = 1;
    transition.color = kFadeColor;
    // Kept so that `TouchStartClick` can run it; the button calls the controller and not the
    // transition itself.
    home.startTransition = transition;
    start.onClick.Connect(home, &HomeScene::TouchStartClick);

    Animator& beat = start.object().Add<Animator>();
    beat.initialState = "Beat";
    // One beat takes the first second, up to 1.06 and back; the rest until 2.2 s is a pause.
    beat.AddState("Beat", {.tracks = {{"", Scale, {{0, 1}, {0.5f, 1.06f}, {1, 1}, {2.2f, 1}}}},
                           .loops = true});
}

// Counted from the top left corner to the middle of what stands there: the 330 wide group begins
// 190 - 165 = 25 from the edge, the 300 wide login button 40.
const Vec2 kFacebookCorner{190, -80};

/// The Facebook player's picture and name, over the top left corner.
void AddUserGroup(Object& canvas, HomeScene& home) {
    Object& group = Kit::AddInset(canvas, "UserInfor", {}, {330, 110});
    group.At(Spot::kTopLeft, kFacebookCorner);
    Object& frame = group.AddChild("Avatar").At({-110, 0}).Sized(Vec2{84});
    home.ImgUserAvatar = frame.Add<Image>();
    // A long name takes a second line before it gets smaller.
    TextStyle name = Kit::Plain(28);
    name.wrap = true;
    home.txUserName = Kit::AddLabel(group, "Name", {48, 0}, {210, 84}, "", name);
    home.objUserInfor = group;
}

/// In the same corner, for as long as nobody is logged in.
void AddLoginButton(Object& canvas, HomeScene& home) {
    Button& login =
        Kit::AddButton(canvas, "BtnFacebook", {}, "Facebook", Kit::Flavour::Teal, {300, 100});
    login.object().At(Spot::kTopLeft, kFacebookCorner);
    if (Object* face = login.object().Find("Face")) {
        Kit::AddFittedPicture(*face, "Icon", {-108, 4}, Vec2{52}, "icons/profile");
        // The label makes room for the icon, which reaches from -134 to -82: 200 wide about 24, it
        // begins at -76.
        if (Object* label = face->Find("Label")) label->At({24, 0}).Sized({200, 80});
    }
    TheButtonManager& buttons = login.object().Add<TheButtonManager>();
    login.onClick.Connect(buttons, &TheButtonManager::LoginLogoutFacebook);
    home.objBtnFbLogin = login.object();
}

/// Down the top right corner, across from the Facebook corner: the maker's other games.
void AddPromotion(Object& canvas, Object& popups, HomeScene& home) {
    Button& more =
        Kit::AddIconButton(canvas, "BtnMoreGames", {}, "more_games", Kit::Flavour::Teal, 104);
    more.object().At(Spot::kTopRight, {-72, -80});
    Button& power =
        Kit::AddIconButton(canvas, "BtnPowerGame", {}, "power_game", Kit::Flavour::Green, 104);
    // 120 below the first button, which leaves 16 between two of 104.
    power.object().At(Spot::kTopRight, {-72, -200});
    // Both buttons have to exist by now: this connects their clicks, hides the power game's button
    // and hands it to the popup. The controller keeps a handle to the other one only, and shows it
    // in `OnStart`.
    AddPromotionViews(popups, more, power);
    home.objBtnMore = more.object();
    AddUpdatePrompt(canvas, popups);
    AddVersionLabel(canvas);
}

}  // namespace

void HomeScene::OnCreate() {
    // The first home screen alive keeps `Instance`. A second one destroys its object and leaves
    // before it touches the banner or the analytics; once the first is gone its handle gives
    // nothing, and a new one can take the place.
    if (Instance.IfLiving()) {
        object().Destroy();
        return;
    }
    Instance = *this;
    if (Object* crack = objCrack.IfLiving()) crack->SetActive(false);
    if (AdmobManager* adverts = AdmobManager::Reachable()) {
        adverts->ShowBanner(false);
        adverts->firebase_AnalyticHitScreen();
    }
}

// The signals are static and outlast this screen, so each connection here needs its disconnect in
// `OnDisable`.
void HomeScene::OnEnable() {
    FacebookController::ActChangeFbStatusLogin.Connect(*this, &HomeScene::ShowHideBtnFacebook);
    FacebookController::ActUpdateUserName.Connect(*this, &HomeScene::ShowUserFbName);
    FacebookController::ActUpdateUserAvatar.Connect(*this, &HomeScene::ShowUserFbAvatar);
}

void HomeScene::OnDisable() {
    FacebookController::ActChangeFbStatusLogin.Disconnect(*this);
    FacebookController::ActUpdateUserName.Disconnect(*this);
    FacebookController::ActUpdateUserAvatar.Disconnect(*this);
}

void HomeScene::OnStart() {
    if (Object* more = objBtnMore.IfLiving()) more->SetActive(true);
    if (GameAnalytics* analytics = GameAnalytics::instance.IfLiving()) {
        if (const ClientGameController* model = ClientGameController::Instance.IfLiving()) {
            // The id is set before `Initialize`; without a player model the analytics start with
            // none set here.
            analytics->SetCustomId("UserID:" + model->GetMeIndexID());
        }
        analytics->Initialize();
    }
    // The session may have changed before the signals were connected, so the three views are set
    // once by hand.
    ShowHideBtnFacebook();
    ShowUserFbName();
    ShowUserFbAvatar();
    if (Object* loading = objSpineLoading.IfLiving()) loading->SetActive(true);
}

void HomeScene::TouchStartClick() {
    if (SceneTransition* transition = startTransition.IfLiving()) transition->PerformTransition();
}

void HomeScene::ShowHideBtnFacebook() {
    const FacebookController* facebook = FacebookController::Instance.IfLiving();
    // Without a session to be had there is no login to offer.
    if (Object* login = objBtnFbLogin.IfLiving()) {
        login->SetActive(facebook && !facebook->bIsLoginSucess());
    }
}

void HomeScene::ShowUserFbName() {
    Text* name = txUserName.IfLiving();
    if (!name) return;
    const FacebookController* facebook = FacebookController::Instance.IfLiving();
    // No controller gives an empty name, and an empty name hides the label and the group around
    // it.
    name->text = facebook ? facebook->strFbUserName : "";
    name->object().SetActive(!name->text.empty());
    if (Object* group = objUserInfor.IfLiving()) group->SetActive(!name->text.empty());
}

void HomeScene::ShowUserFbAvatar() {
    Image* picture = ImgUserAvatar.IfLiving();
    if (!picture) return;
    const FacebookController* facebook = FacebookController::Instance.IfLiving();
    picture->sprite = facebook ? facebook->spriteFbAvatar : nullptr;
    picture->object().SetActive(picture->sprite != nullptr);
    if (Object* group = objUserInfor.IfLiving()) group->SetActive(picture->sprite != nullptr);
}

void HomeScene::ShowConflictPopup() {
    if (PopupOpener* opener = ConflictPopup.IfLiving()) opener->OpenPopupOnce();
}

void HomeScene::ShowNotificationPopup() {
    if (PopupOpener* opener = NotificationPopup.IfLiving()) opener->OpenPopupOnce();
}

void HomeScene::OnClickBtn_ToShowCrack() {
    // Taps one to eight end here. The ninth sets the count back to 0, so it takes nine more to do
    // it again; a pause doesn't reset it, so the taps may be far apart.
    if (++i < kDeveloperTaps) return;
    i = 0;
    if (Object* crack = objCrack.IfLiving()) crack->SetActive(true);
}

Routine HomeScene::WaitForSpineLoading() {
    co_await Seconds{0.00001f};
    if (Object* loading = objSpineLoading.IfLiving()) loading->SetActive(true);
}

Routine ShowNotificationController::CloseSoon() {
    co_await Seconds{0.8f};
    if (auto* popup = object().Get<Popup>()) popup->Closed();
}

void BuildHomeScene(Object& scene) {
    Object& canvasObject = scene.AddChild("Canvas");
    canvasObject.Add<Canvas>();
    Object& background =
        Kit::AddPicture(canvasObject, "Background", {}, "home/background").object().Stretched();
    // Covers the whole screen behind the rest, to catch the taps that miss the mascot.
    Button& elsewhere = background.Add<Button>();

    Object& popups = scene.AddChild(kPopupCanvas);
    popups.Add<Canvas>();

    Object& controller = canvasObject.AddChild("HomeScene");
    HomeScene& home = controller.Add<HomeScene>();

    Object& logo = AddLogo(canvasObject, {0, 96});
    // Between the rooster and the red cookie: it moves with the logo, which keeps it clear of the
    // cookies and of the buttons down the top right corner on every shape of screen.
    AddRateButton(logo, "BtnRate", {146, 464}, &Rate::Rate1Game_HomeScene, 100);
    // No picture marks this area; it only counts taps.
    Button& secret =
        canvasObject.AddChild("SecretArea").At({0, 96}).Sized({420, 150}).Add<Button>();
    secret.onClick.Connect(home, &HomeScene::OnClickBtn_ToShowCrack);

    AddMascot(canvasObject, elsewhere);
    AddStartButton(canvasObject, home);
    AddUserGroup(canvasObject, home);
    AddLoginButton(canvasObject, home);
    AddPromotion(canvasObject, popups, home);

    // The developer button lies with the panel, which outlives the home screen.
    if (const CrackController* panel = CrackController::Instance.IfLiving()) {
        home.objCrack = panel->objCrackButton;
        // Off at each visit, even if an earlier one brought it out: the button belongs to the
        // panel and isn't made anew with the home screen.
        if (Object* button = home.objCrack.IfLiving()) button->SetActive(false);
    }

    Object& sprinkles = AddSprinkles(canvasObject);
    sprinkles.SetActive(false);
    // Stays hidden until `OnStart` switches it on through this handle.
    home.objSpineLoading = sprinkles;

    home.NotificationPopup = controller.Add<PopupOpener>(kNotificationPopup);
    home.ConflictPopup = controller.AddChild("Conflict").Add<PopupOpener>(kConflictPopup);
}

void AddHomeTemplates(Catalog& catalog) {
    catalog.templates[kNotificationPopup] = [](Object& top) {
        Kit::MakeNotice(top);
        // There is no close button on this notice; the script's `OnStart` begins the 0.8 s that
        // end it.
        top.Add<ShowNotificationController>();
        Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {560, 260});
        Kit::AddRibbon(panel, "Title", "All set!");
        Kit::AddLabel(panel, "Words", {0, -20}, {460, 100}, "Your progress is linked.",
                      Kit::Paragraph(34));
    };
}

}  // namespace sugarvane
