#pragma once

#include "base/Installable.h"

namespace simmer {

/// The dialogs that the platform services open.
class PlatformPresenter : public Installable<PlatformPresenter> {
public:
    /// A modal RateUsView on the running scene: FlyoutCenter, animated and queued.
    virtual void showRateUs() {}
};

} // namespace simmer
