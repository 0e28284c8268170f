#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/Builders.h"

namespace simmer {

/// Shows where a vertical scroll view stands; hidden while there is nothing to scroll. Its origin is its lower left.
class ScrollBar : public Node {
public:
    static Ref<ScrollBar> create(ScrollView* view, const Picture& track, const Picture& thumb);
    ScrollBar(ScrollView* view, const Picture& track, const Picture& thumb);

    void update(float dt) final;

private:
    Weak<ScrollView> view_;
    Ref<Node> track_;
    Ref<Node> thumb_;
};

} // namespace simmer
