#pragma once

#include "model/catalogue/GiftsDB.h"

#include <functional>

namespace simmer {

class Requests;
struct GiftNotificationMessage;

/// What a gift notice carries; null for a catalogue gift that the catalogue lacks.
GiftHandle descriptorOf(const GiftNotificationMessage& gift);

/// Spends a received gift at the server and hands it to the player, or tells the player why not. `onUsed` runs when the
/// gift has been handed over.
void useGift(Requests& requests, const GiftNotificationMessage& gift,
             std::function<void(std::uint32_t entryID)> onUsed);

} // namespace simmer
