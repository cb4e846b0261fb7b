/*
 * Builds the interface's panels, buttons, labels, fields and lists out of scene objects dressed in
 * the kit's art. The public functions rest on a few local helpers: `Art` loads a picture,
 * `AddSliced` makes a dressed child, and `AddBareButton` makes a button whose look sits on a child
 * of its own. Text styles are plain values, built first and then handed to `AddLabel`. Nothing is
 * remembered here between calls: what is built lives in the scene, and callers adjust it through
 * the reference they get.
 */
#include "core/kit.h"

#include <array>

#include "core/popups/animated_button.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace sugarvane::Kit {
namespace {

constexpr const char* kBodyFont = "Dosis Ultra-Bold";
constexpr const char* kTitleFont = "Leckerli One";

// `name` is the end of an art path as well as a label: "green" picks both "kit/button_green" and
// "kit/round_green".
struct FlavourLook {
    std::string_view name;
    Color outline;
};

/// In the order of `Flavour`.
constexpr std::array<FlavourLook, 5> kFlavours{{{"green", Color::Hex(0x226a0e)},
                                                {"pink", Color::Hex(0x94154a)},
                                                {"teal", Color::Hex(0x0f5f70)},
                                                {"gold", Color::Hex(0x9c4f00)},
                                                {"grey", Color::Hex(0x665566)}}};

const FlavourLook& LookOf(Flavour flavour) {
    // The enum's value is the index, so a new flavour needs its row at the same place in
    // `kFlavours`.
    return kFlavours[std::size_t(flavour)];
}

// Joins the parts as they are, so `folder` must bring its own slash or underscore: "kit/button_"
// and "pink" give "art/kit/button_pink". The object serves only to reach the resources.
Sprite Art(const Object& object, std::string_view folder, std::string_view name = {}) {
    return object.world().resources().LoadSprite(std::string("art/").append(folder).append(name));
}

/// Gives the object a picture of the kit, sliced as its art was drawn to be.
Image& Dress(Object& object, Sprite art, Vec2 border) {
    Image& image = object.Add<Image>(std::move(art));
    image.border = border;
    return image;
}

Object& AddSliced(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view art,
                  Vec2 border) {
    Object& object = parent.AddChild(std::move(name)).At(position).Sized(size);
    Dress(object, Art(object, "kit/", art), border);
    return object;
}

// Climbs from the object itself to the root, so a button deep inside a list's row is found too.
bool Scrolls(const Object& object) {
    return object.Get<ScrollView>() || (object.parent() && Scrolls(*object.parent()));
}

Button& AddBareButton(Object& parent, std::string name, Vec2 position, Vec2 size, Sprite art,
                      float ends) {
    Object& object = parent.AddChild(std::move(name)).At(position).Sized(size);
    // The kind is chosen once, from the parents that exist now. A row must already hang under its
    // scroll view when its buttons are added.
    Button& button = Scrolls(parent) ? object.Add<Button>() : object.Add<AnimatedButton>();
    // The picture and later the caption go on this child, so whatever moves `face` carries both
    // along while the button's own box stays put.
    button.face = object.AddChild("Face").Stretched();
    Dress(*button.face, std::move(art), {ends, 0});
    return button;
}

}  // namespace

TextStyle Plain(float size, Color color) {
    return {.font = kBodyFont, .size = size, .color = color};
}

TextStyle Paragraph(float size) {
    TextStyle style = Plain(size);
    style.wrap = true;
    return style;
}

// The outline and the drop grow with the letters: size 30 gives 3 and 1.5.
TextStyle Iced(float size, Color outline) {
    return {.font = kBodyFont,
            .size = size,
            .outline = size * 0.1f,
            .outlineColor = outline,
            .drop = size * 0.05f};
}

// Keeps the drop of `Iced` but thins the outline, which at size 60 is 4.8 instead of 6.
TextStyle Script(float size, Color outline) {
    TextStyle style = Iced(size, outline);
    style.font = kTitleFont;
    style.outline = size * 0.08f;
    return style;
}

Image& AddPicture(Object& parent, std::string name, Vec2 position, std::string_view art) {
    Sprite sprite = Art(parent, art);
    // The size is read before the sprite is moved into the image below. Missing art gives an
    // object of zero size.
    Object& object =
        parent.AddChild(std::move(name)).At(position).Sized(sprite ? sprite->size() : Vec2{0});
    Image& image = object.Add<Image>(std::move(sprite));
    image.blocksPointer = false;
    return image;
}

Image& AddFittedPicture(Object& parent, std::string name, Vec2 position, Vec2 size,
                        std::string_view art) {
    Image& image = AddPicture(parent, std::move(name), position, art);
    // Replaces the art's own size, which `AddPicture` has just set.
    image.object().Sized(size);
    image.keepAspect = true;
    return image;
}

// Works on its own copy, so the caller's style keeps its alignment.
TextStyle Aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}

Text& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 room, std::string text,
               TextStyle style) {
    return parent.AddChild(std::move(name))
        .At(position)
        .Sized(room)
        .Add<Text>(std::move(text), std::move(style));
}

Object& AddPanel(Object& parent, std::string name, Vec2 position, Vec2 size) {
    return AddSliced(parent, std::move(name), position, size, "panel", Vec2{72});
}

Object& AddInset(Object& parent, std::string name, Vec2 position, Vec2 size) {
    return AddSliced(parent, std::move(name), position, size, "inset", Vec2{32});
}

Text& AddRibbon(Object& panel, std::string name, std::string title) {
    // The ribbon sticks out 30 units on each side, so a panel 600 wide gets one of 660 with 470
    // for the title. The panel needs its size before this call.
    const float width = panel.Box().Size().x + 60;
    Object& ribbon = AddSliced(panel, std::move(name), {}, {width, 128}, "ribbon", {150, 0});
    ribbon.At(Spot::kTop, {0, -14});
    return AddLabel(ribbon, "Label", {0, 10}, {width - 190, 80}, std::move(title),
                    Script(60, LookOf(Flavour::Pink).outline));
}

Button& AddButton(Object& parent, std::string name, Vec2 position, std::string caption,
                  Flavour flavour, Vec2 size) {
    const FlavourLook& look = LookOf(flavour);
    Button& button = AddBareButton(parent, std::move(name), position, size,
                                   Art(parent, "kit/button_", look.name), 64);
    // The caption scales with the button. The default 300 by 112 gives letters of 50.4 in a room
    // of 244 by 67.2, raised by 6.16.
    AddLabel(*button.face, "Label", {0, size.y * 0.055f}, {size.x - size.y * 0.5f, size.y * 0.6f},
             std::move(caption), Iced(size.y * 0.45f, look.outline));
    return button;
}

Button& AddIconButton(Object& parent, std::string name, Vec2 position, std::string_view icon,
                      Flavour flavour, float diameter) {
    Button& button = AddBareButton(parent, std::move(name), position, Vec2{diameter},
                                   Art(parent, "kit/round_", LookOf(flavour).name), 0);
    // The icon takes a little over half the button: at a diameter of 96 it is 51.84 wide and sits
    // 2.88 above the middle.
    Object& picture =
        button.face->AddChild("Icon").At({0, diameter * 0.03f}).Sized(Vec2{diameter * 0.54f});
    picture.Add<Image>(Art(parent, "icons/", icon));
    return button;
}

Text& AddBadge(Object& parent, std::string name, std::string count) {
    // One character gets a badge as wide as it is high, and longer text a pill. The width is
    // settled here, so changing the text later does not widen it.
    const float width = count.size() > 1 ? 56 : 44;
    Object& badge = AddSliced(parent, std::move(name), {}, {width, 44}, "badge", {22, 0});
    badge.At(Spot::kTopRight, {-14, -14});
    return AddLabel(badge, "Label", {0, 1}, {width - 14, 30}, std::move(count), Plain(25, kWhite));
}

Text& AddCounter(Object& parent, std::string name, Vec2 position, std::string_view icon,
                 std::string number) {
    Object& bar = AddSliced(parent, std::move(name), position, {240, 80}, "bar", {48, 0});
    // At 88 units the icon is taller than the 80 of its bar, so it stands out above and below.
    bar.AddChild("Icon")
        .At(Spot::kLeft, {30, 3})
        .Sized(Vec2{88})
        .Add<Image>(Art(bar, "icons/", icon));
    return AddLabel(bar, "Label", {24, 4}, {136, 48}, std::move(number), Plain(38));
}

Button& AddTab(Object& parent, std::string name, Vec2 position, float width, std::string caption) {
    // The tab has no art or text style yet: `ShowTabSelected` supplies both, so it has to run
    // after the label is added.
    Button& tab = AddBareButton(parent, std::move(name), position, {width, 76}, nullptr, 40);
    tab.face->pivot = Spot::kBottom;
    AddLabel(*tab.face, "Label", {}, {width - 30, 40}, std::move(caption), {});
    ShowTabSelected(tab, false);
    return tab;
}

// Expects a tab made by `AddTab`, since it uses the face's image and its "Label" child without
// checking for them.
void ShowTabSelected(Button& tab, bool selected) {
    tab.face->Get<Image>()->sprite = Art(*tab.face, selected ? "kit/tab_on" : "kit/tab_off");
    // The caption sits 7 units lower on an unselected tab.
    Object& label = tab.face->Find("Label")->At({0, selected ? 1 : -6});
    label.Get<Text>()->style = selected ? Iced(30, LookOf(Flavour::Pink).outline) : Plain(28);
}

Slider& AddSlider(Object& parent, std::string name, Vec2 position, float width) {
    // The knob travels between the centres of the track's round ends.
    constexpr float kEnd = 18;
    const Vec2 track{width, 2 * kEnd};
    // The slider's own box is as wide as the knob's travel, and the track sticks out 18 units at
    // each end. A width of 400 gives a travel of 364.
    Object& object = parent.AddChild(std::move(name)).At(position).Sized({width - 2 * kEnd, 60});
    AddSliced(object, "Track", {}, track, "slider_track", {kEnd, 0});
    Slider& slider = object.Add<Slider>();
    slider.fill = AddSliced(object, "Fill", {}, track, "slider_fill", {kEnd, 0}).Get<Image>();
    slider.knob = AddSliced(object, "Knob", {}, Vec2{60}, "slider_knob", {});
    // Set last, once the fill and the knob that show the value are in place.
    slider.SetValue(0);
    return slider;
}

InputField& AddInputField(Object& parent, std::string name, Vec2 position, float width,
                          std::string hint) {
    Object& well = AddSliced(parent, std::move(name), position, {width, 72}, "field", {32, 0});
    const Vec2 room{width - 56, 44};
    TextStyle style = Plain(32);
    style.align = Align::Left;

    InputField& field = well.Add<InputField>();
    field.label = AddLabel(well, "Label", {}, room, "", style);
    // The label already has its copy of the style, so only the hint turns pale.
    style.color = kCaramel.Faded(0.55f);
    field.placeholder = AddLabel(well, "Hint", {}, room, std::move(hint), style).object();
    return field;
}

ScrollView& AddList(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& well = AddInset(parent, std::move(name), position, size);
    Object& viewport = well.AddChild("Viewport").Stretched({8, 4});
    viewport.clipsChildren = true;

    Object& content = viewport.AddChild("Content");
    // Anchored along the top edge and hung from its top, so the column grows downwards as rows are
    // added.
    content.anchors = {Spot::kTopLeft, Spot::kTopRight};
    content.pivot = Spot::kTop;
    auto& rows = content.Add<LineLayout>(LineLayout::Axis::Column, 6.f);
    rows.padding = {0, 8};
    rows.fitsContent = true;

    // The scroll view sits on the well, above the viewport and the content, so `Scrolls` finds it
    // from the rows and gives them plain buttons.
    ScrollView& scroll = well.Add<ScrollView>();
    scroll.content = content;
    return scroll;
}

}  // namespace sugarvane::Kit
