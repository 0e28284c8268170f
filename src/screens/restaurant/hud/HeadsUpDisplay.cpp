/*
 * Holds the shared part of the restaurant displays. Each frame it looks up the player whose
 * restaurant is shown, lays out the panel and buttons against the parent's size, shows the
 * progress and then hands over to the subclass through refresh. Button presses go to the subclass,
 * to the delegate or to a dialog opened over this display. Menu items are built here too, so
 * subclasses can combine them into their own menus.
 */
#include "screens/restaurant/hud/HeadsUpDisplay.h"

#include "engine/Settings.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/SettingsKeys.h"
#include "screens/account/HelpView.h"
#include "screens/account/SettingsView.h"
#include "screens/social/community/SocialView.h"
#include "screens/social/invite/InviteView.h"
#include "screens/social/neighbors/NeighborsView.h"
#include "screens/social/wall/WallView.h"
#include "simulation/WorldController.h"
#include "ui/BaseView.h"

namespace simmer {
namespace {

constexpr float kPanelInset = 10;
constexpr Vec2 kColumnFoot{16, 10};
constexpr float kColumnGap = 10;
constexpr float kFadeSeconds = 0.2f;

constexpr float kNoticeInset = 10;
constexpr float kNoticeSlideSeconds = 0.3f;
constexpr float kNoticeStaySeconds = 3;

} // namespace

// The buttons get no position here, because that depends on the parent's size. The first update
// with a parent and a current player places them.
HeadsUpDisplay::HeadsUpDisplay(Ref<UserPanel> panel, const Picture& wallPicture, Click wallClick)
    : panel_(place(this, std::move(panel)))
{
    menuButton_ = addMainButton(
        this, "Interface/Main/MainScreenMenuButton.png", anchor::kTopRight, [this] { menuButtonPressed(); },
        Click::Silent);
    photoButton_ = addMainButton(
        this, "Interface/Main/MainScreenPhotoButton.png", anchor::kBottomLeft,
        [this] { tellDelegate(&MainScreenInterfaceDelegate::photoButtonPressed); }, Click::AfterAction);
    socialButton_ = addMainButton(
        this, "Interface/Main/MainScreenSocialButton.png", anchor::kBottomLeft, [this] { socialButtonPressed(); },
        Click::Silent);
    wallButton_ = addMainButton(
        this, wallPicture, anchor::kBottomLeft, [this] { wallButtonPressed(); }, wallClick);
    scheduleUpdate();
}

void HeadsUpDisplay::update(float dt)
{
    // Positions derive from the parent, and the player comes from the world controller, so a frame
    // without either is skipped.
    if (!parent() || !WorldController::isInitialized())
        return;
    Player* shown = WorldController::sharedController().getCurrentPlayer();
    if (!shown)
        return;
    // This must precede refresh, since subclasses place their own buttons relative to the ones
    // positioned here.
    layOut();
    panel_->showProgress(*shown);
    refresh(*shown, dt);
}

// Takes over the parent's size and centres itself on it, so child coordinates match the parent's.
// The left column is built from the bottom up: wall, social, photo. Each position is computed from
// the one before, so the order of these calls matters.
void HeadsUpDisplay::layOut()
{
    setSize(parent()->size());
    setAnchor(anchor::kCenter);
    setPosition(size().center());
    panel_->setPosition({kPanelInset, height() - kPanelInset});
    menuButton_->setPosition({width() - kEdgeGap, height() - kEdgeGap});
    wallButton_->setPosition(kColumnFoot);
    socialButton_->setPosition(above(*wallButton_, kColumnGap));
    photoButton_->setPosition(above(*socialButton_, kColumnGap));
}

void HeadsUpDisplay::showNotification(Node* notice)
{
    if (!notice)
        return;
    // The notice starts its own width beyond the right edge, level with the spot under the
    // neighbouring button. Both end points are fixed now, so a later change of layout does not
    // move a notice on its way.
    const Vec2 outside{width() + notice->width(), below(noticeNeighbor(), kEdgeGap).y};
    const Vec2 inside{width() - kNoticeInset, outside.y};
    notice->setPosition(outside);
    addChild(notice);
    // Takes 0.3 + 3 + 0.3 = 3.6 seconds in total, after which the notice removes itself from the
    // display.
    notice->runAction(act::sequence({act::moveTo(kNoticeSlideSeconds, inside), act::delay(kNoticeStaySeconds),
                                     act::moveTo(kNoticeSlideSeconds, outside), act::removeSelf()}));
}

Ref<Button> HeadsUpDisplay::addMainButton(Node* parent, const Picture& picture, Vec2 pivot, Callback action,
                                          Click click)
{
    auto button = addButton(parent, picture, {}, std::move(action), click);
    // Locking and fading both disable buttons, and using the same picture keeps that from changing
    // their look.
    button->setDisabledPicture(picture);
    button->setAnchor(pivot);
    return button;
}

void HeadsUpDisplay::fadeButtons(std::initializer_list<Button*> buttons, bool shown)
{
    for (Button* button : buttons) {
        button->setEnabled(shown);
        // Stops a fade that is still running, which would otherwise compete with the new one. This
        // ends other actions on the button as well, such as a shake half way through.
        button->stopAllActions();
        button->runAction(act::fadeTo(kFadeSeconds, shown ? 255 : 0));
    }
}

bool HeadsUpDisplay::mayMeetStrangers()
{
    return Settings::get().getInt(settingsKey::kPlayerAge) >= Utility::kAdultAge;
}

// Takes a pointer to a member function, so one null check serves every event sent through here.
void HeadsUpDisplay::tellDelegate(void (MainScreenInterfaceDelegate::*event)())
{
    if (delegate_)
        (delegate_->*event)();
}

void HeadsUpDisplay::present(BaseView* dialog)
{
    if (dialog)
        dialog->show(this, FlyoutCenter, ShowAnimated);
}

Ref<Button> HeadsUpDisplay::addMenuItem(PopupView* menu, const std::string& name, Callback action)
{
    // The action captures this display, so whileAlive ties it to the display's lifetime.
    return menu->addItem("Interface/Popups/" + name + ".png", whileAlive(this, std::move(action)));
}

void HeadsUpDisplay::addSettingsAndHelp(PopupView* menu)
{
    addMenuItem(menu, "MainMenuPopupSettings", [this] { settingsButtonPressed(); });
    addMenuItem(menu, "MainMenuPopupHelp", [this] { helpButtonPressed(); });
}

Ref<Button> HeadsUpDisplay::addSocialItems(PopupView* menu)
{
    addMenuItem(menu, "SocialPopupCommunity", [this] { communityButtonPressed(); });
    auto friends = addMenuItem(menu, "SocialPopupFriends", [this] { friendsButtonPressed(); });
    if (mayMeetStrangers())
        addMenuItem(menu, "SocialPopupInvite", [this] { inviteButtonPressed(); });
    return friends;
}

void HeadsUpDisplay::settingsButtonPressed()
{
    present(SettingsView::create());
}

void HeadsUpDisplay::helpButtonPressed()
{
    present(HelpView::create());
}

void HeadsUpDisplay::communityButtonPressed()
{
    present(SocialView::create());
}

void HeadsUpDisplay::friendsButtonPressed()
{
    present(NeighborsView::create());
}

void HeadsUpDisplay::inviteButtonPressed()
{
    present(InviteView::create());
}

void HeadsUpDisplay::showWall(std::uint32_t ownerID)
{
    present(WallView::create(ownerID));
}

} // namespace simmer
