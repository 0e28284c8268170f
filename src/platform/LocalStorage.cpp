/*
 * Passes each typed read and write to the host method of the same name, with the key as the first
 * argument. The object keeps no values of its own, so each read is a fresh call to the host and
 * there is nothing to load or flush.
 */
#include "platform/LocalStorage.h"

#include "base/Lifetime.h"
#include "host/HostClass.h"

namespace simmer {

namespace {

using hostClass::kLocalStorage;

} // namespace

LocalStorage& LocalStorage::defaultStorage()
{
    return immortal<LocalStorage>();
}

std::string LocalStorage::getString(const std::string& key)
{
    // The host method is chosen by its text name, so the result type asked for has to be kept in
    // step with it by hand.
    return kLocalStorage.ask<std::string>("getString", key);
}

int LocalStorage::getInteger(const std::string& key)
{
    return kLocalStorage.ask<int>("getInteger", key);
}

bool LocalStorage::getBoolean(const std::string& key)
{
    return kLocalStorage.ask<bool>("getBoolean", key);
}

float LocalStorage::getFloat(const std::string& key)
{
    return kLocalStorage.ask<float>("getFloat", key);
}

void LocalStorage::setString(const std::string& key, const std::string& value)
{
    kLocalStorage.call("setString", key, value);
}

void LocalStorage::setInteger(const std::string& key, int value)
{
    kLocalStorage.call("setInteger", key, value);
}

void LocalStorage::setBoolean(const std::string& key, bool value)
{
    kLocalStorage.call("setBoolean", key, value);
}

void LocalStorage::setFloat(const std::string& key, float value)
{
    kLocalStorage.call("setFloat", key, value);
}

} // namespace simmer
