#pragma once

#include <memory>

namespace simmer {

/// Keeps the game-update switch off while the player is away on a host screen. The switch goes back on when the last
/// hold is released or destroyed, so an answer that is dropped cannot leave it off. Keep it as a member of the dialog,
/// or capture a copy in the callback that waits for the answer.
class GameUpdateHold {
public:
    /// Holds nothing.
    GameUpdateHold() = default;

    [[nodiscard]] static GameUpdateHold take();
    void release() { share_.reset(); }

private:
    std::shared_ptr<void> share_;
};

} // namespace simmer
