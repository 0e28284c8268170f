#pragma once

namespace simmer {

/// Fills the settings store, from the host's old store if that holds a restaurant and with the defaults if not.
void firstLaunch();

/// Whether the old store had a session and this one no other, in which case its settings have been moved over.
bool MigrateFromLocalStorage();

/// Sets what the settings remember of the player back to the start, for a new restaurant.
void resetPlayerSettings();

} // namespace simmer
