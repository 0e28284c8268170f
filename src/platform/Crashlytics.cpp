/*
 * Passes each call to the host's crash reporter under the same method name. No state is kept and
 * the result of the call is ignored, so callers cannot tell whether the host took it.
 */
#include "platform/Crashlytics.h"

#include "host/HostClass.h"

namespace simmer {

namespace {

using hostClass::kCrashlytics;

} // namespace

void Crashlytics::log(const std::string& text)
{
    kCrashlytics.call("log", text);
}

void Crashlytics::setBool(const std::string& key, bool value)
{
    kCrashlytics.call("setBool", key, value);
}

void Crashlytics::setInt(const std::string& key, int value)
{
    kCrashlytics.call("setInt", key, value);
}

void Crashlytics::setFloat(const std::string& key, float value)
{
    kCrashlytics.call("setFloat", key, value);
}

void Crashlytics::setUserID(const std::string& userId)
{
    kCrashlytics.call("setUserID", userId);
}

void Crashlytics::forceCrash()
{
    kCrashlytics.call("forceCrash");
}

} // namespace simmer
