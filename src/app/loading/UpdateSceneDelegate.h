#pragma once

namespace simmer {

/// What the connection-issue dialog asks of the scene that it lies on.
class UpdateSceneDelegate {
public:
    virtual void RestartScene() {}
    virtual void connectionViewClosed() {}
    virtual void ResetUserData() {}

protected:
    ~UpdateSceneDelegate() = default;
};

} // namespace simmer
