/*
 * Times a one-second job and draws its progress in an overlay on the owner. The owner calls
 * start(), then advance() until it returns true, then stop(). Time runs even without an overlay,
 * so the job still completes.
 */
#include "simulation/overlays/StepBar.h"

namespace simmer {

namespace {

constexpr float kSeconds = 1;
constexpr Vec2 kOffset{0, 38};

} // namespace

void StepBar::start()
{
    // Removes any earlier overlay; otherwise ensureOverlay() would return it and a second
    // background would be stacked on the first.
    stop();
    running_ = true;
    time_ = 0;

    OverlayAnchor* overlay = owner_.ensureOverlay(overlayName_);
    if (!overlay)
        return;
    overlay->setPosition(kOffset);
    const auto background = Sprite::createOrEmpty(frame("BuildingBlocks/CookingProgressBarBackground"));
    overlay->addChild(background);
    if (const auto fill = ProgressBar::create(frame("BuildingBlocks/CookingProgressBarFill"))) {
        fill->setPercentage(0);
        fill->setPosition(background->size().center());
        background->addChild(fill);
        fill_ = fill;
    }
}

bool StepBar::advance(float dt)
{
    time_ += dt;
    if (fill_)
        fill_->setPercentage(time_ / kSeconds * 100);
    return time_ >= kSeconds;
}

void StepBar::stop()
{
    running_ = false;
    owner_.detachOverlay(overlayName_);
}

} // namespace simmer
