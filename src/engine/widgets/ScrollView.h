#pragma once

#include "engine/widgets/Widget.h"

#include <optional>

namespace simmer {

/// A plain container anchored at its lower left. It takes no touches until told to.
class Panel : public Widget {
public:
    static Ref<Panel> create(Size size = {});
    explicit Panel(Size size = {});
};

/// A clipped window on a larger content node. Children added to the view go into that node. Its touch handler hears
/// every finger on it, also one that came down on a child; a drag cancels the child's press.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    static Ref<ScrollView> create(Size size, Direction direction = Direction::Vertical);
    explicit ScrollView(Size size, Direction direction = Direction::Vertical);

    Node& content() const { return *content_; }
    /// Never smaller than the view; the top edge stays where it is. Lay rows out downward from contentExtent().height,
    /// and a short list stands at the top.
    void setContentExtent(Size extent);
    Size contentExtent() const { return content_->size(); }
    /// y runs from view - content (the top) to 0, x from 0 downward. Only a finger takes it beyond.
    Vec2 contentPosition() const { return content_->position(); }
    void setContentPosition(Vec2 position);

    /// Off until set.
    void setBounce(bool on) { bounces_ = on; }
    /// On until set.
    void setInertia(bool on) { hasInertia_ = on; }
    /// Runs whenever the content has moved, for whatever reason.
    void setScrollHandler(std::function<void()> handler);

    /// With 0 seconds these jump. `slowing` eases the scroll out.
    void scrollTo(Vec2 contentPosition, float seconds = 0, bool slowing = true);
    void scrollToTop(float seconds = 0, bool slowing = true);
    void scrollToBottom(float seconds = 0, bool slowing = true);
    /// 0 is the top or the left end, 100 the other.
    void scrollToPercent(float percent, float seconds = 0, bool slowing = true);
    /// Positive notches scroll towards the top or the left end.
    virtual void turnWheel(float notches);

    void setSize(Size size) override;
    void removeAllChildren(bool cleanup = true) override;
    std::optional<Rect> clipRegion() const override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    bool isVertical() const { return direction_ == Direction::Vertical; }
    bool isGliding() const { return glide_.has_value(); }

    /// The finger has left after moving the content by `dragged`, which is 0 for a tap.
    virtual void onRelease(float dragged);
    /// A timed scroll has arrived.
    virtual void onArrival() {}

    void onTouch(TouchPhase phase) override;
    void attachChild(Node& child, int z) override;
    void detachChild(Node& child, bool cleanup) override;

private:
    /// A timed scroll.
    struct Glide {
        float from;
        float to;
        float seconds;
        bool slowing;
        float elapsed = 0;
    };

    // The content moves along one axis only; an offset is its position on that axis.
    float along(Vec2 vector) const { return isVertical() ? vector.y : vector.x; }
    float offset() const { return along(contentPosition()); }
    float lowestOffset() const;
    float withinRange(float offset) const;
    void moveTo(float offset);
    void glideTo(float offset, float seconds, bool slowing);

    void drag();
    void measureSpeed(float dt);
    void glide(float dt);
    void coast(float dt);

    Direction direction_;
    Ref<Node> content_;
    std::function<void()> scrollHandler_;
    bool bounces_ = false;
    bool hasInertia_ = true;

    std::optional<Glide> glide_;
    float speed_ = 0;
    bool dragging_ = false;
    float fingerAtStart_ = 0;
    float fingerNow_ = 0;
    float fingerAtLastFrame_ = 0;
};

/// A scroll view that lines its items up, from the top or the left.
class ListView : public ScrollView {
public:
    static Ref<ListView> create(Size size, Direction direction = Direction::Vertical);
    using ScrollView::ScrollView;

    void addItem(Node* item);
    const std::vector<Ref<Node>>& items() const { return items_; }
    void setItemGap(float gap);
    /// Lines the items up again after one changed its size.
    void relayout();

private:
    std::vector<Ref<Node>> items_;
    float gap_ = 0;
};

/// Pages side by side, each as large as the view; a drag settles on a whole page. It may have none.
class PageView : public ScrollView {
public:
    static Ref<PageView> create(Size size);
    explicit PageView(Size size);

    void addPage(Node* page);
    void removeAllPages();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Null when there is no such page.
    Node* page(int index) const;
    /// The page shown, or the one being turned to. 0 without pages.
    int currentPage() const { return currentPage_; }
    /// These ignore a page that is not there.
    void scrollToPage(int index);
    void jumpToPage(int index);
    /// Runs when the view has settled on a page after a drag or a scroll.
    void setPageHandler(std::function<void(int page)> handler);

    void turnWheel(float notches) override;

protected:
    void onRelease(float dragged) override;
    void onArrival() override;

private:
    Vec2 positionOfPage(int index) const { return {-width() * static_cast<float>(index), 0}; }

    std::vector<Ref<Node>> pages_;
    int currentPage_ = 0;
    std::function<void(int)> pageHandler_;
};

} // namespace simmer
