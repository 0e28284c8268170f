#pragma once

#include "screens/social/ListDialog.h"
#include "screens/social/neighbors/NeighborsViewItem.h"

namespace simmer {

class Player;
struct NeighborsMessage;
struct RemoveNeighborResultMessage;

/// The player's neighbours. Their pages are kept by the player's FriendsManager, so they outlast the dialog.
class NeighborsView : public ListDialog, private NeighborsViewItemDelegate {
public:
    static Ref<NeighborsView> create();
    NeighborsView();
    ~NeighborsView() override;

private:
    void getFriends();
    /// `page` counts from 0, and is either the next one or one to refresh.
    void syncPage(std::uint32_t page);
    void neighborsPageReceived(std::uint32_t page, const NeighborsMessage& reply);
    void loadFailed();
    void neighborRemoved(const RemoveNeighborResultMessage& reply);
    void storeSeenAmount() const;

    void reloadNeighborsList();
    void buildHeader(float y);
    void setEditing(bool editing);

    void visitButtonPressed(const FriendsManager::Entry& entry) override;
    void giftButtonPressed(const FriendsManager::Entry& entry) override;
    void removeButtonPressed(const FriendsManager::Entry& entry) override;

    Weak<Player> player_;
    Ref<Button> editButton_;
    Ref<Button> doneButton_;
    std::vector<Ref<NeighborsViewItem>> rows_;
    bool editing_ = false;
};

} // namespace simmer
