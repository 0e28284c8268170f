#pragma once

#include "drive/script/Driver.h"

struct SDL_Window;

namespace simmer::bench {

/// Ends the process as failed, with one line on standard error, unless `holds`.
void require(bool holds, std::string_view otherwise);

/// The whole game with its window, its sound and the server inside the process, on a virtual clock. One to a process.
class RunningGame {
public:
    /// Launches as an adult who knows the game, and runs frames at the real pace until the game scene is up.
    explicit RunningGame(const std::filesystem::path& dataFolder);

    int framesToGameScene() const { return framesToGameScene_; }
    double secondsToGameScene() const { return secondsToGameScene_; }
    int serverRequests() const { return serverRequests_; }

    /// One frame's step, with happiness held at its top.
    void step(float seconds);
    /// Sends a frame's drawing commands.
    void draw() const;
    /// Shows the frame, and waits until the GPU is done with it.
    void present() const;

    /// Steps on, closing every dialog, and draws the last frame.
    void pass(double seconds, float stepSeconds);
    /// Plays until as many customers leave as come, with the whole room in sight.
    void fillRoom();
    void visit(std::uint32_t playerId);
    void goHome();
    /// Stays in the background for long enough that the game loads afresh.
    void reload();

private:
    void runToGameScene();

    SDL_Window* window_;
    std::unique_ptr<drive::Driver> driver_;
    int serverRequests_ = 0;
    int framesToGameScene_ = 0;
    double secondsToGameScene_ = 0;
};

} // namespace simmer::bench
