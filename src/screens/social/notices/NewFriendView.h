#pragma once

#include "protocol/messages/NewsMessages.h"
#include "screens/Requests.h"
#include "ui/BaseView.h"

namespace simmer {

class Player;

/// Announces a new neighbour, who joins the player's list as soon as this is made.
class NewFriendView : public TitledView {
public:
    enum NewFriendType {
        NewFriendInvitation,
        /// Somebody whom the player invited to the game has joined it, which earns gems.
        NewFriendFromFacebook,
    };

    static Ref<NewFriendView> create(const FriendNotificationMessage& notice);
    static Ref<NewFriendView> create(const NewFBFriendNotificationMessage& notice);
    NewFriendView(std::uint32_t entryId, const PlayerLightInfoMessage& sender, NewFriendType type);

private:
    struct Layout;

    void buildSender(const PlayerLightInfoMessage& sender, const Layout& layout);
    void buildAnswers();
    void buildReward();

    void declineButtonPressed();
    bool processInviteCallback(const ServerMessage* reply);
    void okayButtonPressed();
    void settle() override;

    std::uint32_t entryID_;
    std::uint32_t senderID_;
    Weak<Player> player_;
    int reward_ = 0;
    bool isPaid_ = false;
    Ref<Node> gemIcon_;
    Ref<Button> okayButton_;
    Requests requests_{this};
};

} // namespace simmer
