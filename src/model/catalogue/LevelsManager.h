#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace simmer {

/// The experience, counted from the start, at which each player level is reached.
class LevelsManager {
public:
    /// What a level past the end of the table needs.
    static constexpr std::uint32_t kUnreachableExperience = 2100000000;

    static LevelsManager& sharedManager();

    /// Level 1 first.
    void setExperienceLevels(std::vector<std::uint32_t> experience) { experience_ = std::move(experience); }

    bool isLevelAvailable(std::uint32_t level) const { return level <= experience_.size(); }
    std::uint32_t getExperienceForLevel(std::uint32_t level) const;

private:
    std::vector<std::uint32_t> experience_;
};

} // namespace simmer
