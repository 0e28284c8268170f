#pragma once

#include <cstdint>
#include <map>

namespace simmer {

class DataBuffer;

/// How often a player has cooked each dish, and the mastery level that has earned.
class PlayerCookingLevels {
public:
    std::uint32_t getDishLevel(std::uint32_t dishID) const;
    void setDishExperience(std::uint32_t dishID, std::uint32_t level, std::uint32_t cooked)
    {
        dishes_[dishID] = {level, cooked};
    }
    /// Counts one cooking; true when the level rose. At the top level nothing is counted.
    bool increaseDishExperience(std::uint32_t dishID);
    void reset() { dishes_.clear(); }

    /// This member's section of the player record.
    DataBuffer pack() const;
    void parse(DataBuffer& section);

private:
    struct Mastery {
        std::uint32_t level = 0;
        std::uint32_t cooked = 0;

        void fields(auto& io) { io(level, cooked); }
    };

    std::map<std::uint32_t, Mastery> dishes_;
};

} // namespace simmer
