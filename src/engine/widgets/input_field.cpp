/*
 * Edits one line of UTF-8 text while the field has the focus. A press gives the focus; each frame
 * then applies the typed keys, ends the edit on a newline or a press elsewhere, and refreshes
 * label and placeholder. So onChanged for the last keys comes before onEndEdit.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

/// Every byte of UTF-8 but those that continue a character.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
    // Bytes go from the back until a starting one is gone: "é" is C3 A9, so A9 goes first and C3
    // ends the loop.
    while (!text.empty()) {
        const char erased = text.back();
        text.pop_back();
        if (StartsCharacter(erased)) return;
    }
}

}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::OnPointerDown(Vec2 /*point*/) {
    // The press that gives the focus is still reported when OnFrame runs; justPressed_ keeps it
    // from counting as a press elsewhere.
    focused_ = justPressed_ = true;
    lastActivity_ = world().now();
}

void InputField::OnFrame() {
    if (!focused_) return;
    const Input& input = world().input();
    if (!input.typed().empty()) Type(input.typed());
    const bool pressedElsewhere = input.pressed() && !justPressed_;
    justPressed_ = false;
    if (pressedElsewhere || input.typed().find('\n') != std::string::npos) EndEdit();
    Show();
}

void InputField::Type(std::string_view keys) {
    const std::string before = text_;
    // Whatever follows the newline is dropped; without one, find gives npos and all keys stay.
    keys = keys.substr(0, keys.find('\n'));
    while (!keys.empty()) {
        const std::string_view key(keys.begin(),
                                   std::find_if(keys.begin() + 1, keys.end(), StartsCharacter));
        keys.remove_prefix(key.size());
        if (key == "\b") {
            EraseLastCharacter(text_);
        } else if (Accepts(key)) {
            text_ += key;
        }
    }
    lastActivity_ = world().now();
    // Compared over the whole batch: a letter and its backspace in one frame raise nothing.
    if (text_ != before) onChanged.Emit(text_);
}

bool InputField::Accepts(std::string_view character) const {
    // Counts characters, not bytes.
    if (std::ranges::count_if(text_, StartsCharacter) >= characterLimit) return false;
    const auto first = static_cast<unsigned char>(character.front());
    const bool isDigit = first >= '0' && first <= '9';
    switch (content) {
        case Content::Anything: return first >= ' ' && first != 0x7f;
        case Content::Digits: return isDigit;
        case Content::Integer: return isDigit || (text_.empty() && (first == '-' || first == '+'));
    }
    return false;
}

void InputField::EndEdit() {
    focused_ = false;
    onEndEdit.Emit(text_);
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
    if (!label) return;
    label->text = text_;
    // Each second since the last activity shows the caret for its first 0.6, so it is visible
    // right after a key.
    label->caret = focused_ && std::fmod(world().now() - lastActivity_, 1) < 0.6;
}

}  // namespace sugarvane
