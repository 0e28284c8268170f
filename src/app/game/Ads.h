#pragma once

#include "base/Lifetime.h"
#include "platform/FANWrapper.h"

namespace simmer {

class ServerMessage;

/// When the game asks its host for an ad. A child is shown no interstitial.
class Ads : public Tracked, private FANWrapper::FANListener {
public:
    Ads();

    /// Asks the server whether interstitials are wanted at all.
    void requestSettings();
    void loadInterstitial();
    void showInterstitial();

    /// Once a frame. The count goes on over a reload.
    static void updateTimedAd();

private:
    bool getAdsSettingsCallback(const ServerMessage* reply);
    void onInterstitialClosed() override;

    bool enabled_ = true;
};

} // namespace simmer
