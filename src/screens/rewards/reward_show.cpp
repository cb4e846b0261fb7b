/*
 * Shows what the player has just been given. Whoever grants a reward writes it into GameData, with
 * its show type, before the popup opens; OnEnable reads it from there and switches on the matching
 * items, the headline and the celebration. The template builds one item for each kind of reward in
 * advance, and the controller only shows, hides and labels them. OK closes the popup, and the
 * reward itself is neither paid nor changed here.
 */
#include "screens/rewards/reward_show.h"

#include <fmt/core.h>

#include "core/popups/popup_kit.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "screens/map/map_popups.h"
#include "screens/shop/packs.h"

namespace sugarvane {

// OnEnable only switches parts on, so this is the one place that turns the items, both groups and
// the effect off. The panel, the rays and the OK button stay as they are.
void RewardShowController::Clear() {
    if (Text* headline = txCongrature.IfLiving()) headline->text.clear();
    for (const Handle<Object>& item : arrRewardItem) {
        if (Object* view = item.IfLiving()) view->SetActive(false);
    }
    for (const Handle<Object>& item : arrPackItem) {
        if (Object* view = item.IfLiving()) view->SetActive(false);
    }
    for (Object* part :
         {objCoinsEffect.IfLiving(), objGroupReward.IfLiving(), objGroupPack.IfLiving()}) {
        if (part) part->SetActive(false);
    }
}

void RewardShowController::OnEnable() {
    const GameData* data = GameData::instance.IfLiving();
    if (!data) return;
    if (data->eShowType == ShowType::GET_REWARD) {
        if (Object* group = objGroupReward.IfLiving()) group->SetActive(true);
        // The last day of the daily rewards fills all three slots, coins first and then two
        // boosters; an ordinary day fills the first and leaves the others at NONE, which is
        // skipped.
        const std::array<std::pair<RewardType, int>, 3> slots{
            {{data->eReward_1, data->iRewardNum_1},
             {data->eReward_2, data->iRewardNum_2},
             {data->eReward_3, data->iRewardNum_3}}};
        for (const auto& [type, amount] : slots) {
            if (type != RewardType::NONE) SetAndShowReward(type, amount);
        }
    } else if (Object* group = objGroupPack.IfLiving()) {
        group->SetActive(true);
    }
    if (Object* effect = objCoinsEffect.IfLiving()) effect->SetActive(true);
}

void RewardShowController::SetAndShowReward(RewardType type, int amount) {
    // Set here and not in OnEnable, so the headline stays empty when no slot holds a reward.
    if (Text* headline = txCongrature.IfLiving()) headline->text = strTextReward;
    const auto index = std::size_t(type);
    // The value of the type is the position of its item. One outside the list is ignored, and a
    // negative one turns into a huge index that this check also catches.
    if (index >= arrRewardItem.size()) return;
    Object* item = arrRewardItem[index].IfLiving();
    if (!item) return;
    item->SetActive(true);
    // The label is found by the name that AddRewardItem gives it; under another name the item
    // would appear without its amount.
    if (Text* text = item->Find("Text") ? item->Find("Text")->Get<Text>() : nullptr) {
        // Coins read as "50 Coins", two hammers as "x2".
        text->text = type == RewardType::COINS ? std::to_string(amount) + " Coins"
                                               : "x" + std::to_string(amount);
    }
}

void RewardShowController::OnClick_OK() {
    // Closed, and not only hidden, so that the next reward opens a fresh popup.
    if (Popup* popup = object().Get<Popup>()) popup->Close();
}

void RewardShowController::ButtonClickAudio() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

// ---- The template.

namespace {

using enum Track::Property;

/// The pictures of the rewards, in the order of `RewardType`.
constexpr std::array<const char*, 6> kRewardArt{
    "icons/coin",           "icons/hammer",          "icons/row_booster",
    "icons/column_booster", "icons/rainbow_booster", "icons/oven_booster"};

Sprite Art(const Object& object, std::string_view path) {
    return object.world().resources().LoadSprite(std::string("art/").append(path));
}

/// Light that turns slowly behind the panel.
void AddRays(Object& top) {
    Object& rays = top.AddChild("Rays").Sized(Vec2{900});
    Image& light = rays.Add<Image>(Art(rays, "effects/rays"));
    // The rays are larger than the panel; they must not swallow taps meant for what lies around or
    // beneath them.
    light.blocksPointer = false;
    light.color = Color::Hex(0xfff1b8);
    Animator& turn = rays.Add<Animator>();
    turn.initialState = "Turn";
    // One turn takes 20 seconds, 18 degrees a second. Linear easing and an end at a full circle
    // let the loop start over without a visible jump.
    turn.AddState("Turn",
                  {.tracks = {{"", Rotation, {{0, 0}, {20, -360, Ease::Linear}}}}, .loops = true});
}

/// A burst of confetti and coins over the panel, and sparkles that go on twinkling.
Object& AddCelebration(Object& top) {
    // Everything hangs under this one object, so that the controller can switch the whole
    // celebration with a single handle.
    Object& effect = top.AddChild("CoinsEffect");
    const std::vector<Color> colors{Color::Hex(0xff5c8a), Color::Hex(0xffd23e),
                                    Color::Hex(0x7ddc3a), Color::Hex(0xb873ff),
                                    Color::Hex(0x4cc3ff), kWhite};
    Object& burst = effect.AddChild("Confetti").At({0, 60});
    // The directions lie evenly around 90 degrees, straight up, and the negative y gravity then
    // pulls the pieces back down.
    const ParticleStyle confetti{
        .sprites = {Art(burst, "effects/sprinkle"), Art(burst, "effects/star_small")},
        .colors = colors,
        .count = 60,
        .lifetime = {1.6f, 2.4f},
        .area = {160, 40},
        .speed = {700, 1300},
        .direction = {25, 155},
        .gravity = {0, -1200},
        .drag = 1.4f,
        .width = {20, 38},
        .rotation = {0, 360},
        .spin = {-300, 300},
        .opacityOverLife = {{0.8f, 1}, {1, 0}}};
    burst.Add<ParticleEmitter>(confetti);
    // Starts as a copy of the confetti, so its speed, lifetime, gravity and fading also apply to
    // the coins; only what is set below differs.
    ParticleStyle coins = confetti;
    coins.sprites = {Art(burst, "icons/coin")};
    coins.colors = {kWhite};
    coins.count = 16;
    coins.width = {34, 48};
    coins.spin = {-120, 120};
    burst.AddChild("Coins").Add<ParticleEmitter>(coins);
    Object& twinkles = effect.AddChild("Sparkles").At({0, 40});
    twinkles.Add<ParticleEmitter>(
        ParticleStyle{.sprites = {Art(twinkles, "effects/sparkle")},
                      .colors = {Color::Hex(0xffc61a), Color::Hex(0xff8fb6)},
                      .count = 3,
                      .emitSeconds = 0.5f,
                      .loops = true,
                      .lifetime = {0.6f, 1},
                      .area = {420, 200},
                      .width = {22, 44},
                      .spin = {-90, 90},
                      .sizeOverLife = {{0, 0.2f}, {0.4f, 1}, {1, 0}},
                      .opacityOverLife = {{0.7f, 1}, {1, 0}}});
    return effect;
}

Object& AddRewardItem(Object& row, std::size_t index) {
    Object& item = row.AddChild(fmt::format("Item{}", index)).Sized({170, 220});
    Object& well = Kit::AddInset(item, "Well", {0, 30}, Vec2{160});
    Image& glow = well.AddChild("Glow").Sized(Vec2{190}).Add<Image>(Art(well, "effects/glow"));
    glow.color = Color::Hex(0xffe27a);
    glow.additive = true;
    glow.blocksPointer = false;
    // Position 0 is the coin, drawn a little larger than the boosters. The index also picks the
    // picture, so kRewardArt needs an entry for every item.
    Image& picture = well.AddChild("Icon")
                         .Sized(Vec2{index == 0 ? 120.f : 112.f})
                         .Add<Image>(Art(well, kRewardArt[index]));
    picture.keepAspect = true;
    picture.blocksPointer = false;
    Kit::AddLabel(item, "Text", {0, -82}, {180, 56}, "", Kit::Iced(44));
    return item;
}

void BuildRewardShowing(Object& top) {
    // OnClick_OK looks for the Popup on the controller's own object, so both have to be put on the
    // same one.
    Kit::MakePopup(top);
    RewardShowController& script = top.Add<RewardShowController>();
    // The order of these calls sets the layers: the rays come before the panel and lie behind it,
    // while the celebration is added last and plays over it.
    AddRays(top);

    Object& panel = Kit::AddPanel(top, "Panel", {0, 0}, {620, 500});
    script.txCongrature = Kit::AddRibbon(panel, "Title", "");

    Object& rewards = panel.AddChild("Rewards").At({0, 24}).Sized({540, 220});
    // Three items of 170 with two gaps of 12 take 534 of the 540 available, room for as many
    // rewards as OnEnable can show at once.
    rewards.Add<LineLayout>(LineLayout::Axis::Row, 12.f);
    for (std::size_t index = 0; index < script.arrRewardItem.size(); ++index) {
        script.arrRewardItem[index] = AddRewardItem(rewards, index);
    }
    script.objGroupReward = rewards;

    // Nothing sells a pack yet; its pictures wait here.
    Object& packs = panel.AddChild("Packs").At({0, 24}).Sized({540, 220});
    packs.Add<LineLayout>(LineLayout::Axis::Row, 12.f);
    for (int pack = 1; pack <= ShopPacks::kCount; ++pack) {
        Image& pile =
            Kit::AddPicture(packs, fmt::format("Pack{}", pack), {}, ShopPacks::PileArt(pack));
        pile.keepAspect = true;
        // Unlike the reward items, which have fixed places, the packs are appended, so pack 1 is
        // at position 0.
        script.arrPackItem.push_back(pile.object().Sized(Vec2{150}));
    }
    script.objGroupPack = packs;

    Button& ok = Kit::AddButton(panel, "BtnOK", {0, -172}, "OK", Kit::Flavour::Green, {280, 112});
    ok.onClick.Connect(script, &RewardShowController::OnClick_OK);
    script.objCoinsEffect = AddCelebration(top);
}

}  // namespace

// Both names get the same builder, so a change to the template shows in both popups.
void AddRewardShowTemplates(Catalog& catalog) {
    catalog.templates[MapPopups::kRewardShowing] = BuildRewardShowing;
    catalog.templates[kPlayRewardShowing] = BuildRewardShowing;
}

}  // namespace sugarvane
