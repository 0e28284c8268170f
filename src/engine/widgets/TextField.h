#pragma once

#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/widgets/Widget.h"

#include <string_view>

namespace simmer {

class RectClip;

/// One text to type into, anchored at its centre; a tap gives it the keyboard and a tap elsewhere takes it away.
/// Lengths count characters, not bytes.
class TextField : public Widget {
public:
    static Ref<TextField> create(const Font& font, Size size, const std::string& placeholder = {});
    TextField(const Font& font, Size size, const std::string& placeholder = {});

    /// The field that has the keyboard. One that is hidden, disabled, muted or out of the scene has lost it.
    static TextField* focused();

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    /// 0, as it starts, is no limit.
    void setMaxLength(int characters);
    /// Wraps the text, and lets the return key break a line where it would give up the keyboard.
    void setMultiline(bool on);
    void setTextColor(Color color);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(Color color);
    /// Stretched behind the text, which makes the field an edit box.
    void setBackground(const Picture& picture);

    void focus();
    void unfocus();
    bool isFocused() const { return focused() == this; }

    // What the keyboard does. Control characters and whatever passes the limit are left out.
    void insert(std::string_view text);
    void eraseLast();
    void pressReturn();

    void setSize(Size size) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void onTouch(TouchPhase phase) override;

private:
    void refresh();

    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    bool multiline_ = false;
    Color textColor_;
    Color placeholderColor_{128, 128, 128};
    float blinkSeconds_ = 0;

    Ref<Node> background_;
    Ref<RectClip> window_;
    Ref<Label> label_;
    Ref<Node> caret_;
};

} // namespace simmer
