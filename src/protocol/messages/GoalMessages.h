/*
 * Describes goals with their requirements and rewards, and the requests that fetch them. A
 * GoalsMessage nests GoalMessages, which in turn nest requirement and reward messages, each with
 * its own type byte, so the reader can leave out an entry of the wrong type and still keep the
 * goal. Some fields depend on the protocol version of the stream; what an older one lacks keeps
 * its default.
 */
#pragma once

#include "protocol/messages/CatalogueKinds.h"
#include "protocol/messages/ServerMessage.h"

#include <map>

namespace simmer {

struct InstallLink {
    /// Where to get the app.
    std::string link;
    /// What to ask the host about to learn whether it is installed.
    std::string check;

    void fields(auto& io)
    {
        io(link);
        // A version 17 stream has the link alone, and check stays empty.
        io.since(18, check);
    }
};

/// By platform code.
using InstallLinks = std::map<std::string, InstallLink>;

struct GoalRequirementMessage {
    static constexpr std::uint8_t kID = 79;
    std::uint8_t type = 0;
    std::uint32_t requirement = 0;
    std::uint32_t amount = 0;
    std::uint32_t skipPrice = 0;
    std::string title;
    std::string description;
    InstallLinks links;

    void fields(auto& io)
    {
        io(type, requirement, amount, skipPrice, title, description);
        // From 17 on a whole map follows, and only for AppInstalled, which is why type must be
        // read first. Versions 2 to 16 have two plain strings here whatever the type, and earlier
        // ones have nothing.
        if (io.version() >= 17) {
            if (GoalRequirementType{type} == GoalRequirementType::AppInstalled)
                io(links);
        } else if (io.version() >= 2) {
            // operator[] creates both entries, so after reading, links holds "ios" and "google"
            // even where their strings are empty. Both references stay valid because inserting
            // into a std::map does not move its other elements.
            io(links["ios"].link, links["google"].link);
        }
    }
    std::uint8_t getType() const { return type; }
    std::uint32_t getRequirement() const { return requirement; }
    std::uint32_t getAmount() const { return amount; }
    std::uint32_t getSkipPrice() const { return skipPrice; }
    const std::string& getTitle() const { return title; }
    const std::string& getDescription() const { return description; }
    const InstallLinks& getLinks() const { return links; }
};

struct GoalRewardMessage {
    static constexpr std::uint8_t kID = 78;
    std::uint8_t type = 0;
    std::uint32_t reward = 0;

    // With its type byte a reward takes 1 + 1 + 4 = 6 bytes, so a list of two takes 4 + 12 = 16.
    void fields(auto& io) { io(type, reward); }
    std::uint8_t getType() const { return type; }
    std::uint32_t getReward() const { return reward; }
};

struct GoalMessage {
    static constexpr std::uint8_t kID = 80;
    std::uint32_t entryID = 0;
    std::string name;
    std::string description;
    std::string remoteIconURL;
    std::string localIconURL;
    std::uint8_t unlockLevel = 0;
    std::uint32_t unlockGoal = 0;
    std::uint32_t expirationDate = 0;
    /// 0 offered, 1 never, 2 not to children.
    std::uint8_t hidden = 0;
    std::vector<GoalRequirementMessage> requirements;
    std::vector<GoalRewardMessage> rewards;

    void fields(auto& io)
    {
        io(entryID, name, description, remoteIconURL, localIconURL, unlockLevel, unlockGoal, expirationDate);
        // Below version 9 the byte is absent and hidden stays 0, so the goal counts as offered.
        io.since(9, hidden);
        io(requirements, rewards);
    }
    std::uint32_t getEntryID() const { return entryID; }
    const std::string& getName() const { return name; }
    const std::string& getDescription() const { return description; }
    const std::string& getRemoteIconURL() const { return remoteIconURL; }
    const std::string& getLocalIconURL() const { return localIconURL; }
    std::uint8_t getUnlockLevel() const { return unlockLevel; }
    std::uint32_t getUnlockGoal() const { return unlockGoal; }
    std::uint32_t getExpirationDate() const { return expirationDate; }
    std::uint8_t getHidden() const { return hidden; }
    const std::vector<GoalRewardMessage>& getRewards() const { return rewards; }
    /// As the catalogue takes them: without those of unknown types, and with amount 1 for what is done only once.
    std::vector<GoalRequirementMessage> getRequirements() const;
};

struct GetGoalsMessage {
    static constexpr std::uint8_t kID = 81;
    std::uint32_t since = 0;

    void fields(auto& io) { io(since); }
};

struct GoalsMessage {
    static constexpr std::uint8_t kID = 82;
    std::vector<GoalMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<GoalMessage>& getGoals() const { return items; }
};

/// Answered with a GoalsMessage.
struct GetDailyDish {
    static constexpr std::uint8_t kID = 147;
};

} // namespace simmer
