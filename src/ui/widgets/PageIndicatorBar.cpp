/*
 * Polls the page view on every update instead of being told of changes. When the number of pages
 * differs from the number of dots the whole row is rebuilt; otherwise only the two dots concerned
 * swap pictures. The view is held weakly, and once it is gone the bar stays as it was.
 */
#include "ui/widgets/PageIndicatorBar.h"

namespace simmer {
namespace {

constexpr float kStrideInDotWidths = 1.5f;

} // namespace

Ref<PageIndicatorBar> PageIndicatorBar::create(PageView* view, Picture inactiveDot, Picture activeDot)
{
    return make<PageIndicatorBar>(view, std::move(inactiveDot), std::move(activeDot));
}

PageIndicatorBar::PageIndicatorBar(PageView* view, Picture inactiveDot, Picture activeDot)
    : view_(view), inactiveDot_(std::move(inactiveDot)), activeDot_(std::move(activeDot))
{
    setCascadeOpacity(true);
    scheduleUpdate();
}

void PageIndicatorBar::update(float)
{
    if (!view_)
        return;
    const int pages = view_->pageCount();
    setVisible(pages >= 2);
    if (!isVisible())
        return;

    const int lastDot = std::min(static_cast<int>(dots_.size()), pages) - 1;
    // On the first visible update dots_ is still empty, so page is -1 and equals currentPage_; the
    // active picture is set one update later.
    const int page = std::min(std::max(view_->currentPage(), 0), lastDot);
    if (pages != std::ssize(dots_))
        buildDots(pages);
    if (page == currentPage_)
        return;
    if (currentPage_ >= 0)
        dots_[currentPage_]->setPicture(inactiveDot_);
    dots_[page]->setPicture(activeDot_);
    currentPage_ = page;
}

void PageIndicatorBar::buildDots(int count)
{
    removeAllChildren();
    dots_.clear();
    // Keeps currentPage_ a valid index into the new dots, as update() uses it to find the dot to
    // switch off.
    if (currentPage_ >= count)
        currentPage_ = 0;
    for (int i = 0; i < count; ++i) {
        auto dot = addPicture(this, i == currentPage_ ? activeDot_ : inactiveDot_);
        // Three dots lie at -1, 0 and 1 strides, two at -0.5 and 0.5.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        dot->setPosition({dot->width() * kStrideInDotWidths * fromMiddle, 0});
        dots_.push_back(dot);
    }
}

} // namespace simmer
