/*
 * Counts the reports made for each achievement and keeps the results in one settings string. A
 * report raises the progress, or sets it to kCompleted for an item without a maximum, then tells
 * the listeners and saves. loadProgress discards the progress in memory and reads the string back.
 * A listener unregisters itself when destroyed, so that no later notification goes to it.
 */
#include "platform/AchievementsHelper.h"

#include "base/Lifetime.h"
#include "base/Log.h"
#include "engine/Settings.h"
#include "platform/SettingsKeys.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace simmer {

namespace {

std::vector<AchievementItem> gameAchievements()
{
    AchievementItem tweet;
    tweet.setIdentifier(kTweetAchievement);
    return {tweet};
}

// Text that does not start with a number gives 0. The upper limit is one below INT_MAX, so that
// adding the next report to a loaded value cannot overflow.
int leadingNumber(const std::string& text)
{
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX - 1));
}

} // namespace

AchievementsHelper::AchievementsListener::~AchievementsListener()
{
    sharedInstance().unregisterListener(this);
}

AchievementsHelper& AchievementsHelper::sharedInstance()
{
    return immortal<AchievementsHelper>();
}

AchievementsHelper::AchievementsHelper() : AchievementsHelper(gameAchievements()) {}

AchievementsHelper::AchievementsHelper(const std::vector<AchievementItem>& items)
{
    for (const AchievementItem& item : items) {
        items_[item.getIdentifier()] = item;
        identifiers_.push_back(item.getIdentifier());
    }
}

void AchievementsHelper::loadProgress()
{
    progress_.clear();
    // The text "a:3|b:1|" gives 3 for a and 1 for b. An entry that does not split into two fields
    // is skipped.
    for (const std::string& entry : splitString(Settings::get().getString(settingsKey::kAchievmentsProgress), '|')) {
        const auto fields = splitString(entry, ':');
        if (fields.size() == 2)
            progress_[fields[0]] = leadingNumber(fields[1]);
    }
}

void AchievementsHelper::saveProgress()
{
    std::string text;
    for (const auto& [identifier, progress] : progress_)
        text += fmt::format("{}:{}|", identifier, progress);
    Settings::get().setString(settingsKey::kAchievmentsProgress, text);
}

// Returns the progress from before the report, except that an item without a maximum returns 1
// when it completes: with a maximum of 5 and a progress of 2, it stores 3 and returns 2. A
// completed item still notifies the listeners, but nothing is changed or saved.
int AchievementsHelper::setProgressForAchievementIdentifier(const std::string& identifier)
{
    const int before = progressForAchievement(identifier);
    printLine("setProgressForAchievementIdentifier called, id={}, res:{}", identifier, before);

    const AchievementItem item = getItemForIndetifier(identifier);
    if (before == kCompleted) {
        listeners_.notify(&AchievementsListener::onAchievementProgressUpdated, item);
        return kCompleted;
    }

    const bool counts = item.getMaxProgress() != 0;
    progress_[identifier] = counts ? before + 1 : kCompleted;
    listeners_.notify(&AchievementsListener::onAchievementProgressUpdated, item);
    saveProgress();
    return counts ? before : 1;
}

void AchievementsHelper::resetProgressForAchievementIdentifier(const std::string& identifier)
{
    if (progressForAchievement(identifier) == kCompleted)
        return;
    progress_[identifier] = 0;
    saveProgress();
}

// Weighs items by their steps, at least one each. An item at 2 of 5 and a completed item of one
// step give (2 + 1) / (5 + 1) = 0.5.
float AchievementsHelper::getTotalProgress()
{
    float reached = 0;
    float possible = 0;
    for (const std::string& identifier : identifiers_) {
        const int steps = std::max(items_[identifier].getMaxProgress(), 1);
        const int progress = progressForAchievement(identifier);
        reached += static_cast<float>(progress == kCompleted ? steps : progress);
        possible += static_cast<float>(steps);
    }
    return possible > 0 ? reached / possible : 0;
}

std::vector<std::string> AchievementsHelper::sortedAchievementsIdentifiers()
{
    auto identifiers = identifiers_;
    // The first identifier given to the constructor is left out until the total progress is
    // exactly 1.
    if (!identifiers.empty() && getTotalProgress() != 1)
        identifiers.erase(identifiers.begin());
    return identifiers;
}

// A separator at the end adds no empty piece, but two in a row do: "a|" gives one piece and "a||b"
// gives three.
std::vector<std::string> AchievementsHelper::splitString(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

} // namespace simmer
