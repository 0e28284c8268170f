#pragma once

#include "ui/Builders.h"

namespace simmer {

/// The side of its button on which a menu opens, then the way it grows from there.
enum PopupDirection {
    PopupUpLeft = 1,
    PopupUpRight,
    PopupLeftUp,
    PopupLeftDown,
    PopupDownLeft,
    PopupDownRight,
    PopupRightUp,
    PopupRightDown,
};

/// A small menu beside a button. A tap on an item, or anywhere outside, closes it.
class PopupView : public Node {
public:
    static Ref<PopupView> create(const Picture& background);
    explicit PopupView(const Picture& background);

    /// Items form a centred column, in the order of adding. The pressed picture is the normal one's pressedVariant().
    Ref<Button> addItem(const Picture& normal, Callback action);
    Ref<Button> addItem(const Picture& normal, const Picture& pressed, Callback action);

    /// Does nothing when `origin` lies in no scene.
    void show(Node* origin, PopupDirection direction);
    /// Fades out. From here on no item answers, and hiding again changes nothing.
    void hide();
    void remove() { removeFromParent(); }
    Sprite* getBackground() const { return background_; }

protected:
    virtual void showContent() {}
    virtual void hideContent() {}

private:
    void itemButtonPressed(const Callback& action);
    void overlayButtonPressed() { hide(); }
    void layOutItems();
    void placeBeside(Node* origin, Scene* scene, PopupDirection direction);

    Ref<Sprite> background_;
    Ref<Button> overlay_;
    std::vector<Ref<Button>> items_;
    bool leaving_ = false;
};

} // namespace simmer
