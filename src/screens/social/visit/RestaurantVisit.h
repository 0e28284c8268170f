#pragma once

#include "screens/Requests.h"

#include <cstdint>

namespace simmer {

class Player;
class Table;

/// One stay in a restaurant: what the server says about its owner, and the stars and tips on their way there. Answers
/// that come after it has ended reach nobody.
class RestaurantVisit : public Tracked {
public:
    /// Asks the server for the stars that may be given, and whether the host is a neighbour.
    RestaurantVisit(Node* screen, Player& host);

    /// Null once the world has let go of them.
    Player* host() const { return host_; }
    std::uint32_t hostID() const { return hostID_; }
    bool isNeighbor() const { return isNeighbor_; }
    bool isFriendStatusKnown() const { return isFriendStatusKnown_; }
    void forgetFriendStatus() { isFriendStatusKnown_ = false; }

    /// If there is a star to give. It comes with a tip on `table` or, without one, on any free table.
    void giveStar(Table* table);
    /// Reports what was given once the visitor has paused.
    void update(float dt);
    /// Reports it now, if there is anything.
    void SendStarsToPlayer();

    /// Asks the host to become a neighbour, and shows how that went.
    void invitePlayer();
    bool isInviting() const { return isInviting_; }

private:
    void getStarsAvailable();
    bool getStarsCallback(const ServerMessage* reply);

    Requests requests_;
    Weak<Player> host_;
    std::uint32_t hostID_;
    std::uint8_t starsGiven_ = 0;
    std::uint8_t tipsGiven_ = 0;
    float secondsToBatch_ = 0;
    int starRequests_ = 0;
    bool isNeighbor_ = false;
    bool isFriendStatusKnown_ = false;
    bool isInviting_ = false;
};

} // namespace simmer
