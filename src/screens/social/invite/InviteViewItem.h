#pragma once

#include "engine/Node.h"

namespace simmer {

class InviteViewItem;
struct PlayerLightInfoMessage;

class InviteViewItemDelegate {
public:
    virtual void visitButtonPressed(InviteViewItem* row) = 0;
    virtual void inviteButtonPressed(InviteViewItem* row) = 0;

protected:
    ~InviteViewItemDelegate() = default;
};

/// A social-network friend who plays already. Its origin is the middle of the row.
class InviteViewItem : public Node {
public:
    /// `delegate` is the dialog that holds the row, or null.
    static Ref<InviteViewItem> create(const PlayerLightInfoMessage& card, InviteViewItemDelegate* delegate);
    InviteViewItem(const PlayerLightInfoMessage& card, InviteViewItemDelegate* delegate);

    std::uint32_t playerID() const { return playerID_; }

private:
    std::uint32_t playerID_;
};

} // namespace simmer
