/*
 * Builds the popup with one card for each configured day, and keeps the cards and the countdown in
 * step with the scene's DailyRewards. A tap on collect goes to ClaimPrize, whose signal comes back
 * to OnClaimPrize; that pays the coins and boosters, writes them into GameData's reward slots and
 * lets the map open the reward popup. UpdateUI copies the clock's state onto the cards and does
 * not check it, so whatever changes the clock calls CheckRewards first and UpdateUI after it.
 */
#include "screens/rewards/daily_rewards_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/popups/popup_kit.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/data/resources.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/rewards/show_gift.h"
#include "screens/shop/packs.h"

namespace sugarvane {
namespace {

using enum Track::Property;

/// Where each booster's stock is kept, from `SINGLE` to `SWITCH`.
constexpr std::array<int UserData::*, 5> kBoosterStocks{
    &UserData::singleBreaker, &UserData::rowBreaker, &UserData::columnBreaker,
    &UserData::rainbowBreaker, &UserData::ovenBreaker};

// Relies on the five boosters standing together in RewardType, SINGLE first and SWITCH last;
// kBoosterStocks follows the same order.
bool IsBooster(RewardType type) {
    return type >= RewardType::SINGLE && type <= RewardType::SWITCH;
}

// The upper bound of Range is left out of the draw, so the + 1 is what lets SWITCH come up.
RewardType DrawBooster(Random& random) {
    return RewardType(random.Range(int(RewardType::SINGLE), int(RewardType::SWITCH) + 1));
}

}  // namespace

// ---- A day's card.

void DailyRewardUI::Refresh() {
    if (Text* text = txtReward.IfLiving()) text->text = std::to_string(reward) + " Coins";
    const bool collected = m_pStatus == DailyRewardStatus::COLLECTED;
    const bool available = m_pStatus == DailyRewardStatus::AVAILABLE;
    if (Object* claimed = objClaimed.IfLiving()) claimed->SetActive(collected);
    Button* button = BtnCollect.IfLiving();
    if (!button) return;
    // The button and the claimed mark share one place on the card, so exactly one of them is
    // shown. A day that is not due yet keeps its button, grey and dead to taps.
    button->object().SetActive(!collected);
    button->interactable = available;
    if (Image* face = button->face ? button->face->Get<Image>() : nullptr) {
        face->sprite = available ? spriteEnable : spriteDisable;
    }
}

// ---- The popup.

DailyRewards& DailyRewardsInterface::Clock() const {
    // Makes a clock if the scene has none, so the popup also works where no daily-reward button
    // exists.
    return DailyRewards::instance(world());
}

void DailyRewardsInterface::OnStart() {
    DailyRewards& clock = Clock();
    // A clock that Clock() has just made knows nothing yet; this check sets its time and fills the
    // fields that UpdateUI reads.
    clock.CheckRewards();
    clock.onClaimPrize.Connect(*this, &DailyRewardsInterface::OnClaimPrize);
    clock.onPrizeAlreadyClaimed.Connect(*this, &DailyRewardsInterface::OnPrizeAlreadyClaimed);
    UpdateUI();
}

// Uses Existing() and not Clock(), which would add a new DailyRewards to a scene that is being
// taken down.
void DailyRewardsInterface::OnDestroy() {
    // As the scene ends the clock may already be gone; then so are the subscriptions.
    if (DailyRewards* clock = DailyRewards::Existing()) {
        clock->onClaimPrize.Disconnect(*this);
        clock->onPrizeAlreadyClaimed.Disconnect(*this);
    }
}

void DailyRewardsInterface::OnFrame() {
    Text* countdown = txtTimeDue.IfLiving();
    if (!countdown || !countdown->object().IsActive()) return;
    DailyRewards& clock = Clock();
    // Claimed at 10:00:00 with the clock now at 13:30:15, this leaves 20:29:45.
    const auto remaining = clock.lastRewardTime.utc + DailyRewards::kDay - clock.timer.utc;
    // At exactly 24 hours CheckRewards already counts the day as due, so UpdateUI hides the
    // countdown in this same frame and the check is not repeated.
    if (remaining <= std::chrono::seconds{0}) {
        clock.CheckRewards();
        UpdateUI();
        return;
    }
    const std::chrono::hh_mm_ss parts{std::chrono::floor<std::chrono::seconds>(remaining)};
    countdown->text =
        fmt::format("Return in {:02}:{:02}:{:02} to claim your reward", parts.hours().count(),
                    parts.minutes().count(), parts.seconds().count());
}

void DailyRewardsInterface::OnClaimClick() {
    DailyRewards& clock = Clock();
    // The tap does not say which card it came from: the due day is the only one whose button
    // reacts. OnClaimPrize runs inside this call, before UpdateUI redraws the cards.
    clock.ClaimPrize(clock.availableReward);
    UpdateUI();
}

void DailyRewardsInterface::ButtonClickAudio() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    GameData* data = GameData::instance.IfLiving();
    const Configure* configure = Configure::instance.IfLiving();
    if (!data || !configure || day < 1 || day > DailyRewards::DayCount()) return;
    // Slots 2 and 3 are filled on the last day only; on other days the reward popup depends on
    // this reset to find nothing left in them from an earlier reward.
    data->ResetAllRewardShow();

    // Days count from 1 and the list from 0; the range check above keeps the index valid.
    const int coins = configure->rewards[std::size_t(day - 1)];
    data->eReward_1 = RewardType::COINS;
    data->iRewardNum_1 = coins;
    data->SavePlayerCoin(data->GetPlayerCoin() + coins);
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->CoinAddAudio();
    MapScene* map = MapScene::Instance.IfLiving();
    if (map) map->UpdateCoinAmountLabel();

    // The last day adds two boosters of different kinds, one or two of each.
    if (day == DailyRewards::DayCount()) {
        Random& random = world().random();
        data->eReward_2 = DrawBooster(random);
        data->iRewardNum_2 = random.Range(1, 3);
        add_ItemRewardToSave(data->eReward_2, data->iRewardNum_2);
        // Draws again until the kind differs. The reward popup has one item per kind, so a
        // repeated kind would show only the second amount.
        do {
            data->eReward_3 = DrawBooster(random);
        } while (data->eReward_3 == data->eReward_2);
        data->iRewardNum_3 = random.Range(1, 3);
        add_ItemRewardToSave(data->eReward_3, data->iRewardNum_3);
    }

    // Must be set, like the slots, before the popup opens, because RewardShowController::OnEnable
    // reads them from GameData. Without a map the reward is paid but not shown.
    data->eShowType = ShowType::GET_REWARD;
    if (map) map->ShowRewardShowPopup();
}

void DailyRewardsInterface::add_ItemRewardToSave(RewardType type, int amount) {
    GameData* data = GameData::instance.IfLiving();
    if (!data || !IsBooster(type)) return;
    // SINGLE gives index 0 and SWITCH index 4, the last entry; IsBooster has ruled out everything
    // else.
    const auto stock = kBoosterStocks[std::size_t(type) - std::size_t(RewardType::SINGLE)];
    data->Save(stock, data->Get(stock) + amount);
}

void DailyRewardsInterface::OnResetClick() {
    DailyRewards& clock = Clock();
    clock.Reset();
    // CheckRewards leaves lastRewardTime alone when no claim is stored, so the old time has to be
    // cleared here.
    clock.lastRewardTime = {};
    clock.CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
    MoveClockOn(DailyRewards::kDay);
}

void DailyRewardsInterface::OnAdvanceHourClick() {
    MoveClockOn(std::chrono::hours{1});
}

// Moves only the running clock, not the stored claim. One day on from a fresh claim is exactly 24
// hours, so the next day falls due at once; a claim made then stores the moved time.
void DailyRewardsInterface::MoveClockOn(std::chrono::hours hours) {
    DailyRewards& clock = Clock();
    clock.timer.utc += hours;
    clock.CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::UpdateUI() {
    const DailyRewards& clock = Clock();
    const Configure* configure = Configure::instance.IfLiving();
    // The smaller count keeps the index inside both the cards and the configured rewards.
    const int days = std::min(DailyRewards::DayCount(), int(arrObjDay.size()));
    bool anyAvailable = false;
    for (int day = 1; day <= days; ++day) {
        DailyRewardUI* card = arrObjDay[std::size_t(day - 1)].IfLiving();
        if (!card) continue;
        card->spriteEnable = arrSpriteBtnCollect[0];
        card->spriteDisable = arrSpriteBtnCollect[1];
        card->day = day;
        card->reward = configure->rewards[std::size_t(day - 1)];
        // With lastReward 2 and availableReward 3, cards 1 and 2 are collected, card 3 is
        // available and the rest are not. Between claims availableReward is 0, which matches no
        // card.
        card->m_pStatus = day <= clock.lastReward        ? DailyRewardStatus::COLLECTED
                          : day == clock.availableReward ? DailyRewardStatus::AVAILABLE
                                                         : DailyRewardStatus::NOT_AVAILABLE;
        card->Refresh();
        if (card->m_pStatus != DailyRewardStatus::AVAILABLE) continue;
        anyAvailable = true;
        // AddDayCard puts a gift on the last card alone, so the hop plays only when the last day
        // is due.
        if (const auto gift = card->object().GetAllInBranch<ShowGiftController>(); !gift.empty()) {
            StartRoutine(ShowGiftSoon(*gift.front()));
        }
    }
    // The countdown shares its well with the word that a reward waits.
    if (Text* countdown = txtTimeDue.IfLiving()) {
        countdown->object().SetActive(!anyAvailable);
        // Found by its name beside the countdown text; BuildDailyRewardsPopup has to keep that
        // name and put both labels in the same well.
        if (Object* waiting = countdown->object().parent()->Find("Waiting")) {
            waiting->SetActive(anyAvailable);
        }
    }
}

// Takes a handle because the popup and its gift may be gone when the wait ends.
Routine DailyRewardsInterface::ShowGiftSoon(Handle<ShowGiftController> gift) {
    // Once the popup has sprung open.
    co_await Seconds{0.5f};
    if (ShowGiftController* shown = gift.IfLiving()) shown->ShowAnim();
}

// ---- The template.

namespace {

constexpr int kColumns = 4;
constexpr Color kGoldOutline = Color::Hex(0x9c4f00);

Object& AddArt(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view art) {
    Image& image = Kit::AddPicture(parent, std::move(name), position, art);
    image.keepAspect = true;
    return image.object().Sized(size);
}
constexpr Vec2 kCard{132, 200};
constexpr float kGap = 14;
// Two margins of 45, four cards of 132 and three gaps of 14 make 660.
constexpr float kPanelWidth = 2 * 45 + kColumns * kCard.x + (kColumns - 1) * kGap;

/// The picture of a day's coins grows with the day.
int PileOf(int day, int days) {
    // Spreads the days evenly over piles 1 to kCount - 2, rounding down. If kCount were 6, day 4
    // of 7 would get 1 + 3 * 4 / 6 = 3. The inner max avoids a division by zero in a series of one
    // day.
    return std::clamp(1 + (day - 1) * (ShopPacks::kCount - 2) / std::max(days - 1, 1), 1,
                      ShopPacks::kCount - 2);
}

/// A gift that waits, and hops when its day comes.
void AddGift(Object& card, Vec2 position) {
    Object& gift = AddArt(card, "Gift", position, Vec2{96}, "rewards/gift_box");
    // The pivot moves to the base so that the squash in "Show" keeps the box on the ground;
    // lowering it by 48, half its height, leaves the box where it was.
    gift.pivot = Spot::kBottom;
    gift.position.y -= 48;
    Animator& animator = gift.Add<Animator>();
    animator.AddState(
        "Stand", {.tracks = {{"", Rotation, {{0, 0}, {0.8f, -4}, {1.6f, 0}, {2.4f, 4}, {3.2f, 0}}}},
                  .loops = true});
    // The Y track holds absolute positions, so it must be built after the shift above. A card that
    // places the gift at 26 has its base at -22, and the hop peaks at 4.
    animator.AddState(
        "Show",
        {{{"",
           ScaleY,
           {{0, 1}, {0.12f, 0.8f}, {0.3f, 1.15f, Ease::Out}, {0.5f, 0.95f}, {0.65f, 1}}},
          {"",
           Y,
           {{0, gift.position.y},
            {0.12f, gift.position.y},
            {0.32f, gift.position.y + 26, Ease::Out},
            {0.55f, gift.position.y, Ease::In}}}}},
        "Stand");
    animator.AddState("Dead", {{{"", Scale, {{0, 1}, {0.15f, 1.2f}, {0.35f, 0, Ease::InBack}}}}});
    gift.Add<ShowGiftController>();
}

DailyRewardUI& AddDayCard(Object& grid, int day, int days, Vec2 position, float width,
                          DailyRewardsInterface& popup) {
    const bool last = day == days;
    Object& card = grid.AddChild(fmt::format("Day{}", day)).At(position).Sized({width, kCard.y});
    card.Add<Image>(card.world().resources().LoadSprite(last ? "art/rewards/day_card_gift"
                                                             : "art/rewards/day_card"))
        .border = {40, 50};
    DailyRewardUI& ui = card.Add<DailyRewardUI>();

    Kit::AddLabel(card, "Day", {0, 76}, {width - 24, 36}, fmt::format("Day {}", day),
                  Kit::Iced(30, last ? kGoldOutline : Kit::kPinkOutline));
    if (last) {
        AddArt(card, "Coins", {-60, 26}, {110, 84}, ShopPacks::PileArt(ShopPacks::kCount - 2));
        AddGift(card, {62, 26});
    } else {
        AddArt(card, "Coins", {0, 26}, {104, 80}, ShopPacks::PileArt(PileOf(day, days)));
    }
    ui.txtReward = Kit::AddLabel(card, "Reward", {0, -30}, {width - 20, 34}, "", Kit::Plain(26));

    // An ordinary card of 132 gets a button 116 wide; on a wide last card it stops at 150.
    Button& collect = Kit::AddButton(card, "BtnCollect", {0, -70}, "Collect", Kit::Flavour::Green,
                                     {std::min(width - 16, 150.f), 56});
    collect.face->Find("Label")->Get<Text>()->style = Kit::Iced(24);
    collect.onClick.Connect(popup, &DailyRewardsInterface::OnClaimClick);
    ui.BtnCollect = collect;

    Object& claimed = AddArt(card, "Claimed", {0, -68}, Vec2{58}, "kit/round_green");
    AddArt(claimed, "Tick", {0, 1}, Vec2{34}, "icons/tick");
    claimed.SetActive(false);
    ui.objClaimed = claimed;
    return ui;
}

void BuildDailyRewardsPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    DailyRewardsInterface& script = top.Add<DailyRewardsInterface>();
    Resources& resources = top.world().resources();
    script.arrSpriteBtnCollect = {resources.LoadSprite("art/kit/button_green"),
                                  resources.LoadSprite("art/kit/button_grey")};

    const int days = DailyRewards::DayCount();
    // Rounds up: 7 days need (7 + 3) / 4 = 2 rows. An empty series still gets the height of one.
    const int rows = std::max((days + kColumns - 1) / kColumns, 1);
    const float gridHeight = rows * kCard.y + (rows - 1) * kGap;
    Object& panel = Kit::AddPanel(top, "Panel", {0, 10}, {kPanelWidth, gridHeight + 330});
    Kit::AddRibbon(panel, "Title", "Daily Rewards");
    Button& close = Kit::AddCloseButton(panel);
    close.onClick.Connect(script, &DailyRewardsInterface::OnCloseRewardsClick);
    close.onClick.Connect(popup, &Popup::Close);

    Object& grid = panel.AddChild("Days").At({0, -14}).Sized(
        {kColumns * kCard.x + (kColumns - 1) * kGap, gridHeight});
    for (int day = 1; day <= days; ++day) {
        const int column = (day - 1) % kColumns;
        const int row = (day - 1) / kColumns;
        // The last card takes what is left of its row.
        const int span = day == days ? kColumns - column : 1;
        // Day 7 of 7 starts in the third column, so it spans two: 2 * 132 + 14 = 278.
        const float width = span * kCard.x + (span - 1) * kGap;
        // The card's top left corner, measured from the middle of the grid with y pointing up;
        // half the width and height are added below because cards are placed by their centre.
        const Vec2 corner{-grid.size.x / 2 + column * (kCard.x + kGap),
                          grid.size.y / 2 - row * (kCard.y + kGap)};
        // The order matters: UpdateUI takes the card of a day from position day - 1.
        script.arrObjDay.push_back(
            AddDayCard(grid, day, days, corner + Vec2{width / 2, -kCard.y / 2}, width, script));
    }

    Object& well =
        Kit::AddInset(panel, "Countdown", {0, -gridHeight / 2 - 84}, {kPanelWidth - 90, 64});
    script.txtTimeDue =
        Kit::AddLabel(well, "Text", {0, 1}, {kPanelWidth - 130, 40}, "", Kit::Plain(28));
    Kit::AddLabel(well, "Waiting", {0, 1}, {kPanelWidth - 130, 40},
                  "Today's reward is waiting for you!", Kit::Plain(28, Kit::kCaramel))
        .object()
        .SetActive(false);
}

}  // namespace

void AddDailyRewardsTemplate(Catalog& catalog) {
    // Only the builder is stored here; the number of cards is read when a popup is built.
    catalog.templates[MapPopups::kDailyRewards] = BuildDailyRewardsPopup;
}

}  // namespace sugarvane
