#pragma once

#include "base/Files.h"

#include <set>
#include <string>
#include <vector>

/// Finds the game's files by name.
namespace simmer::assets {

/// Searched last, and the base of relative search paths. packageFolder() until set.
void setPackageRoot(const std::filesystem::path& root);
void setSearchPaths(std::vector<std::string> paths);
const std::vector<std::string>& searchPaths();

/// The full path of the first match, or empty. An absolute name is only checked. Misses are not remembered.
std::string resolve(const std::string& name);
bool exists(const std::string& name);
/// Whether a resolved path lies in the package, which does not change while the game runs.
bool isPackaged(const std::string& path);
std::optional<Bytes> read(const std::string& name);

/// Where the game keeps its own files.
void setWritableFolder(const std::filesystem::path& folder);
const std::filesystem::path& writableFolder();
/// A file in that folder. Without a folder it is the empty path, which can be neither read nor written.
std::filesystem::path writablePath(const std::string& name);

/// Pictures, frames, fonts and sounds that were asked for and not found.
void noteMissing(const std::string& name);
const std::set<std::string>& missing();

} // namespace simmer::assets
