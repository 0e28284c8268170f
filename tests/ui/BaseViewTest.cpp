/*
 * Checks how dialogs fly in, scale, queue, chain and close, driving them through taps and
 * simulated time. The fixture's dialogs append their names to `closed`, which shows whose callback
 * ran and in what order, while visibleTexts() shows what is on screen and viewsOpened() what still
 * counts as open. The three can differ during a close, so the tests check them separately.
 */
#include "support/GameTest.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/PromptView.h"

namespace simmer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds after which a closing dialog without a close delay must be gone.
constexpr double kGone = 0.4;

class BaseViewTest : public GameTest {
protected:
    /// A modal dialog that writes its name into `closed` when its close callback runs.
    Ref<BaseView> dialog(const std::string& name)
    {
        return make<TitledView>(name, BaseView::CloseButton::Yes, [this, name] { closed.push_back(name); });
    }

    Ref<BaseView> shown(const std::string& name, int flags = ShowAnimated | ShowQueued)
    {
        auto view = dialog(name);
        view->show(scene(), FlyoutCenter, flags);
        return view;
    }

    std::vector<std::string> closed;
};

TEST_F(BaseViewTest, FliesInFromEachSideAndRestsThere)
{
    // The box of a dialog not yet shown gives its edges relative to its position. With edges at x
    // = -200 and 200, FlyoutLeft starts at -200, just out of sight, and rests at 200, flush with
    // the left side of the scene.
    const Rect box = dialog("")->computeBoundingBox();
    const auto [width, height] = scene()->size();
    const Vec2 middle = scene()->size().center();
    const struct {
        FlyoutDirection direction;
        Vec2 start, rest;
        float scale;
    } cases[] = {
        {FlyoutCenter, {middle.x, -50 - box.top()}, middle, 1.25f},
        {FlyoutLeft, {-box.right(), middle.y}, {-box.x, middle.y}, 1},
        {FlyoutRight, {width - box.x, middle.y}, {width - box.right(), middle.y}, 1},
        {FlyoutTop, {middle.x, height - box.y}, {middle.x, height - box.top()}, 1},
        {FlyoutBottom, {middle.x, -box.top()}, {middle.x, -box.y}, 1},
        {FlyoutFade, middle, middle, 1.25f},
    };
    for (const auto& [direction, start, rest, scale] : cases) {
        SCOPED_TRACE(direction);
        const auto view = dialog("");
        view->show(scene(), direction, ShowAnimated | ShowBounce);
        // Checked before any time passes, so show() itself must set the starting point.
        EXPECT_EQ(view->position(), start);
        wait(0.5);
        EXPECT_LT(view->position().distanceTo(rest), 0.01f);
        EXPECT_EQ(view->scale(), scale);
    }
}

TEST_F(BaseViewTest, OnAPhoneADialogGrowsOnlyAsFarAsTheScreenAllows)
{
    Stage::get().setDpi(600);
    const float room = 0.9f * scene()->height();
    // The room is 90% of the scene's height. Content of room / 1.5 could grow 1.5 times but stops
    // at 1.25, room / 1.1 grows by 1.1 to fill it, and content twice as high as the room stays at
    // 1 and is not shrunk.
    for (const auto& [height, scale] : {std::pair{room / 1.5f, 1.25f}, {room / 1.1f, 1.1f}, {room * 2, 1}}) {
        const auto view = make<BaseView>(block("CoinIcon"));
        addTouchBlocker(view, {1, height}, {}, anchor::kCenter);
        // Hidden content must not count towards the height, or its 5000 would hold every case at
        // 1.
        addTouchBlocker(view, {1, 5000}, {}, anchor::kCenter)->setVisible(false);
        view->setModal(true);
        view->show(scene());
        EXPECT_FLOAT_EQ(view->scale(), scale);
    }
}

TEST_F(BaseViewTest, TheQueueMovesOnAfterTheCloseDelayEvenWhileTheClosedDialogIsHeld)
{
    const auto first = shown("first");
    first->setCloseDelay(3);
    shown("last");
    // Queued after "last", but ShowQueueFirst puts it ahead.
    shown("urgent", ShowQueued | ShowQueueFirst);
    wait(0.5);
    EXPECT_THAT(visibleTexts(), ElementsAre("first"));

    tap("CloseButton");
    // Past the delay of 3 seconds the dialog is out of sight, yet it still counts as open and has
    // not called back. The next 0.2 seconds complete the close.
    wait(3.2);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_THAT(closed, IsEmpty());
    EXPECT_EQ(BaseView::viewsOpened(), 1);
    wait(0.2);
    // Closing it once more must neither repeat its callback nor disturb "urgent", which has taken
    // its place.
    first->destroyView();
    EXPECT_THAT(closed, ElementsAre("first"));
    EXPECT_THAT(visibleTexts(), ElementsAre("urgent"));

    tap("CloseButton");
    wait(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("last"));
}

TEST_F(BaseViewTest, APushChainClosesAsOneAndOnlyItsRootCallsBack)
{
    const auto root = shown("root", 0);
    const auto child = dialog("child");
    root->push(child);
    bool answered = false;
    // The test holds `child` to the end, so the reply must be dropped because the dialog has
    // closed, not because it was destroyed.
    const Callback lateReply = whileAlive(child.get(), [&] { answered = true; });
    EXPECT_EQ(BaseView::viewsOpened(), 2);

    tap("CloseButton");
    EXPECT_TRUE(child->isLeaving());
    wait(kGone);
    lateReply();
    // A push onto a closed dialog is ignored and leaves the count at 0.
    root->push(dialog("too late"));
    EXPECT_THAT(closed, ElementsAre("root"));
    EXPECT_EQ(BaseView::viewsOpened(), 0);
    EXPECT_FALSE(answered);
}

TEST_F(BaseViewTest, ALeavingDialogAnswersNothingButStillSwallowsUntilItIsShownAgain)
{
    int beneath = 0;
    int sold = 0;
    // Covers the scene below the dialog and counts the taps that get past it.
    onTap(addTouchBlocker(scene(), scene()->size(), {}, anchor::kBottomLeft), [&] { ++beneath; });
    const auto prompt = PromptView::createSellPrompt("Sell", "", "", 1, [&] { ++sold; });
    prompt->show(scene(), FlyoutFade, 0);

    // No time passes between these taps, so the prompt is still leaving: its other button is in
    // sight but dead, and the tap in the corner does not fall through.
    tap("NoButton");
    tap("YesButton");
    tap(Vec2{5, 5});
    EXPECT_EQ(sold + beneath, 0);

    // Showing the same prompt again revives its buttons, and the second of two quick taps must not
    // sell twice.
    open(prompt);
    tap("YesButton");
    tap("YesButton");
    EXPECT_EQ(sold, 1);
    wait(kGone);
    tap(Vec2{5, 5});
    EXPECT_EQ(beneath, 1);
}

TEST_F(BaseViewTest, TemporaryDialogsGoAtOnceAndTheOthersMoveUp)
{
    const auto held = shown("presented", ShowTemporary);
    // Held weakly, so that the queue's letting go of it can be seen below. It was never presented,
    // and its callback does not run.
    const Weak<BaseView> queued = shown("queued", ShowQueued | ShowTemporary);
    shown("lasting", ShowQueued);
    BaseView::clearTemporaryViews();
    step();
    EXPECT_THAT(closed, ElementsAre("presented"));
    EXPECT_THAT(visibleTexts(), ElementsAre("lasting"));
    EXPECT_FALSE(queued);
}

TEST_F(BaseViewTest, ClearingTheQueueSettlesEveryDialogAndClosesNone)
{
    struct Owing : TitledView {
        explicit Owing(int& settled) : TitledView("owing"), count(settled) {}
        void settle() override { ++count; }
        int& count;
    };
    int settled = 0;
    make<Owing>(settled)->show(scene(), FlyoutCenter, 0);
    const Weak<BaseView> queued = make<Owing>(settled);
    queued->show(scene(), FlyoutCenter, ShowQueued);
    step();

    BaseView::clearQueue();
    // Both the presented and the waiting dialog are settled, once each.
    EXPECT_EQ(settled, 2);
    EXPECT_EQ(BaseView::viewsOpened(), 0);
    // The dropped dialog outlives clearQueue() itself and goes with the next step. The presented
    // one stays on screen although it no longer counts as open.
    EXPECT_TRUE(queued);
    step();
    EXPECT_FALSE(queued);
    EXPECT_THAT(visibleTexts(), ElementsAre("owing"));
}

TEST_F(BaseViewTest, OutsideASceneNothingIsShownOrQueued)
{
    const auto presented = shown("presented", 0);
    dialog("nowhere")->show(Node::create(), FlyoutCenter, ShowQueued);
    dialog("nowhere")->show(nullptr);
    // Closing the presented dialog would bring up a queued one, so a count of 0 shows that neither
    // call left anything waiting.
    presented->destroyView();
    EXPECT_EQ(BaseView::viewsOpened(), 0);
}

} // namespace
} // namespace simmer::test
