#pragma once

#include <filesystem>

/// The user's own folders, by the XDG conventions. Each is empty when it cannot be told.
namespace simmer::userFolders {

std::filesystem::path data();
std::filesystem::path pictures();

} // namespace simmer::userFolders
