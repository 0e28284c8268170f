/*
 * Drives the host's full-screen ads and keeps the background music out of their way. Loading
 * remembers the placement, showing pauses the music, and the host's close notice tells the
 * listeners, loads the same placement again and restarts the music. Listeners and placement live
 * in one shared state.
 */
#include "platform/FANWrapper.h"

#include "base/Lifetime.h"
#include "base/ListenerList.h"
#include "host/HostClass.h"
#include "platform/AudioManager.h"

namespace simmer {

namespace {

using hostClass::kInterstitials;

struct State {
    ListenerList<FANWrapper::FANListener> listeners;
    std::string lastPlacementID;
};

State& state()
{
    return immortal<State>();
}

} // namespace

FANWrapper::FANListener::~FANListener()
{
    // Removes the listener from the shared list, so that no later notice reaches a destroyed
    // object.
    unregisterListener(this);
}

void FANWrapper::registerListener(FANListener* listener)
{
    state().listeners.add(listener);
}

void FANWrapper::unregisterListener(FANListener* listener)
{
    state().listeners.remove(listener);
}

void FANWrapper::loadInterstitial(const std::string& placementId)
{
    state().lastPlacementID = placementId;
    kInterstitials.call("loadInterstitial", placementId);
}

bool FANWrapper::isInterstitialReady()
{
    return kInterstitials.ask<bool>("isInterstitialReady");
}

void FANWrapper::showInterstitial()
{
    // Without an ad there is no close notice, and the music would stay paused.
    if (kInterstitials.has("showInterstitial") && isInterstitialReady())
        AudioManager::getInstance().PauseBackgroundMusic();
    kInterstitials.call("showInterstitial");
}

void FANWrapper::onInterstitialClosed()
{
    state().listeners.notify(&FANListener::onInterstitialClosed);
    loadInterstitial(state().lastPlacementID);
    // Paused music still counts as started and plays again from its beginning; music that was
    // stopped stays silent.
    if (AudioManager::getInstance().isMusicStarted())
        AudioManager::getInstance().ResumeBackgroundMusic();
}

} // namespace simmer
