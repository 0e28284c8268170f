#pragma once

#include "content/Content.h"
#include "protocol/messages/MessageTypes.h"
#include "server/GameServer.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <functional>

namespace simmer::test {

inline constexpr std::uint32_t kNoon = 1'800'014'400;
inline constexpr std::uint32_t kDay = 24 * 60 * 60;
inline constexpr auto kDone = RequestResult::Done;
inline constexpr auto kFailed = RequestResult::Failed;

using Transport = std::function<Bytes(ByteView request)>;

/// Posts to a server on loopback. A failure gives no bytes.
Bytes post(int port, ByteView request);

Bytes envelopeOf(DataBuffer body, std::uint32_t session);
/// The message in a reply.
ServerMessage opened(const Bytes& reply);

/// A player's game, as far as the server sees it.
class Client {
public:
    /// Gets a session and a restaurant.
    explicit Client(Transport transport);

    ServerMessage send(const ServerMessage& request) const;

    /// Fails the test when the reply is of another type.
    template <Message Reply>
    Reply ask(const ServerMessage& request) const
    {
        const ServerMessage reply = send(request);
        EXPECT_EQ(reply.getMessageID(), Reply::kID) << "in reply to " << int{request.getMessageID()};
        return reply.as<Reply>() ? *reply.as<Reply>() : Reply{};
    }

    ErrorMessageType errorOf(const ServerMessage& request) const { return ask<ErrorMessage>(request).type; }

    /// The record that the server holds.
    Bytes load() const;
    /// The record as it is here, under `header`.
    Bytes record() const;
    ConsolidatedSaveMessage saveMessage() const;
    UpdatesMessage save() const;

    void setVisible(bool visible) const;
    InviteNeighborResultType invite(std::uint32_t player) const;
    std::uint32_t neighbors() const { return ask<FriendsAmountMessage>(GetFriendsAmount{}).amount; }

    std::uint32_t session = 0;
    std::uint32_t id = 0;
    PlayerRecordHeader header;

private:
    Transport transport_;
    Bytes rest_;
};

/// A server on a stopped clock, with the package's content and two houses.
class ServerTest : public testing::Test {
protected:
    static constexpr std::uint32_t kHouse = 1;

    ServerTest();
    void SetUp() override { restart(); }

    void restart();
    Client newPlayer(bool visible = true);
    static void befriend(const Client& one, const Client& other);

    TempFolder folder;
    const std::filesystem::path databaseFile = folder / "server.db";
    content::Content content;
    std::unique_ptr<server::GameServer> core;
    Transport transport = [this](ByteView request) { return core->handle(request); };
};

} // namespace simmer::test
