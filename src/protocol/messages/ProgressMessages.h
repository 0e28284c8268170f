/*
 * Holds a player's progress in dishes, goals, achievements and collectibles. Dishes, achievements
 * and collectibles have one message for a single entry and another that lists such entries; goals
 * have a list of finished ids and a map of partial progress. The structs only carry values and
 * check nothing, so ids and ranges are left to whoever uses them.
 */
#pragma once

#include "protocol/messages/ServerMessage.h"

#include <map>

namespace simmer {

// Progress that the server keeps beside a player record too old to hold it.

struct CookingLevelMessage {
    static constexpr std::uint8_t kID = 58;
    std::uint32_t dishID = 0;
    /// The mastery level.
    std::uint8_t experience = 0;
    /// Times cooked.
    std::uint32_t amount = 0;

    // The level goes as one byte and the count as four, so the order and the widths both have to
    // stay as they are.
    void fields(auto& io) { io(dishID, experience, amount); }
    std::uint32_t getDishID() const { return dishID; }
    std::uint8_t getExperience() const { return experience; }
    std::uint32_t getAmount() const { return amount; }
};

struct CookingLevelsMessage {
    static constexpr std::uint8_t kID = 62;
    std::vector<CookingLevelMessage> levels;

    void fields(auto& io) { io(levels); }
    const std::vector<CookingLevelMessage>& getLevels() const { return levels; }
};

struct FinishedGoalsMessage {
    static constexpr std::uint8_t kID = 86;
    // Bare ids: being in the list is what marks a goal as finished, and partial values travel in
    // GoalsProgressMessage instead.
    std::vector<std::uint32_t> goalIDs;

    void fields(auto& io) { io(goalIDs); }
    const std::vector<std::uint32_t>& getFinishedGoals() const { return goalIDs; }
};

struct GoalsProgressMessage {
    static constexpr std::uint8_t kID = 135;
    /// By goal id, one value for each requirement.
    std::map<std::uint32_t, std::vector<std::uint32_t>> progress;

    // The map holds a goal id once at most and keeps the ids in ascending order. An entry 12 ->
    // {3, 0} says that goal 12 has two requirements, the first at 3 and the second at 0, so the
    // order within a vector carries meaning.
    void fields(auto& io) { io(progress); }
    const std::map<std::uint32_t, std::vector<std::uint32_t>>& getResult() const { return progress; }
};

struct AchievementProgressMessage {
    static constexpr std::uint8_t kID = 53;
    std::uint32_t entryID = 0;
    std::uint32_t progress = 0;

    void fields(auto& io) { io(entryID, progress); }
    std::uint32_t getEntryID() const { return entryID; }
    std::uint32_t getProgress() const { return progress; }
};

struct AchievementsProgressMessage {
    static constexpr std::uint8_t kID = 57;
    std::vector<AchievementProgressMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<AchievementProgressMessage>& getItems() const { return items; }
};

struct CollectibleProgressMessage {
    static constexpr std::uint8_t kID = 67;
    std::uint32_t entryID = 0;
    /// How many of each item the player holds.
    std::vector<std::uint8_t> items;
    std::uint8_t redeemed = 0;

    // The position in the list identifies the item: {2, 0, 1} is two of the first, none of the
    // second and one of the third. A zero must therefore be kept, and a count can't exceed 255.
    void fields(auto& io) { io(entryID, items, redeemed); }
    std::uint32_t getEntryID() const { return entryID; }
    const std::vector<std::uint8_t>& getItems() const { return items; }
    std::uint8_t getRedeemed() const { return redeemed; }
};

struct CollectiblesProgressMessage {
    static constexpr std::uint8_t kID = 71;
    std::vector<CollectibleProgressMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<CollectibleProgressMessage>& getItems() const { return items; }
};

} // namespace simmer
