#pragma once

#include "engine/Node.h"

#include <atomic>
#include <functional>
#include <limits>
#include <mutex>

namespace simmer {

/// Shapes of a surface as width over height, both ends included.
struct ShapeRange {
    float narrowest = 0;
    float widest = std::numeric_limits<float>::infinity();
};

/// Runs one scene at a time. It needs no window: tests step it by hand.
class Stage {
public:
    static Stage& get();

    /// The surface in pixels, told by whoever owns it before the application launches. 1024 x 768 until then.
    void setPixelSize(Size pixels);
    Size pixelSize() const;
    /// Fixes the width; the height follows the surface's shape at this moment, as far as `shapes` reach. A surface of
    /// another shape shows the nearest shape of the range, with bars at its sides or above and below.
    void setDesignWidth(float width, ShapeRange shapes = {});
    /// "The window" of every layout rule.
    Size designSize() const;
    /// Picture pixels to a design unit: 1 or 2.
    void setContentScale(float scale);
    float contentScale() const;
    void setFrameRate(int framesPerSecond);
    int frameRate() const;

    void setDpi(int dpi);
    int dpi() const;
    bool supportsCompressedTextures() const;

    /// Takes over between frames: old exit, old released, new enter. While the old one is being destroyed an empty
    /// scene stands in for it, and whatever destructors add to that is thrown away.
    void replaceScene(Scene* scene);
    Scene* runningScene() const;
    bool isSceneChangePending() const;

    /// One frame without its drawing: posted work, actions, updates, scene change, release of the frame's objects.
    void step(float dt);

    /// Runs `work` on the main thread at the start of a later frame. Any thread may call this.
    void post(std::function<void()> work);

    /// While paused no frames run; the first step afterwards is about 0 s long.
    void pause();
    void resume();
    bool isPaused() const;

    /// Asks whoever runs the frames to end the process.
    void requestQuit();
    bool isQuitRequested() const;

    /// How many steps have run.
    std::uint64_t frameCount() const;

private:
    void runPostedWork();
    void changeScene();
    void retireScene();

    Size pixelSize_{1024, 768};
    Size designSize_{1024, 768};
    float contentScale_ = 1;
    int frameRate_ = 60;
    int dpi_ = 96;
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool justResumed_ = false;
    std::atomic<bool> quitRequested_ = false;

    Ref<Scene> running_;
    Ref<Scene> next_;

    mutable std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace simmer
