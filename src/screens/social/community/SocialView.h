#pragma once

#include "screens/social/ListDialog.h"

namespace simmer {

struct CommunityMessage;
struct PlayerLightInfoMessage;

/// One restaurant of the community.
class SocialViewItem : public Button {
public:
    using VisitCallback = std::function<void(std::uint32_t playerID)>;

    static Ref<SocialViewItem> create(const PlayerLightInfoMessage& card, VisitCallback onVisit);
    SocialViewItem(const PlayerLightInfoMessage& card, VisitCallback onVisit);

    /// The dialog that holds `node`, if any.
    static BaseView* findDialogView(Node* node) { return node ? node->nearest<BaseView>() : nullptr; }
};

/// The restaurants that the server suggests visiting.
class SocialView : public ListDialog {
public:
    static Ref<SocialView> create();
    SocialView();

private:
    void getCommunity();
    void communityListReceived(const CommunityMessage& community);
    void visitButtonPressed(std::uint32_t playerID);
};

} // namespace simmer
