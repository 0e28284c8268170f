/*
 * Shows, queues, hides and ends dialogs. Two lists shared by all dialogs steer this: the modal
 * ones now presented, and the waiting ones with their scene and direction. show() either queues a
 * dialog or hands it to showInternal(), which computes its flight, attaches it and lists it if it
 * is modal. hide() plays the way out and then calls destroyView(), which runs the close callback,
 * detaches the dialog, takes it off the list and lets the next queued one in. To count as
 * presented, a dialog must be modal before it is shown, since showInternal() is where it joins the
 * list.
 */
#include "ui/BaseView.h"

#include "engine/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "model/Utility.h"
#include "platform/Analytics.h"
#include "ui/widgets/Switcher.h"

#include <deque>

namespace simmer {
namespace {

constexpr Vec2 kCloseButtonPosition{484, 304};
constexpr float kTitleY = 317;
constexpr float kEnlargement = 1.25f;
constexpr float kLargestShareOfPhoneHeight = 0.9f;
constexpr float kGapBelowScreen = 50;
constexpr float kBounceDepth = 5;
constexpr float kBounceSeconds = 0.05f;
constexpr float kBlockerScreens = 10;

struct QueuedDialog {
    Ref<BaseView> dialog;
    Weak<Scene> scene;
    FlyoutDirection direction;
};

// Presented dialogs are bare pointers, which stay valid because the destructor takes a dialog off
// the list. A queue entry owns its dialog, so a waiting one lives on even if nothing else holds
// it.
struct DialogLists {
    std::vector<BaseView*> presentedDialogs;
    std::deque<QueuedDialog> scheduledDialogs;
};

auto& presentedDialogs()
{
    return immortal<DialogLists>().presentedDialogs;
}

auto& scheduledDialogs()
{
    return immortal<DialogLists>().scheduledDialogs;
}

/// Takes dialogs off the queue. They last the frame, because their destructors may open dialogs of their own.
template <class Predicate>
void unqueueIf(Predicate matches)
{
    std::erase_if(scheduledDialogs(), [&](const QueuedDialog& entry) {
        if (!matches(*entry.dialog))
            return false;
        keepForFrame(entry.dialog);
        return true;
    });
}

struct Flight {
    Vec2 start;
    Vec2 rest;
};

// The box is relative to the dialog's origin, so an edge of it is laid on a screen edge by
// subtracting that edge's offset. With a box from x = -200 to x = 200, FlyoutLeft starts at -200,
// just out of sight, and rests at 200, flush with the left side.
Flight flightFor(FlyoutDirection direction, Rect box, Size target)
{
    const Vec2 middle = target.center();
    switch (direction) {
    case FlyoutCenter:
        return {{middle.x, -(kGapBelowScreen + box.top())}, middle};
    case FlyoutLeft:
        return {{-box.right(), middle.y}, {-box.x, middle.y}};
    case FlyoutRight:
        return {{target.width - box.x, middle.y}, {target.width - box.right(), middle.y}};
    case FlyoutTop:
        return {{middle.x, target.height - box.y}, {middle.x, target.height - box.top()}};
    case FlyoutBottom:
        return {{middle.x, -box.top()}, {middle.x, -box.y}};
    case FlyoutFade:
        break;
    }
    return {middle, middle};
}

Action flyIn(Vec2 rest, bool bounce)
{
    const Action move = act::moveTo(kTransitionSeconds, rest);
    if (!bounce)
        return move;
    return act::sequence(
        {move, act::moveBy(kBounceSeconds, {0, -kBounceDepth}), act::moveBy(kBounceSeconds, {0, kBounceDepth})});
}

} // namespace

BaseView::BaseView(const Picture& background, CloseButton closeButton, Callback onClose)
    : background_(addPicture(this, background)), onClose_(std::move(onClose))
{
    if (closeButton == CloseButton::Yes) {
        closeButton_ =
            addButton(background_, block("CloseButton"), kCloseButtonPosition, [this] { closeButtonPressed(); });
        // closeButtonPressed() disables the button while the dialog leaves; the same picture for
        // both states keeps its look unchanged.
        closeButton_->setDisabledPicture(block("CloseButton"));
    }
}

// Covers dialogs that are dropped without destroyView(), so that the list keeps no dangling
// pointer and the queue does not stall behind them.
BaseView::~BaseView()
{
    leavePresentedList();
    showNextQueued();
}

void BaseView::setModal(bool modal)
{
    if (modal == isModal())
        return;
    if (modal) {
        // At z = -1 it lies beneath the dialog's own content. The tag keeps its great size out of
        // computeBoundingBox(), on which flight and scale depend.
        blocker_ = addTouchBlocker(this, Stage::get().designSize() * kBlockerScreens, {}, anchor::kCenter, -1);
        blocker_->setTag(kUnmeasuredTag);
    } else {
        std::exchange(blocker_, nullptr)->removeFromParent();
    }
}

void BaseView::show(Node* parent, FlyoutDirection direction, int flags)
{
    // Kept for later: showNextQueued() presents a waiting dialog with these flags, and
    // clearTemporaryViews() tests them.
    flags_ = flags;
    Scene* scene = findSceneNode(parent);
    const bool waits = (flags & ShowQueued) && isModal() && !presentedDialogs().empty();
    if (!waits)
        showInternal(scene, direction, flags);
    else if (!scene)
        Analytics::getInstance().LogEvent(Analytics::AnalyticsErrorEvent, "BaseView::show(), scheduledParent is NULL");
    else if (flags & ShowQueueFirst)
        scheduledDialogs().push_front({this, scene, direction});
    else
        scheduledDialogs().push_back({this, scene, direction});
}

void BaseView::push(BaseView* child)
{
    if (!child || destroyed_)
        return;
    // Must come before showInternal(), because scaleFor() gives a dialog with a parent view a
    // scale of 1. Without ShowAnimated the child stands at its place at once, and FlyoutFade makes
    // it fade when it is hidden.
    child->setParentView(this);
    child->showInternal(this, FlyoutFade, ShowBounce);
}

void BaseView::showInternal(Node* target, FlyoutDirection direction, int flags)
{
    if (!target)
        return;
    // Must run before direction_ is overwritten: it restores the opacities only if the previous
    // showing was a fade.
    stopMoving();
    destroyed_ = false;
    direction_ = direction;
    const Flight flight = flightFor(direction, computeBoundingBox(), target->size());
    startPosition_ = flight.start;

    // The old parent may hold the last reference, so this one carries the dialog over to the new
    // parent.
    const Ref<BaseView> keep = this;
    removeFromParent(false);
    target->addChild(this, layer::kDialogs);
    if (direction == FlyoutCenter || direction == FlyoutFade)
        setScale(scaleFor(computeBoundingBox().height));

    const bool animated = flags & ShowAnimated;
    setPosition(animated ? flight.start : flight.rest);
    if (animated && direction == FlyoutFade) {
        runAction(act::fadeIn(kTransitionSeconds));
        fadeInRecursively(this);
    } else if (animated) {
        runAction(flyIn(flight.rest, flags & ShowBounce));
    }

    if (isModal()) {
        // Leaving first keeps a dialog that is shown again from being listed twice.
        leavePresentedList();
        presentedDialogs().push_back(this);
    }
}

// On a phone the dialog grows until it fills the allowed share of the height, within 1 and 1.25.
// On a screen 400 high the room is 360: a dialog of 300 gets 1.2, one of 200 stops at 1.25, and
// one of 400 stays at 1.
float BaseView::scaleFor(float height) const
{
    if (parentView_)
        return 1;
    if (!Utility::IsPhoneSizeDevice())
        return kEnlargement;
    const float room = kLargestShareOfPhoneHeight * Stage::get().designSize().height;
    return height > 0 ? std::clamp(room / height, 1.0f, kEnlargement) : 1;
}

void BaseView::stopMoving()
{
    // This also cancels the destroyView() call that waits at the end of the hide sequence; the
    // rest undoes what hide() changed.
    stopAllActions();
    if (!std::exchange(leaving_, false))
        return;
    setTouchesMuted(false);
    setVisible(true);
    if (closeButton_)
        closeButton_->setEnabled(true);
    if (direction_ == FlyoutFade) {
        setOpacity(255);
        forEachDescendant(this, [](Node& node) {
            node.stopAllActions();
            node.setOpacity(255);
        });
    }
}

void BaseView::hide()
{
    if (std::exchange(leaving_, true))
        return;
    setTouchesMuted(true);
    stopAllActions();
    // A fading dialog starts and rests at the same point, so a move back to startPosition_ would
    // show nothing.
    const bool fades = direction_ == FlyoutFade;
    // The blocker goes on swallowing touches until the dialog is hidden.
    runAction(act::sequence({fades ? act::fadeOut(kTransitionSeconds) : act::moveTo(kTransitionSeconds, startPosition_),
                             act::hide(), act::delay(closeDelay_), act::call([this] { destroyView(); })}));
    if (fades)
        fadeOutRecursively(this);
}

void BaseView::hideAll()
{
    if (parentView_)
        parentView_->hideAll();
    else
        hide();
}

bool BaseView::isLeaving() const
{
    return leaving_ || destroyed_ || (parentView_ && parentView_->isLeaving());
}

void BaseView::destroyView()
{
    if (std::exchange(destroyed_, true))
        return;
    // Leaving the parent may release the last reference while this method is still at work.
    keepForFrame(this);
    // The callback is taken out before it runs, so it cannot run twice. A modal dialog is still
    // listed at this point, so a modal one that the callback shows with ShowQueued joins the queue
    // and gets its turn in showNextQueued() below.
    if (const Callback onClose = std::exchange(onClose_, {}))
        onClose();
    removeFromParent();

    // Something may still hold these dialogs, so the queue cannot wait for their destructors.
    const auto retire = [](Node& node) {
        node.dropPendingCallbacks();
        if (auto* view = dynamic_cast<BaseView*>(&node)) {
            view->destroyed_ = true;
            view->leavePresentedList();
        }
    };
    retire(*this);
    forEachDescendant(this, retire);
    showNextQueued();
}

void BaseView::closeButtonPressed()
{
    if (closeButton_)
        closeButton_->setEnabled(false);
    hideAll();
}

void BaseView::leavePresentedList()
{
    std::erase(presentedDialogs(), this);
}

void BaseView::showNextQueued()
{
    // An entry whose scene has gone presents nothing, and the one behind it moves up.
    while (presentedDialogs().empty() && !scheduledDialogs().empty()) {
        const QueuedDialog next = std::move(scheduledDialogs().front());
        scheduledDialogs().pop_front();
        // When the scene has gone, this entry may be the dialog's last owner. Its destructor calls
        // showNextQueued() too, so it is put off until the loop is done.
        keepForFrame(next.dialog);
        next.dialog->showInternal(next.scene, next.direction, next.dialog->flags_);
    }
}

bool BaseView::containsTouch(const Touch& touch) const
{
    return computeBoundingBox().contains(toLocal(touch.location));
}

Rect BaseView::computeBoundingBox(const Node* node) const
{
    if (!node)
        node = this;
    Rect box = Rect::of(node == this ? Vec2{} : toLocal(node->toWorld({})), node->scaledSize());
    // The content of a scroll view can reach far beyond its window, so only the window itself is
    // measured.
    if (dynamic_cast<const ScrollView*>(node))
        return box;
    for (const auto& child : node->children())
        if (child->isVisible() && child->tag() > kUnmeasuredTag)
            box = box.united(computeBoundingBox(child));
    return box;
}

Ref<Switcher> BaseView::createSwitcher(Size size, const Picture& on, const Picture& off,
                                       std::function<void(Switcher*, bool)> callback)
{
    return Switcher::create(size, on, off, std::move(callback));
}

void BaseView::fadeInRecursively(Node* node)
{
    forEachDescendant(node, [](Node& descendant) { descendant.runAction(act::fadeIn(kTransitionSeconds)); });
}

void BaseView::fadeOutRecursively(Node* node)
{
    forEachDescendant(node, [](Node& descendant) { fadeAway(&descendant); });
}

int BaseView::viewsOpened()
{
    return static_cast<int>(presentedDialogs().size());
}

void BaseView::settleAll()
{
    // Settling may open further dialogs, so the walk is over a copy.
    std::vector<Ref<BaseView>> dialogs(presentedDialogs().begin(), presentedDialogs().end());
    for (const auto& entry : scheduledDialogs())
        dialogs.push_back(entry.dialog);
    for (const auto& dialog : dialogs)
        dialog->settle();
}

void BaseView::clearQueue()
{
    settleAll();
    presentedDialogs().clear();
    unqueueIf([](const BaseView&) { return true; });
}

void BaseView::clearTemporaryViews()
{
    const auto isTemporary = [](const BaseView* dialog) { return (dialog->flags_ & ShowTemporary) != 0; };
    // The queue goes first, because destroyView() presents the next queued dialog, which could be
    // another temporary one.
    unqueueIf([&](const BaseView& dialog) { return isTemporary(&dialog); });
    for (auto& presented = presentedDialogs();;) {
        // Each destroyView() changes the list, by removal and perhaps by a new arrival, so the
        // search starts over every time.
        const auto found = std::ranges::find_if(presented, isTemporary);
        if (found == presented.end())
            return;
        (*found)->destroyView();
    }
}

TitledView::TitledView(const std::string& title, CloseButton closeButton, Callback onClose)
    : BaseView(block("PopupBackground"), closeButton, std::move(onClose)),
      title_(addText(background(), title, font::kStroke28, centered(kTitleY)))
{
    setModal(true);
}

} // namespace simmer
