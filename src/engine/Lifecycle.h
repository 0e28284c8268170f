#pragma once

#include "engine/Application.h"

namespace simmer {

/// Tells an application of each change between foreground and background once, however often it is reported.
class Lifecycle {
public:
    explicit Lifecycle(Application& application) : application_(application) {}

    /// Fingers that are down are cancelled first.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return isInBackground_; }

private:
    Application& application_;
    bool isInBackground_ = false;
};

} // namespace simmer
