#pragma once

#include "screens/restaurant/hud/MainScreenInterfaceDelegate.h"
#include "screens/restaurant/hud/UserPanel.h"
#include "ui/menus/PopupView.h"

namespace simmer {

class BaseView;

/// What the display over the player's own restaurant and the one over a visited restaurant have in common: the panel,
/// the menu, photo, social and wall buttons, their menu items and the sliding notices. It covers its parent.
class HeadsUpDisplay : public Node {
public:
    /// May be null. The delegate is the scene that holds the display.
    void setDelegate(MainScreenInterfaceDelegate* delegate) { delegate_ = delegate; }

    /// Slides the notice in from the right edge, and out again three seconds later.
    void showNotification(Node* notice);

    void update(float dt) final;

protected:
    static constexpr float kEdgeGap = 20;

    HeadsUpDisplay(Ref<UserPanel> panel, const Picture& wallPicture, Click wallClick);

    /// Once a frame while a restaurant is shown, after the common parts have been laid out.
    virtual void refresh(Player& shown, float dt) = 0;
    /// The button below which notices slide in.
    virtual const Node& noticeNeighbor() const = 0;
    virtual void menuButtonPressed() = 0;
    virtual void socialButtonPressed() = 0;
    virtual void wallButtonPressed() = 0;

    /// A button that looks the same when it is disabled.
    static Ref<Button> addMainButton(Node* parent, const Picture& picture, Vec2 pivot, Callback action, Click click);
    /// Enables and fades in, or disables and fades out.
    static void fadeButtons(std::initializer_list<Button*> buttons, bool shown);
    /// Where a node's anchor goes to lie `gap` above or below another.
    static Vec2 above(const Node& node, float gap) { return node.position() + Vec2{0, node.height() + gap}; }
    static Vec2 below(const Node& node, float gap) { return node.position() - Vec2{0, node.height() + gap}; }
    /// Whether the stored age allows walls and invitations.
    static bool mayMeetStrangers();

    void tellDelegate(void (MainScreenInterfaceDelegate::*event)());
    void present(BaseView* dialog);

    /// An item of one of the menus in "Interface/Popups".
    Ref<Button> addMenuItem(PopupView* menu, const std::string& name, Callback action);
    void addSettingsAndHelp(PopupView* menu);
    /// Community, friends and, for those old enough, invite. Returns the friends item.
    Ref<Button> addSocialItems(PopupView* menu);
    virtual void friendsButtonPressed();
    void showWall(std::uint32_t playerId);

    Ref<UserPanel> panel_;
    Ref<Button> menuButton_;
    Ref<Button> photoButton_;
    Ref<Button> socialButton_;
    Ref<Button> wallButton_;

private:
    void layOut();
    void settingsButtonPressed();
    void helpButtonPressed();
    void communityButtonPressed();
    void inviteButtonPressed();

    MainScreenInterfaceDelegate* delegate_ = nullptr;
};

} // namespace simmer
