/*
 * Turns failed requests and server errors into a dialog, or into offline play where a child has a
 * session and a profile on the disk. onRequestFailed() makes up an error of its own, so that both
 * paths meet in handleError(). The first dialog of stopAt() stays in connectionView_ and keeps it
 * from opening another; RestartScene() replaces the whole scene.
 */
#include "app/FirstLaunch.h"
#include "app/loading/ConnectionIssueView.h"
#include "app/loading/UpdateScene.h"
#include "base/Log.h"
#include "model/Utility.h"
#include "simulation/WorldController.h"

namespace simmer {

bool UpdateScene::handleError(const ServerMessage* message)
{
    const auto* error = messageAs<ErrorMessage>(message);
    if (!error) {
        printLine("SERVER ERROR: Unexpected messages received.");
        return false;
    }
    printLine("SERVER ERROR: {}", error->getMessage());
    switch (error->getType()) {
    case ErrorRestaurantNotFound:
        stopAt(ConnectionIssueType::RestaurantNotFound);
        return true;
    case ErrorAnotherDevice:
        stopAt(ConnectionIssueType::AnotherDevice);
        return true;
    case ErrorNoResponse:
        handleLostConnection();
        return true;
    default:
        return false;
    }
}

bool UpdateScene::handleFailedReply(const ServerMessage* reply)
{
    if (!handleError(reply))
        return false;
    // With a dialog open or play going on offline, the requests still queued have no use. An error
    // that was not handled leaves them in place.
    ServerConnectionManager::sharedManager().ResetAll();
    return true;
}

void UpdateScene::onRequestFailed()
{
    const ServerMessage error = ErrorMessage{ErrorNoResponse, "Service unavailable"};
    handleFailedReply(&error);
}

void UpdateScene::handleLostConnection()
{
    // Several requests may fail in a row; after the first dialog the rest must not start offline
    // play behind it.
    if (connectionView_)
        return;
    if (ServerConnection::sharedConnection().isSessionCreated() && Utility::IsUserUnder13() && loadOffline())
        logLine("*** OFFLINE MODE ***");
    else
        stopAt(ConnectionIssueType::NoConnection);
}

void UpdateScene::stopAt(ConnectionIssueType issue)
{
    if (!connectionView_)
        connectionView_ = showIssue(issue);
}

Node* UpdateScene::showIssue(ConnectionIssueType issue)
{
    const auto view = ConnectionIssueView::create(issue);
    view->show(this, FlyoutCenter, ShowAnimated);
    return view;
}

void UpdateScene::RestartScene()
{
    BaseView::clearQueue();
    ServerConnectionManager::sharedManager().ResetAll();
    WorldController::shutdown();
    replaceWith(create());
}

void UpdateScene::connectionViewClosed()
{
    updateAll();
}

void UpdateScene::ResetUserData()
{
    resetPlayerSettings();
}

} // namespace simmer
