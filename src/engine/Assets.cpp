/*
 * Turns names into file paths and keeps the folders this needs. The functions share one Places,
 * and since no result is cached, a new root or search list counts from the next resolve on. exists
 * and read go through resolve, while the writable folder has no part in it.
 */
#include "engine/Assets.h"

#include "base/Lifetime.h"

namespace simmer::assets {
namespace {

struct Places {
    std::filesystem::path packageRoot = packageFolder();
    std::vector<std::string> searchPaths;
    std::filesystem::path writableFolder;
    std::set<std::string> missing;
};

Places& places()
{
    return immortal<Places>();
}

} // namespace

void setPackageRoot(const std::filesystem::path& root)
{
    places().packageRoot = root;
}

void setSearchPaths(std::vector<std::string> paths)
{
    places().searchPaths = std::move(paths);
}

const std::vector<std::string>& searchPaths()
{
    return places().searchPaths;
}

std::string resolve(const std::string& name)
{
    // An empty name would stand for the folder itself, and a null character would cut the path
    // short wherever it is passed on as a C string.
    if (name.empty() || name.find('\0') != std::string::npos)
        return {};
    // Joining with an absolute path discards what stands before it.
    const auto& root = places().packageRoot;
    // With the search paths hd and sd, a.png is tried as hd/a.png, sd/a.png and last a.png, each
    // under the root.
    for (const auto& folder : searchPaths())
        if (const auto path = root / folder / name; fileExists(path))
            return path;
    const auto path = root / name;
    return fileExists(path) ? path.string() : std::string();
}

bool exists(const std::string& name)
{
    return !resolve(name).empty();
}

bool isPackaged(const std::string& path)
{
    // Joining with an empty name adds a closing separator, so that the root /game does not match
    // /game2/a.png.
    return path.starts_with((places().packageRoot / "").string());
}

std::optional<Bytes> read(const std::string& name)
{
    return readFile(resolve(name));
}

void setWritableFolder(const std::filesystem::path& folder)
{
    places().writableFolder = folder;
}

const std::filesystem::path& writableFolder()
{
    return places().writableFolder;
}

std::filesystem::path writablePath(const std::string& name)
{
    // Joined to an empty folder, the name would point into the current directory.
    return writableFolder().empty() ? std::filesystem::path() : writableFolder() / name;
}

void noteMissing(const std::string& name)
{
    places().missing.insert(name);
}

const std::set<std::string>& missing()
{
    return places().missing;
}

} // namespace simmer::assets
