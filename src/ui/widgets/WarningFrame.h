#pragma once

#include "engine/Node.h"

namespace simmer {

/// A rectangle outlined with warning stripes, anchored at its lower left.
class WarningFrame : public Node {
public:
    /// Null without the stripe picture.
    static Ref<WarningFrame> create(Size size);
    WarningFrame(Size size, float stripeLength);
};

} // namespace simmer
