#pragma once

namespace simmer {

/// Decides when to ask for a rating: from level 3, once a level, and never a child.
class RatePopup {
public:
    /// `force` skips everything but the age check, and is not remembered.
    static void show(int level, bool force);
};

/// The host's side of rating.
class RatePopupImplementation {
public:
    /// Opens the store's rating page.
    static void doRate();
    static void show();
};

} // namespace simmer
