#include "engine/widgets/ScrollView.h"
#include "engine/Input.h"
#include "engine/widgets/Button.h"
#include "support/Screen.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

constexpr Size kView{200, 300};

template <class View>
Ref<View> show(Ref<View> view)
{
    runEmptyScene().addChild(view);
    return view;
}

Ref<ScrollView> showList()
{
    auto view = show(ScrollView::create(kView));
    view->setContentExtent({200, 1000});
    return view;
}

void recordEnds(Widget& widget, std::vector<TouchPhase>& phases)
{
    widget.setTouchHandler([&phases](Widget&, TouchPhase phase) {
        if (phase != Moved)
            phases.push_back(phase);
    });
}

TEST(ScrollViewTest, KeepsItsTopEdgeAndStaysInRange)
{
    const auto view = showList();
    EXPECT_EQ(view->contentPosition(), (Vec2{0, -700}));

    view->scrollToPercent(50);
    view->setContentExtent({200, 1100});
    EXPECT_EQ(view->contentPosition().y, -450);

    view->setContentPosition({30, 500});
    EXPECT_EQ(view->contentPosition(), Vec2{});

    view->setContentExtent({50, 50});
    EXPECT_EQ(view->contentExtent(), kView);
    EXPECT_EQ(view->contentPosition(), Vec2{});

    const auto row = Node::create();
    view->addChild(row);
    EXPECT_EQ(row->parent(), &view->content());
    view->removeAllChildren();
    EXPECT_EQ(row->parent(), nullptr);
    EXPECT_EQ(view->content().parent(), view);
}

TEST(ScrollViewTest, ADragCancelsTheChildsPressAndTheViewHearsBothEnds)
{
    const auto view = showList();
    const auto row = Button::create();
    row->setSize({200, 1000});
    row->setAnchor(anchor::kBottomLeft);
    view->addChild(row);
    std::vector<TouchPhase> onRow;
    std::vector<TouchPhase> onView;
    recordEnds(*row, onRow);
    recordEnds(*view, onView);

    drag({100, 100}, {103, 104});
    EXPECT_EQ(view->contentPosition().y, -700);
    drag({100, 100}, {100, 220});
    EXPECT_NEAR(view->contentPosition().y, -580, 0.01f);
    EXPECT_THAT(onRow, ElementsAre(Began, Ended, Began, Cancelled));
    EXPECT_THAT(onView, ElementsAre(Began, Ended, Began, Ended));

    onRow.clear();
    tap({100, 350});
    EXPECT_THAT(onRow, IsEmpty()) << "the row reaches there, but is clipped";

    onView.clear();
    input::touch(Began, {100, 100});
    view->removeAllChildren();
    input::touch(Ended, {100, 100});
    EXPECT_THAT(onView, ElementsAre(Began, Ended));
}

TEST(ScrollViewTest, FollowsTheFingerUnderAScaledParent)
{
    const auto view = showList();
    view->parent()->setScale(2);
    const Vec2 start = view->toWorld({150, 250});
    drag(start, start + Vec2{0, 100});
    EXPECT_NEAR(view->contentPosition().y, -650, 0.01f);
}

TEST(ScrollViewTest, CoastsAfterAFlingAndSpringsBackFromBeyondAnEnd)
{
    const auto view = showList();
    drag({100, 100}, {100, 200}, Release::Moving);
    wait(3);
    const float coasted = view->contentPosition().y;
    EXPECT_GT(coasted, -520);
    wait(1);
    EXPECT_EQ(view->contentPosition().y, coasted);

    view->setInertia(false);
    view->scrollToTop();
    drag({100, 100}, {100, 200}, Release::Moving);
    wait(1);
    EXPECT_NEAR(view->contentPosition().y, -600, 0.01f);

    for (const bool bounces : {false, true}) {
        view->setBounce(bounces);
        view->scrollToTop();
        input::touch(Began, {100, 200});
        input::touch(Moved, {100, 150});
        input::touch(Moved, {100, 100});
        wait(1);
        EXPECT_EQ(view->contentPosition().y, bounces ? -750 : -700);
        input::touch(Ended, {100, 100});
        wait(1);
        EXPECT_EQ(view->contentPosition().y, -700);
    }
}

TEST(ScrollViewTest, ReportsATimedScrollUntilItArrives)
{
    const auto strip = show(ScrollView::create(kView, ScrollView::Direction::Horizontal));
    strip->setContentExtent({600, 300});
    int moves = 0;
    strip->setScrollHandler([&] { ++moves; });

    strip->scrollToPercent(150, 0.5f, false);
    wait(0.25);
    EXPECT_NEAR(strip->contentPosition().x, -200, 0.1f);
    wait(1);
    EXPECT_EQ(strip->contentPosition().x, -400);
    EXPECT_NEAR(moves, 30, 1);

    // A strip that snaps after every move would never rest if this counted as one.
    moves = 0;
    strip->scrollToPercent(100, 0.3f);
    wait(1);
    EXPECT_EQ(moves, 0);
}

TEST(ScrollViewTest, TheWheelScrollsItAndNotTheScene)
{
    const auto view = showList();
    view->parent()->setMultiTouchListener([](TouchPhase, Touches) { FAIL(); });
    input::turnWheel({100, 100}, -1);
    input::turnWheel({100, 100}, -1);
    wait(1);
    EXPECT_EQ(view->contentPosition().y, -700 + 96);
}

TEST(ListViewTest, LinesItemsUpFromTheTopWhateverTheirAnchors)
{
    const auto list = show(ListView::create(kView));
    list->setItemGap(10);
    for (const Vec2 pivot : {anchor::kCenter, anchor::kBottomLeft}) {
        const auto item = Panel::create({200, 100});
        item->setAnchor(pivot);
        list->addItem(item);
    }
    EXPECT_EQ(list->items()[0]->boundingBox(), (Rect{0, 200, 200, 100}));
    EXPECT_EQ(list->items()[1]->boundingBox(), (Rect{0, 90, 200, 100}));

    list->items()[0]->setSize({200, 400});
    list->relayout();
    EXPECT_EQ(list->contentPosition().y, -210);
    EXPECT_EQ(list->items()[1]->boundingBox().y, 0);
}

TEST(PageViewTest, SettlesOnWholePages)
{
    const auto view = show(PageView::create(kView));
    std::vector<int> settled;
    view->setPageHandler([&](int page) { settled.push_back(page); });
    const auto swipe = [&](float distance) {
        drag({100, 100}, {100 + distance, 100});
        wait(1);
        return view->contentPosition().x;
    };

    EXPECT_EQ(swipe(-80), 0) << "no pages";
    for (int page = 0; page < 3; ++page)
        view->addPage(Panel::create());
    EXPECT_EQ(swipe(-15), 0);
    EXPECT_EQ(swipe(-40), -200);
    EXPECT_EQ(swipe(-400), -400);
    EXPECT_EQ(swipe(-80), -400);
    EXPECT_EQ(swipe(60), -200);
    EXPECT_THAT(settled, ElementsAre(0, 1, 2, 2, 1));

    view->scrollToPage(2);
    tap({100, 100});
    view->scrollToPage(3);
    wait(1);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(view->page(2)->toWorld({}), Vec2{});

    view->setTouchEnabled(false);
    EXPECT_EQ(swipe(90), -400);
    view->removeAllPages();
    EXPECT_EQ(view->contentPosition(), Vec2{});
    EXPECT_EQ(view->currentPage(), 0);
}

} // namespace
} // namespace simmer::test
