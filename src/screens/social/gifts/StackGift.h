#pragma once

#include "protocol/messages/NewsMessages.h"

namespace simmer {

/// Received gifts of one sort, which share a cell.
class StackGift {
public:
    explicit StackGift(const GiftNotificationMessage& first) : gifts_{first} {}

    /// In the order shown: each made dish gift by itself, then the catalogue's gifts and the made object gifts, like
    /// with like; each of the three by gift id.
    static std::vector<StackGift> stackUp(std::vector<GiftNotificationMessage> received);

    void addGift(const GiftNotificationMessage& gift) { gifts_.push_back(gift); }
    /// The one to be used next; null when none is left.
    const GiftNotificationMessage* getGift() const { return gifts_.empty() ? nullptr : &gifts_.front(); }
    /// Drops that one.
    void removeGift();
    std::size_t getTotalGifts() const { return gifts_.size(); }

    /// A gift that the catalogue lacks counts as one item.
    std::uint64_t getTotalPlates() const;
    std::string getTotalPlatesString() const;

private:
    std::vector<GiftNotificationMessage> gifts_;
};

} // namespace simmer
