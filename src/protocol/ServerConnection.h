#pragma once

#include "protocol/GlobalVariables.h"
#include "protocol/messages/ServerMessage.h"

#include <functional>
#include <string>

namespace simmer {

class Sprite;

/// Gets the server's reply or an ErrorMessage; from the request queue also null, when the last try timed out. Tell them
/// apart with messageAs(), and copy what is to outlive the call. Returns whether the reply was handled.
using ReplyFunction = std::function<bool(const ServerMessage* reply)>;

/// Gets the downloaded picture, or null.
using LoadFunction = std::function<void(Sprite* picture)>;

/// The one way to the game server. It keeps the session and turns every answer into exactly one message. There is
/// neither a time-out nor a second try here; ServerConnectionManager adds those.
class ServerConnection {
public:
    static constexpr std::size_t kLargestPictureFile = std::size_t{1} << 20;
    static constexpr int kLargestPictureSide = 2048;

    static ServerConnection& sharedConnection();
    ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    bool isSessionCreated() const { return sessionID_ != 0; }
    void setSessionID(std::uint32_t sessionID);
    void ResetSessionID() { setSessionID(0); }

    /// Offline and without `force`, nothing is sent and `reply` is never called. `reply` may be empty.
    void sendMessage(const ServerMessage& message, ReplyFunction reply = {}, bool force = false);

    /// `loaded` runs on a later frame. An address that is neither http nor https gives null.
    void loadImage(const std::string& url, LoadFunction loaded);

private:
    ServerMessage handleResponse(ByteView bytes, int status);

    std::uint32_t sessionID_;
};

} // namespace simmer
