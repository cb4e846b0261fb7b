/*
 * Drives buttons, lists, input fields and layouts with a simulated pointer and keyboard and checks
 * the signals they raise and where their objects end up. Session performs whole gestures, while
 * events fed straight to the input can leave a press unfinished or crowd into one frame. Widgets
 * added without a position sit at the canvas's middle, which is where most taps go.
 */
#include "core/kit.h"
#include "drive/session.h"
#include "engine/draw/canvas.h"
#include "engine/scene/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

using Kind = InputEvent::Kind;

const Vec2 kMiddle{360, 640};

class WidgetTest : public WorldTest {
protected:
    Button& AddButton(Object& parent, Vec2 size = {300, 100}) {
        Button& button = parent.AddChild("Button").Sized(size).Add<Button>();
        button.face = button.object().AddChild("Face").Stretched().Add<Image>().object();
        button.onPress.Connect(canvas, [this] { events.push_back("press"); });
        button.onRelease.Connect(canvas, [this] { events.push_back("release"); });
        button.onClick.Connect(canvas, [this] { events.push_back("click"); });
        return button;
    }

    /// 400 units of view on `rows` buttons of 94, which with their gaps are 100 each.
    ScrollView& AddList(int rows) {
        ScrollView& list = Kit::AddList(canvas, "List", {}, {400, 408});
        for (int i = 0; i < rows; ++i) AddButton(*list.content, {300, 94});
        Play();
        return list;
    }

    Object& canvas = Add("Canvas").Add<Canvas>().object();
    Session hands{game};
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenPressedAndLiftedOnIt) {
    Button& button = AddButton(canvas);
    hands.Tap(kMiddle);
    EXPECT_EQ(Happened(), "press release click");
    hands.Drag(kMiddle, {0, 0});
    EXPECT_EQ(Happened(), "press release");
    hands.Drag({0, 0}, kMiddle);
    EXPECT_EQ(Happened(), "");

    // No release is fed, so the button is still held when the pause comes. The pause must end the
    // press, with a release but no click and the face back at full size.
    world.input().Feed({Kind::Press, kMiddle});
    Play(10);
    EXPECT_LT(button.face->scale.y, 1);
    world.SetPaused(true);
    world.SetPaused(false);
    Play(20);
    EXPECT_EQ(Happened(), "press release");
    EXPECT_EQ(button.face->scale, Vec2{1});

    // Added later, it lies over the button and takes the tap. Once it lets the pointer through,
    // the button itself refuses, so neither tap is noted.
    Image& dimming = canvas.AddChild("Dimming").Stretched().Add<Image>();
    hands.Tap(kMiddle);
    dimming.blocksPointer = false;
    button.interactable = false;
    hands.Tap(kMiddle);
    EXPECT_EQ(Happened(), "");

    button.interactable = true;
    // Destroys the button during its own press, after which neither release nor click may follow.
    button.onPress.Connect(canvas, [&] { button.object().Destroy(); });
    hands.Tap(kMiddle);
    EXPECT_EQ(Happened(), "press");
}

TEST_F(WidgetTest, AGestureThatArrivesWithinOneFrameIsSpreadOverSeveral) {
    Input& input = world.input();
    for (const InputEvent& event : {InputEvent{Kind::Press, {1, 0}},
                                    {Kind::Move, {50, 0}},
                                    {Kind::Release, {90, 0}},
                                    {Kind::Press, {7, 0}}}) {
        input.Feed(event);
    }
    for (int frame = 0; frame < 4; ++frame) {
        Play();
        events.push_back((input.pressed()    ? "down"
                          : input.released() ? "up"
                                             : "at") +
                         std::to_string(int(input.position().x)));
    }
    // The move to 50 is merged into the release, whose place is shown one frame before the lift,
    // so the pointer is seen at 90 before it goes up. The second press waits for frame 4.
    EXPECT_EQ(Happened(), "down1 at90 up90 down7");
}

TEST_F(WidgetTest, AListFollowsADragCoastsAndComesToRestWithinItsEnds) {
    ScrollView& list = AddList(20);
    const float& scrolled = list.content->position.y;
    hands.Tap(kMiddle + Vec2{0, 50});
    EXPECT_EQ(Happened(), "press release click");

    // Pointer y grows downwards, so dragging to a smaller y lifts the content, here by about 120.
    hands.Drag(kMiddle + Vec2{0, 50}, kMiddle - Vec2{0, 70});
    EXPECT_EQ(Happened(), "press release") << "a drag that starts on a button is no click";
    EXPECT_NEAR(scrolled, 120, 12);
    Play(300);
    EXPECT_GT(scrolled, 300);

    list.SetNormalizedPosition(1);
    hands.Drag(kMiddle, kMiddle + Vec2{0, 600});
    // Pulled 600 past its top, the list gives way by less than 120, then settles back to 0.
    EXPECT_THAT(scrolled, testing::AllOf(testing::Lt(-30), testing::Gt(-120)));
    Play(120);
    EXPECT_NEAR(scrolled, 0, 0.01);

    list.onMoved.Connect(canvas, [this] { events.push_back("moved"); });
    world.input().Feed({Kind::Wheel, kMiddle, -100});
    Play(60);
    // The content is 2010 high and the view 400, so the far end is at 1610, and the wheel must not
    // pass it.
    EXPECT_NEAR(scrolled, 2010 - 400, 0.01);
    EXPECT_THAT(std::exchange(events, {}), testing::Contains("moved"));
    Play(10);
    EXPECT_EQ(Happened(), "");

    hands.Tap(kMiddle - Vec2{0, 250});
    EXPECT_EQ(Happened(), "") << "a row that is scrolled out of view took the tap";

    // The list stands at 1610, far beyond the end of its single new row, and has to find its way
    // back.
    list.content->DestroyChildren();
    AddButton(*list.content);
    Play(120);
    EXPECT_NEAR(scrolled, 0, 0.01) << "a short list rests at its top";
}

TEST_F(WidgetTest, AFieldTakesWholeCharactersOfItsKindWhileItHasTheKeyboard) {
    using enum InputField::Content;
    InputField& field = Kit::AddInputField(canvas, "Field", {}, 300, "Hint");
    field.characterLimit = 4;
    field.onEndEdit.Connect(canvas, [this](const std::string& text) { events.push_back(text); });

    // Backspace takes the whole emoji, which leaves room for é and 日 under the limit of 4, while 本
    // is refused. Integer accepts a minus only in front. A line break ends the edit, so the rest
    // is not taken.
    const std::tuple<InputField::Content, const char*, const char*> cases[]{
        {Anything, "añ🍪\t\bé日本", "añé日"},
        {Digits, "-1a2", "12"},
        {Integer, "\b-5-6", "-56"},
        {Anything, "ok\nmore", "ok"}};
    for (const auto& [content, typed, expected] : cases) {
        field.content = content;
        field.SetText("");
        hands.Tap(kMiddle);
        hands.Type(typed);
        hands.Tap({0, 0});
        hands.Type("1");
        EXPECT_EQ(Happened(), expected);
        EXPECT_EQ(field.label->text, expected);
    }
}

TEST_F(WidgetTest, LayoutsSkipHiddenItemsAndNestInOneFrame) {
    Object& column = canvas.AddChild("column");
    column.Add<LineLayout>(LineLayout::Axis::Column, 10.f).fitsContent = true;
    Object& title = column.AddChild("title").Sized({100, 40});
    column.AddChild("hidden").Sized({100, 500}).SetActive(false);
    Object& grid = column.AddChild("grid");
    grid.Add<GridLayout>(2, Vec2{50}, Vec2{10}).fitsContent = true;
    grid.AddChild("a");
    Object& b = grid.AddChild("b");
    Object& c = grid.AddChild("c");
    Play();
    // The grid's 3 items need 2 rows, 50 + 10 + 50 = 110, and the title's 40 and a gap of 10 make
    // it 160. The hidden item adds neither height nor gap.
    EXPECT_THAT(column.size, IsAt(0, 160));
    EXPECT_THAT(title.position, IsAt(0, 60));
    // From the column's top at 80, the grid's centre is at 80 - 40 - 10 - 55 = -25, and b lies 30
    // to the right and 30 up.
    EXPECT_THAT(grid.position + b.position, IsAt(30, 5));
    EXPECT_THAT(grid.position + c.position, IsAt(-30, -55));
}

}  // namespace
}  // namespace sugarvane
