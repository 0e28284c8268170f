#pragma once

#include <string>

namespace simmer {

/// The play services: sign-in, leaderboards and achievements. Game code posts through GameCenterHelper.
class GameCenter {
public:
    class GameCenterListener {
    public:
        /// Unregisters.
        virtual ~GameCenterListener();
        virtual void onGameCenterLoggedIn() = 0;
        /// Also the answer to a sign-in that failed.
        virtual void onGameCenterLoggedOut() = 0;
        virtual void onUserActionNeeded() {}
    };

    static void registerListener(GameCenterListener* listener);
    static void unregisterListener(GameCenterListener* listener);

    /// Both are answered later, to every listener.
    static void login();
    static void logout();
    static bool isLoggedIn();

    /// These four do nothing while signed out.
    static bool showAchievements();
    static bool showScores();
    static void postAchievement(const std::string& identifier, int percent);
    static void postScore(const std::string& identifier, int score);

    /// The services offer neither.
    static void clearAllAchievements() {}
    static void clearAllScores() {}

    /// The host's answers.
    static void onGameCenterLogin();
    static void onGameCenterLogout();
};

} // namespace simmer
