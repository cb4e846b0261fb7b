#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace sugarvane {

class Text;

/// One line that the player types. A tap gives it the keyboard; enter or a tap elsewhere ends that.
class InputField : public Control {
public:
    enum class Content { Anything, Digits, Integer };

    Content content = Content::Anything;
    int characterLimit = 64;

    Handle<Text> label;          ///< A child that shows what was typed.
    Handle<Object> placeholder;  ///< Shown while the field is empty and idle.

    /// Raised for the player's changes only.
    Signal<const std::string&> onChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    bool IsButton() const override { return false; }
    void OnEnable() override { Show(); }
    void OnDisable() override { focused_ = false; }
    void OnPointerDown(Vec2 point) override;
    void OnFrame() override;

private:
    void Type(std::string_view keys);
    bool Accepts(std::string_view character) const;
    void EndEdit();
    void Show();

    std::string text_;
    bool focused_ = false;
    bool justPressed_ = false;
    double lastActivity_ = 0;
};

}  // namespace sugarvane
