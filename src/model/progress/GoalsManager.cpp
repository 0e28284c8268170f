/*
 * Tracks goals as lists of numbers, one for each requirement, and decides when a goal is finished.
 * Play events add to these numbers through increaseProgressBy, while syncGoals reads what is
 * owned, the level and the restaurant's size from the current player. Counting an event and
 * looking for finished goals both sync first, so that a goal which has just become current has an
 * entry. Meeting a requirement finishes nothing by itself: lookForFinishedGoals moves met goals
 * from progress_ to finished_. The server's messages and the saved record replace these two
 * members.
 */
#include "model/progress/GoalsManager.h"

#include "base/Log.h"
#include "base/Saturate.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/MessageIO.h"
#include "protocol/messages/ProgressMessages.h"
#include "simulation/objects/LocationObject.h"

#include <algorithm>

namespace simmer {
namespace {

using Progress = GoalsManager::Progress;
using Type = GoalRequirementType;

/// A requirement's value, for which the list is first made long enough.
std::uint32_t& valueOf(Progress& progress, const GoalRequirement& requirement)
{
    // The list only grows, and new places hold 0: with one value and an index of 2 it becomes
    // three long. The returned reference lasts only until the next resize.
    const std::size_t position = requirement.getRequirementIndex();
    progress.resize(std::max(progress.size(), position + 1));
    return progress[position];
}

// A place that the list lacks counts as unmet, even for a required amount of 0. A goal without
// requirements is met at once.
bool isMet(const GoalDescriptor& goal, const Progress& progress)
{
    return std::ranges::all_of(goal.getRequirements(), [&](const GoalRequirement& requirement) {
        const std::size_t position = requirement.getRequirementIndex();
        return position < progress.size() && progress[position] >= requirement.getRequiredAmount();
    });
}

// A goal whose requirements are met may still be held back, and keeps its progress meanwhile.
// FromChildren waits until the stored age reaches kAdultAge, and Always never passes.
bool mayFinish(const GoalDescriptor& goal)
{
    if (goal.getHidden() == GoalHidden::FromChildren)
        return Settings::get().getInt(settingsKey::kPlayerAge) >= Utility::kAdultAge;
    return goal.getHidden() != GoalHidden::Always;
}

/// Copies in the inventory and in the room.
std::uint32_t getOwnedAmount(const Player& player, std::uint32_t objectID)
{
    const auto idOf = [](const Ref<LocationObject>& object) { return object->getDescriptor()->getID(); };
    const auto placed = std::ranges::count(player.getObjects(), objectID, idOf);
    return player.getStoredAmount(objectID) + static_cast<std::uint32_t>(placed);
}

/// The same for a whole kind, in one pass, since it is asked every frame.
std::uint32_t getOwnedTypeAmount(const Player& player, ObjectKind kind)
{
    // Without this, objects whose class maps to None would be counted as if they were a kind.
    if (kind == ObjectKind::None)
        return 0;
    const auto isOfKind = [=](const ObjectDescriptor* object) { return object && kindOf(object->getClass()) == kind; };
    const auto rowOf = [](std::uint32_t id) { return ObjectsDB::sharedDB().findDescriptor(id); };
    return static_cast<std::uint32_t>(
        std::ranges::count_if(player.getInventory(), isOfKind, rowOf) +
        std::ranges::count_if(player.getObjects(), isOfKind, &LocationObject::getDescriptor));
}

/// How far the profile by itself takes a requirement; 0 for the types that count events.
std::uint32_t standingProgress(const Player& player, const GoalRequirement& requirement)
{
    const std::uint32_t id = requirement.getRequiredID();
    switch (requirement.getGoalType()) {
    case Type::ItemOwned:
        return getOwnedAmount(player, id);
    case Type::KindOwned:
        return getOwnedTypeAmount(player, ObjectKind{id});
    case Type::LevelReached:
        return player.getLevel();
    case Type::RestaurantSize:
        // The id is the width to be gained, and the result is all or nothing: with an id of 2,
        // kStartingWidth + 1 gives 0 and kStartingWidth + 2 gives the whole amount. A plain
        // comparison with the unsigned id would turn a negative difference into a huge number.
        return std::cmp_greater_equal(player.getRestaurantWidth() - Player::kStartingWidth, id)
                   ? requirement.getRequiredAmount()
                   : 0;
    default:
        return 0;
    }
}

// A value never falls here: if it is 3 and only one copy is still owned, max keeps the 3. A
// standing of 0 leaves the list untouched.
void syncRequirement(const Player& player, const GoalRequirement& requirement, Progress& progress)
{
    if (requirement.getGoalType() == Type::UserRegistered && player.isRegistered()) {
        valueOf(progress, requirement) = requirement.getRequiredAmount();
    } else if (const std::uint32_t standing = standingProgress(player, requirement); standing > 0) {
        std::uint32_t& value = valueOf(progress, requirement);
        value = std::max(value, standing);
    }
}

/// The name by which the host knows the app behind a store address.
std::string getInstallGoalCheckString(const std::string& link)
{
    // Searches the links of every platform, not just the current one. An address that no
    // AppInstalled requirement has gives an empty string.
    for (const GoalHandle& goal : GoalsDB::sharedDB().getGoals())
        for (const GoalRequirement& requirement : goal->getRequirements())
            for (const auto& [platform, app] : requirement.getLinks())
                if (requirement.getGoalType() == Type::AppInstalled && app.link == link)
                    return app.check;
    return {};
}

// Empty without a current player, which is why the loop in syncGoals may dereference the player.
std::vector<GoalHandle> currentGoals(const std::vector<std::uint32_t>& finished)
{
    const Player* player = Player::getCurrentPlayer();
    return player ? GoalsDB::sharedDB().getCurrentGoals(player->getLevel(), finished) : std::vector<GoalHandle>();
}

} // namespace

// try_emplace leaves an existing entry alone and gives a new goal a 0 for each requirement.
// Repeated calls count nothing twice, because syncRequirement raises a value to the present
// standing instead of adding to it.
void GoalsManager::syncGoals()
{
    for (const GoalHandle& goal : currentGoals(finished_)) {
        Progress& progress = progress_.try_emplace(goal->getGoalID(), goal->getRequirements().size()).first->second;
        for (const GoalRequirement& requirement : goal->getRequirements())
            syncRequirement(*Player::getCurrentPlayer(), requirement, progress);
    }
}

bool GoalsManager::isListedAsFinished(std::uint32_t goalID) const
{
    return std::ranges::find(finished_, goalID) != finished_.end();
}

// Uses the progress as last synced, since a const method cannot sync, and does not ask mayFinish.
// It can therefore be true for a goal that lookForFinishedGoals still holds back.
bool GoalsManager::isGoalFinished(std::uint32_t goalID) const
{
    if (isListedAsFinished(goalID))
        return true;
    const GoalHandle goal = GoalsDB::sharedDB().findDescriptor(goalID);
    return goal && isMet(*goal, progress_.contains(goalID) ? progress_.at(goalID) : Progress());
}

Progress GoalsManager::getProgressForGoal(std::uint32_t goalID)
{
    syncGoals();
    return progress_.contains(goalID) ? progress_.at(goalID) : Progress();
}

std::vector<std::uint32_t> GoalsManager::lookForFinishedGoals()
{
    syncGoals();
    std::vector<std::uint32_t> newlyFinished;
    // The predicate does the work: true erases the entry, so the goal is not reported again, and
    // false leaves it under way. finished_ may grow inside the loop because only progress_ is
    // being iterated.
    std::erase_if(progress_, [&](const auto& entry) {
        const auto& [goalID, progress] = entry;
        const GoalHandle goal = GoalsDB::sharedDB().findDescriptor(goalID);
        if (!goal) {
            logLine("Warning: Goal Descriptor not found for goal: {}", goalID);
            return true;
        }
        if (!isMet(*goal, progress) || !mayFinish(*goal))
            return false;
        // An older save may still hold progress for a goal that it lists as finished, and that has paid already.
        if (!isListedAsFinished(goalID)) {
            newlyFinished.push_back(goalID);
            finished_.push_back(goalID);
        }
        return true;
    });
    return newlyFinished;
}

// Only fills in the required amount; the goal itself is finished by a later lookForFinishedGoals.
// A goal that is not current gets an entry here through operator[].
void GoalsManager::skipRequirement(std::uint32_t goalID, std::uint32_t position)
{
    syncGoals();
    const GoalHandle goal = GoalsDB::sharedDB().findDescriptor(goalID);
    if (!goal || position >= goal->getRequirements().size() || isListedAsFinished(goalID))
        return;
    const GoalRequirement& requirement = goal->getRequirements()[position];
    valueOf(progress_[goalID], requirement) = requirement.getRequiredAmount();
}

// A goal without an entry gets an empty one, which valueOf lengthens when needed. For a current
// goal the next sync fills in again what the player's own state proves, so only counted events
// start afresh.
void GoalsManager::resetGoalProgress(std::uint32_t goalID)
{
    std::ranges::fill(progress_[goalID], 0);
    std::erase(finished_, goalID);
}

// Syncing first lets the event count for a goal that has only just become current. An id of 7
// raises only the requirements that ask for 7.
void GoalsManager::increaseProgressBy(Type type, std::uint32_t amount, std::uint32_t id)
{
    syncGoals();
    for (auto& [goalID, progress] : progress_) {
        const GoalHandle goal = GoalsDB::sharedDB().findDescriptor(goalID);
        if (!goal)
            continue;
        for (const GoalRequirement& requirement : goal->getRequirements())
            if (requirement.getGoalType() == type && (id == 0 || requirement.getRequiredID() == id))
                addSaturating(valueOf(progress, requirement), amount);
    }
}

void GoalsManager::dishServed(std::uint32_t dishID)
{
    increaseProgress(Type::DishServed, dishID);
    if (Player* player = Player::getCurrentPlayer()) {
        player->badges.cookDish();
        player->collectibles.cookDish();
    }
}

// A purchase is reported under its own id and then under its kind. An object that the catalogue
// lacks stops after the first report.
void GoalsManager::itemPurchased(std::uint32_t objectID)
{
    increaseProgress(Type::ItemPurchased, objectID);
    const ObjectDescriptor* object = ObjectsDB::sharedDB().findDescriptor(objectID);
    if (!object)
        return;
    if (Player* player = Player::getCurrentPlayer()) {
        player->badges.buyObject(object);
        player->collectibles.buyObject(object);
    }
    if (const ObjectKind kind = kindOf(object->getClass()); kind != ObjectKind::None)
        increaseProgress(Type::KindPurchased, static_cast<std::uint32_t>(kind));
}

void GoalsManager::friendAdded(std::uint32_t count)
{
    increaseProgressBy(Type::FriendAdded, count);
    if (Player* player = Player::getCurrentPlayer())
        player->badges.addNeighbors(count);
}

// Stops at the first current goal with a matching requirement, so one rating or installation
// settles at most one requirement.
void GoalsManager::completeFirstRequirement(auto matches)
{
    syncGoals();
    for (const GoalHandle& goal : currentGoals(finished_)) {
        const auto requirement = std::ranges::find_if(goal->getRequirements(), matches);
        if (requirement != goal->getRequirements().end())
            return skipRequirement(requirement->getGoalID(), requirement->getRequirementIndex());
    }
}

void GoalsManager::appRated()
{
    completeFirstRequirement(
        [](const GoalRequirement& requirement) { return requirement.getGoalType() == Type::AppRated; });
}

void GoalsManager::appInstalled(const std::string& link)
{
    completeFirstRequirement([&](const GoalRequirement& requirement) {
        return requirement.getGoalType() == Type::AppInstalled &&
               requirement.getInstallURL(Platform::getPlatformCode()) == link;
    });
}

// Clearing the "Scheduled" mark makes the next call return false, so an errand is settled once.
// The result is true even if no current goal asked for a rating.
bool GoalsManager::isRateUsAppRequirementFinished()
{
    Settings& settings = Settings::get();
    if (settings.getString(settingsKey::kRateUsRequirement) != "Scheduled")
        return false;
    appRated();
    settings.setString(settingsKey::kRateUsRequirement, "");
    settings.setBool(settingsKey::kAppRatingDisabled, true);
    return true;
}

// While the app is absent the link stays stored, so a later call can try again. It is cleared once
// the errand is settled.
bool GoalsManager::isInstallAppRequirementFinished()
{
    const std::string link = Settings::get().getString(settingsKey::kInstallRequirement);
    if (link.empty() || !Platform::isAppInstalled(getInstallGoalCheckString(link)))
        return false;
    appInstalled(link);
    Settings::get().setString(settingsKey::kInstallRequirement, "");
    return true;
}

void GoalsManager::dropProgressOfFinishedGoals()
{
    for (const std::uint32_t goalID : finished_)
        progress_.erase(goalID);
}

void GoalsManager::setFinishedGoals(std::vector<std::uint32_t> goalIDs)
{
    finished_ = std::move(goalIDs);
    dropProgressOfFinishedGoals();
    syncGoals();
}

// The new map must be in place before the errands are settled, because they write into progress_
// and replacing the map afterwards would lose the result.
void GoalsManager::setGoalsProgress(std::map<std::uint32_t, Progress> progress)
{
    progress_ = std::move(progress);
    dropProgressOfFinishedGoals();
    isInstallAppRequirementFinished();
    isRateUsAppRequirementFinished();
}

void GoalsManager::updateFinishedGoalsCallback(const ServerMessage* message)
{
    if (const auto* reply = messageAs<FinishedGoalsMessage>(message))
        setFinishedGoals(reply->getFinishedGoals());
}

void GoalsManager::updateGoalsProgressCallback(const ServerMessage* message)
{
    if (const auto* reply = messageAs<GoalsProgressMessage>(message))
        setGoalsProgress(reply->getResult());
}

// parse reads the members in the order in which they are written here, so both must change
// together.
DataBuffer GoalsManager::pack() const
{
    DataBuffer section;
    MessageWriter{section}(finished_, progress_);
    return section;
}

void GoalsManager::parse(DataBuffer& section)
{
    *this = {};
    MessageReader(section, kProtocolVersion)(finished_, progress_);
}

} // namespace simmer
