/*
 * Passes lookups and calls to whichever host is current at that moment, and logs the method's name
 * when that host does not have it.
 */
#include "host/HostClass.h"

#include <algorithm>

namespace simmer {

bool HostClass::lookUp(const HostMethod& method) const
{
    const bool found = Host::current().has(method);
    if (!found)
        logMissing(method.name);
    return found;
}

std::optional<HostValue> HostClass::send(const HostMethod& method, HostArguments arguments) const
{
    auto result = Host::current().call(method, arguments);
    if (!result)
        logMissing(method.name);
    return result;
}

void HostClass::logMissing(std::string_view method) const
{
    if (logTag.empty())
        return;
    // The log shows the class in dotted form: path "a/b/C" with method "run" becomes a.b.C.run().
    std::string dotted(path);
    std::ranges::replace(dotted, '/', '.');
    logTagged(logTag, fmt::format("Failed to find static method id of {}.{}()", dotted, method));
}

} // namespace simmer
