/*
 * Looks up named tuning values as a float or an int, and a lookup of a missing name adds nothing
 * to the table.
 */
#include "model/catalogue/GameParametersDB.h"

#include "base/Lifetime.h"

namespace simmer {

GameParametersDB& GameParametersDB::sharedDB()
{
    return immortal<GameParametersDB>();
}

float GameParametersDB::getParameter(const std::string& name, float fallback) const
{
    const auto parameter = parameters_.find(name);
    // The fallback covers a missing name only; a stored value is converted whatever it holds.
    return parameter == parameters_.end() ? fallback : parameter->second.getFloat();
}

int GameParametersDB::getIntParameter(const std::string& name, int fallback) const
{
    const auto parameter = parameters_.find(name);
    return parameter == parameters_.end() ? fallback : parameter->second.getInt();
}

} // namespace simmer
