#pragma once

#include "protocol/messages/ServerMessage.h"

#include <optional>

/// The files that keep one catalogue message each, in the package and in the temporary folder.
namespace simmer::catalogueCache {

/// The time, in unix seconds, as of which the package's caches count.
inline constexpr std::uint32_t kBundleStamp = 1470135380;

inline constexpr char kObjects[] = "objects.dat";
inline constexpr char kDishes[] = "dishes.dat";
inline constexpr char kGoals[] = "goals.dat";
inline constexpr char kCollectibles[] = "collectibles.dat";
inline constexpr char kAchievements[] = "achievements.dat";
inline constexpr char kGifts[] = "gifts.dat";
inline constexpr char kBonuses[] = "bonuses.dat";
inline constexpr char kExpand[] = "expand.dat";
inline constexpr char kBalance[] = "balance.dat";
inline constexpr char kExperience[] = "experience.dat";

Bytes encode(const ServerMessage& message);
Bytes encode(const ServerMessage& message, const EnvelopeStamp& stamp);

/// Nothing for a damaged file. Reads those of earlier versions too, except the scrambled ones of 15 to 22.
std::optional<ServerMessage> decode(ByteView file);

} // namespace simmer::catalogueCache
