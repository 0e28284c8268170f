#pragma once

#include "host/Host.h"

namespace simmer {

/// The status of a server request. Without bytes, kNoConnection is the only one that the game tells apart.
namespace httpStatus {
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kNoConnection = 2;
} // namespace httpStatus

/// What a host may call in the game: on the main thread, and never from inside the request that it answers.
/// A list that the host leaves out arrives empty. The game's implementation is gameCallbacks().
class HostCallbacks {
public:
    virtual ~HostCallbacks() = default;

    virtual void enableGameUpdate() = 0;
    virtual void disableGameUpdate() = 0;
    virtual std::string getServerURL() = 0;

    virtual void sendResponse(std::optional<ByteView> reply, int status, int requestId) = 0;
    virtual void sendLoadResponse(std::optional<ByteView> picture, int requestId) = 0;

    virtual void onLoginGooglePlay() = 0;
    /// Also the answer to a sign-in that failed.
    virtual void onLogoutGooglePlay() = 0;

    virtual void executeBooleanCallback(int callbackId, bool ok) = 0;
    virtual void executeStringCallback(int callbackId, const std::string& text) = 0;
    virtual void executeGetFriendsCallback(bool ok, const TextList& userIds, const TextList& names, int callbackId) = 0;
    virtual void executeGetFriendsDetailsCallback(bool ok, const TextList& userIds, const TextList& names,
                                                  int callbackId) = 0;
    virtual void executeRequestRecipients(bool ok, const TextList& userIds, int callbackId) = 0;
    virtual void executeGetRequestsCallback(const TextList& requestIds, const TextList& senderIds,
                                            const TextList& details, const TextList& keys) = 0;

    virtual void reportTweetAbout() = 0;
    virtual void onInterstitialClosed() = 0;
};

} // namespace simmer
