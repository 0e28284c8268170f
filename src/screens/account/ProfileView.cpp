/*
 * Runs the dialog in which a player sees the restaurant's name, avatar and figures, renames the
 * restaurant and signs in. The constructor builds the widgets, then updateViewInformation() fills
 * them from the current player and sends two requests, whose replies correct the friends and
 * popularity figures. A name goes from the field through restaurantNameError() to rename().
 * Sign-ins end in callbacks from the account link or the game service, and these meet in
 * retireButton(). The two scheduled flags wait for the friends reply, which clears them as it acts
 * on them.
 */
#include "screens/account/ProfileView.h"

#include "base/BuildSettings.h"
#include "engine/Settings.h"
#include "engine/widgets/TextField.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "model/catalogue/LevelsManager.h"
#include "platform/GameCenterHelper.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/NeighborMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "screens/account/RestaurantName.h"
#include "screens/account/SelectAvatarView.h"
#include "screens/account/SignInButtons.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Cashbox.h"
#include "ui/widgets/ActivityIndicator.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Size kNameSize{318, 35};
constexpr Vec2 kNamePosition{206, 233};
constexpr float kNameButtonMargin = 42;
constexpr char kUnnamed[] = "Guest";

constexpr Vec2 kExperiencePosition{95, 167};
constexpr Vec2 kHappinessPosition{223, 167};
constexpr Vec2 kFriendsPosition{95, 96};
constexpr Vec2 kPopularityPosition{223, 96};
constexpr Vec2 kFriendsSpinnerPosition{129, 100};
constexpr Vec2 kStarsSpinnerPosition{257, 100};
constexpr TextStyle kFigureStyle = font::kHaas22.sized(18).colored(color::kAmber);
constexpr TextStyle kExperienceStyle = font::kHaas15.sized(12).colored(color::kAmber);
constexpr float kExperienceLineSpacing = -5;

constexpr Vec2 kAvatarPosition{384, 142};
constexpr float kAvatarHeight = 124;
constexpr Vec2 kAvatarButtonPosition{442, 84};

constexpr float kGlideSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulsePause = 1;

Picture profilePicture(const std::string& name)
{
    return "Interface/ProfileScreen/ProfileScreen" + name + ".png";
}

Player& player()
{
    return *Player::getCurrentPlayer();
}

// A player under 13 sees the name kept in the local settings, which rename() also writes for young
// players. For others the name comes from the player model.
std::string shownName()
{
    return Utility::IsUserUnder13() ? Settings::get().getString(settingsKey::kRestaurantName)
                                    : player().getRestaurantName();
}

std::string experienceText()
{
    // The last level is recognised by its successor not being available: at level 30 this asks for
    // level 31, and without it there is no experience target to show.
    if (!LevelsManager::sharedManager().isLevelAvailable(player().getLevel() + 1))
        return "MAX LEVEL";
    return fmt::format("{} XP\nTo Next Level", player().getExperienceToNextLevel());
}

// One round lasts 1.2 seconds: 0.1 to grow to 1.1, 0.1 to shrink back to 1, and a pause of 1. Each
// round ends at scale 1, so the button does not grow over time.
Action pulse()
{
    return act::forever(act::sequence(
        {act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1), act::delay(kPulsePause)}));
}

} // namespace

Ref<ProfileView> ProfileView::create()
{
    return make<ProfileView>();
}

ProfileView::ProfileView()
    : BaseView(profilePicture("Background"), CloseButton::Yes),
      link_(this, {.onLinked = [this] { accountLinked(); }, .onLoaded = [this] { restaurantLoaded(); }})
{
    // The listener calls can come when there is no Play Services button, so onGameCenterLoggedIn()
    // checks for it first.
    GameCenter::registerListener(this);
    setModal(true);
    buildName();
    buildFigures();
    if (!player().isUnder13())
        buildSignInButtons();
    // This must come after the build methods, because it writes to the name field, labels and
    // spinners without checking them for null.
    updateViewInformation();
}

// Defined here because TextField is only declared in the header, while this file includes its full
// definition.
ProfileView::~ProfileView() = default;

void ProfileView::buildName()
{
    nameField_ = place(background(), TextField::create({font::kQlassik.fontName, font::kQlassik.size}, kNameSize),
                       kNamePosition);
    nameField_->setTextColor(color::kAmber);
    nameField_->setMaxLength(kLongestRestaurantName);

    // Both buttons take the same place at the right edge. setEditing() shows exactly one of them,
    // so they never cover each other.
    const Vec2 position{background()->width() - kNameButtonMargin, kNamePosition.y};
    applyButton_ =
        addButton(background(), profilePicture("ApplyButton"), position, [this] { changeNameButtonPressed(); });
    changeButton_ =
        addButton(background(), profilePicture("ChangeButton"), position, [this] { editNameButtonPressed(); });
    applyButton_->setAnchor(anchor::kRight);
    changeButton_->setAnchor(anchor::kRight);
    setEditing(false);
}

void ProfileView::buildFigures()
{
    experienceLabel_ = addText(background(), {}, kExperienceStyle, kExperiencePosition, anchor::kLeft);
    experienceLabel_->setLineSpacing(kExperienceLineSpacing);
    happinessLabel_ = addText(background(), {}, kFigureStyle, kHappinessPosition, anchor::kLeft);
    friendsLabel_ = addText(background(), {}, kFigureStyle, kFriendsPosition, anchor::kLeft);
    popularityLabel_ = addText(background(), {}, kFigureStyle, kPopularityPosition, anchor::kLeft);
    friendsSpinner_ = place(background(), ActivityIndicator::create(), kFriendsSpinnerPosition);
    starsSpinner_ = place(background(), ActivityIndicator::create(), kStarsSpinnerPosition);

    const auto edit = addButton(background(), profilePicture("EditButton"), kAvatarButtonPosition,
                                [this] { changeAvatarButtonPressed(); });
    edit->setAnchor(anchor::kBottomRight);
    edit->setZ(1);
}

void ProfileView::buildSignInButtons()
{
    // How far the social button stands from the start of the row. It stays 0 without a Play
    // Services button, so a lone social button is centred by its own width.
    float socialOffset = 0;
    if (!GameCenter::isLoggedIn()) {
        playServicesButton_ = addSignInButton(
            background(), AccountService::PlayServices, [this] { gamecenterButtonPressed(); }, Click::OnPress);
        socialOffset = playServicesButton_->width() + kSignInGap;
    }
    if (!player().isRegistered())
        socialButton_ = addSignInButton(
            background(), AccountService::SocialNetwork, [this] { facebookButtonPressed(); }, Click::OnPress);

    // Centres the row as a whole. On a background 480 wide, with buttons of 120 and 100 and a gap
    // of 10, the offset is 130 and the start (480 - 130 - 100) / 2 = 125, so the social button
    // begins at 255.
    const float start = (background()->width() - socialOffset - (socialButton_ ? socialButton_->width() : 0)) / 2;
    if (playServicesButton_)
        playServicesButton_->setX(start);
    if (socialButton_)
        socialButton_->setX(start + socialOffset);
}

void ProfileView::updateViewInformation()
{
    nameField_->setText(shownName());
    experienceLabel_->setText(experienceText());
    popularityLabel_->setText(std::to_string(player().getPopularity()));
    // The friends and popularity figures are first taken from the player model, so there is
    // something to read while the spinners turn. The replies overwrite them.
    friendsLabel_->setText(std::to_string(player().friends.getFriendsAmount()));
    happinessLabel_->setText(fmt::format("{}%", player().getHappiness()));
    // Passing the stored avatar through changeAvatar() draws the picture and also refreshes the
    // cashboxes, which matters after another restaurant has been loaded.
    changeAvatar(static_cast<int>(player().getAvatarID()));
    countFriends();
    countStars();
}

void ProfileView::changeAvatar(int avatarId)
{
    // The player must hold the new avatar before the cashboxes are updated below. Each one drops
    // its old avatar and is updated at once, with no time passing.
    player().setAvatar(static_cast<std::uint32_t>(avatarId));
    for (Cashbox* desk : WorldController::sharedController().getAllCashboxes(false)) {
        desk->setAvatar(nullptr);
        desk->update(0);
    }

    // Null on the first call, from the constructor. Later the old picture must go, or the pictures
    // would pile up on the background.
    if (avatarPicture_)
        avatarPicture_->removeFromParent();
    avatarPicture_ = addPicture(background(), SelectAvatarView::pictureOf(avatarId), kAvatarPosition);
    // The box is as wide as the picture itself, so only the height of 124 can make it shrink.
    shrinkToFit(avatarPicture_, {avatarPicture_->width(), kAvatarHeight});
}

void ProfileView::countFriends()
{
    friendsSpinner_->setVisible(true);
    // The second callback only stops the spinner, and the label keeps the figure from the player
    // model.
    requests_.loadDirectly<FriendsAmountMessage>(
        GetFriendsAmount{}, [this](const auto& reply) { getNeighborsCallback(reply); },
        [this] { friendsSpinner_->setVisible(false); });
}

void ProfileView::getNeighborsCallback(const FriendsAmountMessage& reply)
{
    friendsSpinner_->setVisible(false);
    friendsLabel_->setText(std::to_string(reply.getFriendAmount()));
    // The flag is cleared as it is read, so a later refresh, such as the one in
    // restaurantLoaded(), does not open the editor again. When both flags are set, the name comes
    // first.
    if (std::exchange(changeNameScheduled_, false)) {
        applyButton_->runAction(pulse());
        editNameButtonPressed();
    }
    if (std::exchange(facebookConnectScheduled_, false))
        facebookButtonPressed();
}

void ProfileView::countStars()
{
    starsSpinner_->setVisible(true);
    requests_.loadDirectly<UserStars>(
        GetUserStars{}, [this](const auto& reply) { getStarsCallback(reply); },
        [this] { starsSpinner_->setVisible(false); });
}

void ProfileView::getStarsCallback(const UserStars& reply)
{
    starsSpinner_->setVisible(false);
    // The stars are added before the total is read for the leaderboard and the label. With a
    // popularity of 40 and a reply of 3, both get 43.
    player().addPopularity(reply.getStarsAmount());
    GameCenterHelper::getInstance().AddScore(build::kPopularityLeaderboard, player().getPopularity());
    popularityLabel_->setText(std::to_string(player().getPopularity()));
    // With no new stars there is nothing to accept, so the second request is left out.
    if (reply.getStarsAmount() > 0)
        acceptStars();
}

void ProfileView::acceptStars()
{
    requests_.loadDirectly<AcceptUserStarsResult>(AcceptUserStars{}, [](const auto&) {});
}

// Keeps the field and the two buttons in step: the field takes input and focus only while the
// Apply button is shown.
void ProfileView::setEditing(bool editing)
{
    nameField_->setEnabled(editing);
    if (editing)
        nameField_->focus();
    else
        nameField_->unfocus();
    applyButton_->setVisible(editing);
    changeButton_->setVisible(!editing);
}

void ProfileView::editNameButtonPressed()
{
    // The placeholder name is cleared, so the player types into an empty field instead of deleting
    // it first.
    if (nameField_->text() == kUnnamed)
        nameField_->setText({});
    setEditing(true);
}

void ProfileView::changeNameButtonPressed()
{
    // Editing ends whatever comes of the name. After a refusal the player presses the Change
    // button to go on.
    setEditing(false);
    const std::string name = nameField_->text();
    // An unchanged name ends here without a message, and without counting towards the goals.
    if (name == player().getRestaurantName())
        return;
    const auto error = restaurantNameError(name);
    if (!error)
        return rename(name);
    requests_.showError(*error);
    // Any other refused name stays, to be put right.
    if (name.empty())
        nameField_->setText(shownName());
}

void ProfileView::rename(const std::string& name)
{
    // Below the adult age the name is stored locally as well, where shownName() looks for it when
    // the player is under 13.
    if (Settings::get().getInt(settingsKey::kPlayerAge) < Utility::kAdultAge)
        Settings::get().setString(settingsKey::kRestaurantName, name);
    player().setRestaurantName(name);
    requests_.showSuccess("Your restaurant name has been changed!");
    // If the player renames the restaurant before the friends reply comes, that reply must not
    // open the editor again.
    changeNameScheduled_ = false;
    player().goals.nameChanged();
}

void ProfileView::changeAvatarButtonPressed()
{
    push(SelectAvatarView::create());
}

void ProfileView::facebookButtonPressed()
{
    // Also reached from getNeighborsCallback(), without a tap, so the player may already be
    // registered.
    if (!player().isRegistered())
        link_.start();
}

void ProfileView::accountLinked()
{
    retireButton(socialButton_, playServicesButton_);
    player().goals.userRegistered();
}

void ProfileView::restaurantLoaded()
{
    // Loading a restaurant changes the player's data, so all the figures are read and requested
    // again, unlike in accountLinked().
    retireButton(socialButton_, playServicesButton_);
    updateViewInformation();
}

void ProfileView::retireButton(Button* done, Button* other)
{
    // Either button may be null: a scheduled sign-in can finish without a social button having
    // been built.
    if (done)
        done->setVisible(false);
    // A button already hidden by its own sign-in stays where it is. The buttons are anchored at
    // their left edge, so one 100 wide glides to 50 left of the middle.
    if (other && other->isVisible())
        other->runAction(
            act::eased(ease::sineInOut(), act::moveTo(kGlideSeconds, centered(kSignInRowY, -other->width() / 2))));
}

void ProfileView::onGameCenterLoggedIn()
{
    // Without the button there is no sign-in to finish here, and the auto-login setting stays as
    // it was.
    if (!playServicesButton_)
        return;
    Settings::get().setBool(settingsKey::kGameCenterAutoLogin, true);
    retireButton(playServicesButton_, socialButton_);
    GameCenterHelper::getInstance().SendCachedData();
}

void ProfileView::onGameCenterLoggedOut()
{
    Settings::get().setBool(settingsKey::kGameCenterAutoLogin, false);
}

void ProfileView::onUserActionNeeded()
{
    askToEnablePlayServices(*this);
}

} // namespace simmer
