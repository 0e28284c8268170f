#pragma once

#include "screens/GameSceneLink.h"
#include "screens/restaurant/design/DesignViewDelegate.h"
#include "ui/BaseView.h"

namespace simmer {

class DesignViewItem;
class SegmentedControl;

/// The catalogue of build mode: a panel at the bottom of the screen with a row of tabs and a strip of things to place.
class DesignView : public BaseView {
public:
    /// The one panel, turned to `tab`. A new one has to be shown before the frame ends. A null delegate keeps the
    /// present one.
    static DesignView* getInstance(DesignViewDelegate* delegate = nullptr, DesignTab tab = DesignTab::Unchanged);
    /// True until a closed panel has left the screen.
    static bool isActive();
    /// Takes the finished step off the Extend tab, if that is open.
    static void restaurantExpanded();

    DesignView(DesignViewDelegate* delegate, DesignTab tab);

    /// Also calls back a panel that is leaving, and raises a lowered one without dropping what is in hand.
    void show(Node* parent, FlyoutDirection direction = FlyoutBottom, int flags = ShowAnimated) override;
    /// Brings only the tab row up from below the screen.
    void showCompacted(bool animated);
    /// Lowers the panel to its tab row, unless it is moving.
    void pushOut(bool animated);
    /// Raises a lowered panel, and has the delegate put down what is in hand.
    void pushIn(bool animated);
    /// The first time ever, points out the way back to the customers.
    void objectPlaced();

    void update(float dt) override;
    void destroyView() override;

private:
    enum class State { Away, Shown, PushedOut };

    void buildStrip();
    void buildTabs();
    void fitToScreen();
    void showWarningFrame();
    void removeWarningFrame();
    void slideTo(float y, bool animated);

    void itemsTypeChanged(DesignTab tab);
    void updateItems();
    void itemSelected(ObjectDescriptor* item);
    void closeButtonPressed() override;

    DesignViewDelegate* delegate_;
    Ref<SegmentedControl> tabs_;
    Ref<ScrollView> strip_;
    Ref<Button> doneButton_;
    Weak<Node> warningFrame_;
    std::vector<Ref<DesignViewItem>> expiringItems_;

    State state_ = State::Away;
    float shownY_ = 0;
    float pushedOutY_ = 0;
    DesignTab tab_ = DesignTab::Unchanged;

    float itemStride_ = 0;
};

} // namespace simmer
