#pragma once

#include "engine/widgets/Widget.h"

namespace simmer {

/// A plain container anchored at its lower left. It takes no touches until told to.
class Panel : public Widget {
public:
    static Ref<Panel> create(Size size = {});

    void setClipping(bool on);
};

/// A clipped window on a larger content node. Children added to the view go into that node.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class Event { Moved, ReachedTop, ReachedBottom, BouncedTop, BouncedBottom, ReachedLeft, ReachedRight };

    static Ref<ScrollView> create(Size size, Direction direction = Direction::Vertical);

    Node& content() const;
    /// Never smaller than the view; the top edge stays where it is.
    void setContentExtent(Size extent);
    Size contentExtent() const;
    /// y runs from view - content (the top) to 0, x from 0 downward.
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 position);

    void setBounce(bool on);
    void setInertia(bool on);
    void setScrollHandler(std::function<void(Event)> handler);

    /// With 0 seconds these jump. `slowing` eases the scroll out.
    void scrollTo(Vec2 contentPosition, float seconds = 0, bool slowing = true);
    void scrollToTop(float seconds = 0, bool slowing = true);
    void scrollToBottom(float seconds = 0, bool slowing = true);
    /// 0 is the top or the left end, 100 the other.
    void scrollToPercent(float percent, float seconds = 0, bool slowing = true);
};

/// A scroll view that lines its items up, from the top or the left.
class ListView : public ScrollView {
public:
    static Ref<ListView> create(Size size, Direction direction = Direction::Vertical);

    void addItem(Node* item);
    void insertItem(Node* item, int index);
    void removeItem(int index);
    void removeAllItems();
    const std::vector<Ref<Node>>& items() const;
    void setItemGap(float gap);
    /// Lines the items up again after one changed its size.
    void relayout();
};

/// Pages side by side, each as large as the view; a drag settles on a whole page. It may have none.
class PageView : public ScrollView {
public:
    static Ref<PageView> create(Size size);

    void addPage(Node* page);
    void removeAllPages();
    int pageCount() const;
    Node* page(int index) const;
    int currentPage() const;
    void scrollToPage(int index);
    void jumpToPage(int index);
    /// Runs when the view has settled on a page.
    void setPageHandler(std::function<void(int page)> handler);
};

} // namespace simmer
