#pragma once

#include "platform/FacebookManager.h"
#include "ui/BaseView.h"

namespace simmer {

/// The outcome of an invitation through the social network: a row for each friend chosen, and the gems pending.
class InvitedFriendsView : public TitledView {
public:
    /// Three lists of social-network user ids.
    static Ref<InvitedFriendsView> create(TextList newlyInvited, const TextList& alreadyInvited,
                                          TextList alreadyFriends);
    InvitedFriendsView(TextList newlyInvited, const TextList& alreadyInvited, TextList alreadyFriends);
    ~InvitedFriendsView() override;

private:
    void buildSummary();
    void loadFacebookUsers();
    void facebookUsersReceived(bool ok, const FacebookManager::FriendList& users);
    Ref<Node> makeRow(const FacebookManager::FriendDetails& user) const;

    TextList newlyInvited_;
    TextList alreadyFriends_;
    TextList allIds_;
    int nameLookups_ = 0;
    Ref<ScrollView> list_;
    Ref<Node> spinner_;
};

} // namespace simmer
