#pragma once

#include "engine/Events.h"
#include "model/catalogue/GoalsDB.h"
#include "platform/AchievementsHelper.h"
#include "screens/restaurant/hud/ExpansionArrows.h"
#include "screens/restaurant/hud/HeadsUpDisplay.h"
#include "screens/restaurant/hud/RewardFlight.h"
#include "screens/restaurant/shop/BuyViewDelegate.h"

namespace simmer {

class NotificationNode;

/// The display over the player's own restaurant. The game scene owns it.
class MainScreenInterface : public HeadsUpDisplay,
                            public BuyViewDelegate,
                            public AchievementsHelper::AchievementsListener {
public:
    /// A clean display for a new game scene. It is the instance from now on, and the previous one leaves its scene.
    static Ref<MainScreenInterface> create(MainScreenInterfaceDelegate* delegate);
    /// The present display. When there is none, one is made, which lasts to the end of the frame unless it is adopted.
    static MainScreenInterface& getInstance();
    MainScreenInterface();

    void hideInterface();
    void showInterface();
    /// Unless `all` is set, the menu and goals buttons stay.
    void hideButtons(bool all);
    void showButtons();
    void setLockButtons(bool locked);
    void shakeDesignButton(float delay);

    void updateExpandButtons() { arrows_.rebuild(); }
    void expandButtonsVisible(bool visible) { arrows_.setVisible(visible); }
    void hideExpandButtons() { expandButtonsVisible(false); }
    void showExpandButtons() { expandButtonsVisible(true); }

    /// Actions that no button of the present layout has.
    void profileButtonPressed();
    static void moreGamesButtonPressed();
    static void removeButton(Node* button);

    /// Counts the neighbours and posts that the player has not seen yet.
    void updateNotifications();
    /// Takes the goals on offer as known, so that none of them is announced.
    void updateActiveGoals();
    void disableNewGoalView() { updateActiveGoals(); }
    /// Opens the shop on the scene that holds `origin`; what is bought there flies to the counters.
    void showCoinShop(Node* origin, bool openAtCoins);
    /// Has the first goal announced again.
    void forceNewGoalView();
    void onPlayerChanged();

    /// A reward that the player has been given already flies from `source`, where it shows as `picture`, into its
    /// counter. Returns after how many seconds the last icon sets off.
    float gotCoins(int amount, const Picture& picture, Node* source);
    float gotGems(int amount, const Picture& picture, Node* source);
    float gotExperience(int amount, const Picture& picture, Node* source);
    void gotCoins(int amount) override;
    void gotGems(int amount) override;

    void onAchievementProgressUpdated(const AchievementItem& item) override;

private:
    /// While rewards are flying into it, only their arrivals write its text.
    struct Purse {
        Ref<Label> label;
        Ref<Button> addButton;
        int flights = 0;
    };

    void buildPanel();
    void buildButtons();
    void buildDesignButton();
    static Ref<NotificationNode> addBadge(Node* button, int amount = 0);

    void refresh(Player& shown, float dt) override;
    const Node& noticeNeighbor() const override { return *menuButton_; }
    void layOutButtons();
    void watchGoals(const Player& own, float dt);
    void announceGoal(const GoalHandle& goal);
    float gotSmfAnimationStart(RewardFlight::Plan plan, int amount, std::uint32_t (Player::*total)() const,
                               Purse* purse);

    // MainScreenMenus.cpp
    void menuButtonPressed() override;
    void socialButtonPressed() override;
    void wallButtonPressed() override;
    void tasksButtonPressed();
    void coinsButtonPressed();
    void gemsButtonPressed();
    void avatarButtonTouched();
    static void leaderboardButtonPressed();
    static void achievementsButtonPressed();
    void badgesButtonPressed();
    void collectiblesButtonPressed();
    void friendsButtonPressed() override;
    void giftsButtonPressed();
    void messagesButtonPressed();
    void newsButtonPressed();

    Purse coins_;
    Purse gems_;
    Ref<Button> avatarButton_;
    Ref<Button> goalsButton_;
    Ref<Button> designButton_;
    Ref<Button> leaderboardButton_;
    Ref<Button> achievementsButton_;
    Ref<NotificationNode> goalsBadge_;
    Ref<NotificationNode> socialBadge_;
    Ref<NotificationNode> wallBadge_;
    ExpansionArrows arrows_;

    /// Of the main menu and the goals list.
    PopupDirection menuDirection_ = PopupDownLeft;
    float buildPanelWidth_ = 0;
    std::vector<GoalHandle> knownGoals_;
    float secondsToGoalCheck_ = 0;
    events::Subscription playerChanged_;
};

} // namespace simmer
