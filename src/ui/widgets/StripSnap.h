#pragma once

#include "engine/widgets/ScrollView.h"

#include <optional>

namespace simmer {

/// Lets a horizontal strip come to rest at a good place, a moment after it last moved and once no finger is on it.
/// It takes the strip's scroll and touch handlers, and runs as a child of the strip's parent.
class StripSnap : public Node {
public:
    /// From how far the strip is scrolled to how far it should be; nothing leaves it alone.
    using Rule = std::function<std::optional<float>(float scrolled)>;

    static void attach(ScrollView* strip, Rule rule);
    StripSnap(ScrollView* strip, Rule rule);

    void update(float dt) override;

private:
    Ref<ScrollView> strip_;
    Rule rule_;
    /// Runs while a snap is due.
    std::optional<float> timer_;
    bool fingerUp_ = true;
};

} // namespace simmer
