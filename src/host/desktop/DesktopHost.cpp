/*
 * Answers the game's host calls on a desktop from a table of methods, which the device, network
 * and account parts are handed when they are built. A call is looked up there and run; one that
 * the table lacks goes to the log and gets the method's empty result. The host installs itself
 * last, when its folders, table and parts exist.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/Http.h"
#include "host/desktop/CallLog.h"
#include "host/desktop/DesktopAccounts.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/DesktopNetwork.h"
#include "host/desktop/UserFolders.h"

namespace simmer {

namespace {

namespace fs = std::filesystem;

/// Absolute, because the engine counts relative search paths from the package. A folder that was there already keeps
/// its permissions. Empty when it cannot be made.
fs::path makePrivateFolder(const fs::path& folder)
{
    if (folder.empty())
        return {};
    std::error_code error;
    // True only for a folder made just now; one that exists gives false with no error, so its
    // permissions are left alone.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (!error)
        return fs::absolute(folder, error);
    logLine("Unable to create '{}': {}", folder.string(), error.message());
    return {};
}

} // namespace

// Members are built from top to bottom: the folders read `options`, and the parts need the table,
// options and answers above them. Reordering would use members before they exist.
struct DesktopHost::Services {
    Services(DesktopOptions chosen, HostCallbacks& game) : options(std::move(chosen)), answers(game) {}

    fs::path makeSubfolder(const char* name) const
    {
        return dataFolder.empty() ? fs::path() : makePrivateFolder(dataFolder / name);
    }

    DesktopOptions options;
    Answers answers;
    fs::path dataFolder = makePrivateFolder(options.dataFolder);
    fs::path filesFolder = makeSubfolder("files");
    CallLog unserved{dataFolder};

    MethodTable methods;
    DesktopDevice device{methods, options, makeSubfolder("cache")};
    DesktopNetwork network{methods, options, answers};
    DesktopAccounts accounts{methods, options, answers};
};

DesktopHost::DesktopHost(DesktopOptions options, HostCallbacks& game)
    : services_(std::make_unique<Services>(std::move(options), game))
{
    install(this);
}

DesktopHost::~DesktopHost() = default;

fs::path DesktopHost::defaultDataFolder()
{
    const fs::path base = userFolders::data();
    return base.empty() ? base : base / "simmerstreet";
}

fs::path DesktopHost::filesFolder() const
{
    return services_->filesFolder;
}

bool DesktopHost::isNetworkBusy() const
{
    return http::isBusy();
}

// True even for what the table lacks, since `call` has an answer for that as well.
bool DesktopHost::has(const HostMethod&)
{
    return true;
}

std::optional<HostValue> DesktopHost::call(const HostMethod& method, HostArguments arguments)
{
    if (const auto* served = services_->methods.find(method))
        return (*served)(arguments);
    services_->unserved.record(method, arguments);
    return method.emptyResult();
}

} // namespace simmer
