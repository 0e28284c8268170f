/*
 * Shows one of three pictures on a single face node, depending on whether the button is enabled
 * and pressed. The picture setters and each change of state go through onStateChanged, which picks
 * a look and passes it to showPicture. That fills the face and calls layOut to centre it and the
 * title. The face is a Sprite or a NineSlice, as nineSlice_ says.
 */
#include "engine/widgets/Button.h"

#include "engine/Sprite.h"

namespace simmer {
namespace {

// Face has to be the node's real type, since the cast is unchecked. The node is hidden when the
// picture is empty or setPicture returns false.
template <class Face>
void showOn(Node& node, const Picture& picture, bool greyed)
{
    auto& face = static_cast<Face&>(node);
    face.setVisible(!picture.empty() && (face.picture() == picture || face.setPicture(picture)));
    face.setGreyed(greyed);
}

} // namespace

Ref<Button> Button::create(const Picture& normal, const Picture& pressed, const Picture& disabled)
{
    return make<Button>(normal, pressed, disabled);
}

Button::Button(const Picture& normal, const Picture& pressed, const Picture& disabled) : face_(make<Sprite>())
{
    setAnchor(anchor::kCenter);
    addChild(face_);
    setNormalPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

void Button::setLook(Look& look, const Picture& picture)
{
    look = {picture, picture.empty() ? nullptr : Sprite::create(picture)};
    Button::onStateChanged();
}

void Button::setNormalPicture(const Picture& picture)
{
    setLook(normal_, picture);
    // Goes past Button::setSize, which would set hasOwnSize_ and stop later pictures from changing
    // the size.
    if (normal_.sample && !hasOwnSize_)
        Widget::setSize(normal_.sample->size());
    layOut();
}

void Button::setPressedPicture(const Picture& picture)
{
    setLook(pressed_, picture);
}

void Button::setDisabledPicture(const Picture& picture)
{
    setLook(disabled_, picture);
}

void Button::setNineSlice(bool on)
{
    if (std::exchange(nineSlice_, on) == on)
        return;
    // The new face has to be in face_ before the old one is removed, because detachChild ignores
    // whatever face_ holds.
    const Ref<Node> old = std::exchange(face_, on ? Ref<Node>(make<NineSlice>()) : Ref<Node>(make<Sprite>()));
    removeChild(old);
    // Children of the same z that came earlier have to stay in front of the picture.
    const auto others = children();
    addChild(face_);
    for (const auto& child : others)
        if (child->z() == 0)
            addChild(child);
    // The new face is still without a picture.
    Button::onStateChanged();
}

Label& Button::setTitle(const Font& font, const std::string& text)
{
    if (title_)
        title_->removeFromParent();
    title_ = Label::create(font, text, Align::Center);
    addChild(title_);
    layOut();
    return *title_;
}

void Button::setSize(Size size)
{
    hasOwnSize_ = true;
    Widget::setSize(size);
    layOut();
}

void Button::onStateChanged()
{
    // Disabled outranks pressed. A look without a sample falls back to the normal one, greyed only
    // when the button is disabled.
    const Look& wanted = !isEnabled() ? disabled_ : isPressed() ? pressed_ : normal_;
    const Look& look = wanted.sample ? wanted : normal_;
    showPicture(look.sample ? look.picture : Picture(), !isEnabled() && !disabled_.sample);
}

void Button::showPicture(const Picture& picture, bool greyed)
{
    shown_ = picture;
    if (nineSlice_)
        showOn<NineSlice>(*face_, picture, greyed);
    else
        showOn<Sprite>(*face_, picture, greyed);
    layOut();
}

void Button::layOut()
{
    if (nineSlice_)
        face_->setSize(size());
    face_->setPosition(size().center());
    if (title_)
        title_->setPosition(size().center());
}

void Button::detachChild(Node& child, bool cleanup)
{
    // Emptying a button leaves its picture.
    if (&child != face_)
        Widget::detachChild(child, cleanup);
}

} // namespace simmer
