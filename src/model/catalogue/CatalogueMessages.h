#pragma once

#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GoalMessages.h"

/// Between the catalogue tables and the messages that carry them.
namespace simmer::catalogue {

/// The rows that come with the game itself: the expansion steps, still without prices, and the mastery levels.
void addBuiltInRows();

/// Only what the server makes visible is announced as new.
enum class Source { Cache, Server };

/// Creates the entries that are missing and overwrites the others; picture names are taken as they stand. False, and
/// nothing changes, for a message that is none of the ten catalogue replies.
bool merge(const ServerMessage& message, Source source);

// Whole tables, hidden entries included, as the caches keep them.
ObjectsMessage allObjects();
DishesMessage allDishes();
GoalsMessage allGoals();
CollectiblesMessage allCollectibles();
AchievementsMessage allBadges();
GiftsMessage allGifts();
DailyBonusesMessage allBonuses();

} // namespace simmer::catalogue
