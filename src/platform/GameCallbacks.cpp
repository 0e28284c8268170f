/*
 * Implements the host's callback interface as a stateless adapter: each override hands its
 * arguments to the class that deals with that kind of answer. Server replies go to HTTPRequest,
 * sign-in changes to GameCenter and social answers to FacebookManager. Where an answer carries a
 * request or callback number, it passes through unchanged, so the receiver can tell which call it
 * belongs to.
 */
#include "platform/GameCallbacks.h"

#include "base/Lifetime.h"
#include "platform/AchievementsHelper.h"
#include "platform/FANWrapper.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenter.h"
#include "platform/Platform.h"
#include "protocol/HTTPRequest.h"

namespace simmer {

namespace {

// The overrides are private, so they can be reached only through a HostCallbacks reference, such
// as the one gameCallbacks returns.
class GameCallbacks : public HostCallbacks {
    // Sets the same switch that GameUpdateHold uses. It is a plain flag without a count, so the
    // latest call decides.
    void enableGameUpdate() override { Platform::enableGameUpdate(); }
    void disableGameUpdate() override { Platform::disableGameUpdate(); }
    std::string getServerURL() override { return Platform::getServerURL(); }

    void sendResponse(std::optional<ByteView> reply, int status, int requestId) override
    {
        HTTPRequest::sendResponse(reply, status, requestId);
    }

    void sendLoadResponse(std::optional<ByteView> picture, int requestId) override
    {
        HTTPRequest::sendLoadResponse(picture, requestId);
    }

    void onLoginGooglePlay() override { GameCenter::onGameCenterLogin(); }
    void onLogoutGooglePlay() override { GameCenter::onGameCenterLogout(); }

    void executeBooleanCallback(int callbackId, bool ok) override { social().executeBooleanCallback(callbackId, ok); }

    void executeStringCallback(int callbackId, const std::string& text) override
    {
        social().executeStringCallback(callbackId, text);
    }

    void executeGetFriendsCallback(bool ok, const TextList& userIds, const TextList& names, int callbackId) override
    {
        social().executeGetFriendsCallback(ok, userIds, names, callbackId);
    }

    void executeGetFriendsDetailsCallback(bool ok, const TextList& userIds, const TextList& names,
                                          int callbackId) override
    {
        social().executeGetFriendsDetailsCallback(ok, userIds, names, callbackId);
    }

    void executeRequestRecipients(bool ok, const TextList& userIds, int callbackId) override
    {
        social().executeRequestRecipients(ok, userIds, callbackId);
    }

    // The one social answer without a callback number, so FacebookManager gets nothing here to
    // match it to a call.
    void executeGetRequestsCallback(const TextList& requestIds, const TextList& senderIds, const TextList& details,
                                    const TextList& keys) override
    {
        social().executeGetRequestsCallback(requestIds, senderIds, details, keys);
    }

    void reportTweetAbout() override
    {
        // The host names no achievement, so the identifier is fixed here.
        AchievementsHelper::sharedInstance().setProgressForAchievementIdentifier(kTweetAchievement);
    }

    void onInterstitialClosed() override { FANWrapper::onInterstitialClosed(); }

    static FacebookManager& social() { return FacebookManager::getInstance(); }
};

} // namespace

HostCallbacks& gameCallbacks()
{
    return immortal<GameCallbacks>();
}

} // namespace simmer
