#pragma once

#include "model/catalogue/GoalsDB.h"

#include <map>
#include <string>
#include <vector>

namespace simmer {

class DataBuffer;
class ServerMessage;

/// A player's finished goals, and for each goal under way one progress value for each requirement. What is owned, the
/// level and the restaurant's size are always the current player's.
class GoalsManager {
public:
    using Progress = std::vector<std::uint32_t>;

    std::vector<std::uint32_t> getFinishedGoals() const { return finished_; }
    /// Also true for a goal whose requirements are met but which has not been reported yet.
    bool isGoalFinished(std::uint32_t goalID) const;
    /// Empty for a goal that is not under way.
    Progress getProgressForGoal(std::uint32_t goalID);
    /// Moves the goals whose requirements are met to the finished list. Each is returned once.
    std::vector<std::uint32_t> lookForFinishedGoals();

    void skipRequirement(std::uint32_t goalID, std::uint32_t position);
    void resetGoalProgress(std::uint32_t goalID);

    /// An `id` of 0 counts for every requirement of the type.
    void increaseProgressBy(GoalRequirementType type, std::uint32_t amount, std::uint32_t id = 0);
    void increaseProgress(GoalRequirementType type, std::uint32_t id = 0) { increaseProgressBy(type, 1, id); }

    // What happens in play. The first three also count for badges and collectibles.
    void dishServed(std::uint32_t dishID);
    void itemPurchased(std::uint32_t objectID);
    void friendAdded(std::uint32_t count);
    void clientServed() { increaseProgress(GoalRequirementType::ClientServed); }
    void userRegistered() { increaseProgress(GoalRequirementType::UserRegistered); }
    void nameChanged() { increaseProgress(GoalRequirementType::NameChanged); }
    void coinsEarned(std::uint32_t coins) { increaseProgressBy(GoalRequirementType::CoinsEarned, coins); }
    void giveTips() { increaseProgress(GoalRequirementType::TipsGiven); }
    void tipsCollected() { increaseProgress(GoalRequirementType::TipsCollected); }
    void giftSended() { increaseProgress(GoalRequirementType::GiftSent); }
    void restaurantSizeChanged() { syncGoals(); }
    void levelReached() { syncGoals(); }

    /// Settle the errand that the player left the game for, if there is one and it is done.
    bool isRateUsAppRequirementFinished();
    bool isInstallAppRequirementFinished();

    // The server's copy, for a record too old to hold goals. A message of another class is ignored.
    void setFinishedGoals(std::vector<std::uint32_t> goalIDs);
    void setGoalsProgress(std::map<std::uint32_t, Progress> progress);
    void updateFinishedGoalsCallback(const ServerMessage* message);
    void updateGoalsProgressCallback(const ServerMessage* message);

    /// This member's section of the player record.
    DataBuffer pack() const;
    void parse(DataBuffer& section);

private:
    void syncGoals();
    void appRated();
    void appInstalled(const std::string& link);
    void completeFirstRequirement(auto matches);
    void dropProgressOfFinishedGoals();
    bool isListedAsFinished(std::uint32_t goalID) const;

    std::vector<std::uint32_t> finished_;
    std::map<std::uint32_t, Progress> progress_;
};

} // namespace simmer
