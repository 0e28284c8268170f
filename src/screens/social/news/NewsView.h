#pragma once

#include "screens/social/ListDialog.h"
#include "screens/social/news/NewsItemViews.h"

namespace simmer {

/// What other players have done for this one: gifts, invitations and tips.
class NewsView : public ListDialog,
                 private NewsTipsItemViewDelegate,
                 private NewsGiftItemViewDelegate,
                 private NewsFriendItemViewDelegate {
public:
    static Ref<NewsView> create();
    NewsView();

private:
    void showNews(std::vector<ServerMessage> news);
    void reloadRows();
    /// Null for a kind of news that has no row.
    Ref<Node> makeRow(const ServerMessage& entry);

    template <class Notice>
    const Notice& entryOf(const Node* row) const;
    template <class Notice>
    void removeEntry(std::uint32_t entryID);

    void visitButtonPressed(NewsTipsItemView* row) override;

    void visitButtonPressed(NewsGiftItemView* row) override;
    /// A gift counts as accepted once its popup has been delivered, so there is nothing to send.
    void acceptButtonPressed(NewsGiftItemView*) override {}
    void declineButtonPressed(NewsGiftItemView* row) override;
    void useButtonPressed(NewsGiftItemView* row) override;
    void giftBackButtonPressed(NewsGiftItemView* row) override;

    void visitButtonPressed(NewsFriendItemView* row) override;
    void acceptButtonPressed(NewsFriendItemView* row) override;
    void declineButtonPressed(NewsFriendItemView* row) override;
    void processInvite(const FriendNotificationMessage& invitation, InviteResolution resolution);

    /// A row's tag is the index of its entry.
    std::vector<ServerMessage> entries_;
};

} // namespace simmer
