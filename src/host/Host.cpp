/*
 * Holds a pointer to the installed host, which it does not own, and falls back on a NoHost that
 * lacks every method, so callers of current() need no null check.
 */
#include "host/Host.h"

#include "base/Lifetime.h"

namespace simmer {

namespace {

class NoHost : public Host {
    bool has(const HostMethod&) override { return false; }
    std::optional<HostValue> call(const HostMethod&, HostArguments) override { return std::nullopt; }
};

Host* installed = nullptr;

} // namespace

HostValue HostMethod::emptyResult() const
{
    // The return type ends the signature, so "(I)Z" gives false; an empty signature counts as
    // void.
    switch (signature.empty() ? 'V' : signature.back()) {
    case 'Z':
        return false;
    case 'I':
        return 0;
    case 'F':
        return 0.0f;
    case ';':
        return std::string();
    default:
        return {};
    }
}

Host::~Host()
{
    // A host that has since been replaced must not take out its successor.
    if (installed == this)
        installed = nullptr;
}

Host& Host::current()
{
    return installed ? *installed : immortal<NoHost>();
}

void Host::install(Host* host)
{
    installed = host;
}

} // namespace simmer
