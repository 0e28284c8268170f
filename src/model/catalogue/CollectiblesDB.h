/*
 * Holds the catalogue of collectible sets, where a set joins its items to its rewards, the
 * occasions on which it drops and the number of times it was redeemed. Sets are passed around as
 * shared handles, so a setter called through one handle changes what every other holder of the
 * same set sees. Fill in a set's id before handing it to insertCollectible(), which files the set
 * under the id it has at that moment.
 */
#pragma once

#include "base/Lifetime.h"
#include "model/catalogue/Catalogue.h"
#include "protocol/messages/CatalogueKinds.h"

#include <string>
#include <vector>

namespace simmer {

// An item has no setters, and getItems() gives out a const list, so what a set drops is changed by
// building new items and passing them to setItems().
class CollectibleItem {
public:
    CollectibleItem(std::uint32_t id, std::string remoteIcon, std::string localIcon, std::uint16_t dropChance)
        : id_(id), remoteIcon_(std::move(remoteIcon)), localIcon_(std::move(localIcon)), dropChance_(dropChance)
    {}

    std::uint32_t getID() const { return id_; }
    const std::string& getRemoteIcon() const { return remoteIcon_; }
    const std::string& getLocalIcon() const { return localIcon_; }
    /// The chance, in percent, that the item drops once it is picked.
    std::uint16_t getDropChance() const { return dropChance_; }

private:
    std::uint32_t id_;
    std::string remoteIcon_;
    std::string localIcon_;
    std::uint16_t dropChance_;
};

/// A set of items that drop at random and can be redeemed together.
class CollectibleDescriptor {
public:
    std::uint32_t getID() const { return id_; }
    void setID(std::uint32_t id) { id_ = id; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::vector<CollectibleItem>& getItems() const { return items_; }
    // Replaces the whole list. References to single items taken from an earlier getItems() must
    // not be used after this call.
    void setItems(std::vector<CollectibleItem> items) { items_ = std::move(items); }
    std::uint32_t getCoinsReward() const { return coinsReward_; }
    void setCoinsReward(std::uint32_t coinsReward) { coinsReward_ = coinsReward; }
    std::uint32_t getExperienceReward() const { return experienceReward_; }
    void setExperienceReward(std::uint32_t experienceReward) { experienceReward_ = experienceReward; }
    std::uint32_t getObjectReward() const { return objectReward_; }
    void setObjectReward(std::uint32_t objectReward) { objectReward_ = objectReward; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    /// A set of DropOccasion bits.
    std::uint32_t getDropAction() const { return dropAction_; }
    void setDropAction(std::uint32_t dropAction) { dropAction_ = dropAction; }
    // True when the mask and the occasion share a bit. With a mask of 6, an occasion of value 2
    // matches (6 & 2 is 2) and one of value 1 does not (6 & 1 is 0). The default mask of 0 matches
    // nothing.
    bool dropsOn(DropOccasion occasion) const { return dropAction_ & static_cast<std::uint32_t>(occasion); }

    /// How many times the player has redeemed the set.
    std::uint8_t getRedeemed() const { return redeemed_; }
    // The count is kept in eight bits, so its range is 0 to 255.
    void setRedeemed(std::uint8_t redeemed) { redeemed_ = redeemed; }

private:
    std::uint32_t id_ = 0;
    std::string name_;
    std::vector<CollectibleItem> items_;
    std::uint32_t coinsReward_ = 0;
    std::uint32_t experienceReward_ = 0;
    std::uint32_t objectReward_ = 0;
    std::uint32_t dropAction_ = 0;
    std::uint8_t redeemed_ = 0;
    bool hidden_ = false;
};

using CollectibleHandle = std::shared_ptr<CollectibleDescriptor>;

class CollectiblesDB : public Catalogue<CollectibleDescriptor, std::uint16_t> {
public:
    // A null handle, as a shared_ptr starts out empty. Compare with it before dereferencing a
    // result.
    static inline const CollectibleHandle COLLECTIBLE_NOT_FOUND;

    static CollectiblesDB& sharedDB() { return immortal<CollectiblesDB>(); }

    // The handle must not be null, as it is dereferenced for the id. A later setID() changes only
    // the descriptor and does not file the set anew.
    void insertCollectible(const CollectibleHandle& collection) { insert(collection->getID(), collection); }
    std::vector<CollectibleHandle> getAllCollectibles(bool visibleOnly) const { return all(visibleOnly); }
};

} // namespace simmer
