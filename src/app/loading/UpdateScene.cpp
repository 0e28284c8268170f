/*
 * Paints the splash and drives the loading from the clock to the game scene. onEnter() picks
 * offline play, a dialog or the online chain, in which each accepted reply sends the next request:
 * time, session if there is none, client check, then updateAll(). From there update() polls in
 * each frame until pictures, atlases and requests have run out, first to fetch the player and then
 * to start the game. Replies that a handler refuses go from request() to the error handlers, and a
 * dialog kept in connectionView_ counts as work, so the scene never becomes idle behind it.
 */
#include "app/loading/UpdateScene.h"

#include "app/game/GameScene.h"
#include "app/loading/ConnectionIssueView.h"
#include "base/Log.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/widgets/ActivityIndicator.h"

namespace simmer {
namespace {

constexpr float kTitleTopDivisor = 1.1f;
constexpr float kProgressY = 20;
constexpr float kCaptionGap = 5;

constexpr int kOpeningTries = 5;
constexpr int kMostDownloads = 3;

bool hasSession()
{
    return ServerConnection::sharedConnection().isSessionCreated();
}

// An age setting of 0 does not count as declared, whatever IsUserUnder13() says.
bool isDeclaredChild()
{
    return Settings::get().getInt(settingsKey::kPlayerAge) != 0 && Utility::IsUserUnder13();
}

} // namespace

Ref<UpdateScene> UpdateScene::create()
{
    return make<UpdateScene>();
}

UpdateScene::UpdateScene()
{
    textures::addAtlas("Interface/ModernUI.plist");
    buildSplash();
    buildProgressGroup();
    ServerConnectionManager::sharedManager().ResetAll();
    scheduleUpdate();
}

void UpdateScene::buildSplash()
{
    const auto background = addPicture(this, "Splash/SplashBackground.png", size().center());
    // The larger ratio makes the picture cover the screen: for a 1000x600 screen and a 500x400
    // picture, 2 wins over 1.5. A picture without a size is left alone, as it would divide by
    // zero.
    if (background->width() > 0 && background->height() > 0)
        background->setScale(std::max(width() / background->width(), height() / background->height()));

    const auto title =
        addPicture(this, "Splash/SplashTitle.png", {width() / 2, height() / kTitleTopDivisor}, {0.5f, 1});
    if (title->width() > width())
        title->setScale(width() / title->width());

    place(this, ActivityIndicator::create(), size().center());
}

void UpdateScene::buildProgressGroup()
{
    progressGroup_ = place(this, Node::create(), {width() / 2, kProgressY});
    const auto frame = addPicture(progressGroup_, "Interface/Shared/DownloadingProgressBarBack.png");
    progressBar_ = ProgressBar::create("Interface/Shared/DownloadingProgressBarFill.png");
    progressGroup_->addChild(progressBar_);
    addText(progressGroup_, "Downloading Updates...", font::kStroke22, {0, frame->height() + kCaptionGap}, {0.5f, 0});
    progressGroup_->setVisible(false);
}

void UpdateScene::onEnter()
{
    BaseScene::onEnter();
    // Offline play lasts for the process, also when an adult's age has been given since.
    const bool staysOffline = GlobalVariables::offlineMode || Utility::IsUserUnder13();
    // loadOffline() stands last because it switches the game over as it succeeds. When it finds no
    // profile nothing has changed, and the checks below decide.
    if (hasSession() && staysOffline && loadOffline())
        return;
    if (hasSession() && isDeclaredChild())
        stopAt(ConnectionIssueType::RestaurantNotFound);
    else
        updateTime();
}

void UpdateScene::update(float dt)
{
    ServerConnectionManager::sharedManager().Update(dt);
    updateCallbacks();
}

void UpdateScene::request(ServerMessage message, ReplyHandler handler, PriorityType priority)
{
    // The handler looks first; a reply that it refuses is then treated as an error. The result is
    // false if neither could deal with it.
    auto reply = [this, handler = std::move(handler)](const ServerMessage* answer) {
        return handler(*this, answer) || handleFailedReply(answer);
    };
    // The opening steps go one at a time and are tried more often.
    const bool opening = priority == PriorityHigh;
    ServerConnectionManager::sharedManager().addRequest(
        std::move(message), whileAlive(this, std::move(reply)), whileAlive(this, &UpdateScene::onRequestFailed),
        priority, opening ? kOpeningTries : ServerConnectionManager::kUsualTries, opening);
}

void UpdateScene::updateTime()
{
    // Whoever comes this way has no restaurant on the disk to go on with.
    GlobalVariables::offlineMode = false;
    request(SyncTimeMessage{}, &UpdateScene::updateTimeCallback, PriorityHigh);
}

bool UpdateScene::updateTimeCallback(const ServerMessage* reply)
{
    const auto* delta = messageAs<DeltaTimeMessage>(reply);
    if (!delta)
        return false;
    Platform::setDeltaTime(delta->getDeltaTime());
    if (hasSession())
        updateClient();
    else
        createSession();
    return true;
}

void UpdateScene::createSession()
{
    request(CreateSessionMessage{}, &UpdateScene::createSessionCallback, PriorityHigh);
}

bool UpdateScene::createSessionCallback(const ServerMessage* reply)
{
    if (!messageAs<NewSessionMessage>(reply))
        return false;
    updateClient();
    return true;
}

void UpdateScene::updateClient()
{
    request(GetSupportedClient{Platform::getPlatformCode(), Platform::getVersionString()},
            &UpdateScene::updateClientCallback, PriorityHigh);
}

bool UpdateScene::updateClientCallback(const ServerMessage* reply)
{
    const auto* support = messageAs<GetSupportedClientResult>(reply);
    if (!support)
        return false;
    switch (support->getResult()) {
    case ClientSupport::Supported:
        updateAll();
        return true;
    case ClientSupport::NewVersion:
        // This dialog is not kept in connectionView_, so it does not add to activeCallbacks(). The
        // road waits because updateAll() has not run yet, and connectionViewClosed() runs it.
        showIssue(ConnectionIssueType::NewVersionAvailable);
        return true;
    case ClientSupport::Unsupported:
        showIssue(ConnectionIssueType::VersionNotSupported);
        return true;
    }
    // A result outside the three cases is refused like a reply of the wrong type.
    return false;
}

int UpdateScene::activeCallbacks() const
{
    return static_cast<int>(pictures_.waiting()) + downloadsInFlight_ + atlasesLoading_ + (connectionView_ ? 1 : 0);
}

// At most one download starts in a frame: with 5 waiting, three frames fill the three places, and
// the other two wait until a place is free.
void UpdateScene::updateCallbacks()
{
    // Idle comes twice. The first time the catalogue is complete, and updatePlayer() sends a
    // request that ends the idleness; the second time the player's follow-up requests and the
    // atlases are done too. Before updateAll() has run, empty queues mean nothing, hence
    // catalogueStarted_.
    const bool isIdle = catalogueStarted_ && activeCallbacks() == 0 &&
                        ServerConnectionManager::sharedManager().isCompletedAllConnections();
    if (isIdle && playerLoadStarted_ && Player::getCurrentPlayer())
        startGame();
    else if (isIdle)
        updatePlayer();
    else if (pictures_.waiting() > 0 && downloadsInFlight_ < kMostDownloads)
        startNextDownload();
}

void UpdateScene::startGame()
{
    // Offline, the caches and the time of the last update stay as they are, so the next online
    // start asks from the old time.
    if (!GlobalVariables::offlineMode)
        saveCatalogue();
    logLine("Duplicates found: {}", pictures_.duplicates());
    replaceWith(GameScene::create());
}

} // namespace simmer
