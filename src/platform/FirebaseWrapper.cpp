/*
 * Forwards analytics calls to the host's Firebase class behind one process-wide switch. The event
 * methods go through report, which sends nothing until EnableFirebase has reached the host.
 * InitFirebase and EnableFirebase call the host directly, since they have to work while the switch
 * is still off.
 */
#include "platform/FirebaseWrapper.h"

#include "host/HostClass.h"

namespace simmer {

namespace {

using hostClass::kFirebase;

bool enabled = false;

// Passes the arguments on in the order given, so each caller must list them as the host method
// takes them. A call made while disabled is lost, not queued.
void report(std::string_view method, const auto&... args)
{
    if (enabled)
        kFirebase.call(method, args...);
}

} // namespace

void FirebaseWrapper::InitFirebase()
{
    kFirebase.call("InitFirebase");
}

void FirebaseWrapper::EnableFirebase()
{
    // The switch follows the host: if the call fails, events stay dropped. Nothing here turns it
    // off again.
    if (kFirebase.call("EnableFirebase"))
        enabled = true;
}

void FirebaseWrapper::LogFirebaseEvent(const std::string& name)
{
    report("LogFirebaseEvent", name);
}

void FirebaseWrapper::LogFirebaseEvent(const std::string& name, const std::string& key, const std::string& value)
{
    report("LogFirebaseEvent", name, key, value);
}

void FirebaseWrapper::LogFirebaseEvent(const std::string& name, const std::string& key1, const std::string& value1,
                                       const std::string& key2, const std::string& value2)
{
    report("LogFirebaseEvent", name, key1, value1, key2, value2);
}

void FirebaseWrapper::LogFirebaseEvent(const std::string& name, const std::string& key1, const std::string& value1,
                                       const std::string& key2, const std::string& value2, const std::string& key3,
                                       const std::string& value3)
{
    report("LogFirebaseEvent", name, key1, value1, key2, value2, key3, value3);
}

void FirebaseWrapper::LogFirebaseLevelUp(int level)
{
    report("LogFirebaseLevelUp", level);
}

void FirebaseWrapper::LogFirebaseContentSelect(const std::string& contentType, const std::string& itemId)
{
    report("LogFirebaseContentSelect", contentType, itemId);
}

void FirebaseWrapper::LogFirebaseSpendCurrency(const std::string& itemName, const std::string& currency, int amount)
{
    report("LogFirebaseSpendCurrency", itemName, currency, amount);
}

} // namespace simmer
