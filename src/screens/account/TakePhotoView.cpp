/*
 * Lays a camera viewfinder over the scene, with a centre mark, four corners and buttons to close
 * it or take a shot. The pinned pieces are placed anew in every update, so they follow a change in
 * the stage's size. The delegate makes the shot and hears of the closing; it may be null.
 */
#include "screens/account/TakePhotoView.h"

#include "engine/Stage.h"
#include "platform/AudioManager.h"
#include "ui/Builders.h"

#include <cmath>

namespace simmer {
namespace {

constexpr float kCornerMargin = 10;
constexpr float kButtonMargin = 20;

Picture viewfinderPicture(const std::string& name)
{
    return "Interface/TakePhoto/TakePhoto" + name + ".png";
}

} // namespace

Ref<TakePhotoView> TakePhotoView::create(TakePhotoViewDelegate* delegate)
{
    return make<TakePhotoView>(delegate);
}

TakePhotoView::TakePhotoView(TakePhotoViewDelegate* delegate)
    : delegate_(delegate), center_(addPicture(this, viewfinderPicture("Center")))
{
    pin(addPicture(this, viewfinderPicture("TopLeft")), anchor::kTopLeft, kCornerMargin);
    pin(addPicture(this, viewfinderPicture("TopRight")), anchor::kTopRight, kCornerMargin);
    pin(addPicture(this, viewfinderPicture("BottomLeft")), anchor::kBottomLeft, kCornerMargin);
    pin(addPicture(this, viewfinderPicture("BottomRight")), anchor::kBottomRight, kCornerMargin);

    const Callback close = [this] { closeButtonPressed(); };
    const Callback take = [this] { takeButtonPressed(); };
    pin(addButton(this, viewfinderPicture("CloseButton"), {}, close, Click::AfterAction), anchor::kTopRight,
        kButtonMargin);
    pin(addButton(this, viewfinderPicture("TakeButton"), {}, take, Click::Silent), anchor::kBottomRight, kButtonMargin);

    scheduleUpdate();
    // Places everything at once, before the first scheduled update.
    update(0);
}

void TakePhotoView::pin(const Ref<Node>& node, Vec2 corner, float margin)
{
    // The anchor also records the corner, and update() reads it back to find the node's place.
    node->setAnchor(corner);
    pinned_.push_back({node, margin});
}

void TakePhotoView::update(float)
{
    const float width = std::trunc(Stage::get().designSize().width);
    const float height = std::trunc(Stage::get().designSize().height);
    // Whole numbers keep the centre mark off fractional positions: a width of 481 puts it at 240.
    center_->setPosition({std::trunc(width / 2), std::trunc(height / 2)});
    // An anchor of 0 gives the margin and 1 gives the far side less the margin. With a width of
    // 480 and a margin of 10, that is 10 or 470.
    for (const auto& [node, margin] : pinned_)
        node->setPosition({std::lerp(margin, width - margin, node->anchor().x),
                           std::lerp(margin, height - margin, node->anchor().y)});
}

void TakePhotoView::closeButtonPressed()
{
    if (delegate_)
        delegate_->takePhotoViewClosed();
    removeFromParent();
}

void TakePhotoView::takeButtonPressed()
{
    // The viewfinder must be hidden before the delegate makes the shot, or it could appear in the
    // picture.
    setVisible(false);
    if (delegate_) {
        delegate_->takePhotoViewMakeShot();
        delegate_->takePhotoViewClosed();
    }
    AudioManager::getInstance().PlaySoundEffect("Sounds/Camera");
    // Removal comes last, because it may release this view and its members must not be used after
    // that.
    removeFromParent();
}

} // namespace simmer
