/*
 * Runs the restaurant on screen, from the player's arrival to a reload. The constructor builds the
 * displays and the street; entering then leads through the age gate, if the age is not known, to
 * checkIntro(), which starts either the tutorial or normal play. From then on update() drives the
 * world, the server connection and the player's sync each frame, while touches pass to the
 * gestures unless a dialog blocks them. Dialogs that follow from results, new items or goals are
 * queued. After a stay in the background the scene either catches up on sales or reloads.
 */
#include "app/game/GameScene.h"

#include "app/Calendar.h"
#include "app/game/AwaySales.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/AdWrapper.h"
#include "platform/Analytics.h"
#include "platform/FacebookManager.h"
#include "platform/FirebaseWrapper.h"
#include "platform/GameCenter.h"
#include "platform/GameCenterHelper.h"
#include "platform/Platform.h"
#include "platform/RatePopup.h"
#include "platform/SettingsKeys.h"
#include "protocol/ServerConnectionManager.h"
#include "screens/account/AgeGateView.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "screens/restaurant/rewards/AwayResultsView.h"
#include "screens/restaurant/rewards/GoalFinishedView.h"
#include "screens/social/visit/AwayScreenInterface.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/overlays/ContextMenu.h"
#include "ui/dialogs/NewItemsView.h"

namespace simmer {
namespace {

constexpr float kSecondsBetweenNotices = 5;
/// After this long in the background the game loads afresh.
constexpr std::uint32_t kSecondsAwayToReload = 30;

WorldController& world()
{
    return WorldController::sharedController();
}

MainScreenInterface& display()
{
    return MainScreenInterface::getInstance();
}

void enableCascadeColorForChildren(Node& node)
{
    // Reaches only the nodes that exist at the time of the call, which is why the constructor does
    // this after the displays and the street have been built.
    node.setCascadeColor(true);
    forEachDescendant(&node, [](Node& descendant) { descendant.setCascadeColor(true); });
}

void logGameEvent(const std::string& name)
{
    Analytics::getInstance().LogEvent(Analytics::AnalyticsGameEvent, name);
}

/// Never for a child.
void startAnalytics()
{
    AdWrapper::InitFlurry();
    Analytics::getInstance().ActivateApp();
    // Firebase was initialised at launch for everyone; it is enabled here, once the callers have
    // checked the age.
    FirebaseWrapper::EnableFirebase();
    if (Stage::get().supportsCompressedTextures())
        logGameEvent("Supports compressed textures");
}

/// The achievement that the player left the game to earn.
void reportWaitingAchievement()
{
    Settings& settings = Settings::get();
    if (const std::string achievement = settings.getString(settingsKey::kReportAchievement); !achievement.empty()) {
        AchievementsHelper::sharedInstance().setProgressForAchievementIdentifier(achievement);
        // Emptied after the report, so that the next return does not report the same achievement
        // again.
        settings.setString(settingsKey::kReportAchievement, "");
    }
}

} // namespace

Ref<GameScene> GameScene::create()
{
    return make<GameScene>();
}

// Null also when the running scene has already been replaced, so that callers do not start work on
// a scene about to go.
GameScene* GameScene::running()
{
    auto* scene = dynamic_cast<GameScene*>(Stage::get().runningScene());
    return scene && !scene->isReplaced() ? scene : nullptr;
}

GameScene::GameScene() : camera_(make<Camera>(Node::size()))
{
    GameApplication::currentDelegate().registerListener(this);
    hand_.onTargetSelected = [this] { tutorial_.wantedObjectSelected(); };
    hand_.onRanOut = [this] { designButtonPressed(); };

    textures::addAtlas("Interface/ModernUI.plist");
    buildDisplays();
    buildStreet();
    tutorial_.resetTutorial();
    // whileAlive() ties the callback to this scene: once retire() has dropped the pending
    // callbacks, a level-up no longer reaches it.
    subscriptions_.push_back(events::listen(kPlayerLevelUpEvent, whileAlive(this, [this](Counted*) { onLevelUp(); })));
    display().onPlayerChanged();

    // The tutorial dims these three by tinting them.
    for (Node* node : std::initializer_list<Node*>{camera_, &display(), &ContextMenu::Instance()}) {
        enableCascadeColorForChildren(*node);
        node->setColor(kWhite);
    }
    reportLaunch();
    scheduleUpdate();
}

void GameScene::buildDisplays()
{
    addChild(MainScreenInterface::create(this), layer::kDialogs);
    visitingScreen_ = AwayScreenInterface::create(this);
    // Hidden until update() finds that the restaurant on screen is not the player's own.
    visitingScreen_->setVisible(false);
    addChild(visitingScreen_, layer::kDialogs);
    ContextMenu& bar = ContextMenu::Instance();
    addChild(&bar, layer::kDialogs);
    bar.setPosition({width() / 2, 0});
}

void GameScene::buildStreet()
{
    addChild(camera_);
    CharactersController::sharedController().init();
    // The world's nodes hang below the camera's street, so the restaurant pans and zooms with it.
    world().setNodesAnchor(camera_->street());
    world().setTreesNode(camera_->trees());
}

void GameScene::reportLaunch()
{
    if (calendar::daysSinceInstallation() == 1)
        logGameEvent("Day 1");
    if (Settings::get().getBool(settingsKey::kGameCenterAutoLogin) && !Utility::IsUserUnder13())
        GameCenter::login();
    ads_.requestSettings();
    ads_.loadInterstitial();

    // A current player must exist before the scene is made; this is read without a check.
    const Player& player = *Player::getCurrentPlayer();
    GameCenterHelper::getInstance().AddScore(build::kPopularityLeaderboard, player.getPopularity());
    GameCenterHelper::getInstance().AddScore(build::kExperienceLeaderboard, player.getExperience());
}

void GameScene::onEnter()
{
    BaseScene::onEnter();
    CharactersController::sharedController().setDesignMode(false);
    subscriptions_.push_back(
        events::listen(kPlayerIDChangedEvent, whileAlive(this, [this](Counted*) { onPlayerIDChanged(); })));
    RatePopup::show(static_cast<int>(Player::getCurrentPlayer()->getLevel()), false);
    // checkIntro() is reached either way: at once when the age is known, or from onAgeGateClose()
    // when the gate has been shown.
    if (!showAgeGate())
        checkIntro();
}

bool GameScene::showAgeGate()
{
    // An age of 0, as the first launch writes it, means that the player has not been asked yet.
    // The result tells whether the gate was opened; if it was not, analytics start here for a
    // player old enough.
    if (Settings::get().getInt(settingsKey::kPlayerAge) != 0) {
        if (!Player::getCurrentPlayer()->isUnder13())
            startAnalytics();
        return false;
    }
    display().hideInterface();
    AgeGateView::create()->show(this);
    subscriptions_.push_back(
        events::listen(kAgeGateDialogHideEvent, whileAlive(this, [this](Counted*) { onAgeGateClose(); })));
    return true;
}

void GameScene::onAgeGateClose()
{
    if (!Player::getCurrentPlayer()->isUnder13()) {
        startAnalytics();
        FirebaseWrapper::LogFirebaseEvent("AgeGate");
        // loadInterstitial() checks the age at each call, and the age has been asked for only now,
        // so the request made while the scene was built is repeated.
        ads_.loadInterstitial();
    }
    checkIntro();
}

void GameScene::checkIntro()
{
    Settings& settings = Settings::get();
    if (settings.getInt(settingsKey::kPlayerAge) >= Utility::kAdultAge)
        FacebookManager::getInstance().ActivateApp();
    settings.setBool(settingsKey::kIntroPlayed, true);

    // A player above level 1 counts as past the tutorial even if the setting does not say so.
    customersEnabled_ =
        settings.getBool(settingsKey::kTutorialCompleted) || Player::getCurrentPlayer()->getLevel() != 1;
    // The tutorial starts with the interface not yet shown and no away sales collected; customers
    // wait until onTutorialEnded().
    if (!customersEnabled_)
        return tutorial_.startTutorial();
    world().setAllObjectsVisible(true);
    display().showInterface();
    computeGameResult(true);
}

void GameScene::onTutorialEnded()
{
    customersEnabled_ = true;
    showAgeGate();
    display().forceNewGoalView();
    sync_.syncPlayer(true);
}

// Called when normal play begins and again after a short absence. Sales and goals concern only the
// player's own restaurant, while new items and the sync follow on a visit too. The forced sync
// comes last, after the coins from the sales have been added.
void GameScene::computeGameResult(bool forceGoalView)
{
    const bool atHome = world().isOurRestaurant();
    if (atHome) {
        GoalsManager& goals = Player::getCurrentPlayer()->goals;
        goals.isInstallAppRequirementFinished();
        goals.isRateUsAppRequirementFinished();
        if (const awaySales::Result sales = awaySales::collect(); sales.coins > 0)
            showQueued(AwayResultsView::create(static_cast<int>(sales.plates), static_cast<int>(sales.coins)));
    }
    checkNewItems();
    if (atHome && forceGoalView)
        display().forceNewGoalView();
    sync_.syncPlayer(true);
}

void GameScene::checkNewItems()
{
    // While a new items dialog is still known, another call does not queue a second one.
    if (Player::getCurrentPlayer()->tutorialActive || newItemsView_)
        return;
    if (ObjectsDB::sharedDB().objectsNewlyAdded().empty() && DishesDB::sharedDB().dishesNewlyAdded().empty())
        return;
    const auto dialog = NewItemsView::create();
    newItemsView_ = dialog;
    showQueued(dialog);
}

void GameScene::showQueued(BaseView* dialog)
{
    // A view that could not be created arrives as null and is skipped.
    if (dialog)
        dialog->show(this, FlyoutCenter, ShowAnimated | ShowQueued);
}

void GameScene::onLevelUp()
{
    display().updateExpandButtons();
    ads_.showInterstitial();
}

void GameScene::onPlayerIDChanged()
{
    // What the hand holds belongs to the restaurant that has just been replaced.
    hand_.dropWanted();
    hand_.selectObject(nullptr);
    sync_.updateTips();
}

void GameScene::update(float dt)
{
    // Visibility is settled first, because updateNotifications() picks the display for a notice by
    // it.
    const bool atHome = world().isOurRestaurant();
    display().setVisible(atHome);
    visitingScreen_->setVisible(!atHome);
    Ads::updateTimedAd();
    updateNotifications(dt);
    Analytics::getInstance().Update(dt);
    world().update(dt);
    ServerConnectionManager::sharedManager().Update(dt);
    if (customersEnabled_)
        CharactersController::sharedController().update(dt);
    world().setGhostMode(hand_.needsGhostMode());

    sync_.syncPlayer(false);
    // The sync may have replaced this scene. Going on would queue dialogs and run the tutorial on
    // a scene that is about to leave.
    if (isReplaced())
        return;
    announceFinishedGoals();
    if (tutorial_.isRunning())
        tutorial_.watch();
}

void GameScene::updateNotifications(float dt)
{
    noticeCountdown_ -= dt;
    // The countdown goes on below zero while a dialog is open, so a waiting notice appears in the
    // first frame after the last dialog closes.
    if (noticeCountdown_ >= 0 || BaseView::viewsOpened() > 0)
        return;
    // Restarted even when nothing is waiting: a notice that arrives 2 seconds later is shown after
    // the remaining 3.
    noticeCountdown_ = kSecondsBetweenNotices;
    if (notices_.empty())
        return;
    if (display().isVisible())
        display().showNotification(notices_.front());
    else
        visitingScreen_->showNotification(notices_.front());
    notices_.pop_front();
}

void GameScene::announceFinishedGoals()
{
    // Several goals finished in the same frame each get a dialog of their own, shown one after
    // another through the queue.
    for (const std::uint32_t id : Player::getCurrentPlayer()->goals.lookForFinishedGoals())
        showQueued(GoalFinishedView::create(GoalsDB::sharedDB().findDescriptor(id)));
}

void GameScene::onTouchesBegan(Touches touches)
{
    if (isTouchesLocked(touches))
        return;
    // Twice: the first pass may put a wanted object under the finger, and the second then finds it there.
    gestures_.began(touches);
    gestures_.began(touches);
}

void GameScene::onTouchesMove(Touches touches)
{
    if (!isTouchesLocked(touches))
        gestures_.moved(touches);
}

void GameScene::onTouchesEnd(Touches touches)
{
    // Unlike the other phases, the end is passed on even under a dialog, so a gesture begun before
    // the dialog opened can finish. The flag is then false, as it is while the photo view is set.
    gestures_.ended(touches, !isTouchesLocked(touches) && !photoView_);
}

void GameScene::onEnterBackground()
{
    backgroundTime_ = Platform::unixTime();
}

void GameScene::onEnterForeground()
{
    // The listener stays registered until the scene is destroyed, so a scene already replaced can
    // still be told of the return.
    if (isReplaced())
        return;
    // Leaving at second 1000 and coming back at 1029 keeps the scene and collects the sales of the
    // absence; coming back at 1030 reloads, provided that game updates are enabled and the
    // platform still counts the game as in the background.
    if (Platform::unixTime() - backgroundTime_ < kSecondsAwayToReload) {
        logLine("do not restart if away time is less than 30 seconds");
        BaseView::clearTemporaryViews();
        computeGameResult(true);
        reportWaitingAchievement();
        Settings::get().setInt(settingsKey::kLastLaunchDate, static_cast<int>(Platform::unixTime()));
    } else if (Platform::isGameUpdateEnabled() && Platform::isGameInBackground()) {
        logLine("Restart: Application restarted because it returned from background! GameEnabled: {:d}",
                Platform::isGameUpdateEnabled());
        reload();
    } else {
        BaseView::clearTemporaryViews();
    }
}

} // namespace simmer
