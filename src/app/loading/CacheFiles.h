#pragma once

#include "protocol/messages/ServerMessage.h"

#include <optional>
#include <string>

/// The catalogue caches in the temporary folder, which stand in front of the package's own.
namespace simmer::cacheFiles {

[[nodiscard]] bool saveMessageToFile(const ServerMessage& message, const std::string& fileName);
/// The seven caches that hold a whole table as it stands now. False unless every one was written.
[[nodiscard]] bool saveTables();

/// From the temporary folder, or else from the package. Nothing for a file that is missing or unreadable.
std::optional<ServerMessage> load(const std::string& fileName);
bool isInTempFolder(const std::string& fileName);
/// Removes the temporary folder's copy, which uncovers the package's. False when there was none.
bool discard(const std::string& fileName);

/// Removes every cache and every downloaded picture.
void CleanCache();

} // namespace simmer::cacheFiles
