/*
 * Derives the thumb's length and place from the scroll view on every update, and hides the bar
 * when there is nothing to scroll. The view must exist at construction, which reads its height; if
 * it goes later, update() does nothing.
 */
#include "ui/widgets/ScrollBar.h"

namespace simmer {
namespace {

/// A plate as wide as its picture.
Ref<Node> addColumn(Node* parent, const Picture& picture, float height, Vec2 pivot)
{
    return addPlate(parent, picture, {Sprite::createOrEmpty(picture)->width(), height}, {}, pivot);
}

} // namespace

Ref<ScrollBar> ScrollBar::create(ScrollView* view, const Picture& track, const Picture& thumb)
{
    return make<ScrollBar>(view, track, thumb);
}

ScrollBar::ScrollBar(ScrollView* view, const Picture& track, const Picture& thumb)
    : view_(view), track_(addColumn(this, track, view->height(), anchor::kBottomLeft)),
      thumb_(addColumn(track_, thumb, view->height(), anchor::kTop))
{
    track_->setCascadeOpacity(true);
    setCascadeOpacity(true);
    thumb_->setPosition({track_->width() / 2, track_->height()});
    scheduleUpdate();
}

void ScrollBar::update(float)
{
    if (!view_)
        return;
    const float viewHeight = view_->height();
    const float contentHeight = view_->contentExtent().height;
    // The margin of 1 also keeps the divisor contentHeight - viewHeight from being 0 below.
    setVisible(contentHeight >= viewHeight + 1);
    if (!isVisible())
        return;

    // A view of 200 on content of 800 gives a thumb of 50.
    const float length = viewHeight * viewHeight / contentHeight;
    // Here y runs from -600 at the top of the content to 0 at its end. At -300 the share is 0.5
    // and the thumb's top edge is at 50 + 150 * 0.5 = 125. The clamp holds the thumb on the track
    // when the content is pulled past an end.
    const float leftToScroll = std::clamp(-view_->contentPosition().y / (contentHeight - viewHeight), 0.0f, 1.0f);
    thumb_->setSize({thumb_->width(), length});
    thumb_->setPosition({track_->width() / 2, length + (viewHeight - length) * leftToScroll});
}

} // namespace simmer
