/*
 * Puts pages side by side in a horizontal ScrollView, so that page i rests at x = -i * width().
 * Drags, the wheel and scrollToPage set currentPage_ and start a glide, whose arrival runs the
 * page handler. jumpToPage moves at once and does not run it.
 */
#include "engine/widgets/ScrollView.h"

namespace simmer {
namespace {

constexpr float kTurnSeconds = 0.35f;
/// The part of a page's width that a drag has to cover to turn it.
constexpr float kTurningDrag = 0.12f;

} // namespace

Ref<PageView> PageView::create(Size size)
{
    return make<PageView>(size);
}

PageView::PageView(Size size) : ScrollView(size, Direction::Horizontal)
{
    setInertia(false);
}

void PageView::addPage(Node* page)
{
    if (!page)
        return;
    page->setSize(size());
    page->setAnchor(anchor::kBottomLeft);
    // The page is not in pages_ yet, so pageCount() is its index.
    page->setPosition(-positionOfPage(pageCount()));
    pages_.emplace_back(page);
    addChild(page);
    setContentExtent({width() * static_cast<float>(pageCount()), height()});
}

void PageView::removeAllPages()
{
    for (const auto& page : std::exchange(pages_, {}))
        page->removeFromParent();
    currentPage_ = 0;
    setContentExtent({});
    scrollTo({});
}

Node* PageView::page(int index) const
{
    return index >= 0 && index < pageCount() ? pages_[index].get() : nullptr;
}

void PageView::scrollToPage(int index)
{
    if (!page(index))
        return;
    currentPage_ = index;
    scrollTo(positionOfPage(index), kTurnSeconds);
}

void PageView::jumpToPage(int index)
{
    if (!page(index))
        return;
    currentPage_ = index;
    scrollTo(positionOfPage(index));
}

void PageView::setPageHandler(std::function<void(int)> handler)
{
    pageHandler_ = std::move(handler);
}

void PageView::turnWheel(float notches)
{
    // Notches during a turn are ignored, so the wheel turns one page at a time.
    if (!isGliding())
        scrollToPage(currentPage_ + (notches > 0 ? -1 : 1));
}

void PageView::onRelease(float dragged)
{
    ScrollView::onRelease(dragged);
    // A tap needs no settling while a glide runs or the page is in place.
    if (pages_.empty() || (dragged == 0 && (isGliding() || contentPosition() == positionOfPage(currentPage_))))
        return;
    // At width 400 on page 1, a drag of -60 leaves x at -460, which rounds to page 1. As 60
    // exceeds 48, the target becomes 2.
    int target = static_cast<int>(std::lround(-contentPosition().x / width()));
    if (target == currentPage_ && std::abs(dragged) > width() * kTurningDrag)
        target += dragged < 0 ? 1 : -1;
    scrollToPage(std::clamp(target, 0, pageCount() - 1));
}

void PageView::onArrival()
{
    // The copy stays alive if the handler sets another one.
    if (const auto handler = pageHandler_)
        handler(currentPage_);
}

} // namespace simmer
