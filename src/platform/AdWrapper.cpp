/*
 * Passes ad and event calls on to the host by method name, returning the host's answer where one
 * is asked for. The only state is a flag that gates the event methods: all three go through one
 * helper, which stays silent until InitFlurry has succeeded. Ad calls are not gated.
 */
#include "platform/AdWrapper.h"

#include "host/HostClass.h"

namespace simmer {

namespace {

using hostClass::kAds;

bool eventLoggingStarted = false;

void logEvent(const auto&... texts)
{
    if (eventLoggingStarted)
        kAds.call("LogEvent", texts...);
}

} // namespace

void AdWrapper::ShowChartboost(const std::string& location)
{
    kAds.call("ShowChartboost", location);
}

void AdWrapper::ShowMoreApps()
{
    kAds.call("ShowMoreApps");
}

void AdWrapper::ShowBanner()
{
    kAds.call("ShowBanner");
}

void AdWrapper::HideBanner()
{
    kAds.call("HideBanner");
}

int AdWrapper::GetBannerHeight()
{
    return kAds.ask<int>("GetBannerHeight");
}

bool AdWrapper::BannerIsOpened()
{
    return kAds.ask<bool>("BannerIsOpened");
}

void AdWrapper::RequestAdMobInterstitial(bool flag)
{
    kAds.call("RequestAdMobInterstitial", flag);
}

bool AdWrapper::ShowAdMobInterstitial()
{
    return kAds.ask<bool>("ShowAdMobInterstitial");
}

void AdWrapper::InitFlurry()
{
    // The flag rises only if the call reports success, and nothing lowers it again. Events logged
    // earlier are not queued for later.
    if (kAds.call("InitFlurry"))
        eventLoggingStarted = true;
}

void AdWrapper::LogEvent(const std::string& name)
{
    logEvent(name);
}

void AdWrapper::LogEventWithParameter(const std::string& name, const std::string& key, const std::string& value)
{
    logEvent(name, key, value);
}

void AdWrapper::LogEventWithTwoParameters(const std::string& name, const std::string& key1, const std::string& value1,
                                          const std::string& key2, const std::string& value2)
{
    logEvent(name, key1, value1, key2, value2);
}

} // namespace simmer
