#pragma once

#include "engine/Events.h"
#include "engine/Lifecycle.h"
#include "host/desktop/DesktopOptions.h"
#include "programs/launch/DataFolder.h"
#include "programs/launch/Options.h"

#include <functional>
#include <memory>

namespace simmer {

class DesktopHost;
namespace server {
class GameServer;
}

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

/// The application that the programs run.
std::unique_ptr<Application> makeGameApplication();

/// One run of the game on a desktop, in a window or under the driver: its data folder, settings, server and host.
class Session {
public:
    /// May change what the host is about to be given, such as wrapping the server inside the process.
    using HostAdjustment = std::function<void(DesktopOptions&)>;

    /// Null, with one line in `error`, when the package, the data folder or the server's database cannot be used, or
    /// when the folder began on another server than this start's.
    static std::unique_ptr<Session> open(const GameOptions& options, std::string& error,
                                         const HostAdjustment& adjust = {});
    ~Session();

    /// Starts the application, once the stage knows its surface. False when it does not start.
    bool launch(const ApplicationFactory& makeApplication);
    /// Only after launch().
    Lifecycle& lifecycle() { return *lifecycle_; }

private:
    Session();

    std::unique_ptr<DataFolder> folder_;
    FolderServer folderServer_ = FolderServer::BuiltIn;
    bool isFolderMarked_ = false;
    std::unique_ptr<server::GameServer> server_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<Lifecycle> lifecycle_;
    /// Last, so that it ends before anything that it uses.
    events::Subscription profileSaved_;
};

} // namespace simmer
