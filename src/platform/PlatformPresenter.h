#pragma once

namespace simmer {

/// The dialogs that the platform services open. The application installs the real one; until then nothing is shown.
class PlatformPresenter {
public:
    virtual ~PlatformPresenter();

    static PlatformPresenter& current();
    /// `presenter` stays the caller's; it takes itself out again when it is destroyed.
    static void install(PlatformPresenter* presenter);

    /// A modal RateUsView on the running scene: FlyoutCenter, animated and queued.
    virtual void showRateUs() {}
};

} // namespace simmer
