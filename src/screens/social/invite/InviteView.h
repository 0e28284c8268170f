#pragma once

#include "protocol/messages/NeighborMessages.h"
#include "screens/social/invite/InviteViewItem.h"
#include "screens/social/invite/SocialInvitation.h"
#include "ui/BaseView.h"

namespace simmer {

class TextField;

/// Where the player gains neighbours: by Chef ID, by e-mail or SMS, or among their friends on the social network.
class InviteView : public TitledView, private InviteViewItemDelegate {
public:
    /// Null for a child.
    static Ref<InviteView> create();
    InviteView();
    ~InviteView() override;

    /// Adds the social-network friends who play to the list.
    void LoadUserFriends();

private:
    void buildPanel();
    void reloadFriendsList();
    void friendsListCallback(bool ok, const TextList& userIds);
    void playingFriendsCallback(const FindFriendsResultMessage& reply);

    void visitButtonPressed(InviteViewItem* row) override;
    void inviteButtonPressed(InviteViewItem* row) override;
    void inviteTypedChefID();
    void invite(InviteNeighborMessage invitation);
    void inviteCallback(const InviteNeighborResultMessage& reply);

    Ref<ScrollView> list_;
    Ref<Node> panel_;
    Ref<TextField> chefIDField_;
    Ref<Node> spinner_;
    std::vector<Ref<Node>> rows_;
    std::vector<PlayerLightInfoMessage> friendCards_;
    int friendLookups_ = 0;
    Requests requests_{this};
    SocialInvitation socialInvitation_{this};
};

/// What to tell the player of an invitation's result; null for a failure without a reason.
Ref<BaseView> inviteResultDialog(InviteNeighborResultType result);

inline constexpr char kInviteFailedText[] = "Unable to invite user: internal server error.";

} // namespace simmer
