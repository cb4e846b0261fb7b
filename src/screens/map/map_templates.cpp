// The templates that a world map opens: its settings popup with the feedback mail, its lives
// popup, the players' markers, the glow of the newest level and the burst that opens a level.

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "core/settings/configure.h"
#include "core/sound/switch_buttons.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/feedback/feedback_layout.h"
#include "screens/map/avatar_character.h"
#include "screens/map/level_active_action.h"
#include "screens/map/life.h"
#include "screens/map/map_contents.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_settings.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Color kGold = Color::Hex(0xffc93c);

// `art` is a path under "art/": "icons/heart" loads "art/icons/heart". The Image is returned so
// that the caller can go on to set its colour, aspect or object.
Image& AddPicture(Object& parent, std::string name, Vec2 position, Vec2 size,
                  std::string_view art) {
    Object& object = parent.AddChild(std::move(name)).At(position).Sized(size);
    Image& image =
        object.Add<Image>(parent.world().resources().LoadSprite(std::string("art/").append(art)));
    // Pictures let the pointer through, so the avatar and medals on a marker do not keep a press
    // from the button beneath them.
    image.blocksPointer = false;
    return image;
}

// ---- The popups.

/// A popup's panel, its ribbon, and the button that closes it.
Object& AddPopupPanel(Object& top, std::string title, Vec2 size) {
    // The Popup sits on the top object and not on the panel, and the close button is tied to it
    // here. Builders add their own contents to the panel that comes back.
    Popup& popup = Kit::MakePopup(top);
    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, size);
    Kit::AddRibbon(panel, "Title", std::move(title));
    Kit::AddCloseButton(panel).onClick.Connect(popup, &Popup::Close);
    return panel;
}

void BuildSettingMapPopup(Object& top) {
    Object& panel = AddPopupPanel(top, "Settings", {560, 640});
    UISettingMap& settings = top.Add<UISettingMap>();

    SoundButton::AddTo(panel, "BtnSound", {-100, 120});
    MusicButton::AddTo(panel, "BtnMusic", {100, 120});
    Kit::AddLabel(panel, "SoundCaption", {-100, 30}, {180, 40}, "Sound", Kit::Plain(32));
    Kit::AddLabel(panel, "MusicCaption", {100, 30}, {180, 40}, "Music", Kit::Plain(32));
    AddFeedback(panel, {0, -90});
    Object& well = Kit::AddInset(panel, "VersionWell", {0, -220}, {400, 64});
    // Left empty on purpose: UISettingMap::OnStart writes the version when the popup starts.
    settings.txVersion =
        Kit::AddLabel(well, "Version", {0, 2}, {360, 40}, "", Kit::Plain(28, Kit::kCaramel));
}

void BuildLifePopup(Object& top) {
    Object& panel = AddPopupPanel(top, "Lives", {540, 460});
    LifePopup& lives = top.Add<LifePopup>();

    Image& heart = AddPicture(panel, "Heart", {0, 50}, Vec2{150}, "icons/heart");
    heart.keepAspect = true;
    // A child of the heart, so the number is placed from the heart and moves along with it.
    lives.lifeRemain = Kit::AddLabel(heart.object(), "Count", {0, 4}, {100, 70}, "5",
                                     Kit::Iced(60, Color::Hex(0x94154a)));
    Kit::AddLabel(panel, "Words", {0, -90}, {440, 60}, "Your lives are full.", Kit::Plain(34));

    // Lives never run out, so there is nothing to buy back.
    Button& refill =
        Kit::AddButton(panel, "BtnRecovery", {0, -175}, "Refill", Kit::Flavour::Gold, {260, 96});
    refill.onClick.Connect(lives, &LifePopup::RecoveryButtonClick);
    lives.recoveryButton = refill;
    // Relies on Kit::AddButton putting a child named "Label" with a Text on the button's face; the
    // result of Find is used without a test.
    lives.recoveryCost = refill.face->Find("Label")->Get<Text>();
    // Hidden but fully wired, so the button and cost fields of LifePopup still point at living
    // objects.
    refill.object().SetActive(false);
}

// ---- The players' markers.

/// A line of the bubble: an icon and a number.
Text& AddBubbleLine(Object& bubble, const char* name, float y, std::string_view icon) {
    AddPicture(bubble, std::string(name) + "Icon", {-80, y}, Vec2{34}, icon).keepAspect = true;
    return Kit::AddLabel(bubble, name, {32, y}, {190, 34}, "0",
                         Kit::Aligned(Kit::Plain(30), Align::Left));
}

// Builds two branches under the top. The pin hangs in Lean, then Body, then Face, so that leaning
// and bobbing act on separate objects and do not overwrite each other. The bubble hangs on the top
// itself and therefore neither leans nor bobs with the pin.
void BuildAvatarCharacter(Object& top) {
    top.Sized({120, 140});
    auto& marker = top.Add<AvatarCharacterController>();

    // The pin stands on its point, just over the top of its level's button.
    Object& lean = top.AddChild("Lean");
    marker.pObjLean = lean;
    Object& body = lean.AddChild("Body").Sized({120, 140}).At({0, 28});
    Button& button = body.Add<Button>();
    button.face = body.AddChild("Face").Stretched();
    button.face->Add<Image>(top.world().resources().LoadSprite("art/map/marker_pin"));
    marker.m_imgAvata = AddPicture(*button.face, "Avatar", {0, 12}, Vec2{72}, "avatars/12");
    button.onClick.Connect(marker, &AvatarCharacterController::OnClickBtn_ShowHide);

    // Each row pairs a field of the marker with a picture, whose name serves as the object's name
    // and as the file under "art/map/". A further medal needs a field and a row here.
    const std::pair<Handle<Object> AvatarCharacterController::*, const char*> medals[]{
        {&AvatarCharacterController::objRankGold, "medal_gold"},
        {&AvatarCharacterController::objRankSilver, "medal_silver"},
        {&AvatarCharacterController::objRankCopper, "medal_copper"}};
    for (const auto& [field, art] : medals) {
        Object& medal =
            AddPicture(*button.face, art, {42, -22}, {44, 52}, std::string("map/") + art).object();
        // The three medals share one place and size, so they start hidden and no more than one
        // should show at a time.
        medal.SetActive(false);
        marker.*field = medal;
    }

    // The height is the sum of the body's centre, 28, half the body's 140 and half the bubble's
    // 190. That puts the bubble's lower edge at 193 - 95 = 98, right on the top of the resting
    // pin. A change to either size has to be carried over here.
    Object& bubble =
        AddPicture(top, "Infor", {0, 28 + 70 + 95}, {300, 190}, "map/info_bubble").object();
    // Above its tail, which takes the bottom 30 units.
    marker.txName = Kit::AddLabel(bubble, "Name", {0, 60}, {250, 40}, "", Kit::Plain(32));
    marker.txLevel =
        Kit::AddLabel(bubble, "Level", {0, 28}, {250, 32}, "", Kit::Plain(28, Kit::kCaramel));
    marker.txStar = AddBubbleLine(bubble, "Star", -4, "icons/star");
    // The lowest line: 34 high around -38 it ends at -55, clear of the tail, which takes -95 to
    // -65.
    marker.txCoin = AddBubbleLine(bubble, "Coin", -38, "icons/coin");
    bubble.SetActive(false);
    marker.pObjInfor = bubble;

    Animator& animator = top.Add<Animator>();
    // The path has to match the names of the children above. The body rises 20 units in the first
    // second and sinks back in the next; the track starts and ends at 28, where Body was placed,
    // so neither the start nor the loop makes it jump.
    animator.AddState(
        "Bob",
        {.tracks = {{"Lean/Body", Y, {{0, 28}, {1, 48, Ease::Linear}, {2, 28, Ease::Linear}}}},
         .loops = true});
}

// ---- The effects of the levels.

void BuildCurrentLevel(Object& top) {
    top.Sized(Vec2{100});
    // Larger than the 100 units of the top, the glow reaches 40 units beyond it on each side.
    Image& glow = AddPicture(top, "Glow", {}, Vec2{180}, "map/current_glow");
    glow.color = Color::Hex(0xfff6c0);
    Animator& pulse = glow.object().Add<Animator>();
    pulse.initialState = "Pulse";
    // The animator sits on the glow itself, so its tracks name no child. Size and opacity share
    // their key times and swell together, and both end at the value they began with, which closes
    // the loop of 1.6 seconds without a jump.
    pulse.AddState("Pulse", {.tracks = {{"", Scale, {{0, 0.9f}, {0.8f, 1.06f}, {1.6f, 0.9f}}},
                                        {"", Opacity, {{0, 0.75f}, {0.8f, 1}, {1.6f, 0.75f}}}},
                             .loops = true});
    // The sparkles start within 96 by 96 units, just inside the top's 100. Each one grows to full
    // size in the first 0.3 of its life, then shrinks, and fades out over the last 0.4, so none
    // vanishes abruptly.
    top.AddChild("Sparkles")
        .Add<ParticleEmitter>(
            ParticleStyle{.sprites = {top.world().resources().LoadSprite("art/effects/sparkle")},
                          .colors = {kGold, kWhite},
                          .count = 3,
                          .emitSeconds = 1,
                          .loops = true,
                          .headStart = 1,
                          .lifetime = {0.7f, 1.1f},
                          .area = {96, 96},
                          .speed = {10, 30},
                          .direction = {60, 120},
                          .width = {14, 24},
                          .spin = {-90, 90},
                          .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0.4f}},
                          .opacityOverLife = {{0.6f, 1}, {1, 0}},
                          .additive = true});
}

// Stacks the burst, the disc and the padlock in one place, to be animated by two states: "Show"
// plays the unlocking once, and "Stand" keeps the opened level gently moving. The tracks find the
// three pictures by name, so a picture and its tracks have to be renamed together.
void BuildLevelActiveAction(Object& top) {
    top.Stretched();
    top.Add<LevelActiveActionController>();

    // Until it runs, nothing of it shows.
    Image& burst = AddPicture(top, "Burst", {}, Vec2{200}, "map/unlock_burst");
    burst.additive = true;
    burst.object().opacity = 0;
    // Hidden by its scale, unlike the other two, because "Show" animates the disc's scale and
    // never its opacity: a disc made transparent here would stay so.
    AddPicture(top, "Disc", {}, Vec2{100}, "map/level_current").object().scale = Vec2{0};
    AddPicture(top, "Lock", {}, {44, 50}, "map/padlock").object().opacity = 0;

    Animator& animator = top.Add<Animator>();
    // The steps overlap. The lock swells to 1.3 and settles by 0.26 seconds, then rises 56 units,
    // turning, and is gone at 0.6. The burst opens behind it from 0.18 and has faded at 0.9. The
    // disc grows from 0.24, overshoots to 1.14 and rests at 1 from 0.68, so it is in place before
    // the burst is gone.
    animator.AddState("Show",
                      {{{"Lock", Opacity, {{0, 1}, {0.3f, 1}, {0.6f, 0}}},
                        {"Lock", Scale, {{0, 1}, {0.12f, 1.3f, Ease::Out}, {0.26f, 1}}},
                        {"Lock", Y, {{0.26f, 0}, {0.6f, 56, Ease::Out}}},
                        {"Lock", Rotation, {{0.26f, 0}, {0.6f, 28}}},
                        {"Burst", Scale, {{0.18f, 0.3f}, {0.8f, 1.5f, Ease::Out}}},
                        {"Burst", Opacity, {{0.18f, 0}, {0.28f, 1}, {0.9f, 0}}},
                        {"Burst", Rotation, {{0.18f, 0}, {0.9f, 50}}},
                        {"Disc", Scale, {{0.24f, 0}, {0.52f, 1.14f, Ease::Out}, {0.68f, 1}}}}});
    // Takes up where "Show" ends, with the disc at scale 1 and the others invisible. The tracks
    // with a single key hold the burst and the lock at opacity 0, whatever they were at before.
    animator.AddState("Stand", {.tracks = {{"Disc", Scale, {{0, 1}, {0.9f, 1.04f}, {1.8f, 1}}},
                                           {"Burst", Opacity, {{0, 0}}},
                                           {"Lock", Opacity, {{0, 0}}}},
                                .loops = true});
}

}  // namespace

// Stores the build functions under their paths without running them. A popup opener finds its
// popup by the same path, and MapScene::WaitShowRate asks the world for a template in this way
// before it opens one. The last key comes from Configure, so it is worked out when this function
// is called.
void AddMapTemplates(Catalog& catalog) {
    catalog.templates[MapPopups::kSettingMap] = BuildSettingMapPopup;
    catalog.templates[MapPopups::kLife] = BuildLifePopup;
    catalog.templates[MapTemplates::kAvatarCharacter] = BuildAvatarCharacter;
    catalog.templates[MapTemplates::kCurrentLevel] = BuildCurrentLevel;
    catalog.templates[Configure::LevelActiveAction()] = BuildLevelActiveAction;
}

}  // namespace sugarvane
