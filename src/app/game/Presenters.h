#pragma once

namespace simmer {

/// From here on the model, the restaurant, the shared dialogs and the platform services open real screens.
void installPresenters();

} // namespace simmer
