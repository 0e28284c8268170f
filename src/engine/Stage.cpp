/*
 * Drives the frames. step() enters a requested scene, runs the posted work, ticks the scheduler
 * and lets the frame's objects go, then changes scene once more, so a scene asked for during the
 * frame has been entered when the step ends. The request waits in next_ until changeScene() takes
 * it. Only the posted queue is locked and the quit flag atomic; the remaining state has no guard
 * against other threads.
 */
#include "engine/Stage.h"

#include "engine/Scheduler.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace simmer {

Stage& Stage::get()
{
    return immortal<Stage>();
}

void Stage::setPixelSize(Size pixels)
{
    if (pixels.width > 0 && pixels.height > 0)
        pixelSize_ = pixels;
}

Size Stage::pixelSize() const
{
    return pixelSize_;
}

void Stage::setDesignWidth(float width, ShapeRange shapes)
{
    // Heights are whole units, so the ends of the range are too.
    const float height = std::ceil(width * pixelSize_.height / pixelSize_.width);
    // A width of 960 on 1024 x 768 pixels gives 960 * 768 / 1024 = 720; shapes from 1.25 to 1.5
    // would allow 640 to 768.
    designSize_ = {width, std::clamp(height, std::round(width / shapes.widest), std::round(width / shapes.narrowest))};
}

Size Stage::designSize() const
{
    return designSize_;
}

void Stage::setContentScale(float scale)
{
    contentScale_ = scale;
}

float Stage::contentScale() const
{
    return contentScale_;
}

void Stage::setFrameRate(int framesPerSecond)
{
    frameRate_ = std::max(framesPerSecond, 1);
}

int Stage::frameRate() const
{
    return frameRate_;
}

void Stage::setDpi(int dpi)
{
    dpi_ = dpi;
}

int Stage::dpi() const
{
    return dpi_;
}

bool Stage::supportsCompressedTextures() const
{
    // Image decodes PNG and JPEG only, whatever the GPU could do.
    return false;
}

void Stage::replaceScene(Scene* scene)
{
    // Asking for the scene that already runs cancels a pending change.
    if (scene)
        next_ = scene == running_ ? nullptr : scene;
}

Scene* Stage::runningScene() const
{
    return running_;
}

bool Stage::isSceneChangePending() const
{
    return next_ != nullptr;
}

void Stage::step(float dt)
{
    if (paused_)
        return;
    if (std::exchange(justResumed_, false))
        dt = 0;
    ++frameCount_;
    changeScene();
    runPostedWork();
    scheduler::tick(dt);
    releaseFrameObjects();
    changeScene();
    Texture::releaseIdleImages();
}

void Stage::changeScene()
{
    if (!next_)
        return;
    if (running_)
        retireScene();
    running_ = std::exchange(next_, nullptr);
    running_->onEnter();
    releaseFrameObjects();
}

void Stage::retireScene()
{
    running_->onExit();
    releaseFrameObjects();
    // Destructors open dialogs on the running scene, whose own destructors may do so again.
    do {
        // The old scene is let go as a temporary, after running_ holds the empty one, so its
        // destructors still find a running scene.
        std::exchange(running_, Scene::create());
        releaseFrameObjects();
    } while (!running_->children().empty());
}

void Stage::post(std::function<void()> work)
{
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Stage::runPostedWork()
{
    std::unique_lock lock(postedMutex_);
    // Taken out under the lock but run without it, so work may itself post; that waits for the
    // next step.
    const auto due = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& work : due)
        work();
}

void Stage::pause()
{
    paused_ = true;
}

void Stage::resume()
{
    // Or-ing keeps the mark when resume() is called twice before a step.
    justResumed_ |= std::exchange(paused_, false);
}

bool Stage::isPaused() const
{
    return paused_;
}

void Stage::requestQuit()
{
    quitRequested_ = true;
}

bool Stage::isQuitRequested() const
{
    return quitRequested_;
}

std::uint64_t Stage::frameCount() const
{
    return frameCount_;
}

} // namespace simmer
