/*
 * Stacks items along the scroll axis; adding an item or changing the gap runs relayout, which
 * sizes the content before placing anything.
 */
#include "engine/widgets/ScrollView.h"

namespace simmer {

Ref<ListView> ListView::create(Size size, Direction direction)
{
    return make<ListView>(size, direction);
}

void ListView::addItem(Node* item)
{
    if (!item)
        return;
    items_.emplace_back(item);
    addChild(item);
    relayout();
}

void ListView::setItemGap(float gap)
{
    gap_ = gap;
    relayout();
}

void ListView::relayout()
{
    const auto step = [this](const Rect& box) { return (isVertical() ? box.height : box.width) + gap_; };
    // Makes up for the gap counted after the last item: heights 30 and 20 with a gap of 5 give 55.
    float length = -gap_;
    for (const auto& item : items_)
        length += step(item->boundingBox());
    setContentExtent(isVertical() ? Size{0, length} : Size{length, 0});

    Vec2 topLeft{0, contentExtent().height};
    for (const auto& item : items_) {
        const Rect box = item->boundingBox();
        // Shifts by the box's distance from its slot, so the item's anchor does not matter.
        item->setPosition(item->position() + topLeft - Vec2{box.x, box.top()});
        topLeft += isVertical() ? Vec2{0, -step(box)} : Vec2{step(box), 0};
    }
}

} // namespace simmer
