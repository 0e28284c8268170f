#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/Builders.h"

namespace simmer {

/// A dot for each page of a page view, centred on its origin; hidden with fewer than two pages.
class PageIndicatorBar : public Node {
public:
    static Ref<PageIndicatorBar> create(PageView* view, Picture inactiveDot, Picture activeDot);
    PageIndicatorBar(PageView* view, Picture inactiveDot, Picture activeDot);

    /// -1 until the dots have been built.
    int getCurrentPage() const { return currentPage_; }
    void update(float dt) override;

private:
    void buildDots(int count);

    Weak<PageView> view_;
    Picture inactiveDot_;
    Picture activeDot_;
    std::vector<Ref<Sprite>> dots_;
    int currentPage_ = -1;
};

} // namespace simmer
