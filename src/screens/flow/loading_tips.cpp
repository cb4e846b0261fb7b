/*
 * Shows a random tip card during a level's loading and runs the small waiting animations. At
 * set-up, AddTipTemplates registers one builder per entry of kTips, and AddLoadingTips fills the
 * controller's list with the same names, so that SetImageGuide can instantiate any of them. The
 * overlay itself is never rebuilt: showing and hiding only switch its canvas between display 0 and
 * kHiddenDisplay. Transition drives this through CanvasGuiController::Instance.
 */
#include "screens/flow/loading_tips.h"

#include <array>

#include <fmt/core.h>

#include "core/kit.h"
#include "engine/data/resources.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

using enum Track::Property;

/// Over the change's overlay.
constexpr int kTipsOrder = 3;

/// How long a tip stays, once it is shown.
constexpr float kTipSeconds = 3;

// Plain pointers suffice, because the entries are built from string literals, which last for the
// whole run.
struct Tip {
    const char* picture;  ///< Under "art/".
    const char* words;
};

/// Each one is true of this game.
constexpr std::array kTips{
    Tip{"board/cookie_1_row",
        "Line up four cookies to bake a striped cookie. It clears a whole "
        "row or column."},
    Tip{"board/rainbow",
        "Match five in a line for a rainbow cookie. Swap it with a cookie to "
        "clear every cookie of that colour."},
    Tip{"board/cookie_5_bomb",
        "Match in the shape of an L to make a bomb cookie. It blasts the cookies all around it."},
    Tip{"board/cookie_4_x",
        "A match in the shape of a T or a plus makes a cross cookie. It clears both diagonals."},
    Tip{"board/waffle_2",
        "Waffles crack under the matches made on them. Thick waffles take a "
        "few."},
    Tip{"board/marshmallow",
        "Marshmallows and chocolate break when you make a match right "
        "beside them."},
    Tip{"board/collectible_3",
        "Treats fall through the board and are collected when they reach "
        "the bottom."},
    Tip{"board/cage", "A caged cookie cannot move. Match it to open the cage."},
    Tip{"icons/star", "Win a level with three stars for the first time and earn bonus coins."},
    Tip{"icons/search", "Stuck? Tap the magnifier and a good move lights up."},
    Tip{"icons/hammer",
        "Boosters wait below the board. Tap one, then the cookie that it should "
        "hit."},
    Tip{"board/cookie_2_column", "Swap two special cookies with each other for a giant combo!"},
};

// Numbers start at 1, so the twelve entries are Tip1 to Tip12. The overlay's list and the
// catalogue both take their names from here and so cannot drift apart.
std::string TipPath(int number) {
    return fmt::format("Prefabs/Guide/Tip{}", number);
}

void BuildTip(Object& top, const Tip& tip) {
    Object& card = Kit::AddPanel(top, "Card", {}, {620, 230});
    Kit::AddRibbon(card, "Title", "Did you know?");
    Object& well = Kit::AddInset(card, "Well", {-200, -8}, {150, 150});
    Image& picture = Kit::AddPicture(well, "Picture", {}, tip.picture);
    picture.object().Sized(Vec2{118});
    picture.keepAspect = true;
    Kit::AddLabel(card, "Words", {84, -8}, {380, 150}, tip.words, Kit::Paragraph(30));
}

}  // namespace

void CanvasGuiController::OnCreate() {
    BecomeTheOnly(Instance, *this);
}

// Puts a fresh card in place before the canvas becomes visible, then slides it in. The sorting
// order is set again on each showing.
void CanvasGuiController::ShowImageGui() {
    SetImageGuide();
    if (Canvas* sheet = canvas.IfLiving()) {
        sheet->display = 0;
        sheet->sortingOrder = kTipsOrder;
    }
    if (auto* animator = object().Get<Animator>()) animator->Play("LoadingMove2");
}

// Without a guide object or any template names no card is made, though the overlay may still show.
void CanvasGuiController::SetImageGuide() {
    Object* parent = objGuide.IfLiving();
    if (!parent || objArrGuide.empty()) return;
    // The index goes straight into the array, so the upper bound passed to Range is relied on to
    // be exclusive.
    const int index = world().decoration().Range(0, int(objArrGuide.size()));
    if (Object* tip = world().Instantiate(objArrGuide[std::size_t(index)], parent)) {
        // Each card removes itself, so HideImageGui need not. The play route's waits between
        // showing and hiding come to 1.2 + 1 + 0.6 = 2.8 s, just short of the card's 3 s.
        tip->DestroyAfter(kTipSeconds);
    }
}

void CanvasGuiController::HideImageGui() {
    if (Canvas* sheet = canvas.IfLiving()) sheet->display = kHiddenDisplay;
}

// Starts on the hidden display, so nothing is seen until ShowImageGui is called.
void AddLoadingTips(Object& scene) {
    Object& overlay = scene.AddChild("CanvasGuiController");
    Canvas& sheet = overlay.Add<Canvas>();
    sheet.display = CanvasGuiController::kHiddenDisplay;
    sheet.sortingOrder = kTipsOrder;

    Object& guide = overlay.AddChild("Guide").At(Spot::kBottom, {0, 250});
    Object& words = overlay.AddChild("Loading").At(Spot::kBottom, {0, 110});
    Text& loading = Kit::AddLabel(words, "Text", {}, {400, 60}, "Loading", Kit::Iced(44));
    words.Add<LoadingTextAnimation>().loadingText = loading;

    Animator& animator = overlay.Add<Animator>();
    // The slide ends at 250, the height at which the guide was placed above; a change to one needs
    // the other. The track finds its target by the child's name, "Guide".
    animator.AddState("LoadingMove2", {{{"Guide", Y, {{0, 120}, {0.35f, 250, Ease::Out}}},
                                        {"Guide", Opacity, {{0, 0}, {0.25f, 1}}}}});

    auto& controller = overlay.Add<CanvasGuiController>();
    controller.objGuide = guide;
    controller.canvas = sheet;
    for (int number = 1; number <= int(kTips.size()); ++number) {
        controller.objArrGuide.push_back(TipPath(number));
    }
}

// The index is captured by value, because a builder runs after the loop's variable is gone.
void AddTipTemplates(Catalog& catalog) {
    for (std::size_t index = 0; index < kTips.size(); ++index) {
        catalog.templates[TipPath(int(index) + 1)] = [index](Object& top) {
            BuildTip(top, kTips[index]);
        };
    }
}

// Turns a queue of four texts, one step every 0.1 s, so the dots repeat every 0.4 s. The label
// must be set by the time this first runs, or the queue stays empty and the routine ends.
Routine LoadingTextAnimation::Cycle() {
    // Filled only once: when the component is enabled again the label already ends in dots, and
    // building from it would add dots to dots.
    if (loadingTextStates.empty()) {
        if (const Text* label = loadingText.IfLiving()) {
            for (const char* dots : {" .", " ..", " ...", " .."}) {
                loadingTextStates.push_back(label->text + dots);
            }
        }
    }
    co_await Seconds{delay};
    for (;;) {
        Text* label = loadingText.IfLiving();
        if (!label || loadingTextStates.empty()) co_return;
        // The front text is shown and then put at the back, so the queue never runs out.
        label->text = loadingTextStates.front();
        loadingTextStates.pop_front();
        loadingTextStates.push_back(label->text);
        co_await Seconds{delay};
    }
}

// Plays by name on this object's own Animator, and does nothing when it has none. DeadAnim works
// the same way.
void LoadingSpineController::ShowAnim() {
    if (auto* animator = object().Get<Animator>()) animator->Play(Show);
}

void LoadingSpineController::DeadAnim() {
    if (auto* animator = object().Get<Animator>()) animator->Play(Dead);
}

}  // namespace sugarvane
