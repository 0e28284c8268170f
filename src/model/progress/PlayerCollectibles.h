#pragma once

#include "protocol/messages/CatalogueKinds.h"

#include <map>

namespace simmer {

class DataBuffer;
class ObjectDescriptor;
class ServerMessage;

/// How many of each collectible item a player holds.
class PlayerCollectibles {
public:
    int collectedAmountForItem(std::uint32_t itemID) const;
    void setCollectedAmountForItem(std::uint32_t itemID, int count) { held_[itemID] = count; }
    void addItem(std::uint32_t itemID);

    bool canRedeemCollectible(std::uint32_t collectionID) const;
    /// Takes one of each item and pays the current player.
    void redeemCollectible(std::uint32_t collectionID);

    // The occasions on which an item may drop.
    void cookDish() { dropItem(DropOccasion::DishCooked); }
    void buyObject(const ObjectDescriptor* object);
    void giveTips() { dropItem(DropOccasion::TipsGiven); }
    void collectTips() { dropItem(DropOccasion::TipsCollected); }

    /// The server's copy. A message of another class is ignored.
    void updateCollectiblesProgressCallback(const ServerMessage* message);

    /// This member's section of the player record.
    DataBuffer pack() const;
    void parse(DataBuffer& section);

private:
    void dropItem(DropOccasion occasion);

    std::map<std::uint32_t, std::int32_t> held_;
};

} // namespace simmer
