#pragma once

#include "host/desktop/DesktopOptions.h"
#include "protocol/messages/ServerMessage.h"

#include <random>

namespace simmer::torture {

/// Everything on the far side of the wire: the real server, the other players on it, and a line that has bad spells.
class Town {
public:
    enum class Line { Sound, Troubled };

    /// With `makesRich`, a new player inherits a furnished house, a high level and money.
    Town(std::uint32_t seed, bool makesRich) : dice_(seed), makesRich_(makesRich) {}

    /// Puts the town between the game and its server.
    void connect(DesktopOptions& host);
    /// On a troubled line many replies are slow, lost or wrong.
    void setLine(Line line) { line_ = line; }
    int spoiledReplies() const { return spoiledReplies_; }

    /// Another player invites this one, or leaves a gift, a post or tips.
    void callOn(std::uint32_t playerID);

private:
    std::uint32_t below(std::size_t choices) { return static_cast<std::uint32_t>(dice_() % choices); }
    ServerMessage ask(const ServerMessage& request, std::uint32_t session) const;
    std::uint32_t anyNeighbor();

    LocalReply serve(ByteView request);
    Bytes enrich(Bytes reply);
    LocalReply spoil(Bytes reply);
    Bytes garble(const Bytes& reply);

    std::mt19937 dice_;
    bool makesRich_;
    LocalServer server_;
    Line line_ = Line::Sound;
    std::vector<std::uint32_t> neighborSessions_;
    Bytes previousReply_;
    int spoiledReplies_ = 0;
};

} // namespace simmer::torture
