/*
 * Runs the build-mode panel at the foot of the screen: tabs choose a kind of object, a strip
 * offers its rows, and a picked row goes to the delegate. Picking slides the panel down to its
 * rim, and pushIn() brings it back and cancels the selection. state_ records whether the panel is
 * away, shown or pushed out, and the showing and sliding methods consult or set it. One panel is
 * registered at a time, and getInstance() reuses it until destroyView() clears the registration.
 */
#include "screens/restaurant/design/DesignView.h"

#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "model/Expansions.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/SettingsKeys.h"
#include "screens/restaurant/design/DesignCatalogue.h"
#include "screens/restaurant/design/DesignViewItem.h"
#include "ui/dialogs/NotEnoughView.h"
#include "ui/widgets/SegmentedControl.h"
#include "ui/widgets/StripSnap.h"
#include "ui/widgets/WarningFrame.h"

namespace simmer {
namespace {

/// What differs between a phone and a larger screen.
struct PanelLayout {
    const char* background;
    Size strip;
    float stripY;
    float itemScale;
    /// The strip shows this many items and half of the next.
    float wholeItems;
};

constexpr PanelLayout kPhoneLayout{"Interface/Design/DesignViewHighBackground.png", {944, 290}, 138, 2.5f, 3};
constexpr PanelLayout kTabletLayout{"Interface/Design/DesignViewBackground.png", {944, 116}, 69, 1, 9};

constexpr const char* kTabPictures[] = {"Tables",           "Chairs",     "WallDecorations",
                                        "FloorDecorations", "Wallpapers", "FloorTiles",
                                        "Appliances",       "Counters",   "Extend"};
constexpr float kTabsX = 15;
constexpr int kTabGap = 3;
/// The top of the panel, which covers the foot of the tabs and stays on screen with them.
constexpr float kRim = 10;
constexpr float kDoneButtonOverlap = 5;
constexpr float kLargestShareOfScreen = 986.0f / 1024;

constexpr int kSlideTag = 1;
constexpr float kSlideSeconds = 0.2f;

constexpr Size kTipSize{400, 60};
constexpr float kTipMargin = 5;
constexpr float kTipArrowOverlap = 3;
constexpr TextStyle kTipStyle = font::kHaas22.colored({73, 97, 21}).wrapped(kTipSize.width - 2 * kTipMargin);

const PanelLayout& layout()
{
    return Utility::IsPhoneSizeDevice() ? kPhoneLayout : kTabletLayout;
}

Weak<DesignView>& instance()
{
    return immortal<Weak<DesignView>>();
}

} // namespace

DesignView* DesignView::getInstance(DesignViewDelegate* delegate, DesignTab tab)
{
    DesignView* view = instance();
    if (!view)
        return instance() = make<DesignView>(delegate, tab);
    view->tabs_->setSelectSegment(static_cast<int>(tab));
    // A null delegate leaves the earlier one in place, so a caller can simply switch the tab.
    if (delegate)
        view->delegate_ = delegate;
    return view;
}

bool DesignView::isActive()
{
    return instance().get() != nullptr;
}

void DesignView::restaurantExpanded()
{
    // Only this tab depends on which expansion is next. The others are left alone, since a rebuild
    // scrolls the strip back to its start.
    if (DesignView* view = instance(); view && view->tab_ == DesignTab::Extend)
        view->updateItems();
}

DesignView::DesignView(DesignViewDelegate* delegate, DesignTab tab) : BaseView(layout().background), delegate_(delegate)
{
    const Size panel = background()->size();
    addTouchBlocker(background(), panel, {}, anchor::kBottomLeft);
    doneButton_ = addButton(background(), "Interface/Main/MainScreenDesignButton.png",
                            {panel.width, panel.height - kDoneButtonOverlap}, [this] { closeButtonPressed(); });
    doneButton_->setAnchor(anchor::kBottomRight);
    doneButton_->setTag(kUnmeasuredTag);
    // The strip comes before the tabs and the first selection, because the tabs' callback fills
    // it.
    buildStrip();
    buildTabs();
    tabs_->setSelectSegment(static_cast<int>(tab));
    fitToScreen();
    scheduleUpdate();
}

void DesignView::buildStrip()
{
    strip_ = place(background(), ScrollView::create(layout().strip, ScrollView::Direction::Horizontal),
                   centered(layout().stripY), anchor::kCenter);
    StripSnap::attach(strip_, [this](float scrolled) {
        // Rounds to the nearest item: with a stride of 200, a scroll of 330 snaps to 400, while 90
        // rounds to 0 and gives no target. The stride is read at each call, because updateItems()
        // sets it later.
        const float nearest = std::round(scrolled / itemStride_);
        return nearest > 0 ? std::optional(nearest * itemStride_) : std::nullopt;
    });
}

void DesignView::buildTabs()
{
    // The segment's index becomes the tab, so kTabPictures must keep the order of DesignTab.
    tabs_ = SegmentedControl::create([this](int index) { itemsTypeChanged(DesignTab{index}); });
    for (const char* word : kTabPictures) {
        const std::string name = std::string("Interface/Design/DesignView") + word;
        tabs_->addSegment(name + ".png", name + "Selected.png");
    }
    tabs_->setPadding(kTabGap);
    tabs_->setZ(-1);
    place(background(), tabs_, {kTabsX, background()->height() - kRim}, anchor::kBottomLeft);
}

void DesignView::fitToScreen()
{
    const Size panel = background()->size();
    const float room = Stage::get().designSize().width * kLargestShareOfScreen;
    // Shrinks a panel that is too wide but never enlarges one.
    const float scale = panel.width > room ? room / panel.width : 1;
    background()->setScale(scale);
    shownY_ = panel.height / 2 * scale;
    // Both heights are for the panel's middle. A panel 120 high at scale 1 is shown at 60 and
    // pushed out to -50, which leaves its top 10, the rim, on screen.
    pushedOutY_ = shownY_ - (panel.height - kRim) * scale;
}

void DesignView::show(Node* parent, FlyoutDirection direction, int flags)
{
    // A panel that is away or still closing needs a full show, and one that is pushed out only
    // slides back. One already shown stays where it is.
    if (state_ == State::Away || isLeaving())
        BaseView::show(parent, direction, flags);
    else if (state_ == State::PushedOut)
        slideTo(shownY_, flags & ShowAnimated);
    state_ = State::Shown;
    showWarningFrame();
}

void DesignView::showCompacted(bool animated)
{
    // Any movement under way is stopped first. The panel is then set below the screen, because
    // slideTo() starts from the current position, and rises only as far as its rim.
    stopMoving();
    state_ = State::PushedOut;
    setY(-computeBoundingBox().height);
    slideTo(pushedOutY_, animated);
    showWarningFrame();
}

void DesignView::pushOut(bool animated)
{
    // Refused while any action runs on the panel, so a call during the slide back in has no
    // effect.
    if (runningActionCount() > 0 || state_ == State::PushedOut)
        return;
    state_ = State::PushedOut;
    slideTo(pushedOutY_, animated);
}

void DesignView::pushIn(bool animated)
{
    // Only a real return from the pushed-out state cancels the delegate's selection, so
    // itemsTypeChanged() can call this on every change of tab.
    if (state_ != State::PushedOut)
        return;
    state_ = State::Shown;
    slideTo(shownY_, animated);
    if (delegate_)
        delegate_->designItemSelected(nullptr);
}

void DesignView::slideTo(float y, bool animated)
{
    // Ends the previous slide, so that two of them never pull the panel to different heights.
    stopActions(kSlideTag);
    if (animated)
        runAction(act::moveTo(kSlideSeconds, {position().x, y}), kSlideTag);
    else
        setY(y);
}

void DesignView::showWarningFrame()
{
    // The frame belongs to the parent, so that it does not slide with the panel. It therefore
    // needs a parent and must be removed separately.
    if (warningFrame_ || !parent())
        return;
    warningFrame_ = WarningFrame::create(parent()->size());
    parent()->addChild(warningFrame_);
}

void DesignView::removeWarningFrame()
{
    // The field is cleared first, so closing by the button and then destroying the view removes
    // the frame once.
    if (Node* frame = std::exchange(warningFrame_, nullptr))
        frame->removeFromParent();
}

void DesignView::itemsTypeChanged(DesignTab tab)
{
    pushIn(true);
    tab_ = tab;
    updateItems();
    playButtonSound();
}

void DesignView::updateItems()
{
    const std::vector<ObjectDescriptor*> rows = designCatalogue::itemsOf(tab_);

    const float itemWidth = DesignViewItem::unscaledWidth() * layout().itemScale;
    // Shares out what the visible items leave free. With three whole items 200 wide in a strip of
    // 944, 244 is left for four gaps of 61, and the stride is 261.
    const float gap = (strip_->width() - (layout().wholeItems + 0.5f) * itemWidth) / (layout().wholeItems + 1);
    itemStride_ = itemWidth + gap;

    strip_->removeAllChildren();
    // Cleared together with the strip, or update() would go on counting down items that are no
    // longer shown.
    expiringItems_.clear();
    Vec2 position{gap + itemWidth / 2, strip_->height() / 2};
    for (ObjectDescriptor* row : rows) {
        const auto item = DesignViewItem::create(row, whileAlive(this, &DesignView::itemSelected), layout().itemScale);
        place(strip_, item, position);
        position.x += itemStride_;
        if (row->getExpirationDate() != 0)
            expiringItems_.push_back(item);
    }
    // After the loop the position is the middle of the place after the last item. Ending the
    // content there makes the furthest scroll a whole number of strides: ten items of stride 261
    // end at 2771, which is 7 strides beyond 944.
    strip_->setContentExtent({position.x, strip_->height()});
    strip_->setContentPosition({});
}

void DesignView::update(float)
{
    for (const auto& item : expiringItems_)
        item->updateCountdown();
}

void DesignView::itemSelected(ObjectDescriptor* item)
{
    playButtonSound();
    const Player& player = designCatalogue::builder();
    // Only the next expansion can be picked. A tap on a later one just makes the sound.
    if (item->getClass() == ObjectClass::Expansion && item != expansions::next(player))
        return;
    // Checked before the panel is pushed out, so that it stays up beneath the message when all
    // slots are taken.
    if (isAppliance(item->getClass()) && player.getAppliancesCount() >= player.getMaxAppliances())
        return NotEnoughView::create(NotEnoughViewType::ApplianceSlots)->show(this, FlyoutCenter, ShowAnimated);
    pushOut(true);
    if (delegate_)
        delegate_->designItemSelected(item);
}

void DesignView::objectPlaced()
{
    if (!Settings::get().getBool(settingsKey::kBuildModeTip))
        return;
    // Cleared as the tip is made, so that later placements do not show it again.
    Settings::get().setBool(settingsKey::kBuildModeTip, false);

    const Size button = doneButton_->size();
    const auto tip = Node::create();
    tip->setSize(kTipSize);
    addPlate(tip, block("GreenRoundedRect"), kTipSize, {}, anchor::kBottomLeft);
    const auto arrow =
        addPicture(tip, block("greenArrow"), {kTipSize.width - button.width / 2, kTipArrowOverlap}, anchor::kTopRight);
    addText(tip, "Tap here to let customers back in your restaurant.", kTipStyle, {kTipMargin, kTipSize.height / 2},
            anchor::kLeft);
    // The tip's right edge meets the button's, which puts the arrow's right edge over the button's
    // middle: for a button 80 wide, at 360 of the tip's 400.
    place(doneButton_, tip, {button.width, button.height + arrow->height()}, anchor::kBottomRight);
}

void DesignView::closeButtonPressed()
{
    // Set before the delegate is told, so that a pushIn() made in response does nothing.
    state_ = State::Away;
    if (delegate_)
        delegate_->designViewClosed();
    hide();
    removeWarningFrame();
}

void DesignView::destroyView()
{
    // Lets the next getInstance() build a new panel, and leaves the registration alone if it is
    // not this one's.
    if (instance() == this)
        instance() = nullptr;
    // Needed here too, for a panel that is destroyed without its button being pressed.
    removeWarningFrame();
    BaseView::destroyView();
}

} // namespace simmer
