/*
 * Answers the buttons of the player's own display by opening popup menus, dialogs, the shop or the
 * platform's game services. Menus are built afresh on each press, with badges that repeat the
 * amount shown on the button that opened them. Opening the friends list or the messages marks the
 * current count as seen, which clears the matching badge.
 */
#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/AdWrapper.h"
#include "platform/GameCenter.h"
#include "platform/SettingsKeys.h"
#include "screens/account/ProfileView.h"
#include "screens/restaurant/goals/GoalOverviewView.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "screens/restaurant/shop/BuyGemsView.h"
#include "screens/restaurant/trophies/BadgesView.h"
#include "screens/restaurant/trophies/CollectiblesView.h"
#include "screens/social/gifts/MyGiftsView.h"
#include "screens/social/news/NewsView.h"
#include "ui/menus/TasksPopupView.h"
#include "ui/widgets/NotificationNode.h"

namespace simmer {

void MainScreenInterface::menuButtonPressed()
{
    auto menu = PopupView::create("Interface/Popups/MainMenuPopup.png");
    addMenuItem(menu, "MainMenuPopupTrophies", [this] { badgesButtonPressed(); });
    addMenuItem(menu, "MainMenuPopupCollectibles", [this] { collectiblesButtonPressed(); });
    addSettingsAndHelp(menu);
    // The direction was chosen by layOutButtons together with the position of the goals button, so
    // the popup suits the current layout.
    menu->show(menuButton_, menuDirection_);
}

void MainScreenInterface::socialButtonPressed()
{
    auto menu = PopupView::create("Interface/Popups/SocialPopup.png");
    // The badge lands on the friends item, because that is the one addSocialItems returns.
    addBadge(addSocialItems(menu), socialBadge_->getNotificationAmount());
    addMenuItem(menu, "SocialPopupGifts", [this] { giftsButtonPressed(); });
    menu->show(socialButton_, PopupRightUp);
}

void MainScreenInterface::wallButtonPressed()
{
    auto menu = PopupView::create("Interface/Popups/WallPopup.png");
    addBadge(addMenuItem(menu, "WallPopupMessages", [this] { messagesButtonPressed(); }),
             wallBadge_->getNotificationAmount());
    addMenuItem(menu, "WallPopupNews", [this] { newsButtonPressed(); });
    menu->show(wallButton_, PopupRightUp);
}

void MainScreenInterface::tasksButtonPressed()
{
    TasksPopupView::create()->show(goalsButton_, menuDirection_);
}

// Called by watchGoals for a goal that was not known before.
void MainScreenInterface::announceGoal(const GoalHandle& goal)
{
    GoalOverviewView::create(goal, true)->show(this, FlyoutCenter, ShowAnimated | ShowQueued | ShowTemporary);
}

void MainScreenInterface::showCoinShop(Node* origin, bool openAtCoins)
{
    const auto shop = BuyGemsView::create(openAtCoins, false);
    // The display makes itself the shop's delegate, so purchases come back through the overrides
    // of gotCoins and gotGems that take just an amount.
    shop->setDelegate(this);
    shop->show(origin);
}

void MainScreenInterface::coinsButtonPressed()
{
    showCoinShop(this, true);
}

void MainScreenInterface::gemsButtonPressed()
{
    showCoinShop(this, false);
}

void MainScreenInterface::avatarButtonTouched()
{
    present(ProfileView::create());
}

// Opens the same view as the avatar button, but plays the button sound itself because no button of
// this display triggers it.
void MainScreenInterface::profileButtonPressed()
{
    present(ProfileView::create());
    playButtonSound();
}

void MainScreenInterface::leaderboardButtonPressed()
{
    GameCenter::showScores();
}

void MainScreenInterface::achievementsButtonPressed()
{
    GameCenter::showAchievements();
}

void MainScreenInterface::moreGamesButtonPressed()
{
    AdWrapper::ShowMoreApps();
}

void MainScreenInterface::removeButton(Node* button)
{
    if (button)
        button->removeFromParent();
}

void MainScreenInterface::badgesButtonPressed()
{
    present(BadgesView::create());
}

void MainScreenInterface::collectiblesButtonPressed()
{
    present(CollectiblesView::create());
}

// Stores the present number of friends as seen before the base class opens the list. With 12
// friends stored, a later updateNotifications shows nothing until there are 13. The badge is also
// cleared directly, so it does not wait for that call. Without an own player, neither the count
// nor the view is touched.
void MainScreenInterface::friendsButtonPressed()
{
    const Player* own = Player::getCurrentPlayer();
    if (!own)
        return;
    Settings::get().setInt(settingsKey::kFriendsAmount, static_cast<int>(own->friends.getFriendsAmount()));
    socialBadge_->setNotificationsAmount(0);
    HeadsUpDisplay::friendsButtonPressed();
}

void MainScreenInterface::giftsButtonPressed()
{
    present(MyGiftsView::create());
}

void MainScreenInterface::messagesButtonPressed()
{
    const Player* own = Player::getCurrentPlayer();
    if (!own)
        return;
    // The same bookkeeping as for friends, here with the number of posts, so the next count starts
    // from what is on the wall now.
    Settings::get().setInt(settingsKey::kPostsAmount, static_cast<int>(own->getPostsAmount()));
    wallBadge_->setNotificationsAmount(0);
    // The wall is chosen by owner, and the own ID opens the player's own.
    showWall(own->getID());
}

void MainScreenInterface::newsButtonPressed()
{
    present(NewsView::create());
}

} // namespace simmer
