#include "programs/launch/DataFolder.h"

#include "base/Files.h"
#include "engine/Settings.h"
#include "platform/SettingsKeys.h"
#include "server/GameServer.h"

#include <fmt/format.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace simmer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kServerMark = "home-server";
constexpr std::string_view kBuiltInMark = "built-in\n";
constexpr std::string_view kOutsideMark = "outside\n";

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// A folder that was there already keeps its permissions.
std::error_code makeWritableFolder(const fs::path& path)
{
    std::error_code error;
    if (fs::create_directories(path, error))
        fs::permissions(path, fs::perms::owner_all, error);
    return error || ::access(path.c_str(), W_OK | X_OK) == 0 ? error : lastError();
}

} // namespace

std::unique_ptr<DataFolder> DataFolder::claim(const fs::path& path, std::string& error)
{
    const auto refuse = [&](const fs::path& place, std::error_code reason) {
        error = fmt::format("cannot write to the data folder {}: {}", place.string(), reason.message());
        return nullptr;
    };
    std::error_code failure;
    const fs::path root = fs::absolute(path, failure);
    for (const fs::path& folder : {root, root / "files", root / "cache"})
        if (failure || (failure = makeWritableFolder(folder)))
            return refuse(folder, failure);

    // The system lets go of the lock with the process, so a crash never leaves the folder blocked.
    const int lock = ::open((root / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (lock < 0)
        return refuse(root, lastError());
    std::unique_ptr<DataFolder> folder(new DataFolder(root, lock));
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
        return folder;
    if (errno != EWOULDBLOCK)
        return refuse(root, lastError());
    error = fmt::format("another copy of the game is already using {}; close it, or choose another --data-dir",
                        root.string());
    return nullptr;
}

std::optional<FolderServer> DataFolder::server() const
{
    if (const auto mark = readFile(path_ / kServerMark, kBuiltInMark.size() + kOutsideMark.size())) {
        if (asText(*mark) == kBuiltInMark)
            return FolderServer::BuiltIn;
        if (asText(*mark) == kOutsideMark)
            return FolderServer::Outside;
    }
    // A folder without a sound mark is judged by the restaurant it holds now: the session that reaches its profile was
    // handed out by the built-in server here, or else came from outside.
    const fs::path database = path_ / "server.db";
    std::error_code ignored;
    const bool hasDatabase = fs::exists(fs::symlink_status(database, ignored));
    const bool hasProfile = fileExists(path_ / "files/Player.dat");
    const auto session = static_cast<std::uint32_t>(
        hasProfile ? Settings::peek(path_ / "files/settings.json").getInt(settingsKey::kSessionID) : 0);
    if (session != 0) {
        if (!hasDatabase)
            return FolderServer::Outside;
        if (const auto isBuiltIn = server::GameServer::holdsSession(database, session))
            return *isBuiltIn ? FolderServer::BuiltIn : FolderServer::Outside;
    }
    // Else only the built-in server keeps its players here, so a profile beside none of them came from another server.
    if (hasDatabase && !server::GameServer::holdsOnlyHouses(database))
        return FolderServer::BuiltIn;
    if (hasProfile)
        return FolderServer::Outside;
    return std::nullopt;
}

bool DataFolder::markServer(FolderServer server) const
{
    const std::string_view mark = server == FolderServer::BuiltIn ? kBuiltInMark : kOutsideMark;
    const auto found = readFile(path_ / kServerMark, mark.size());
    return (found && asText(*found) == mark) || writeFileSafely(path_ / kServerMark, asBytes(mark));
}

DataFolder::~DataFolder()
{
    ::close(lock_);
}

} // namespace simmer
