/*
 * Outlines a rectangle by repeating one stripe picture along its four sides, turned by a quarter
 * for the upright ones. The picture is measured before the frame is made, so the constructor gets
 * a length of at least 1 to divide by.
 */
#include "ui/widgets/WarningFrame.h"

#include "ui/Builders.h"

namespace simmer {
namespace {

Picture stripePicture()
{
    return block("WarningLine");
}

} // namespace

Ref<WarningFrame> WarningFrame::create(Size size)
{
    const auto stripe = Sprite::create(stripePicture());
    if (!stripe || stripe->width() < 1)
        return nullptr;
    return make<WarningFrame>(size, std::trunc(stripe->width()));
}

WarningFrame::WarningFrame(Size size, float stripeLength)
{
    Node::setSize(size);
    // Rounded up so that no gap is left: a side of 250 with stripes of 100 takes three, the last
    // reaching 50 past the corner.
    const auto stripesAlong = [&](float side) { return static_cast<int>(std::ceil(side / stripeLength)); };
    for (int i = 0; i < stripesAlong(size.width); ++i) {
        const float x = static_cast<float>(i) * stripeLength;
        addPicture(this, stripePicture(), {x, 0}, anchor::kBottomLeft);
        addPicture(this, stripePicture(), {x, size.height}, anchor::kTopLeft);
    }
    for (int i = 0; i < stripesAlong(size.height); ++i) {
        const float y = static_cast<float>(i) * stripeLength;
        addPicture(this, stripePicture(), {0, y}, anchor::kTopLeft)->setRotation(-90);
        addPicture(this, stripePicture(), {size.width, y}, anchor::kBottomLeft)->setRotation(-90);
    }
}

} // namespace simmer
