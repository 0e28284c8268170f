#pragma once

namespace simmer {

/// What the window, the driver or the Java host tells the game about its own life.
class Application {
public:
    virtual ~Application() = default;

    virtual bool didLaunch() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace simmer
