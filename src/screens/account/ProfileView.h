#pragma once

#include "platform/GameCenter.h"
#include "screens/account/AccountLink.h"
#include "ui/BaseView.h"

namespace simmer {

class TextField;
struct FriendsAmountMessage;
struct UserStars;

/// The restaurant's name, cashier and figures, and the sign-ins that are still to do. Opening it collects the stars
/// that other players have left.
class ProfileView : public BaseView, public GameCenter::GameCenterListener {
public:
    static Ref<ProfileView> create();
    ProfileView();
    ~ProfileView() override;

    /// These act once, when the number of neighbours has come; offline they never do.
    void scheduleChangeName() { changeNameScheduled_ = true; }
    void scheduleFacebookConnect() { facebookConnectScheduled_ = true; }

    void changeAvatar(int avatarId);
    /// Shows the current player, and asks the server for the neighbours and the stars.
    void updateViewInformation();

    void onGameCenterLoggedIn() override;
    void onGameCenterLoggedOut() override;
    void onUserActionNeeded() override;

private:
    void buildName();
    void buildFigures();
    void buildSignInButtons();

    void countFriends();
    void getNeighborsCallback(const FriendsAmountMessage& reply);
    void countStars();
    void getStarsCallback(const UserStars& reply);
    void acceptStars();

    void setEditing(bool editing);
    void editNameButtonPressed();
    void changeNameButtonPressed();
    void rename(const std::string& name);
    void changeAvatarButtonPressed();

    void gamecenterButtonPressed() { GameCenter::login(); }
    void facebookButtonPressed();
    void accountLinked();
    void restaurantLoaded();
    /// Hides the button of a sign-in that is done, and lets the other one glide to the middle.
    void retireButton(Button* done, Button* other);

    Ref<TextField> nameField_;
    Ref<Button> applyButton_;
    Ref<Button> changeButton_;
    Ref<Sprite> avatarPicture_;
    Ref<Label> experienceLabel_;
    Ref<Label> happinessLabel_;
    Ref<Label> friendsLabel_;
    Ref<Label> popularityLabel_;
    Ref<Node> friendsSpinner_;
    Ref<Node> starsSpinner_;
    /// Null for a child, and for a sign-in that was done before the dialog opened.
    Ref<Button> playServicesButton_;
    Ref<Button> socialButton_;

    bool changeNameScheduled_ = false;
    bool facebookConnectScheduled_ = false;
    Requests requests_{this};
    AccountLink link_;
};

} // namespace simmer
