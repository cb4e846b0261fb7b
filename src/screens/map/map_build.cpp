// The scene of a world map: the winding road with its 500 buttons over the world's ground, in a
// scroll view, under a bar with the player's totals and the map's buttons.

#include <cmath>
#include <map>
#include <numbers>

#include <fmt/core.h>

#include "core/fitting/camera_resolution.h"
#include "core/fitting/safe_area_camera.h"
#include "core/kit.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/background_music.h"
#include "engine/data/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/profile/profile_button.h"
#include "screens/flow/transition.h"
#include "screens/map/map_camera.h"
#include "screens/map/map_contents.h"
#include "screens/map/map_layout.h"
#include "screens/map/map_levels.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/map/map_worlds.h"
#include "screens/map/road_strip.h"
#include "screens/map/switch_world.h"
#include "screens/map/ui_level.h"
#include "screens/rating/rating.h"

namespace sugarvane {
namespace {

using enum Track::Property;

/// Each stretch of the map is drawn only while it is on the screen.
constexpr float kPageHeight = 1280;

constexpr Color kFadeColor = Color::Hex(0x2a0f18);
constexpr Color kLockedTint = Color::Hex(0x9a8f9e);

// The road: a rim of discs, a middle of smaller discs over it, and dashes along its line.
constexpr float kRimDiameter = 104;
// Centred on the same points as the rim's discs, these leave 8 units of rim showing on either
// side: (104 - 88) / 2.
constexpr float kMiddleDiameter = 88;
// Discs stand 20 units apart and are at least 88 wide, so they overlap into an unbroken band.
// Dashes stand 44 units apart and are 26 long, which leaves gaps of about 18.
constexpr int kDiscEvery = 5;  ///< Points of the road's line, 4 units apart.
constexpr int kDashEvery = 11;
constexpr Vec2 kDashSize{26, 12};

// Paths are given without the leading "art/", which is added here.
Sprite Art(const Object& object, std::string_view path) {
    return object.world().resources().LoadSprite(std::string("art/").append(path));
}

// WorldArt(2, "ground") gives "map/world2/ground", so each world needs files of the same names in
// its own folder.
std::string WorldArt(int world, std::string_view name) {
    return fmt::format("map/world{}/{}", world, name);
}

/// Art at its own size, its foot or middle at a place on the map.
Image& AddArt(Object& parent, std::string name, Vec2 place, std::string_view art,
              Vec2 pivot = Spot::kCenter) {
    Image& image = Kit::AddPicture(parent, std::move(name), {}, art);
    // Anchoring to the parent's bottom middle makes `place` count from there, in the same way as
    // the layout's points, whatever the parent's height.
    image.object().anchors = {Spot::kBottom, Spot::kBottom};
    image.object().pivot = pivot;
    image.object().position = place;
    return image;
}

/// A stretch of the map, `index` screens up, whose children are placed from its bottom.
Object& AddPage(Object& parent, int index, float margin) {
    // Names count from 1 and positions from 0: index 2 is "Page 3", standing at 2560.
    Object& page = parent.AddChild(fmt::format("Page {}", index + 1));
    page.anchors = {Spot::kBottom, Spot::kBottom};
    page.pivot = Spot::kBottom;
    page.position = {0, float(index) * kPageHeight};
    page.size = {kMapWidth, kPageHeight};
    // The margin must cover how far the page's children reach outside it, or they would vanish
    // while still partly in view.
    page.cullMargin = margin;
    return page;
}

int PageOf(float y) {
    // A height of 1279 falls on page 0 and 1280 on page 1. Anything below the map's bottom is kept
    // on page 0, where Within leaves its y negative.
    return std::max(0, int(std::floor(y / kPageHeight)));
}

/// The pages of one layer, made as they are first needed.
class Pages {
public:
    // Keeps a reference to the layer, so it must not outlive it. It serves as a local helper while
    // one layer is being built, and the pages themselves are children of the layer.
    Pages(Object& layer, float margin) : layer_(layer), margin_(margin) {}

    Object& At(float y) {
        const int index = PageOf(y);
        // One lookup both finds a page and reserves its slot, so a second point on the same
        // stretch gets the same page and a stretch with nothing on it gets none.
        auto [place, isNew] = pages_.try_emplace(index, nullptr);
        if (isNew) place->second = &AddPage(layer_, index, margin_);
        return *place->second;
    }

    /// The page's space, from the page's bottom middle.
    static Vec2 Within(Vec2 onMap) {
        // Uses the same PageOf as At, so the offset always fits the page that At returns: y 1300
        // becomes 20 on page 1.
        return {onMap.x, onMap.y - float(PageOf(onMap.y)) * kPageHeight};
    }

private:
    Object& layer_;
    float margin_;
    std::map<int, Object*> pages_;
};

void AddGround(Object& content, int world, const MapLayout& layout, float height) {
    Object& ground = content.AddChild("Ground").Stretched();
    const Sprite tile = Art(ground, WorldArt(world, "ground"));
    // Goes on until the height is covered, so a height of 3000 takes three pages and the last one
    // reaches past the top.
    for (int page = 0; float(page) * kPageHeight < height; ++page) {
        Object& tileObject = AddPage(ground, page, 0);
        tileObject.Add<Image>(tile).blocksPointer = false;
    }
    Object& rivers = content.AddChild("Rivers").Stretched();
    int number = 0;
    // Rivers hang straight from their layer and not from pages, so their heights are used as they
    // come and each one is culled by itself.
    for (const float river : layout.rivers) {
        AddArt(rivers, fmt::format("River {}", ++number), {0, river}, WorldArt(world, "band"))
            .object()
            .cullMargin = 0;
    }
}

/// One layer of the road, page by page.
void AddRoadLayer(Object& content, const char* name, const MapLayout& layout, Sprite sprite,
                  Color color, int every, Vec2 size, bool alongTheRoad) {
    Object& layer = content.AddChild(name).Stretched();
    // A piece centred on a page's edge sticks out by half its size, or by half its diagonal when
    // turned. Its longer side covers both cases: 26 against about 14 for a dash.
    Pages pages(layer, std::max(size.x, size.y));
    std::map<Object*, RoadStrip*> strips;
    const std::vector<Vec2>& road = layout.road;
    for (std::size_t point = 0; point < road.size(); point += std::size_t(every)) {
        Object& page = pages.At(road[point].y);
        // The first visit to a page inserts a null pointer, which marks that the strip has yet to
        // be made. After that, all of this layer's pieces on the page share one component.
        RoadStrip*& strip = strips[&page];
        if (!strip) {
            strip = &page.Add<RoadStrip>();
            strip->sprite = sprite;
            strip->color = color;
        }
        float rotation = 0;
        if (alongTheRoad) {
            // The direction runs from the point before to the point after, which smooths the
            // bends. At either end the point itself stands in for the missing neighbour, and a
            // road of a single point gives a zero vector and so a rotation of 0.
            const Vec2 way =
                road[std::min(point + 1, road.size() - 1)] - road[point > 0 ? point - 1 : 0];
            // The angle is in degrees, counted from the x axis: a way of {4, 4} gives 45.
            rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
        }
        strip->copies.push_back({Pages::Within(road[point]), size, rotation});
    }
}

void AddRoad(Object& content, const MapLayout& layout, const WorldLook& look) {
    const Sprite rim = Art(content, "map/road_edge_white");
    const Sprite middle = Art(content, "map/road_fill_white");
    // Each layer is finished over the whole road before the next begins. If rim and middle were
    // added page by page together, the rim discs at the foot of one page would cover the middle of
    // the page before it.
    AddRoadLayer(content, "RoadRim", layout, rim, look.roadRim, kDiscEvery, Vec2{kRimDiameter},
                 false);
    AddRoadLayer(content, "RoadMiddle", layout, middle, look.roadMiddle, kDiscEvery,
                 Vec2{kMiddleDiameter}, false);
    // The dashes are the middle's disc picture squeezed to the dash's size, turned to follow the
    // road.
    AddRoadLayer(content, "RoadDashes", layout, middle, look.roadDash, kDashEvery, kDashSize, true);
}

void AddLandmarks(Object& content, int world, const MapLayout& layout) {
    Object& layer = content.AddChild("Landmarks").Stretched();
    // The tallest landmark stands this far above its page.
    Pages pages(layer, 300);
    int number = 0;
    for (const MapLayout::Landmark& landmark : layout.landmarks) {
        Object& page = pages.At(landmark.foot.y);
        // The number runs on across pages, so names stay unique within the whole layer.
        Image& picture =
            AddArt(page, fmt::format("Landmark {}", ++number), Pages::Within(landmark.foot),
                   WorldArt(world, fmt::format("landmark_{}", landmark.kind)), Spot::kBottom);
        picture.blocksPointer = false;
        // The pivot is the bottom middle, so mirroring turns the picture over in place and its
        // foot stays where the layout put it.
        if (landmark.mirrored) picture.object().scale.x = -1;
    }
}

void AddPlaque(Object& content, int world, const MapLayout& layout, const WorldLook& look) {
    Image& plaque = AddArt(content, "Plaque", layout.plaque, WorldArt(world, "title"));
    Kit::AddLabel(plaque.object(), "Name", {0, 6}, {280, 56}, look.name,
                  Kit::Script(40, look.titleOutline));
}

/// A gate's sign: the picture, and the world's name on its board.
Button& AddGateButton(Object& parent, int toWorld, Vec2 place, std::string_view art, Vec2 size,
                      Vec2 board, int fromWorld) {
    Object& object = parent.AddChild(fmt::format("BtnToWorld{}", toWorld));
    object.anchors = {Spot::kBottom, Spot::kBottom};
    object.At(place).Sized(size);
    Button& button = object.Add<Button>();
    button.face = object.AddChild("Face").Stretched();
    button.face->Add<Image>(Art(object, art));
    Kit::AddLabel(*button.face, "Label", board, {size.x * 0.55f, 40},
                  fmt::format("World {}", toWorld), Kit::Iced(30, Kit::kPinkOutline));

    SceneTransition& transition = object.Add<SceneTransition>();
    transition.scene = Configure::kMapScene;
    transition.color = kFadeColor;
    SwitchWorldController& controller = object.Add<SwitchWorldController>();
    // The enum counts worlds from 0 while the map counts from 1: the gate from world 3 to world 4
    // stores 2 and 3.
    controller.pEFromWorld = eWorldSelect(fromWorld - 1);
    controller.pEToWorld = eWorldSelect(toWorld - 1);
    button.onClick.Connect(controller, &SwitchWorldController::OnClickBtnSwitchWorld);
    return button;
}

void AddGates(Object& content, int world, const MapLayout& layout, MapScene& map) {
    // This is the same test that PlanOf uses for hasBackGate, so the gate is built just when the
    // plan has asked for a place for it.
    if (world > 1) {
        AddGateButton(content, world - 1, layout.backGate, "map/world_gate_back", kBackGateSize,
                      {0, 42}, world);
    }
    // The map opens above the bottom of this group when the way on was the last thing clicked.
    Object& end = content.AddChild("WorldEnd");
    end.anchors = {Spot::kBottom, Spot::kBottom};
    end.pivot = Spot::kBottom;
    // The group covers the topmost page's height of the content: with 10000 units of content its
    // bottom is at 8720. The content's size must therefore be set before the gates are added.
    end.At({0, content.size.y - kPageHeight}).Sized({kMapWidth, kPageHeight});
    // The layout gives places from the map's bottom, and this turns them into the group's space.
    // In that example a gate at 9800 comes to 1080.
    const Vec2 place = layout.gate - end.position;
    // The last world has no way on, so it returns early and leaves pTransSwitchWorld unset.
    if (world >= kWorldCount) {
        // The road's end: the last world's grandest sight.
        if (const int finale = LookOfWorld(world).finale) {
            // The foot goes 20 units lower than half a gate's height under the place where a gate
            // would be, since this picture stands on its foot.
            AddArt(end, "Finale", place - Vec2{0, kGateSize.y / 2 + 20},
                   WorldArt(world, fmt::format("landmark_{}", finale)), Spot::kBottom)
                .object()
                .scale = Vec2{1.35f};
        }
        return;
    }

    const Vec2 board{0, -22};
    // Until the way on opens, the gate stands shut.
    Image& shut = AddArt(end, "GateShut", place, "map/world_gate");
    shut.color = kLockedTint;
    Kit::AddLabel(shut.object(), "Label", board, {132, 40}, fmt::format("World {}", world + 1),
                  Kit::Iced(30, Kit::kGreyOutline));
    Kit::AddPicture(shut.object(), "Padlock", {0, 30}, "map/padlock");
    // The working gate is added after the shut one and at the same place, so it lies over it. Its
    // controller is handed the shut picture, with the padlock and grey label as its children, so
    // that the look can be dealt with as one object.
    Button& gate = AddGateButton(end, world + 1, place, "map/world_gate", kGateSize, board, world);
    gate.object().Get<SwitchWorldController>()->shutLook = shut.object();
    map.pTransSwitchWorld = gate.object();
}

void AddLevels(Object& content, int world, const MapLayout& layout, MapScene& map) {
    Object& levels = content.AddChild("levels").Stretched();
    // This takes the first place among the children, so the level at layout index 0 is child 1,
    // index 1 is child 2, and so on.
    levels.AddChild("Start");
    map.levels = levels;
    // The map's sprite lists have to be filled before this runs, since entries are read here
    // without a check.
    const Sprite emptyStar = map.arrspriteStarStatus[1];
    for (std::size_t index = 0; index < layout.levels.size(); ++index) {
        // Numbers run on from world to world: if a world's first level is 501, its index 4 is
        // level 505.
        const int number = FirstLevelOfWorld(world) + int(index);
        Object& level = levels.AddChild(fmt::format("Level {}", number));
        level.anchors = {Spot::kBottom, Spot::kBottom};
        level.At(layout.levels[index]).Sized(Vec2{kLevelDiameter});
        // The glow of the newest level, and the stars below.
        level.cullMargin = 48;
        UILevel& ui = level.Add<UILevel>();
        ui.level = number;
        ui.Particle = MapTemplates::kCurrentLevel;

        Object& buttonObject = level.AddChild("Button").Stretched();
        Button& button = buttonObject.Add<Button>();
        Object& background = buttonObject.AddChild("Background").Stretched();
        // Entry 2 is the locked picture, so each level starts out looking locked, with empty
        // stars, until its UILevel is told otherwise.
        ui.background = background.Add<Image>(map.arrspriteLevelStatus[2]);
        button.face = background;
        // Four digits need smaller type to fit the 84 units of the label: 999 is set at 40 and
        // 1000 at 34.
        ui.number = Kit::AddLabel(buttonObject, "Number", {0, 4}, {84, 52}, std::to_string(number),
                                  Kit::Iced(number < 1000 ? 40 : 34, Kit::kPinkOutline));
        ui.button = buttonObject;
        button.onClick.Connect(ui, &UILevel::LevelClick);

        Object& stars = level.AddChild("Stars").At({0, -44});
        // Pointers to the component's own handles let the loop below fill star1 to star3 in order.
        const std::array<Handle<Image>*, 3> slots{&ui.star1, &ui.star2, &ui.star3};
        for (std::size_t star = 0; star < slots.size(); ++star) {
            // Side runs -1, 0, 1, which places the stars at x -29, 0 and 29. Only the middle one
            // drops by 5, so the three form a shallow arc.
            const float side = float(star) - 1;
            Image& picture = stars.AddChild(fmt::format("Star{}", star + 1))
                                 .At({side * 29, -5 * (1 - std::abs(side))})
                                 .Sized(Vec2{34})
                                 .Add<Image>(emptyStar);
            // The stars are added after the button and could lie over its edge, so they must not
            // take clicks meant for it.
            picture.blocksPointer = false;
            *slots[star] = picture;
        }
    }
}

// ---- The bar over the map.

/// A button of the column under the totals, with its badge, hidden.
Button& AddSideButton(Object& canvas, const char* name, float y, std::string_view icon,
                      Kit::Flavour flavour) {
    Button& button = Kit::AddIconButton(canvas, name, {}, icon, flavour, 104);
    // Heights count down from the canvas's top. The column goes in steps of 118, from -172 to -644
    // with the rate button, which leaves 14 units between buttons 104 high.
    button.object().At(Spot::kTopLeft, {68, y});
    // The badge's component, which knows when to show it, comes with the popup that it tells of.
    Kit::AddBadge(button.object(), "Badge", "1").object().parent()->SetActive(false);
    return button;
}

void AddTopBar(Object& canvas, MapScene& map) {
    map.coinText = Kit::AddCounter(canvas, "CoinBar", {}, "coin", "0");
    // AddCounter returns the text, but its parent is the whole bar, and that is what has to be
    // placed and made clickable.
    Object& coinBar = map.coinText->object().parent()->At(Spot::kTopLeft, {146, -62});
    // The coins lead to the free coins, and so does the plus beside them.
    coinBar.Add<Button>().onClick.Connect(map, &MapScene::CoinButtonClick);
    Button& store = Kit::AddIconButton(coinBar, "BtnStore", {}, "plus", Kit::Flavour::Green, 52);
    store.object().At(Spot::kRight, {-2, 2});
    store.onClick.Connect(map, &MapScene::StoreButtonClick);
    map.starText = Kit::AddCounter(canvas, "StarBar", {}, "star", "0");
    map.starText->object().parent()->At(Spot::kTopLeft, {426, -62});

    Button& settings = Kit::AddIconButton(canvas, "BtnSetting", {}, "settings");
    settings.object().At(Spot::kTopRight, {-64, -62});
    settings.onClick.Connect(map, &MapScene::SettingMapButtonClick);

    AddSideButton(canvas, "DailyReward", -172, "gift", Kit::Flavour::Pink)
        .onClick.Connect(map, &MapScene::DailyRewardsButtonClick);
    AddSideButton(canvas, "LuckySpin", -290, "lucky_spin", Kit::Flavour::Gold)
        .onClick.Connect(map, &MapScene::LuckySpinButtonClick);
    AddSideButton(canvas, "BtnFriends", -408, "friends", Kit::Flavour::Green)
        .onClick.Connect(map, &MapScene::OnClickBtn_FriendsList);
    AddSideButton(canvas, "BtnRank", -526, "ranking", Kit::Flavour::Teal)
        .onClick.Connect(map, &MapScene::OnClickBtn_RankList);
    // The map decides as it opens whether the player still sees it.
    Button& rate = AddRateButton(canvas, "BtnRateOnMap", {}, &Rate::Rate1Game_MapScene, 104);
    rate.object().At(Spot::kTopLeft, {68, -644});
    // Stays reachable through the map's handle while it is hidden.
    rate.object().SetActive(false);
    map.objBtnRateOnMap = rate.object();

    // Across from them, under the settings: the maker's other games, which the game wires.
    Kit::AddIconButton(canvas, "BtnMoreGames", {}, "more_games", Kit::Flavour::Teal, 104)
        .object()
        .At(Spot::kTopRight, {-68, -172});
    Kit::AddIconButton(canvas, "BtnPowerGame", {}, "power_game", Kit::Flavour::Green, 104)
        .object()
        .At(Spot::kTopRight, {-68, -290});

    Button& found =
        Kit::AddIconButton(canvas, "FoundTarget", {}, "locate", Kit::Flavour::Teal, 110);
    found.object().At(Spot::kBottomRight, {-78, 96});
    // The lambda supplies the argument that a click does not carry. It holds the map by reference,
    // so the map component must live as long as this connection can fire.
    found.onClick.Connect(map, [&map] { map.FoundTargetButtonClick(0); });
    Animator& beat = found.object().Add<Animator>();
    beat.initialState = "Beat";
    // One pulse takes 0.8 seconds, and the button then rests until 2 before the loop starts over
    // from the same size.
    beat.AddState("Beat", {.tracks = {{"Face", Scale, {{0, 1}, {0.4f, 1.08f}, {0.8f, 1}, {2, 1}}}},
                           .loops = true});
    map.foundTarget = found.object();
    found.object().SetActive(false);

    // The player's own picture, in the corner across from the button that finds the level.
    Button& profile = AddProfileButton(canvas, "BtnMyInfor", {}, 120);
    profile.object().At(Spot::kBottomLeft, {78, 96});
    profile.onClick.Connect(map, &MapScene::OnClickBtn_MyInfor);

    // Added last, so that when it is switched on it lies over every button of this bar. Anything
    // added to the bar later belongs above this line.
    Object& mask = canvas.AddChild("MaskDisableTouch").Stretched();
    // Fully transparent, so touches are blocked without any change to the picture.
    mask.Add<Image>().color = kWhite.Faded(0);
    mask.SetActive(false);
    map.m_ObjMaskDisableTouch = mask;
}

void AddOpeners(Object& controller, MapScene& map) {
    // Pairs each opener field of the map with its popup's path. A new popup needs a field in
    // MapScene and one row here.
    const std::pair<Handle<PopupOpener> MapScene::*, const char*> openers[]{
        {&MapScene::levelPopup, MapPopups::kLevel},
        {&MapScene::myInforPopup, MapPopups::kMyInfor},
        {&MapScene::friendsListPopup, MapPopups::kFriendsList},
        {&MapScene::rankListPopup, MapPopups::kRankList},
        {&MapScene::shopPopup, MapPopups::kShop},
        {&MapScene::videoFreeCoinPopup, MapPopups::kFreeCoinByVideo},
        {&MapScene::lifePopup, MapPopups::kLife},
        {&MapScene::dailyRewardsPopup, MapPopups::kDailyRewards},
        {&MapScene::settingMapPopup, MapPopups::kSettingMap},
        {&MapScene::luckySpinPopup, MapPopups::kLuckySpin},
        {&MapScene::rewardShowPopup, MapPopups::kRewardShowing},
        {&MapScene::ratePopup, MapPopups::kRate},
        {&MapScene::changeAvatarPopup, MapPopups::kChangeAvatar},
    };
    for (const auto& [field, path] : openers) {
        // The child is named after the last part of the path: "a/b/Shop" gives "Shop". For a path
        // without a slash, rfind returns npos, and adding 1 wraps it to 0, so the whole path is
        // used.
        const std::string_view name = path;
        map.*field = controller.AddChild(std::string(name.substr(name.rfind('/') + 1)))
                         .Add<PopupOpener>(path);
    }
}

// Refers to components that live in the scene, so it is only for use while the scene is being
// built.
struct Cameras {
    Camera& main;
    Camera& popups;
};

Cameras AddCameras(Object& scene, Color background) {
    Object& group = scene.AddChild("CameraGroup");
    Object& mainObject = group.AddChild("Main Camera");
    Camera& main = mainObject.Add<Camera>();
    main.background = background;
    mainObject.Add<SafeAreaCamera>();
    auto& resolution = mainObject.Add<CameraResolution>();
    Camera& popups = group.AddChild("CameraUIPopup").Add<Camera>();
    popups.order = 2;
    popups.renderLayers = 0;
    // Set once both cameras exist, so that the resolution component on the main camera also knows
    // the popups' camera.
    resolution.arrCameraSet = {popups};
    return {main, popups};
}

MapPlan PlanOf(Object& scene, int world) {
    MapPlan plan{.seed = LookOfWorld(world).seed,
                 .height = MapHeightOfWorld(world),
                 .road = LookOfWorld(world).road,
                 .hasBackGate = world > 1};
    // Sizes are pushed for kinds 1 to 8 in order, so kind k is always at index k - 1.
    for (int kind = 1; kind <= 8; ++kind) {
        const Sprite art = Art(scene, WorldArt(world, fmt::format("landmark_{}", kind)));
        // The road's last sight is one of a kind.
        const bool finale = kind == LookOfWorld(world).finale;
        // Missing art and the finale keep their slot with a size of zero, since skipping them
        // would shift the kinds after them.
        plan.landmarkSizes.push_back(art && !finale ? art->size() : Vec2{0});
    }
    return plan;
}

}  // namespace

// The order of the steps matters: the map's sprites are loaded before AddLevels reads them, and
// the content gets its size before the ground and the gates are measured against it.
void BuildMapScene(Object& scene, int world) {
    const WorldLook& look = LookOfWorld(world);
    const Cameras cameras = AddCameras(scene, look.ground);

    Object& canvasObject = scene.AddChild("Canvas");
    Canvas& canvas = canvasObject.Add<Canvas>();
    canvas.camera = cameras.main;
    canvas.matchWidthOrHeight = 0;

    Object& controller = canvasObject.AddChild("MapScene");
    MapScene& map = controller.Add<MapScene>();
    map.objMainCamera = cameras.main.object();
    map.arrspriteLevelStatus = {Art(scene, "map/level_played"), Art(scene, "map/level_current"),
                                Art(scene, "map/level_locked")};
    map.arrspriteStarStatus = {Art(scene, "map/level_star"), Art(scene, "map/level_star_empty")};
    map.prefAvataCharacter = MapTemplates::kAvatarCharacter;
    AddOpeners(controller, map);

    Object& view = canvasObject.AddChild("Map").Stretched();
    view.clipsChildren = true;
    Object& content = view.AddChild("Content");
    content.anchors = {Spot::kBottom, Spot::kBottom};
    content.pivot = Spot::kBottom;
    // The same height goes into the plan, so the layout and the scrolled content agree on where
    // the map ends.
    content.size = {kMapWidth, MapHeightOfWorld(world)};
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = content;
    map.scrollContent = content;
    map.scrollView = scroll;

    auto& follower = cameras.main.object().Add<LineMapCameraController>();
    follower.container = content;
    // Each move of the scroll view is passed on to the component on the main camera, which holds
    // the same content.
    scroll.onMoved.Connect(follower, &LineMapCameraController::CameraPosUpdate);

    // Every builder below reads this one layout, which keeps the road, gates and level buttons in
    // line with each other.
    const MapLayout layout = LayOutMap(PlanOf(scene, world));
    // Children added later are drawn over earlier ones, so these calls run from the ground up,
    // with the players' markers last.
    AddGround(content, world, layout, content.size.y);
    AddRoad(content, layout, look);
    AddLandmarks(content, world, layout);
    AddPlaque(content, world, layout, look);
    AddGates(content, world, layout, map);
    AddLevels(content, world, layout, map);
    Object& markers = content.AddChild("Avatars").Stretched();
    map.pObjAvataParrent = markers;

    Object& top = scene.AddChild("CanvasUITop");
    Canvas& topCanvas = top.Add<Canvas>();
    topCanvas.camera = cameras.main;
    topCanvas.matchWidthOrHeight = 0;
    // Shares the main camera with the map's canvas, and this order keeps the bar above it.
    topCanvas.sortingOrder = 1;
    AddTopBar(top, map);

    Object& popups = scene.AddChild(kPopupCanvas);
    Canvas& popupCanvas = popups.Add<Canvas>();
    popupCanvas.camera = cameras.popups;
    // AddCameras made this component before there was a popup canvas to give it, so the link is
    // completed here.
    cameras.main.object().Get<CameraResolution>()->pCanvas_UIPopup_Scaler = popupCanvas;

    BackgroundMusic::AddTo(scene, BackgroundMusic::kHomeTune);
}

void AddMapScenes(Catalog& catalog) {
    for (int world = 1; world <= kWorldCount; ++world) {
        // The world is captured by value, because the builder runs after the loop's variable is
        // gone. Each scene name thus keeps its own number.
        catalog.scenes[SceneOfWorld(world)] = [world](Object& scene) {
            BuildMapScene(scene, world);
        };
    }
}

}  // namespace sugarvane
