/*
 * Covers what the game and server settle around a session: its id, the clock difference, client
 * support, visibility, the Facebook link and push registration. Requests and their results are
 * separate structs with ids of their own, and a request without fields consists of its type byte
 * alone. Bools take two forms here, so the choice between a bare bool and yesNo() is part of the
 * format.
 */
#pragma once

#include "protocol/messages/ServerMessage.h"

#include <array>

namespace simmer {

struct CreateSessionMessage {
    static constexpr std::uint8_t kID = 1;
};

struct NewSessionMessage {
    static constexpr std::uint8_t kID = 2;
    std::uint32_t sessionID = 0;

    void fields(auto& io) { io(sessionID); }
    std::uint32_t getSessionID() const { return sessionID; }
};

struct SyncTimeMessage {
    static constexpr std::uint8_t kID = 111;
};

struct DeltaTimeMessage {
    static constexpr std::uint8_t kID = 112;
    /// The server's clock minus the timestamp of the request's envelope, in seconds.
    std::int32_t deltaTime = 0;

    // Signed, since either clock may be ahead: a server at 1000 and an envelope stamped 1060 give
    // -60. Adding it to the game's time yields the server's.
    void fields(auto& io) { io(deltaTime); }
    std::int32_t getDeltaTime() const { return deltaTime; }
};

struct GetSupportedClient {
    static constexpr std::uint8_t kID = 143;
    std::string platformCode;
    std::string versionText;
    bool flag = false;

    // The flag goes as a bare bool, 1 or 0, unlike the 1 or 2 that yesNo() gives in
    // SetPlayerViewable.
    void fields(auto& io) { io(platformCode, versionText, flag); }
};

enum class ClientSupport : std::uint8_t { Supported = 1, NewVersion = 2, Unsupported = 3 };

struct GetSupportedClientResult {
    static constexpr std::uint8_t kID = 144;
    // Initially 0, which is none of the three enumerators, so a switch over the result needs a
    // path for other values.
    ClientSupport result{};

    void fields(auto& io) { io(result); }
    ClientSupport getResult() const { return result; }
};

struct SetPlayerViewable {
    static constexpr std::uint8_t kID = 129;
    bool visible = false;

    void fields(auto& io) { io(yesNo(visible)); }
};

struct SetPlayerViewableResult {
    static constexpr std::uint8_t kID = 130;
    RequestResult result{};

    void fields(auto& io) { io(result); }
    RequestResult getResult() const { return result; }
};

struct ConnectFacebookMessage {
    static constexpr std::uint8_t kID = 18;
    std::string hashedID;
    std::string name;

    void fields(auto& io) { io(hashedID, name); }
};

/// After BelongsToPlayer the game fetches that player with GetConsolidatedPlayerData.
enum class ConnectFacebookResult : std::uint8_t { Linked = 1, BelongsToPlayer = 2 };

struct ConnectFacebookResultMessage {
    static constexpr std::uint8_t kID = 19;
    ConnectFacebookResult result{};

    void fields(auto& io) { io(result); }
    ConnectFacebookResult getResult() const { return result; }
};

using PushToken = std::array<std::uint8_t, 32>;

struct RegisterTokenMessage {
    static constexpr std::uint8_t kID = 109;
    PushToken token{};
    bool tips = false;
    bool food = false;
    bool comments = false;

    void fields(auto& io)
    {
        // The token always has 32 bytes. When reading, the length lands in this local and is
        // dropped, so it never changes how much of the token is read.
        auto length = static_cast<std::uint32_t>(token.size());
        // The wire order is comments, tips, food, not the order of declaration. All three are
        // alike on the wire, so a swap would go unnoticed and switch the wrong notifications.
        io(length, token, yesNo(comments), yesNo(tips), yesNo(food));
    }
};

struct RegisterTokenResultMessage {
    static constexpr std::uint8_t kID = 110;
    bool result = false;

    void fields(auto& io) { io(yesNo(result)); }
    bool getResult() const { return result; }
};

} // namespace simmer
