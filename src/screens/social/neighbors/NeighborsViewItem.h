/*
 * Declares a neighbour's row and the interface through which its buttons report to the owning
 * dialog, passing the neighbour's entry rather than the row.
 */
#pragma once

#include "model/FriendsManager.h"
#include "ui/Builders.h"

namespace simmer {

class NeighborsViewItemDelegate {
public:
    virtual void visitButtonPressed(const FriendsManager::Entry& entry) = 0;
    virtual void giftButtonPressed(const FriendsManager::Entry& entry) = 0;
    virtual void removeButtonPressed(const FriendsManager::Entry& entry) = 0;

protected:
    // Protected and not virtual, so a delegate cannot be deleted through this interface; the row
    // never owns it.
    ~NeighborsViewItemDelegate() = default;
};

/// One neighbour, centred on the row's origin.
class NeighborsViewItem : public Node {
public:
    static Ref<NeighborsViewItem> create(FriendsManager::Entry entry, NeighborsViewItemDelegate& delegate);
    NeighborsViewItem(FriendsManager::Entry entry, NeighborsViewItemDelegate& delegate);

    /// Shows the remove button in place of the other two.
    void setEditMode(bool editMode);
    void update(float dt) override;

private:
    void buildCard();
    void buildPortrait();
    void buildButtons(NeighborsViewItemDelegate& delegate);
    void showGiftButtonIfDue();

    FriendsManager::Entry entry_;
    Ref<Node> frame_;
    Ref<Button> visitButton_;
    Ref<Button> giftButton_;
    Ref<Button> removeButton_;
    // Remembered because update decides the gift button's visibility again and must not show it
    // during editing.
    bool editMode_ = false;
};

} // namespace simmer
