// The interface kit: the few pieces that every screen and popup is built from.
//
// Each function adds a named child to `parent` and returns the part that code will talk to.
// Positions are canvas units from the middle of the parent, y upwards; to anchor a piece
// elsewhere, call `At` on its object. Buttons are `AnimatedButton`s, except inside a scroll view:
// there a press may be the start of a drag, so they wait for the finger to lift.
//
//     Object& panel = Kit::AddPanel(popup, "Panel", {0, 0}, {600, 700});
//     Kit::AddRibbon(panel, "Title", "Level 12");
//     Kit::AddButton(panel, "BtnPlay", {0, -335}, "Play").onClick.Connect(script, &Script::Play);
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/text.h"

namespace sugarvane {

class Button;
class Image;
class InputField;
class ScrollView;
class Slider;

namespace Kit {

inline constexpr Color kCocoa = Color::Hex(0x5b2333);
inline constexpr Color kCaramel = Color::Hex(0xa9552f);
inline constexpr Color kCream = Color::Hex(0xfff3dc);

/// The outlines of pink letters, and of letters on a grey button that cannot be pressed.
inline constexpr Color kPinkOutline = Color::Hex(0x94154a);
inline constexpr Color kGreyOutline = Color::Hex(0x665566);

/// Green goes on, pink leaves or closes, teal is a tool, gold costs or gives coins, grey is idle.
enum class Flavour { Green, Pink, Teal, Gold, Grey };

/// Dark letters, for a panel.
TextStyle Plain(float size, Color color = kCocoa);

/// Plain letters that wrap.
TextStyle Paragraph(float size);

/// White letters with a thick outline, for buttons and for anything over a picture.
TextStyle Iced(float size, Color outline = kCocoa);

/// The handwriting of titles.
TextStyle Script(float size, Color outline);

/// Art at its own size, by its path under "art/". It lets the pointer through.
Image& AddPicture(Object& parent, std::string name, Vec2 position, std::string_view art);

/// The same, as large as a box of `size` allows it undistorted.
Image& AddFittedPicture(Object& parent, std::string name, Vec2 position, Vec2 size,
                        std::string_view art);

/// The style with another alignment.
TextStyle Aligned(TextStyle style, Align align);

Text& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 room, std::string text,
               TextStyle style);

/// Cream on biscuit. Keep its contents 45 units inside its box.
Object& AddPanel(Object& parent, std::string name, Vec2 position, Vec2 size);

/// A sunken well on a panel, for a row or a group.
Object& AddInset(Object& parent, std::string name, Vec2 position, Vec2 size);

/// The title across the top edge of a panel.
Text& AddRibbon(Object& panel, std::string name, std::string title);

/// A glossy pill. Its caption is the child "Face/Label".
Button& AddButton(Object& parent, std::string name, Vec2 position, std::string caption,
                  Flavour flavour = Flavour::Green, Vec2 size = {300, 112});

/// A round button with a picture from "art/icons/", which is the child "Face/Icon".
Button& AddIconButton(Object& parent, std::string name, Vec2 position, std::string_view icon,
                      Flavour flavour = Flavour::Teal, float diameter = 96);

/// A count at the top right corner of `parent`.
Text& AddBadge(Object& parent, std::string name, std::string count);

/// A pill with an icon and a number: the coins or the stars.
Text& AddCounter(Object& parent, std::string name, Vec2 position, std::string_view icon,
                 std::string number);

/// A tab that stands on a list. It starts unselected.
Button& AddTab(Object& parent, std::string name, Vec2 position, float width, std::string caption);
void ShowTabSelected(Button& tab, bool selected);

Slider& AddSlider(Object& parent, std::string name, Vec2 position, float width);

InputField& AddInputField(Object& parent, std::string name, Vec2 position, float width,
                          std::string hint);

/// A scrolling column in a well. Rows go under its `content`.
ScrollView& AddList(Object& parent, std::string name, Vec2 position, Vec2 size);

}  // namespace Kit
}  // namespace sugarvane
