/*
 * Assembles one run of the game and starts it. open() claims the data folder, makes sure it
 * belongs to the chosen server, opens the built-in server if no address was given, and builds the
 * host from the result. Only then are the settings opened, in the host's folder. launch() creates
 * the application and marks the folder after the first stored profile.
 */
#include "programs/launch/Session.h"

#include "app/GameApplication.h"
#include "base/Files.h"
#include "base/Lifetime.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Settings.h"
#include "host/desktop/DesktopHost.h"
#include "model/ProfileFile.h"
#include "platform/GameCallbacks.h"
#include "programs/launch/DataFolder.h"
#include "server/GameServer.h"

#include <fmt/format.h>

namespace simmer {

std::unique_ptr<Application> makeGameApplication()
{
    return std::make_unique<GameApplication>();
}

// Defined here with the destructor because the header only declares DesktopHost and GameServer,
// and a unique_ptr needs the complete type to destroy its object.
Session::Session() = default;

Session::~Session() = default;

std::unique_ptr<Session> Session::open(const GameOptions& options, std::string& error, const HostAdjustment& adjust)
{
    // Tested before the folder is claimed, so an incomplete installation does not leave a new data
    // folder behind.
    if (std::error_code ignored; !std::filesystem::is_directory(packageFolder(), ignored)) {
        error = fmt::format("the game's pictures and sounds are not in {}; install it again", packageFolder().string());
        return nullptr;
    }
    const auto path = options.dataFolder.empty() ? DesktopHost::defaultDataFolder() : options.dataFolder;
    if (path.empty()) {
        error = "there is no home folder to keep the restaurant in; name a folder with --data-dir";
        return nullptr;
    }
    std::unique_ptr<Session> session(new Session);
    // The lock is held before the mark, the profile or the database is read. Any later return of
    // null destroys the session and so releases it.
    session->folder_ = DataFolder::claim(path, error);
    if (!session->folder_)
        return nullptr;
    // On any other server the restaurant would not be found, and the game would offer to start anew over it.
    session->folderServer_ = options.serverUrl.empty() ? FolderServer::BuiltIn : FolderServer::Outside;
    // A folder where no restaurant has begun gives nothing here and may start on either server.
    if (const auto began = session->folder_->server(); began && *began != session->folderServer_) {
        const std::string folder = session->folder_->path().string();
        error = *began == FolderServer::BuiltIn
                    ? fmt::format("the data folder {} began on the built-in server and cannot go to another: leave out "
                                  "--server, or name a folder for that server with --data-dir",
                                  folder)
                    : fmt::format("the data folder {} began on an outside server: start it with that server's "
                                  "--server, or name another folder with --data-dir",
                                  folder);
        return nullptr;
    }

    DesktopOptions host;
    host.dataFolder = session->folder_->path();
    host.serverUrl = options.serverUrl;
    host.socialUser = options.socialUser;
    if (options.serverUrl.empty()) {
        auto opened = server::GameServer::open(host.dataFolder / "server.db");
        if (!opened.server) {
            error = opened.error;
            return nullptr;
        }
        session->server_ = std::move(opened.server);
        // The host gets a plain pointer to the server. It stays valid because server_ is declared
        // before host_ and is therefore destroyed after it.
        host.localServer = std::bind_front(&server::GameServer::handle, session->server_.get());
    }
    // Comes after localServer is set, so that the adjustment can wrap it, and before the host
    // takes the options over.
    if (adjust)
        adjust(host);
    session->host_ = std::make_unique<DesktopHost>(std::move(host), gameCallbacks());

    // Has to come first, since the path of the settings is built from this folder.
    assets::setWritableFolder(session->host_->filesFolder());
    Settings::get().open(assets::writableFolder() / "settings.json");
    return session;
}

// Subscribes before didLaunch(), so that a profile stored during the start is noticed too.
bool Session::launch(const ApplicationFactory& makeApplication)
{
    // Marked once a restaurant of this server is stored, so that a start that reached none leaves the folder free.
    profileSaved_ = profileFile::onSaved([this] {
        // Spares later saves from reading the mark again. After a failed write the flag stays
        // false, so the next save tries once more.
        if (isFolderMarked_)
            return;
        isFolderMarked_ = folder_->markServer(folderServer_);
        if (!isFolderMarked_)
            logLine("Cannot mark the data folder {} with its server", folder_->path().string());
    });
    // Scenes are never torn down at exit, and they may point at the application.
    auto& application = immortal<std::unique_ptr<Application>>();
    application = makeApplication();
    lifecycle_ = std::make_unique<Lifecycle>(*application);
    return application->didLaunch();
}

} // namespace simmer
