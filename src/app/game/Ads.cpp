/*
 * Decides when interstitials are loaded and shown, and counts the time between timed ads.
 * Interstitials depend on the player's age at each call, and showing one also on the server's
 * setting, which counts as on until a reply says otherwise. The timed ad has its own clock, shared
 * by all instances.
 */
#include "app/game/Ads.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "model/Player.h"
#include "platform/AdWrapper.h"
#include "platform/Platform.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/StatisticsMessages.h"

namespace simmer {
namespace {

constexpr std::uint32_t kSecondsBetweenTimedAds = 300;

bool isOldEnough()
{
    const Player* player = Player::getCurrentPlayer();
    // Without a current player the age is unknown, and the answer is no.
    return player && !player->isUnder13();
}

} // namespace

Ads::Ads()
{
    FANWrapper::registerListener(this);
}

void Ads::requestSettings()
{
    ServerConnectionManager::sharedManager().addRequest(GetAdsSettings{},
                                                        whileAlive(this, &Ads::getAdsSettingsCallback));
}

bool Ads::getAdsSettingsCallback(const ServerMessage* reply)
{
    const auto* settings = messageAs<AdsSettingsMessage>(reply);
    // Any other reply, or none, leaves the setting as it was, and the result reports that.
    if (settings)
        enabled_ = settings->isAdsEnabled();
    return settings != nullptr;
}

void Ads::loadInterstitial()
{
    if (isOldEnough())
        FANWrapper::loadInterstitial(build::kInterstitialPlacement);
}

void Ads::showInterstitial()
{
    if (enabled_ && isOldEnough())
        FANWrapper::showInterstitial();
}

void Ads::onInterstitialClosed()
{
    logLine("ad did closed");
}

void Ads::updateTimedAd()
{
    static std::uint32_t previousAdTime = 0;
    const std::uint32_t now = Platform::unixTime();
    // The first call only starts the count, so the first timed ad comes 300 seconds later at the
    // earliest.
    if (previousAdTime == 0)
        previousAdTime = now;
    if (now - previousAdTime >= kSecondsBetweenTimedAds) {
        previousAdTime = now;
        AdWrapper::ShowChartboost("Timed");
    }
}

} // namespace simmer
