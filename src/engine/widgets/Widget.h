#pragma once

#include "engine/Node.h"

#include <functional>

namespace simmer {

/// A node that answers touches inside its own rectangle. Hidden or disabled it takes none; a release outside cancels.
/// Colour and opacity cascade.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

    Widget();

    void setTouchHandler(TouchHandler handler);
    /// Disabled, it also looks so.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    /// Off, it lets touches through without looking any different.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setSwallowsTouches(bool swallows);

    /// The finger that the handler is being told about.
    const Touch& touch() const;
};

} // namespace simmer
