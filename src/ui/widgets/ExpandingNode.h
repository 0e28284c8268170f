#pragma once

#include "engine/Node.h"

namespace simmer {

/// A parent that wants to know when a child has changed its height.
class DynamicNodeDelegate {
public:
    virtual ~DynamicNodeDelegate() = default;
    virtual void updateChildrenOrder() = 0;
};

/// Stacks its children downward from its origin, and is as high as all of them.
class ExpandingNode : public Node, public DynamicNodeDelegate {
public:
    static Ref<ExpandingNode> create();

    /// Stacks again, and has the stacks around this one do the same.
    void updateChildrenOrder() override;
};

} // namespace simmer
