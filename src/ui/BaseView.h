#pragma once

#include "ui/Builders.h"

namespace simmer {

class Switcher;

/// Where a dialog comes from. Center rises from below and Fade appears in place; the others dock at their edge.
enum FlyoutDirection { FlyoutCenter, FlyoutLeft, FlyoutRight, FlyoutTop, FlyoutBottom, FlyoutFade };

enum ShowFlags {
    ShowAnimated = 1,
    ShowBounce = 2,
    /// A modal dialog waits until no other modal dialog is presented.
    ShowQueued = 4,
    ShowQueueFirst = 8,
    /// Dropped when the app returns to the foreground.
    ShowTemporary = 16,
};

/// The base of every dialog. Its origin is the centre of its background picture.
class BaseView : public Node {
public:
    enum class CloseButton { No, Yes };

    /// Nodes with this tag do not count towards a dialog's bounding box.
    static constexpr int kUnmeasuredTag = -2;

    explicit BaseView(const Picture& background, CloseButton closeButton = CloseButton::No, Callback onClose = {});
    ~BaseView() override;

    /// A modal dialog swallows every touch that none of its controls takes.
    void setModal(bool modal);
    bool isModal() const { return blocker_ != nullptr; }

    /// Shows or queues the dialog on the scene that holds `parent`.
    virtual void show(Node* parent, FlyoutDirection direction = FlyoutCenter, int flags = ShowAnimated);
    /// Lays `child` over this dialog at once; it goes when this one does.
    void push(BaseView* child);

    /// Begins to leave. From here on none of the dialog's controls answers, and hiding it again changes nothing.
    void hide();
    /// Hides the dialog at the bottom of this one's push chain.
    void hideAll();
    /// Ends the dialog now: its close callback runs once, and what it asked for with whileAlive() goes unanswered.
    virtual void destroyView();
    /// Whether this dialog, or one that it was pushed on, is on its way out or gone.
    bool isLeaving() const;

    /// The pause between the end of the hide animation and destroyView().
    void setCloseDelay(float seconds) { closeDelay_ = seconds; }
    void setParentView(BaseView* view) { parentView_ = view; }
    BaseView* getParentView() const { return parentView_; }

    bool containsTouch(const Touch& touch) const;
    /// The box of `node` (null: the whole dialog) and its visible descendants, in the dialog's space.
    Rect computeBoundingBox(const Node* node = nullptr) const;

    static Ref<Switcher> createSwitcher(Size size, const Picture& on, const Picture& off,
                                        std::function<void(Switcher*, bool)> callback);
    static Scene* findSceneNode(Node* node) { return node ? node->scene() : nullptr; }
    static void fadeInRecursively(Node* node);
    static void fadeOutRecursively(Node* node);

    /// The number of presented modal dialogs.
    static int viewsOpened();
    /// Forgets every presented and queued dialog without closing any, after settleAll().
    static void clearQueue();
    /// Drops the queued temporary dialogs and destroys the presented ones.
    static void clearTemporaryViews();
    /// Has every presented and queued dialog settle(). Call it before a save that may be the last.
    static void settleAll();

protected:
    Sprite* background() const { return background_; }
    Button* closeButton() const { return closeButton_; }
    /// A point on the background's vertical middle line, or `dx` beside it.
    Vec2 centered(float y, float dx = 0) const { return {background_->width() / 2 + dx, y}; }

    virtual void closeButtonPressed();
    /// The dialog may be dropped unanswered: whatever it owes the player is due now. May be called more than once.
    virtual void settle() {}
    /// Stops the dialog's actions and, if it was on its way out, makes it answer again.
    void stopMoving();

private:
    void showInternal(Node* target, FlyoutDirection direction, int flags);
    float scaleFor(float height) const;
    void leavePresentedList();
    static void showNextQueued();

    Ref<Sprite> background_;
    Ref<Button> closeButton_;
    Ref<Button> blocker_;
    Callback onClose_;
    Weak<BaseView> parentView_;
    Vec2 startPosition_;
    FlyoutDirection direction_ = FlyoutCenter;
    int flags_ = 0;
    float closeDelay_ = 0;
    bool leaving_ = false;
    bool destroyed_ = false;
};

/// The standard modal dialog: the popup background with a title on its band.
class TitledView : public BaseView {
public:
    explicit TitledView(const std::string& title, CloseButton closeButton = CloseButton::Yes, Callback onClose = {});

protected:
    Label* titleLabel() const { return title_; }

private:
    Ref<Label> title_;
};

} // namespace simmer
