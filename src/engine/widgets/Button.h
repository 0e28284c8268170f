#pragma once

#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/widgets/Widget.h"

namespace simmer {

class NineSlice;
class Sprite;

/// Anchored at its centre and as large as its normal picture. It swallows touches, also without picture or handler.
/// The picture is its first child, at z 0.
class Button : public Widget {
public:
    /// Never null. Disabled without a picture for that, it shows the normal one greyed.
    static Ref<Button> create(const Picture& normal = {}, const Picture& pressed = {}, const Picture& disabled = {});
    explicit Button(const Picture& normal = {}, const Picture& pressed = {}, const Picture& disabled = {});

    /// The button takes the picture's size, unless it has been given one.
    void setNormalPicture(const Picture& picture);
    void setPressedPicture(const Picture& picture);
    void setDisabledPicture(const Picture& picture);
    const Picture& normalPicture() const { return normal_.picture; }
    /// Whether this is the child that shows the picture.
    bool isFace(const Node& node) const { return &node == face_; }
    /// Stretches the pictures to the button's size; otherwise they stay centred as they are.
    void setNineSlice(bool on);
    /// A label kept at the button's centre.
    Label& setTitle(const Font& font, const std::string& text);

    void setSize(Size size) override;

protected:
    void onStateChanged() override;
    void detachChild(Node& child, bool cleanup) override;

private:
    struct Look {
        Picture picture;
        /// Keeps the texture loaded; null when the picture is missing.
        Ref<Sprite> sample;
    };

    void setLook(Look& look, const Picture& picture);
    void showPicture(const Picture& picture, bool greyed);
    void layOut();

    Look normal_;
    Look pressed_;
    Look disabled_;
    Picture shown_;
    Ref<Node> face_;
    Ref<Label> title_;
    bool nineSlice_ = false;
    bool hasOwnSize_ = false;
};

} // namespace simmer
