/*
 * Finds the user's data and pictures folders from environment variables, falling back to the usual
 * names below the home folder. The pictures folder is also looked up in the user's
 * `user-dirs.dirs`. Nothing is created or checked for existence here.
 */
#include "host/desktop/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace simmer::userFolders {

namespace {

using Path = std::filesystem::path;

/// The conventions have relative values ignored.
Path fromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // The test for a slash also turns down an empty value.
    return value && value[0] == '/' ? Path(value) : Path();
}

Path inHome(const Path& name)
{
    const Path home = fromEnvironment("HOME");
    return home.empty() ? Path() : home / name;
}

Path baseFolder(const char* variable, const Path& usualName)
{
    const Path chosen = fromEnvironment(variable);
    return chosen.empty() ? inHome(usualName) : chosen;
}

} // namespace

Path data()
{
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

Path pictures()
{
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME/";

    const Path configuration = baseFolder("XDG_CONFIG_HOME", ".config");
    // With no configuration folder or no such file the loop does not run, and the usual name is
    // used.
    std::ifstream file(configuration.empty() ? Path() : configuration / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kEntry))
            continue;
        std::string folder;
        // Takes off the quotes and undoes backslash escapes. With HOME as /home/me, the value
        // "$HOME/Photos" becomes /home/me/Photos.
        std::istringstream(line.substr(kEntry.size())) >> std::quoted(folder);
        if (folder.starts_with(kHome))
            return inHome(folder.substr(kHome.size()));
        if (folder.starts_with('/'))
            return folder;
    }
    return inHome("Pictures");
}

} // namespace simmer::userFolders
