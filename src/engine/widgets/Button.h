#pragma once

#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/widgets/Widget.h"

namespace simmer {

/// Anchored at its centre and as large as its normal picture. It swallows touches, also without picture or handler.
class Button : public Widget {
public:
    /// Never null. Disabled without a picture for that, it shows the normal one greyed.
    static Ref<Button> create(const Picture& normal = {}, const Picture& pressed = {}, const Picture& disabled = {});

    void setNormalPicture(const Picture& picture);
    void setPressedPicture(const Picture& picture);
    void setDisabledPicture(const Picture& picture);
    const Picture& normalPicture() const;
    /// Stretches the pictures to the button's size; otherwise they stay centred as they are.
    void setNineSlice(bool on);
    /// A label kept at the button's centre.
    Label& setTitle(const Font& font, const std::string& text);
};

} // namespace simmer
