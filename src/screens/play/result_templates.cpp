// The templates of the win and the lose popup, and of a flying bonus coin.
#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "board/board.h"
#include "board/level_loader.h"
#include "board/target_icons.h"
#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "core/settings/configure.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "online/leaderboard/leaderboard_level.h"
#include "screens/flow/transition.h"
#include "screens/play/play_scene.h"
#include "screens/play/result_popups.h"
#include "screens/play/result_rules.h"
#include "screens/rating/rating.h"

namespace sugarvane {
namespace {

using enum Track::Property;

constexpr Color kFadeColor = Color::Hex(0x2a0f18);
constexpr Color kGoldOutline = Color::Hex(0x9c4f00);
constexpr Color kGold = Color::Hex(0xffd83a);
constexpr Color kPink = Color::Hex(0xff6fa8);
constexpr Color kTeal = Color::Hex(0x5ee0ef);

Sprite Art(const Object& object, std::string_view path) {
    return object.world().resources().LoadSprite(std::string("art/").append(path));
}

/// An animator that plays `clip` whenever its object is shown.
Animator& AddShow(Object& object, std::string state, Clip clip) {
    Animator& animator = object.Add<Animator>();
    // `state` is copied here because the next line moves it away.
    animator.initialState = state;
    animator.AddState(std::move(state), std::move(clip));
    return animator;
}

// Neither lookup is tested: the button's face must have a child "Label" that carries a Text.
Text& CaptionOf(Button& button) {
    return *button.face->Find("Label")->Get<Text>();
}

// Read when the popup is built. With neither a board nor a loader the title is "Level 0".
std::string LevelTitle() {
    return fmt::format("Level {}", ResultRules::LevelInPlay(Board::Instance.get()));
}

/// Sparks that burst once each time their object is switched on. Lengths are canvas units.
ParticleEmitter& AddBurst(Object& parent, std::string name, Vec2 position, int count, float reach,
                          std::vector<Color> colors) {
    Object& object = parent.AddChild(std::move(name)).At(position);
    // Speed, gravity and sparkle width all scale with `reach`, so small and large bursts keep the
    // same shape. A reach of 110 gives speeds from 165 to 330, a downward pull of 132 and sparkles
    // about 10 to 22 wide.
    return object.Add<ParticleEmitter>(
        ParticleStyle{.sprites = {Art(object, "effects/sparkle"), Art(object, "effects/star_small"),
                                  Art(object, "effects/sprinkle")},
                      .colors = std::move(colors),
                      .count = count,
                      .lifetime = {0.7f, 1.3f},
                      .speed = {reach * 1.5f, reach * 3},
                      .gravity = {0, -reach * 1.2f},
                      .drag = 2.6f,
                      .width = {reach * 0.09f, reach * 0.2f},
                      .spin = {-240, 240},
                      .opacityOverLife = {{0.55f, 1}, {1, 0}},
                      .additive = false});
}

// ---- The win popup.

/// Gold stars land one after the other, half a second apart, each with a burst; then they glint.
void AddStarStates(Animator& animator, const StarActionController& names) {
    // The state names are read from the controller, so the animator knows the clips by the same
    // strings that the controller holds. Change a name there after this has run, and the two no
    // longer match.
    const std::array<const std::string*, 3> actions{&names.star1ActionName, &names.star2ActionName,
                                                    &names.star3ActionName};
    const std::array<const std::string*, 3> glints{
        &names.star1GlassActionName, &names.star2GlassActionName, &names.star3GlassActionName};
    // Builds a landing and a glinting clip for each possible result. The clip for two stars has
    // tracks for stars 1 and 2 and none for star 3, so star 3 keeps the zero scale that AddStars
    // gave it and its hollow stays in view.
    for (int stars = 1; stars <= 3; ++stars) {
        Clip landing;
        Clip glinting{.tracks = {}, .loops = true};
        for (int star = 1; star <= stars; ++star) {
            // The stars start at 0, 0.5 and 1 second. A landing takes 0.46 seconds, so one star
            // has settled before the next sets off, and three stars are done at 1.46.
            const float at = 0.5f * float(star - 1);
            const std::string gold = fmt::format("Star{}/Gold", star);
            landing.tracks.push_back(
                {gold,
                 Scale,
                 {{at, 0}, {at + 0.2f, 1.3f, Ease::Out}, {at + 0.34f, 0.92f}, {at + 0.46f, 1}}});
            landing.tracks.push_back({gold, Rotation, {{at, -40}, {at + 0.3f, 0, Ease::Out}}});
            // The burst fires by being switched on, 0.14 seconds into the star's landing: at 0.14,
            // 0.64 and 1.14. The key at 0 switches it off first, so that playing the clip again
            // can set it off again.
            landing.tracks.push_back(
                {fmt::format("Star{}/Burst", star), Active, {{0, 0}, {at + 0.14f, 1, Ease::Hold}}});

            // The shine wanders from star to star, 0.3 seconds apart. On the third star it begins
            // at 0.9, is brightest at 1.15 and has gone by 1.5.
            const float glint = 0.3f * float(star - 1);
            glinting.tracks.push_back({gold + "/Shine",
                                       Opacity,
                                       {{glint + 0.3f, 0}, {glint + 0.55f, 1}, {glint + 0.9f, 0}}});
            glinting.tracks.push_back(
                {gold + "/Shine", Scale, {{glint + 0.3f, 0.4f}, {glint + 0.9f, 1.2f}}});
            // The swell starts and ends at 1, the scale at which the landing leaves the star, so
            // neither the change of clips nor the loop shows a jump.
            glinting.tracks.push_back({gold, Scale, {{0, 1}, {1.3f, 1.05f}, {2.6f, 1}}});
        }
        // The arrays count from 0 and the stars from 1: two stars use entry 1, which is "Star2" by
        // default.
        animator.AddState(*actions[std::size_t(stars - 1)], std::move(landing));
        animator.AddState(*glints[std::size_t(stars - 1)], std::move(glinting));
    }
}

/// Three hollows, the middle one higher and larger, where the earned stars land.
void AddStars(Object& panel, UIWinPopup& popup) {
    Object& row = panel.AddChild("Stars").At({0, 230}).Sized({540, 210});
    constexpr std::array<Vec2, 3> kPlaces{{{-168, -16}, {0, 14}, {168, -16}}};
    constexpr std::array<float, 3> kSizes{136, 176, 136};
    constexpr std::array<float, 3> kTilts{12, 0, -12};
    for (std::size_t index = 0; index < 3; ++index) {
        const Vec2 size{kSizes[index]};
        // The tracks of AddStarStates find the stars and their children by path, such as
        // "Star1/Gold/Shine" or "Star1/Burst". A new name or another parent here needs the same
        // change there.
        Object& star =
            row.AddChild(fmt::format("Star{}", index + 1)).At(kPlaces[index]).Sized(size);
        star.rotation = kTilts[index];
        Kit::AddFittedPicture(star, "Empty", {}, size, "icons/star_empty");
        Object& gold = Kit::AddFittedPicture(star, "Gold", {}, size, "icons/star").object();
        // The gold star starts at scale 0, so the hollow shows until a landing clip brings the
        // star up.
        gold.scale = Vec2{0};
        // As a child of the gold star, the shine grows and turns with it. It starts invisible, and
        // its opacity is driven by the glinting clips.
        Image& shine = Kit::AddFittedPicture(gold, "Shine", size * Vec2{-0.2f, 0.22f}, size * 0.45f,
                                             "effects/sparkle");
        shine.additive = true;
        shine.object().opacity = 0;
        // Starts switched off, because switching it on is what sets it off; left on, it would
        // burst before its star lands. Its reach is half the star's size: 68 for the outer stars,
        // 88 for the middle one.
        AddBurst(star, "Burst", {}, 16, size.x * 0.5f, {kGold, kWhite, Color::Hex(0xffa91f)})
            .object()
            .SetActive(false);
    }
    // The controller comes first, since AddStarStates reads its names. The animator must be on the
    // row itself, as the tracks' paths start from there.
    auto& action = row.Add<StarActionController>();
    AddStarStates(row.Add<Animator>(), action);
    popup.scriptStarAction = action;
}

/// The score as it counts, the crown of a new record, and the best score before this play.
void AddScores(Object& panel, UIWinPopup& popup) {
    Object& score = panel.AddChild("Score").At({0, 92}).Sized({520, 130});
    // A new record glows behind the score.
    Image& glow = Kit::AddFittedPicture(score, "NewRecord", {0, -20}, {420, 230}, "effects/rays");
    // Lets the rays fill the whole 420 by 230 instead of keeping their proportions.
    glow.keepAspect = false;
    glow.color = Color::Hex(0xffc629).Faded(0.55f);
    // A full turn ends on the angle it began with, and the linear ease keeps the speed even, so
    // the 20-second loop has no visible seam.
    AddShow(glow.object(), "Turn",
            {.tracks = {{"", Rotation, {{0, 0}, {20, -360, Ease::Linear}}}}, .loops = true});
    Kit::AddLabel(score, "Caption", {0, 38}, {300, 44}, "Score", Kit::Plain(34, Kit::kCaramel));
    popup.txCurScore1 = Kit::AddLabel(score, "Amount", {0, -20}, {440, 80}, "0", Kit::Plain(76));
    popup.objGroupCurScore = score;
    popup.objImgNewRecord = glow.object();

    Object& best = panel.AddChild("Best").At({0, -20}).Sized({420, 50});
    // "Best" ends just left of the middle, and the score starts just right of it.
    Kit::AddLabel(best, "Caption", {-81, 0}, {150, 44}, "Best",
                  Kit::Aligned(Kit::Plain(32, Kit::kCaramel), Align::Right));
    // The caption's box runs from -156 to -6 and this one from 6 to 226, which leaves 12 units
    // between the two texts.
    popup.txBestScore = Kit::AddLabel(best, "Amount", {116, 0}, {220, 44}, "0",
                                      Kit::Aligned(Kit::Plain(34), Align::Left));
    popup.objGroupBestScore = best;

    // Where the best score stood, a gold ribbon springs up.
    Object& banner = panel.AddChild("NewRecordBanner").At({0, -22}).Sized({340, 96});
    Image& ribbon = banner.Add<Image>(Art(banner, "results/record_banner"));
    ribbon.border = {110, 0};
    ribbon.blocksPointer = false;
    Kit::AddLabel(banner, "Label", {0, 9}, {230, 56}, "New record!", Kit::Iced(38, kGoldOutline));
    // Unlike AddShow, this names no initial state: the spring-up has to be played by name. It
    // lasts half a second and hands over to "Proud", which starts from the same scale of 1.
    Animator& animator = banner.Add<Animator>();
    animator.AddState("Kylucmoi",
                      {{{"", Scale, {{0, 0}, {0.24f, 1.16f, Ease::Out}, {0.38f, 0.95f}, {0.5f, 1}}},
                        {"", Rotation, {{0, -10}, {0.3f, 3}, {0.5f, 0}}}}},
                      "Proud");
    animator.AddState("Proud",
                      {.tracks = {{"", Scale, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}}}, .loops = true});
    banner.SetActive(false);
    popup.objKylucmoi = banner;
}

/// The three-star bonus: its coins fly from here to the coin bar.
void AddBonus(Object& panel, UIWinPopup& popup) {
    Object& bonus = panel.AddChild("Bonus").At({0, -112}).Sized({240, 66});
    Kit::AddFittedPicture(bonus, "Coin", {-38, 0}, Vec2{62}, "icons/coin");
    popup.bonusText = Kit::AddLabel(bonus, "Amount", {62, 2}, {110, 54}, "0",
                                    Kit::Aligned(Kit::Plain(44, Kit::kCaramel), Align::Left));
    // Sits at the same -38 as the coin picture, so a coin that starts at this parent's origin
    // seems to leave that picture.
    popup.objCoinTrans = bonus.AddChild("FlyingCoins").At({-38, 0});
}

/// Bursts of confetti around the panel, again and again, once a record is made.
void AddFireworks(Object& top, UIWinPopup& popup) {
    Object& fireworks = top.AddChild("FireWork");
    constexpr std::array<Vec2, 4> kPlaces{{{-220, 430}, {230, 380}, {-240, -120}, {240, -60}}};
    Clip bursts{.tracks = {}, .loops = true};
    for (std::size_t index = 0; index < kPlaces.size(); ++index) {
        const std::string name = fmt::format("Burst{}", index + 1);
        AddBurst(fireworks, name, kPlaces[index], 36, 110, {kGold, kPink, kTeal, kWhite});
        // The four bursts go off 0.35 seconds apart, the last at 1.05. With a life of at most 1.3
        // seconds, its sparks are gone by 2.35, before all four are switched off at 2.6 to be
        // ready for the next round.
        const float at = 0.35f * float(index);
        bursts.tracks.push_back(
            {name, Active, {{0, 0}, {at, 1, Ease::Hold}, {2.6f, 0, Ease::Hold}}});
    }
    AddShow(fireworks, "Bursts", std::move(bursts));
    fireworks.SetActive(false);
    popup.objFireWork = fireworks;
}

void BuildWinPopup(Object& top) {
    Kit::MakePopup(top);
    // The component is added before the parts, because the helpers below store their handles in it
    // as they build.
    auto& popup = top.Add<UIWinPopup>();
    popup.toMap = AddWayToMap(top);
    AddFireworks(top, popup);
    Object& panel = Kit::AddPanel(top, "Panel", {0, 20}, {600, 820});
    popup.levelText = Kit::AddRibbon(panel, "Title", LevelTitle());
    AddStars(panel, popup);
    AddScores(panel, popup);
    AddBonus(panel, popup);
    AddLevelLeaderboard(panel, {0, -250}, {520, 136});
    // Next and the round rate button sit side by side, the pair centred on the panel.
    Button& next =
        Kit::AddButton(panel, "BtnNext", {56, -410}, "Next", Kit::Flavour::Green, {320, 120});
    popup.buttonText = CaptionOf(next);
    // The header promises this order of the two handlers, so keep these two lines as they stand.
    next.onClick.Connect(popup, &UIWinPopup::MapAutoPopup);
    next.onClick.Connect(popup, &UIWinPopup::OnClickBtn_Next);
    AddRateButton(panel, "BtnRate", {-176, -410}, &Rate::Rate1Game_MenuWin, 112);
}

void BuildFlyingCoin(Object& coin) {
    coin.Sized(Vec2{60});
    coin.Add<Image>(Art(coin, "icons/coin")).blocksPointer = false;
    Object& twinkles = coin.AddChild("Twinkles");
    twinkles.Add<ParticleEmitter>(ParticleStyle{.sprites = {Art(twinkles, "effects/sparkle")},
                                                .colors = {kWhite, Color::Hex(0xfff2b0)},
                                                .count = 2,
                                                .emitSeconds = 0.12f,
                                                .loops = true,
                                                .lifetime = {0.2f, 0.35f},
                                                .area = {56, 56},
                                                .width = {14, 26},
                                                .spin = {-180, 180},
                                                .additive = true});
    // The clip changes the scale and the angle but not the position, so code can move the coin
    // along its way while the clip plays.
    AddShow(coin, "CoinFly",
            {{{"", Scale, {{0, 0.5f}, {0.15f, 1.2f, Ease::Out}, {0.65f, 0.8f}}},
              {"", Rotation, {{0, 0}, {0.65f, 360, Ease::Linear}}}}});
    // Neither the trigger nor the callback is set here; they have to be filled in on the coin that
    // is made from this template.
    coin.Add<ParticleTriggerHandler>();
}

// ---- The lose popup.

/// A cream pill with a coin and a price, on a button's face.
Text& AddPriceTag(Object& face, Vec2 position, float width) {
    Object& tag = face.AddChild("Price").At(position).Sized({width, 62});
    Image& pill = tag.Add<Image>(Art(tag, "kit/bar"));
    pill.border = {40, 0};
    pill.blocksPointer = false;
    // The coin ends 51 units in from the pill's left end and the amount's box starts at 53, so
    // they stay clear of each other at any width.
    Kit::AddFittedPicture(tag, "Coin", {-width / 2 + 28, 2}, Vec2{46}, "icons/coin");
    return Kit::AddLabel(tag, "Amount", {20, 3}, {width - 66, 40}, "-0", Kit::Plain(32));
}

/// A button whose caption stands on its left and its price on its right.
Button& AddPayButton(Object& parent, std::string name, Vec2 position, std::string caption,
                     Kit::Flavour flavour, Vec2 size, Handle<Text>& price, Handle<PayButton>& pay) {
    Button& button =
        Kit::AddButton(parent, std::move(name), position, std::move(caption), flavour, size);
    // A button of 480 by 128 hits the cap of 150; one of 250 by 104 gets a tag of 115, so that
    // some room is left for the caption.
    const float tagWidth = std::min(150.f, size.x * 0.46f);
    // Lays the face out from the right: a margin that grows with the height, the tag, a gap of 6,
    // then the caption in what remains. For 480 by 128 the tag's centre is at about 137, and the
    // caption runs from about -202 to 56.
    const float tagX = size.x / 2 - size.y * 0.22f - tagWidth / 2;
    const float left = -size.x / 2 + size.y * 0.3f;
    const float right = tagX - tagWidth / 2 - 6;
    CaptionOf(button)
        .object()
        .At({(left + right) / 2, size.y * 0.055f})
        .Sized({right - left, size.y * 0.56f});
    // `price` and `pay` are results: the caller's handles are filled here, so they can be used
    // once this function has returned. The amount reads "-0" until someone writes the real price.
    price = AddPriceTag(*button.face, {tagX, 3}, tagWidth);
    pay = button.object().Add<PayButton>();
    return button;
}

/// What was still to do: each target's picture, and the count left or a tick. A level of
/// points alone shows the points that were made.
void AddTargetsLeft(Object& panel, Vec2 position) {
    // The row is a snapshot from when the popup is built; nothing here updates it later.
    const Board* board = Board::Instance.get();
    const LevelLoader* loader = LevelLoader::instance.get();
    std::vector<int> slots;
    // Slots count from 1. The test of `loader` in the condition stops the loop before its first
    // lookup when there is no loader; the list then stays empty and the score is shown instead.
    for (int slot = 1; slot <= 4 && loader; ++slot) {
        if (IsShownTarget(loader->Target(slot).type)) slots.push_back(slot);
    }
    Object& row = Kit::AddInset(panel, "Targets", position, {500, 150});
    if (slots.empty()) {
        Kit::AddLabel(row, "Caption", {0, 34}, {300, 44}, "Score", Kit::Plain(34, Kit::kCaramel));
        Kit::AddLabel(row, "Amount", {0, -20}, {400, 70}, WithThousands(board ? board->score : 0),
                      Kit::Plain(62));
        return;
    }
    row.Add<LineLayout>(LineLayout::Axis::Row, 18.f);
    for (const int slot : slots) {
        // `loader` needs no test here, as the list has entries only if there was one.
        const TargetSlot target = loader->Target(slot);
        Object& cell = row.AddChild(fmt::format("Item{}", slot)).Sized({100, 134});
        const TargetIcon icon = TargetIconTable(target.type, target.color);
        Object& picture = cell.AddChild("Icon").At({0, 18}).Sized(Vec2{82});
        Image& image = picture.Add<Image>(cell.world().resources().LoadSprite(icon.art));
        image.keepAspect = true;
        image.blocksPointer = false;
        if (icon.scale) picture.scale = Vec2{*icon.scale};
        // Without a board the full amount counts as still to do. Zero or less becomes a tick, so a
        // target that was passed by a few shows no negative number.
        const int left = board ? board->TargetLeft(slot) : target.amount;
        if (left > 0) {
            Kit::AddLabel(cell, "Amount", {0, -44}, {100, 46}, std::to_string(left), Kit::Iced(38));
        } else {
            Kit::AddFittedPicture(cell, "Tick", {0, -42}, Vec2{46}, "icons/tick");
        }
    }
}

/// "Skip this level?", over the popup.
void AddSkipQuestion(Object& top, UILosePopup& popup) {
    Object& question = top.AddChild("AskSkip").Stretched();
    // A dark sheet across the whole popup. It leaves `blocksPointer` alone, where the decorative
    // pictures here turn it off.
    question.Add<Image>().color = Color{0.04f, 0.04f, 0.04f, 0.55f};
    Object& panel = Kit::AddPanel(question, "Panel", {0, 0}, {540, 440});
    Kit::AddRibbon(panel, "Title", "Skip level");
    Kit::AddCloseButton(panel).onClick.Connect(popup,
                                               &UILosePopup::OnClickBtn_CloseMenuAskSkip2000);
    Kit::AddLabel(panel, "Words", {0, 22}, {420, 120}, "Pass this level and go on to the next one?",
                  Kit::Paragraph(34));
    // A local handle is enough, since this price is written once below. The prices on the popup
    // itself are kept in its fields instead.
    Handle<Text> price;
    AddPayButton(panel, "BtnSkip", {0, -132}, "Skip", Kit::Flavour::Gold, {380, 116}, price,
                 popup.btnSkip)
        .onClick.Connect(popup, &UILosePopup::SkipButtonClick);
    // Has to follow AddPayButton, which fills the handle, and needs a Configure that is already
    // there.
    price->text = fmt::format("-{}", Configure::instance->skipLevelCost);
    // On the panel and not on the whole question, so the dark sheet keeps its size while the panel
    // springs open, each time the question is shown.
    AddShow(panel, "Open",
            {{{"", Scale, {{0, 0.6f}, {0.22f, 1.05f, Ease::Out}, {0.34f, 1}}},
              {"", Opacity, {{0, 0}, {0.1f, 1}}}}});
    question.SetActive(false);
    popup.objMenuAskSkip2000 = question;
}

void BuildLosePopup(Object& top) {
    Kit::MakePopup(top);
    auto& popup = top.Add<UILosePopup>();
    popup.toMap = AddWayToMap(top);
    Object& panel = Kit::AddPanel(top, "Panel", {0, -20}, {620, 760});
    Kit::AddRibbon(panel, "Title", LevelTitle());

    Button& exit = Kit::AddIconButton(panel, "BtnExit", {}, "map", Kit::Flavour::Pink, 84);
    exit.object().At(Spot::kTopRight, {-16, -118});
    exit.onClick.Connect(popup, &UILosePopup::ExitButtonClick);

    Kit::AddLabel(panel, "Words", {0, 238}, {440, 70}, "Out of moves!",
                  Kit::Iced(54, Kit::kPinkOutline));
    AddTargetsLeft(panel, {0, 116});

    AddPayButton(panel, "BtnKeep", {0, -34}, "+5 moves", Kit::Flavour::Green, {480, 128},
                 popup.keepCost, popup.btnKeep)
        .onClick.Connect(popup, &UILosePopup::KeepButtonClick);

    // With a video to watch, it takes the replay's place, and the replay moves up to the corner.
    Button& video =
        Kit::AddButton(panel, "BtnVideo", {-140, -178}, "+5 moves", Kit::Flavour::Teal, {250, 104});
    Kit::AddFittedPicture(*video.face, "Icon", {-84, 3}, Vec2{50}, "icons/video");
    // Moves the caption right to make room for the icon: the icon ends at -59 and the caption's
    // box starts at -49.
    CaptionOf(video).object().At({26, 6}).Sized({150, 56});
    video.onClick.Connect(popup, &UILosePopup::ShowRewardAds);
    popup.objBtnVideoReward = video.object();
    popup.objTextVideoReward = Kit::AddLabel(panel, "VideoWords", {-140, -108}, {250, 36},
                                             "Free with a video", Kit::Plain(28, Kit::kCaramel))
                                   .object();

    Button& replay =
        Kit::AddButton(panel, "BtnReplay", {-140, -178}, "Replay", Kit::Flavour::Teal, {250, 104});
    replay.onClick.Connect(popup, &UILosePopup::ReplayButtonClick);
    // This button has the same place and size as the video button, and both are left switched on
    // here. Choosing which of them shows is up to the popup.
    popup.btnReplayPos1 = replay.object();
    Button& corner = Kit::AddIconButton(panel, "BtnReplayCorner", {}, "replay");
    corner.object().At(Spot::kTopLeft, {16 + 42, -118});
    corner.onClick.Connect(popup, &UILosePopup::ReplayButtonClick);
    // Both replay buttons call the same handler, so it makes no difference which one is showing.
    popup.btnReplayPos2 = corner.object();

    // This press asks for confirmation; SkipButtonClick is connected to the button inside the
    // question. Both carry a PayButton, so both can be greyed when the coins fall short.
    AddPayButton(panel, "BtnAskSkip", {140, -178}, "Skip", Kit::Flavour::Gold, {250, 104},
                 popup.skipCost, popup.btnAskSkip)
        .onClick.Connect(popup, &UILosePopup::OnClickBtn_ShowMenuAskSkip2000);

    popup.coinText = Kit::AddCounter(panel, "Coins", {0, -296}, "coin", "0");
    // Built last and next to the panel, not inside it, as it has to lie over everything above.
    AddSkipQuestion(top, popup);
}

}  // namespace

// This only sets the change up. The caller keeps the returned transition and starts it when the
// player leaves.
SceneTransition& AddWayToMap(Object& object) {
    SceneTransition& transition = object.Add<SceneTransition>();
    transition.scene = Configure::kMapScene;
    transition.duration = 1;
    transition.color = kFadeColor;
    return transition;
}

// Stores the builders without running them, so the level title and the targets left are read when
// a popup is made, not when the catalog is filled.
void AddResultTemplates(Catalog& catalog) {
    catalog.templates[PlayPopups::kWin] = BuildWinPopup;
    catalog.templates[PlayPopups::kLose] = BuildLosePopup;
    catalog.templates[ResultPopups::kFlyingCoin] = BuildFlyingCoin;
}

}  // namespace sugarvane
