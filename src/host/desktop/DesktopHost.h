#pragma once

#include "host/HostCallbacks.h"
#include "host/desktop/DesktopOptions.h"

#include <memory>

namespace simmer {

/// The host on a desktop: `DesktopHost host(options, gameCallbacks());`, which is installed for as long as it lives.
/// Every request is answered once, on a later frame. What a desktop has no service for is written to "host.log" in
/// the data folder and answered as not available.
class DesktopHost : public Host {
public:
    /// Creates the folders below `options.dataFolder`, private to the user.
    DesktopHost(DesktopOptions options, HostCallbacks& game);
    ~DesktopHost() override;

    /// $XDG_DATA_HOME/simmerstreet, or its usual place in the home folder; empty when there is neither.
    static std::filesystem::path defaultDataFolder();

    /// The folder to give to the engine as its writable one; empty when it could not be made.
    std::filesystem::path filesFolder() const;

    /// Whether a request is out on the real network, which virtual time has to wait for.
    bool isNetworkBusy() const;

    bool has(const HostMethod& method) override;
    std::optional<HostValue> call(const HostMethod& method, HostArguments arguments) override;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace simmer
