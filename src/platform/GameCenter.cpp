/*
 * Tracks whether the player is signed in to the play services and gates the calls that need it.
 * login and logout only ask the host; the flag changes later, when the host answers through
 * onGameCenterLogin or onGameCenterLogout, which also tell the listeners.
 */
#include "platform/GameCenter.h"

#include "base/Lifetime.h"
#include "base/ListenerList.h"
#include "host/HostClass.h"

namespace simmer {

namespace {

using hostClass::kActivity;

bool gcEnabled = false;

auto& listeners()
{
    return immortal<ListenerList<GameCenter::GameCenterListener>>();
}

} // namespace

GameCenter::GameCenterListener::~GameCenterListener()
{
    unregisterListener(this);
}

void GameCenter::registerListener(GameCenterListener* listener)
{
    listeners().add(listener);
}

void GameCenter::unregisterListener(GameCenterListener* listener)
{
    listeners().remove(listener);
}

void GameCenter::login()
{
    kActivity.call("loginGooglePlay");
}

void GameCenter::logout()
{
    kActivity.call("logoutGooglePlay");
}

bool GameCenter::isLoggedIn()
{
    return gcEnabled;
}

bool GameCenter::showAchievements()
{
    // The flag is tested first, so while signed out the host is not asked and the result is false.
    return gcEnabled && kActivity.ask<bool>("showAchievements");
}

bool GameCenter::showScores()
{
    return gcEnabled && kActivity.ask<bool>("showLeaderboard");
}

void GameCenter::postAchievement(const std::string& identifier, int percent)
{
    if (gcEnabled)
        kActivity.call("postAchievement", identifier, percent);
}

void GameCenter::postScore(const std::string& identifier, int score)
{
    if (gcEnabled)
        kActivity.call("postScore", score, identifier);
}

void GameCenter::onGameCenterLogin()
{
    // Set before the listeners run, so that one which posts scores from its callback gets past the
    // signed-in check.
    gcEnabled = true;
    listeners().notify(&GameCenterListener::onGameCenterLoggedIn);
}

void GameCenter::onGameCenterLogout()
{
    gcEnabled = false;
    listeners().notify(&GameCenterListener::onGameCenterLoggedOut);
}

} // namespace simmer
