/*
 * Starts a platform sign-in from the login dialog and waits for the listener calls that report its
 * outcome. An overlay and a hold on game updates cover the wait, and either outcome lifts both
 * before the dialog hides.
 */
#include "screens/account/GameCenterLoginView.h"

#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/GameCenterHelper.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr std::uint32_t kRewardGems = 10;

std::string serviceName()
{
    return Platform::isiOS() ? "Game Center" : "Google Play";
}

} // namespace

Ref<GameCenterLoginView> GameCenterLoginView::create()
{
    return Player::getCurrentPlayer()->isUnder13() ? nullptr : make<GameCenterLoginView>();
}

GameCenterLoginView::GameCenterLoginView()
    : LoginView(fmt::format("{} Login", serviceName()),
                {fmt::format("* Play with your {} friends!", serviceName()), "* 10 Gems for loggin in!",
                 "* Unlock Leaderboards!", "* Unlock more Achievements!"},
                AccountService::PlayServices)
{
    GameCenter::registerListener(this);
}

void GameCenterLoginView::loginButtonPressed()
{
    // Overlay and hold come before the login call, so they are in place whenever the answer
    // arrives.
    requests_.showOverlay();
    gameUpdateHold_ = GameUpdateHold::take();
    GameCenter::login();
}

void GameCenterLoginView::onGameCenterLoggedIn()
{
    stopWaiting();
    // Checked after stopWaiting, so a late answer still lifts the overlay and the hold, but a
    // dialog already on its way out pays no gems.
    if (requests_.isLeaving())
        return;
    Player::getCurrentPlayer()->addGems(kRewardGems, true);
    Settings::get().setBool(settingsKey::kSignedinGC, true);
    refreshOffers();
    GameCenterHelper::getInstance().SendCachedData();
    hide();
}

void GameCenterLoginView::onGameCenterLoggedOut()
{
    stopWaiting();
    hide();
}

void GameCenterLoginView::stopWaiting()
{
    requests_.hideOverlay();
    gameUpdateHold_.release();
}

} // namespace simmer
