/*
 * Places each child at minus the summed heights before it, so heights 30 and 20 give 0, -30 and a
 * size of 50, then passes the call up to an enclosing delegate.
 */
#include "ui/widgets/ExpandingNode.h"

namespace simmer {

Ref<ExpandingNode> ExpandingNode::create()
{
    return make<ExpandingNode>();
}

void ExpandingNode::updateChildrenOrder()
{
    float stacked = 0;
    for (const auto& child : children()) {
        child->setPosition({0, -stacked});
        stacked += child->height();
    }
    setSize({width(), stacked});
    if (auto* outer = dynamic_cast<DynamicNodeDelegate*>(parent()))
        outer->updateChildrenOrder();
}

} // namespace simmer
