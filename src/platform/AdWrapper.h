#pragma once

#include <string>

namespace simmer {

/// The host's ads and its event logging.
class AdWrapper {
public:
    static void ShowChartboost(const std::string& location);
    static void ShowMoreApps();
    static void ShowBanner();
    static void HideBanner();
    static int GetBannerHeight();
    static bool BannerIsOpened();
    static void RequestAdMobInterstitial(bool flag);
    static bool ShowAdMobInterstitial();

    /// Events are dropped until this has been called, which the game never does for a child.
    static void InitFlurry();
    static void LogEvent(const std::string& name);
    static void LogEventWithParameter(const std::string& name, const std::string& key, const std::string& value);
    static void LogEventWithTwoParameters(const std::string& name, const std::string& key1, const std::string& value1,
                                          const std::string& key2, const std::string& value2);
};

} // namespace simmer
