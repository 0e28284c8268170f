#pragma once

#include "protocol/messages/CatalogueKinds.h"

#include <array>
#include <map>

namespace simmer {

class DataBuffer;
class ObjectDescriptor;
class ServerMessage;

/// A player's activity counters, and the level reached of each badge.
class PlayerBadges {
public:
    PlayerBadges() { updateBadges(); }

    /// 0 for a type that has no counter.
    std::uint32_t getProgressForGoal(BadgeGoalType type) const;

    void spendCoins(std::uint32_t coins) { count(BadgeGoalType::CoinsSpent, coins); }
    void spendGems(std::uint32_t gems) { count(BadgeGoalType::GemsSpent, gems); }
    void buyObject(const ObjectDescriptor* object);
    void addNeighbors(std::uint32_t neighbors) { count(BadgeGoalType::NeighborsInvited, neighbors); }
    void giveTips() { count(BadgeGoalType::TablesTipped); }
    void cookDish() { count(BadgeGoalType::DishesCooked); }
    void receiveGift() { count(BadgeGoalType::GiftsCollected); }
    void sendGift() { count(BadgeGoalType::GiftsSent); }
    void collectTips() { count(BadgeGoalType::TipsCollected); }

    /// Records and announces every level that has risen. A badge met for the first time is only recorded.
    void updateBadges();

    // The server's copy, which announces nothing. A message of another class is ignored.
    void setProgressForType(BadgeGoalType type, std::uint32_t value);
    void updateAchievementsProgressCallback(const ServerMessage* message);

    /// This member's section of the player record.
    DataBuffer pack() const;
    void parse(DataBuffer& section);

private:
    void count(BadgeGoalType type, std::uint32_t amount = 1);

    std::array<std::uint32_t, kBadgeCounters> counters_{};
    std::map<std::uint32_t, std::uint8_t> levels_;
};

} // namespace simmer
