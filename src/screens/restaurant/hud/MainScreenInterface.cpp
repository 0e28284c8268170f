/*
 * Runs the display over the player's own restaurant: currency counters, badges, goals, expansion
 * signs and the design button. Each frame, refresh lays out the buttons, writes the counters and
 * lets a timer look for new goals. Rewards are animated after the player has received them, and a
 * count of running flights keeps refresh from overwriting a counter meanwhile. A single weak
 * instance gives other code access, and creating a new display first disconnects the previous one.
 */
#include "screens/restaurant/hud/MainScreenInterface.h"

#include "base/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/GameCenter.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/GlobalVariables.h"
#include "simulation/WorldController.h"
#include "ui/widgets/NotificationNode.h"

#include <algorithm>

namespace simmer {
namespace {

constexpr Vec2 kCoinsPosition{205, 121};
constexpr Vec2 kAddCoinsPosition{323, 121};
constexpr Vec2 kGemsPosition{422, 121};
constexpr Vec2 kAddGemsPosition{543, 121};
constexpr Vec2 kHappinessPosition{675, 121};
constexpr float kPurseWidth = 104;
constexpr float kBadgeInset = 10;
constexpr float kGapToPanel = 10;

/// The most that build mode's panel takes of a window of the reference width.
constexpr float kWidestBuildPanel = 986;
constexpr float kReferenceWidth = 1024;
constexpr Vec2 kShake{0, 5};
constexpr float kShakeSeconds = 0.05f;

constexpr float kSecondsBetweenGoalChecks = 2;
// 28800 seconds are eight hours.
constexpr std::int64_t kSecondsBetweenTweetRewards = 28800;
constexpr std::uint32_t kTweetGems = 2;

// The reference is weak, so it does not keep a display alive after its scene has let go of it.
Weak<MainScreenInterface>& instance()
{
    return immortal<Weak<MainScreenInterface>>();
}

std::vector<GoalHandle> currentGoals(const Player& player)
{
    return GoalsDB::sharedDB().getCurrentGoals(player.getLevel(), player.goals.getFinishedGoals());
}

// A child's choice of name never leaves the device.
std::string restaurantNameOf(const Player& own)
{
    return Utility::IsUserUnder13() ? Settings::get().getString(settingsKey::kRestaurantName) : own.getRestaurantName();
}

// Compares a current count with the one stored when the player last looked. With 12 now and 9
// stored the result is 3; with 15 stored it is 0, because a shrunken count must not show as
// negative. Subtracting in 64 bits keeps the unsigned amount from wrapping round.
int unseen(std::uint32_t amount, const char* seenKey)
{
    const std::int64_t difference = std::int64_t{amount} - Settings::get().getInt(seenKey);
    return static_cast<int>(std::clamp<std::int64_t>(difference, 0, std::numeric_limits<int>::max()));
}

Ref<Button> addServicesButton(Node* parent, const std::string& name, Callback action)
{
    const std::string stem = "Interface/Main/gpgs_" + name;
    const Picture normal = stem + "_normal.png";
    auto button = place(parent, Button::create(normal, stem + "_pressed.png", normal), {}, anchor::kTopRight);
    onTap(button, std::move(action), Click::OnRelease);
    return button;
}

} // namespace

Ref<MainScreenInterface> MainScreenInterface::create(MainScreenInterfaceDelegate* delegate)
{
    // The previous display may still be referenced elsewhere, so it is cut off from its delegate
    // and from player events before it leaves the scene. Otherwise it would go on rebuilding its
    // own expansion signs on the street. Those signs are children of the street rather than of the
    // display, which is why they are hidden separately.
    if (MainScreenInterface* previous = instance()) {
        previous->setDelegate(nullptr);
        previous->playerChanged_.reset();
        previous->hideExpandButtons();
        previous->removeFromParent();
    }
    auto display = make<MainScreenInterface>();
    display->setDelegate(delegate);
    instance() = display;
    return display;
}

// May build a whole display as a side effect. One made this way has no delegate, so its photo,
// design and expansion buttons do nothing until one is set.
MainScreenInterface& MainScreenInterface::getInstance()
{
    if (!instance())
        create(nullptr);
    return *instance().get();
}

MainScreenInterface::MainScreenInterface()
    : HeadsUpDisplay(make<UserPanel>("Interface/Main/MainScreenUserPanel.png", kHappinessPosition, "Restaurant Name"),
                     "Interface/Main/MainScreenWallButton.png", Click::Silent),
      arrows_([this] { tellDelegate(&MainScreenInterfaceDelegate::expandButtonPressed); })
{
    buildPanel();
    buildButtons();
    buildDesignButton();
    AchievementsHelper::sharedInstance().registerListener(this);
    playerChanged_ = events::listen(kCurrentPlayerChangedEvent, [this](Counted*) { onPlayerChanged(); });
    // The subscription reports later changes, so the goals and signs for the present player are
    // set up by hand.
    onPlayerChanged();
}

void MainScreenInterface::buildPanel()
{
    // Builds a counter and its add button together. The button is a child of the panel, so both
    // positions are in the panel's coordinates.
    const auto purse = [this](Vec2 labelPosition, Vec2 buttonPosition, Callback action) {
        auto button = addMainButton(panel_, "Interface/Main/MainScreenAddButton.png", anchor::kCenter,
                                    std::move(action), Click::AfterAction);
        button->setPosition(buttonPosition);
        return Purse{panel_->addCounter(labelPosition, kPurseWidth), button};
    };
    coins_ = purse(kCoinsPosition, kAddCoinsPosition, [this] { coinsButtonPressed(); });
    gems_ = purse(kGemsPosition, kAddGemsPosition, [this] { gemsButtonPressed(); });
    avatarButton_ = panel_->addPortraitButton([this] { avatarButtonTouched(); });
}

void MainScreenInterface::buildButtons()
{
    leaderboardButton_ = addServicesButton(this, "leaderboard", leaderboardButtonPressed);
    achievementsButton_ = addServicesButton(this, "achievement", achievementsButtonPressed);
    goalsButton_ = addMainButton(
        this, "Interface/Main/MainScreenGoalsButton.png", anchor::kTopRight, [this] { tasksButtonPressed(); },
        Click::Silent);
    socialBadge_ = addBadge(socialButton_);
    wallBadge_ = addBadge(wallButton_);
    goalsBadge_ = addBadge(goalsButton_);
    goalsBadge_->Animate();
    wallButton_->setVisible(!Utility::IsUserUnder13() && !GlobalVariables::offlineMode);
}

// It sits where the right end of build mode's panel will be, at that panel's scale.
void MainScreenInterface::buildDesignButton()
{
    designButton_ = addMainButton(
        this, "Interface/Main/MainScreenDesignButton.png", anchor::kBottomRight,
        [this] { tellDelegate(&MainScreenInterfaceDelegate::designButtonPressed); }, Click::OnPress);
    const auto buildPanel = TextureRegion::find("Interface/Design/DesignViewBackground.png");
    const float fullWidth = buildPanel ? buildPanel->size.width : kWidestBuildPanel;
    // The panel's width is converted to a window of the reference width before it is compared with
    // the limit. For a panel of 1024 on a design width of 1024, share is 1024, the scale is 986 /
    // 1024, about 0.96, and the stored width becomes 986. Narrower panels keep scale 1, as the
    // button is not enlarged.
    const float share = fullWidth / Stage::get().designSize().width * kReferenceWidth;
    designButton_->setScale(std::min(1.0f, kWidestBuildPanel / share));
    buildPanelWidth_ = fullWidth * designButton_->scale();
}

Ref<NotificationNode> MainScreenInterface::addBadge(Node* button, int amount)
{
    auto badge = place(button, NotificationNode::create(), {button->width() - kBadgeInset, kBadgeInset});
    badge->setNotificationsAmount(amount);
    return badge;
}

// The counters show the player whose restaurant is on screen, while the identity and the goals
// come from the own player. A counter with flights under way is left alone, since its total
// already includes the reward that is still arriving.
void MainScreenInterface::refresh(Player& shown, float dt)
{
    layOutButtons();
    if (coins_.flights == 0)
        coins_.label->setText(std::to_string(shown.getCoins()));
    if (gems_.flights == 0)
        gems_.label->setText(std::to_string(shown.getGems()));
    if (const Player* own = Player::getCurrentPlayer()) {
        panel_->showIdentity(own->getID(), own->getAvatarID(), restaurantNameOf(*own));
        watchGoals(*own, dt);
    }
}

void MainScreenInterface::layOutButtons()
{
    const Vec2 besideMenu = menuButton_->position() - Vec2{menuButton_->width() + kEdgeGap, 0};
    // The goals button goes left of the menu button if a button as wide as the menu button fits
    // there with a gap of 10 to the panel. In a display 1024 wide with a menu button of 100,
    // besideMenu.x is 884, so the panel may reach 774 at most. Otherwise the goals button moves
    // below the menu button, and the popups open in the other direction.
    const bool fitsBeside = panel_->position().x + panel_->width() + menuButton_->width() + kGapToPanel <= besideMenu.x;
    goalsButton_->setPosition(fitsBeside ? besideMenu : below(*menuButton_, kEdgeGap));
    menuDirection_ = fitsBeside ? PopupDownLeft : PopupLeftDown;
    // This hangs below the goals button, so it must follow the choice above. The leaderboard
    // button in turn hangs below this one.
    achievementsButton_->setPosition(
        {menuButton_->position().x, goalsButton_->position().y - achievementsButton_->height() - kEdgeGap});
    leaderboardButton_->setPosition(achievementsButton_->position() - Vec2{0, leaderboardButton_->height() + kEdgeGap});

    const bool isAdult = !Utility::IsUserUnder13();
    const bool isOnline = !GlobalVariables::offlineMode;
    const bool hasServices = isAdult && GameCenter::isLoggedIn();
    leaderboardButton_->setVisible(hasServices);
    achievementsButton_->setVisible(hasServices);
    wallButton_->setVisible(isAdult && isOnline);
    socialButton_->setVisible(isOnline);
    // Offline, the wall and social buttons are hidden, so the photo button drops to the foot of
    // the column.
    if (!isOnline)
        photoButton_->setPosition(wallButton_->position());

    // Its height is left to the shake.
    designButton_->setX((width() + buildPanelWidth_) / 2);
}

void MainScreenInterface::hideInterface()
{
    panel_->setVisible(false);
    hideButtons(true);
    hideExpandButtons();
}

void MainScreenInterface::showInterface()
{
    panel_->setVisible(true);
    showButtons();
    showExpandButtons();
}

void MainScreenInterface::hideButtons(bool all)
{
    // A fade can cut a shake short and leave the button raised, so its height is reset here and in
    // showButtons.
    designButton_->setY(0);
    if (all)
        fadeButtons({designButton_, goalsButton_, menuButton_}, false);
    else
        designButton_->setVisible(false);
    fadeButtons({socialButton_, photoButton_, wallButton_, leaderboardButton_, achievementsButton_}, false);
}

// Undoes both forms of hideButtons: the design button may have been faded out or made invisible,
// so it is made visible as well as faded in.
void MainScreenInterface::showButtons()
{
    designButton_->setY(0);
    designButton_->setVisible(true);
    fadeButtons({designButton_, goalsButton_, menuButton_, socialButton_, photoButton_, wallButton_, leaderboardButton_,
                 achievementsButton_},
                true);
}

// Changes whether the buttons react but not whether they are seen. The leaderboard and
// achievements buttons are not covered.
void MainScreenInterface::setLockButtons(bool locked)
{
    for (Button* button : {coins_.addButton, gems_.addButton, menuButton_, photoButton_, socialButton_, goalsButton_,
                           wallButton_, designButton_, avatarButton_})
        button->setEnabled(!locked);
    arrows_.setEnabled(!locked);
}

void MainScreenInterface::shakeDesignButton(float delay)
{
    // Both moves are relative and cancel out, so a shake that runs to its end leaves the button
    // where it was.
    designButton_->runAction(
        act::sequence({act::delay(delay), act::moveBy(kShakeSeconds, kShake), act::moveBy(kShakeSeconds, -kShake)}));
}

void MainScreenInterface::updateNotifications()
{
    const Player* own = Player::getCurrentPlayer();
    if (!own)
        return;
    socialBadge_->setNotificationsAmount(unseen(own->friends.getFriendsAmount(), settingsKey::kFriendsAmount));
    wallBadge_->setNotificationsAmount(unseen(own->getPostsAmount(), settingsKey::kPostsAmount));
}

void MainScreenInterface::onPlayerChanged()
{
    updateActiveGoals();
    updateExpandButtons();
}

// Without an own player the earlier list is kept.
void MainScreenInterface::updateActiveGoals()
{
    if (const Player* own = Player::getCurrentPlayer())
        knownGoals_ = currentGoals(*own);
}

// The next check finds the removed goal on offer but not among the known ones, and so treats it as
// new. Nothing happens when no goals are known.
void MainScreenInterface::forceNewGoalView()
{
    if (!knownGoals_.empty())
        knownGoals_.erase(knownGoals_.begin());
}

// The countdown starts at zero, so the first call checks at once and later checks follow every two
// seconds or so.
void MainScreenInterface::watchGoals(const Player& own, float dt)
{
    secondsToGoalCheck_ -= dt;
    if (secondsToGoalCheck_ > 0)
        return;
    secondsToGoalCheck_ = kSecondsBetweenGoalChecks;

    std::vector<GoalHandle> goals = currentGoals(own);
    // Goals are matched by ID. With 1 and 2 known and 2, 3 and 4 on offer, this finds 3. At most
    // one goal is announced per check, and 4 becomes known below without an announcement.
    const auto fresh = std::ranges::find_if(goals, [this](const GoalHandle& goal) {
        return std::ranges::count(knownGoals_, goal->getGoalID(), &GoalDescriptor::getGoalID) == 0;
    });
    if (fresh != goals.end() && !own.tutorialActive && WorldController::sharedController().isOurRestaurant())
        announceGoal(*fresh);
    // The list is replaced even when nothing was announced, so a goal that turns up during the
    // tutorial or on a visit is not announced afterwards.
    knownGoals_ = std::move(goals);
    goalsBadge_->setNotificationsAmount(static_cast<int>(knownGoals_.size()));
    logLine("Free memory: {}", Platform::getFreeMemory());
}

float MainScreenInterface::gotCoins(int amount, const Picture& picture, Node* source)
{
    return gotSmfAnimationStart({source, coins_.label, picture, "Interface/Shared/CoinIcon.png", AnimationEffectCoins},
                                amount, &Player::getCoins, &coins_);
}

float MainScreenInterface::gotGems(int amount, const Picture& picture, Node* source)
{
    return gotSmfAnimationStart({source, gems_.label, picture, "Interface/Shared/GemIcon.png", AnimationEffectGems},
                                amount, &Player::getGems, &gems_);
}

float MainScreenInterface::gotExperience(int amount, const Picture& picture, Node* source)
{
    // Experience has no purse: refresh writes no counter for it here, so there is no text to hold
    // back.
    return gotSmfAnimationStart(
        {source, panel_->experienceCircle(), picture, "Interface/Shared/ExperienceIcon.png", AnimationEffectExperience},
        amount, &Player::getExperience, nullptr);
}

void MainScreenInterface::gotCoins(int amount)
{
    gotCoins(amount, "Interface/Shop/ShopItemCoins3.png", nullptr);
}

void MainScreenInterface::gotGems(int amount)
{
    gotGems(amount, "Interface/Shop/ShopItemGems2.png", nullptr);
}

// Works out the count to animate from the total, which already contains the reward. With a total
// of 500 and a reward of 120, the count starts at 380. A reward larger than the total starts at 0
// instead of wrapping round, and a negative amount counts as 0.
float MainScreenInterface::gotSmfAnimationStart(RewardFlight::Plan plan, int amount,
                                                std::uint32_t (Player::*total)() const, Purse* purse)
{
    const Player* shown = WorldController::sharedController().getCurrentPlayer();
    const std::uint32_t endValue = shown ? (shown->*total)() : 0;
    plan.amount = static_cast<std::uint32_t>(std::max(amount, 0));
    plan.startValue = endValue - std::min(plan.amount, endValue);
    const auto countFlights = [purse](int change) {
        if (purse)
            purse->flights += change;
    };
    // Counted before the flight is made, so refresh cannot write the final total first. The
    // callback takes it back, and whileAlive guards it because purse points into this display.
    countFlights(1);
    Node* stage = parent() ? parent() : this;
    return make<RewardFlight>(stage, plan, whileAlive(this, [countFlights] { countFlights(-1); }))->lastDeparture();
}

void MainScreenInterface::onAchievementProgressUpdated(const AchievementItem& item)
{
    Player* own = Player::getCurrentPlayer();
    if (!own || item.getIdentifier() != kTweetAchievement)
        return;
    const std::int64_t now = Platform::unixTime();
    // The time is stored as a signed int and read back as unsigned, so it remains usable beyond
    // the signed range: 2147483648 is stored as -2147483648 and comes back as 2147483648.
    const auto lastReward = static_cast<std::uint32_t>(Settings::get().getInt(settingsKey::kLastTweet));
    if (now - lastReward < kSecondsBetweenTweetRewards)
        return;
    own->addGems(kTweetGems, true);
    Settings::get().setInt(settingsKey::kLastTweet, static_cast<int>(now));
}

} // namespace simmer
