#pragma once

#include "model/catalogue/Catalogue.h"
#include "protocol/messages/CatalogueKinds.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/wire/Cipher.h"

#include <string>
#include <vector>

namespace simmer {

/// One condition of a goal.
class GoalRequirement {
public:
    GoalRequirement() = default;
    GoalRequirement(GoalRequirementType type, std::uint32_t requiredID, std::uint32_t amount,
                    std::uint32_t skipPrice = 0, std::string title = {}, std::string description = {},
                    InstallLinks links = {});

    /// None for a number that is no type.
    static GoalRequirementType FromInt(int value);

    GoalRequirementType getGoalType() const { return type_; }
    /// A dish, an object, an ObjectKind or a size step, by type.
    std::uint32_t getRequiredID() const { return requiredID_; }
    std::uint32_t getRequiredAmount() const { return type_ == GoalRequirementType::AppInstalled ? 1 : amount_; }
    /// In gems; 0 when the requirement cannot be skipped.
    std::uint32_t getSkipPrice() const { return skipPrice_; }
    const std::string& getTitle() const { return title_; }
    const std::string& getDescription() const { return description_; }

    /// Of an app to install, by platform code.
    const InstallLinks& getLinks() const { return links_; }
    /// Empty when the platform has none.
    std::string getInstallURL(const std::string& platformCode) const;

    std::uint32_t getGoalID() const { return goalID_; }
    void setGoalID(std::uint32_t goalID) { goalID_ = goalID; }
    std::uint32_t getRequirementIndex() const { return index_; }
    void setRequirementIndex(std::uint32_t index) { index_ = index; }

private:
    GoalRequirementType type_ = GoalRequirementType::None;
    std::uint32_t requiredID_ = 0;
    std::uint32_t amount_ = 0;
    std::uint32_t skipPrice_ = 0;
    std::string title_;
    std::string description_;
    InstallLinks links_;
    std::uint32_t goalID_ = 0;
    std::uint32_t index_ = 0;
};

class GoalReward {
public:
    GoalReward(GoalRewardType type, std::uint32_t value) : type_(type) { setReward(value); }

    GoalRewardType getRewardType() const { return type_; }
    /// An amount, or the id of an object.
    std::uint32_t getReward() const { return reward_.get(); }
    void setReward(std::uint32_t value) { reward_.set(value); }

private:
    GoalRewardType type_;
    ScrambledAmount reward_{0};
};

class GoalDescriptor {
public:
    std::uint32_t getGoalID() const { return goalID_; }
    void setGoalID(std::uint32_t id);
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string description) { description_ = std::move(description); }
    const std::string& getRemoteIcon() const { return remoteIcon_; }
    void setRemoteIcon(std::string remoteIcon) { remoteIcon_ = std::move(remoteIcon); }
    const std::string& getLocalIcon() const { return localIcon_; }
    void setLocalIcon(std::string localIcon) { localIcon_ = std::move(localIcon); }
    std::uint32_t getUnlockLevel() const { return unlockLevel_; }
    void setUnlockLevel(std::uint32_t unlockLevel) { unlockLevel_ = unlockLevel; }
    /// The goal to finish first; 0 for none.
    std::uint32_t getUnlockGoal() const { return unlockGoal_; }
    void setUnlockGoal(std::uint32_t unlockGoal) { unlockGoal_ = unlockGoal; }
    /// When the offer ends, on the game clock; 0 for never.
    std::uint32_t getExpirationDate() const { return expirationDate_; }
    void setExpirationDate(std::uint32_t expirationDate) { expirationDate_ = expirationDate; }
    GoalHidden getHidden() const { return hidden_; }
    void setHidden(GoalHidden hidden) { hidden_ = hidden; }

    const std::vector<GoalRequirement>& getRequirements() const { return requirements_; }
    /// Stamps each with this goal's id and its position.
    void setRequirements(std::vector<GoalRequirement> requirements);
    const std::vector<GoalReward>& getRewards() const { return rewards_; }
    void setRewards(std::vector<GoalReward> rewards) { rewards_ = std::move(rewards); }

private:
    void stampRequirements();

    std::uint32_t goalID_ = 0;
    std::string name_;
    std::string description_;
    std::string remoteIcon_;
    std::string localIcon_;
    std::uint32_t unlockLevel_ = 0;
    std::uint32_t unlockGoal_ = 0;
    std::uint32_t expirationDate_ = 0;
    GoalHidden hidden_ = GoalHidden::No;
    std::vector<GoalRequirement> requirements_;
    std::vector<GoalReward> rewards_;
};

using GoalHandle = std::shared_ptr<GoalDescriptor>;

class GoalsDB : public Catalogue<GoalDescriptor> {
public:
    static GoalsDB& sharedDB();

    void insertGoal(const GoalHandle& goal) { insert(goal->getGoalID(), goal); }
    std::vector<GoalHandle> getGoals() const;

    /// The goals on offer now to a player of this level who has finished those goals.
    std::vector<GoalHandle> getCurrentGoals(std::uint32_t level, const std::vector<std::uint32_t>& finished) const;
};

} // namespace simmer
