/*
 * Defines the achievement descriptor and the shared table that holds them. A descriptor carries
 * the thresholds and rewards of its tiers but not the player's progress, which callers pass in
 * with each question. The table hands out shared handles, so a change made through one is seen by
 * all holders of that descriptor.
 */
#pragma once

#include "model/catalogue/Catalogue.h"
#include "protocol/messages/CatalogueKinds.h"
#include "protocol/wire/Cipher.h"

#include <array>
#include <string>

namespace simmer {

/// An achievement with three tiers over one activity counter.
class BadgeDescriptor {
public:
    /// The level of a gold badge. Silver is 2, bronze 1 and none 0.
    static constexpr std::uint8_t kTopLevel = 3;

    std::uint32_t getBadgeID() const { return badgeID_; }
    void setBadgeID(std::uint32_t badgeID) { badgeID_ = badgeID; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getRemoteIcon() const { return remoteIcon_; }
    void setRemoteIcon(std::string remoteIcon) { remoteIcon_ = std::move(remoteIcon); }
    const std::string& getLocalIcon() const { return localIcon_; }
    void setLocalIcon(std::string localIcon) { localIcon_ = std::move(localIcon); }
    BadgeGoalType getGoalType() const { return goalType_; }
    void setGoalType(BadgeGoalType goalType) { goalType_ = goalType; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    std::uint32_t getGoalAmount(BadgeType tier) const { return goalAmounts_[indexOf(tier)]; }
    void setGoalAmounts(std::uint32_t bronze, std::uint32_t silver, std::uint32_t gold);
    std::uint32_t getExperienceReward(BadgeType tier) const { return experienceRewards_[indexOf(tier)]; }
    void setExperienceRewards(std::uint32_t bronze, std::uint32_t silver, std::uint32_t gold);
    // Gems are held as ScrambledAmount, unlike goals and experience, and have to be read and
    // written through get() and set().
    std::uint32_t getGemsReward(BadgeType tier) const { return gemsRewards_[indexOf(tier)].get(); }
    void setGemsRewards(std::uint32_t bronze, std::uint32_t silver, std::uint32_t gold);

    // Counts tiers reached, so it is one above the array index: level 1 means the goal at index 0
    // is met.
    std::uint8_t getLevel(std::uint32_t progress) const;
    /// The picture of the tier reached.
    std::string getBadgeIcon(std::uint32_t progress) const;
    /// How far it is from the tier reached to the next, from 0 to 1.
    float getNextGoalProgress(std::uint32_t progress) const;
    /// What is still to do for the next tier.
    std::string getDescription(std::uint32_t progress) const;

private:
    // Bronze, Silver and Gold have to be 0, 1 and 2, since the setters fill the arrays in that
    // order. The index is not checked.
    static std::size_t indexOf(BadgeType tier) { return static_cast<std::size_t>(tier); }

    std::uint32_t badgeID_ = 0;
    std::string name_;
    std::string remoteIcon_;
    std::string localIcon_;
    BadgeGoalType goalType_ = BadgeGoalType::OtherPurchases;
    // Until goals are set they are all 0, and getLevel() then returns the top level for any
    // progress. The amounts should ascend from bronze to gold.
    std::array<std::uint32_t, kTopLevel> goalAmounts_{};
    std::array<std::uint32_t, kTopLevel> experienceRewards_{};
    std::array<ScrambledAmount, kTopLevel> gemsRewards_{ScrambledAmount(0), ScrambledAmount(0), ScrambledAmount(0)};
    bool hidden_ = false;
};

using BadgeHandle = std::shared_ptr<BadgeDescriptor>;

// The 16-bit key keeps the id's low half only: a badge with id 65537 would land on the entry of
// badge 1.
class BadgesDB : public Catalogue<BadgeDescriptor, std::uint16_t> {
public:
    static BadgesDB& sharedDB();

    // The key is read from the badge here, so its id has to be set before. An entry with the same
    // key is replaced.
    void insertBadge(const BadgeHandle& badge) { insert(badge->getBadgeID(), badge); }
    std::vector<BadgeHandle> getAllBadges(bool visibleOnly) const { return all(visibleOnly); }
};

} // namespace simmer
