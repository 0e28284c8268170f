#pragma once

#include "base/Installable.h"
#include "base/ListenerList.h"
#include "engine/Application.h"
#include "platform/AchievementsHelper.h"

namespace simmer {

/// The one application object of the process: it launches the game and sees it into the background and back.
class GameApplication : public Application,
                        public AchievementsHelper::AchievementsListener,
                        public Installable<GameApplication> {
public:
    class BackgroundListener {
    public:
        /// Unregisters.
        virtual ~BackgroundListener();
        /// The profile and the caches have been saved by now.
        virtual void onEnterBackground() = 0;
        /// Platform::isGameInBackground() still holds. The music is the application's business.
        virtual void onEnterForeground() = 0;
    };

    /// The one that the program made; without a program, one is made on first use.
    static GameApplication& currentDelegate() { return current(); }
    GameApplication();

    void registerListener(BackgroundListener* listener) { listeners_.add(listener); }
    void unregisterListener(BackgroundListener* listener) { listeners_.remove(listener); }

    bool didLaunch() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    void onAchievementProgressUpdated(const AchievementItem&) override {}

private:
    ListenerList<BackgroundListener> listeners_;
};

} // namespace simmer
