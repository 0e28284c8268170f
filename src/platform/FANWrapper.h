#pragma once

#include <string>

namespace simmer {

/// Full-screen ads. The music pauses while one is up.
class FANWrapper {
public:
    class FANListener {
    public:
        /// Unregisters.
        virtual ~FANListener();
        virtual void onInterstitialClosed() {}
    };

    static void registerListener(FANListener* listener);
    static void unregisterListener(FANListener* listener);

    static void loadInterstitial(const std::string& placementId);
    static bool isInterstitialReady();
    static void showInterstitial();

    /// The host's notice: tells the listeners, loads the next ad and restarts the music.
    static void onInterstitialClosed();
};

} // namespace simmer
