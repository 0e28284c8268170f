#pragma once

#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/widgets/Widget.h"

namespace simmer {

/// One text to type into; a tap gives it the keyboard. Lengths count characters, not bytes.
class TextField : public Widget {
public:
    enum class Event { Focused, Changed, Returned, Unfocused };

    static Ref<TextField> create(const Font& font, Size size, const std::string& placeholder = {});

    void setText(const std::string& text);
    const std::string& text() const;
    void setMaxLength(int characters);
    void setTextColor(Color color);
    void setPlaceholder(const std::string& text);
    void setPlaceholderColor(Color color);
    void setAlign(Align align, VerticalAlign vertical = VerticalAlign::Center);
    /// Stretched behind the text, which makes the field an edit box.
    void setBackground(const Picture& picture);
    void setEventHandler(std::function<void(Event)> handler);

    void focus();
    void unfocus();
    bool isFocused() const;
};

} // namespace simmer
