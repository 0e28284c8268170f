#pragma once

#include "engine/Node.h"

#include <string>

namespace simmer {

/// What the player gets for each invited friend who joins.
int gemsPerInvitedFriend();

/// Where the social network serves a user's picture.
std::string profilePictureAddress(const std::string& userId);

/// The row of a friend who has just been invited, with the reward to come.
class InvitedFriendsInvitedItem : public Node {
public:
    static Ref<InvitedFriendsInvitedItem> create(const std::string& userId, const std::string& name);
    InvitedFriendsInvitedItem(const std::string& userId, const std::string& name);
};

/// The row of one who was invited before, or is a friend in the game already.
class InvitedFriendsNotInvitedItem : public Node {
public:
    static Ref<InvitedFriendsNotInvitedItem> create(bool alreadyFriend, const std::string& userId,
                                                    const std::string& name);
    InvitedFriendsNotInvitedItem(bool alreadyFriend, const std::string& userId, const std::string& name);
};

} // namespace simmer
