#pragma once

#include "engine/Events.h"
#include "protocol/messages/PlayerMessages.h"

#include <filesystem>
#include <functional>
#include <optional>

/// "Player.dat", this device's copy of the own profile.
namespace simmer::profileFile {

std::filesystem::path path();

/// On any failure, which is printed, the old file stays as it was.
bool save(PlayerMessage player);
/// Told after each save that reached the disk, for as long as the subscription is held.
[[nodiscard]] events::Subscription onSaved(std::function<void()> listener);
/// Nothing when the file is missing or damaged. What this game writes comes back as a ConsolidatedPlayerData.
std::optional<ServerMessage> load();

/// Moves the file out of the way of another restaurant's, to a name made from its `header`. It may be the only copy of
/// that restaurant, so it never takes the place of another file.
void setAside(const PlayerRecordHeader& header);
/// Before the restaurant is given up: moves the file, and copies the `settings` whose session reaches that restaurant,
/// beside them under the name that setAside() gives it, so that the next road finds no profile and loads the new
/// restaurant. Without a readable profile the settings alone are kept, as `session-<session id>`.
void setAsideWithSettings(const std::filesystem::path& settings);

Bytes encode(PlayerMessage player);
std::optional<ServerMessage> decode(ByteView file);

} // namespace simmer::profileFile
