#pragma once

#include "base/ListenerList.h"
#include "platform/AchievementItem.h"

#include <map>
#include <string>
#include <vector>

namespace simmer {

inline constexpr char kTweetAchievement[] = "com.brightpan.SimmerStreet.tweet";

/// Achievements kept on the device, apart from the server's badges and the play services' achievements.
class AchievementsHelper {
public:
    /// The progress of a completed achievement.
    static constexpr int kCompleted = -1;

    class AchievementsListener {
    public:
        /// Unregisters.
        virtual ~AchievementsListener();
        virtual void onAchievementProgressUpdated(const AchievementItem& item) = 0;
    };

    static AchievementsHelper& sharedInstance();

    /// With the game's own achievements.
    AchievementsHelper();
    explicit AchievementsHelper(const std::vector<AchievementItem>& items);

    // Progress has one home: a copy starts empty and assigning changes nothing.
    AchievementsHelper(const AchievementsHelper&) {}
    AchievementsHelper& operator=(const AchievementsHelper&) { return *this; }

    void registerListener(AchievementsListener* listener) { listeners_.add(listener); }
    void unregisterListener(AchievementsListener* listener) { listeners_.remove(listener); }

    void loadProgress();
    void saveProgress();

    /// Records one report and tells the listeners. Returns kCompleted when it was complete already, 1 when this report
    /// completed it, and for a counting achievement the count before this report.
    int setProgressForAchievementIdentifier(const std::string& identifier);
    /// Leaves a completed achievement completed.
    void resetProgressForAchievementIdentifier(const std::string& identifier);
    int progressForAchievement(const std::string& identifier) { return progress_[identifier]; }
    AchievementItem getItemForIndetifier(const std::string& identifier) { return items_[identifier]; }

    /// 1 when everything is done.
    float getTotalProgress();
    /// In the order of definition; the first one stays hidden until everything is done.
    std::vector<std::string> sortedAchievementsIdentifiers();

    /// Keeps empty pieces, except after a separator at the very end.
    static std::vector<std::string> splitString(const std::string& text, char separator);

private:
    std::map<std::string, AchievementItem> items_;
    std::map<std::string, int> progress_;
    std::vector<std::string> identifiers_;
    ListenerList<AchievementsListener> listeners_;
};

} // namespace simmer
