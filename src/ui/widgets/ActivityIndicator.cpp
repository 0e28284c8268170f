/*
 * Provides two waiting indicators: a small one that steps through a series of pictures on the
 * update tick, and a big one that spins over a dimmed screen. The big one is driven by actions:
 * show() adds it to the running scene, and hide() animates it out and then removes it.
 */
#include "ui/widgets/ActivityIndicator.h"

#include "engine/Stage.h"
#include "ui/Builders.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr int kFrameCount = 8;
constexpr float kFrameSeconds = 0.1f;

constexpr float kTurnSeconds = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kTinyScale = 0.01f;
constexpr std::uint8_t kDimmedOpacity = 127;

} // namespace

Ref<ActivityIndicator> ActivityIndicator::create()
{
    return make<ActivityIndicator>();
}

ActivityIndicator::ActivityIndicator()
{
    showFrame();
    scheduleUpdate();
}

void ActivityIndicator::update(float dt)
{
    elapsed_ += dt;
    if (elapsed_ < kFrameSeconds)
        return;
    // Time beyond the frame's length is dropped, so a long update advances a single frame rather
    // than several.
    elapsed_ = 0;
    frame_ = (frame_ + 1) % kFrameCount;
    showFrame();
}

void ActivityIndicator::showFrame()
{
    // Frames count from 0 to 7 here, while the picture names run from 1 to 8.
    setPicture(block(fmt::format("ActivityIndicator/ActivityFrame{}", frame_ + 1)));
}

Ref<BigActivityIndicator> BigActivityIndicator::create()
{
    return make<BigActivityIndicator>();
}

BigActivityIndicator::BigActivityIndicator()
    : dimmer_(place(this, ColorLayer::create({kBlack, 0}, Stage::get().designSize()), {}, anchor::kCenter)),
      picture_(addPicture(this, "Interface/Shop/loadingpizza.png"))
{
    // Starts tiny, under a fully transparent dimmer, so that show() has something to grow and fade
    // from.
    picture_->setScale(kTinyScale);
    picture_->runAction(act::forever(act::rotateBy(kTurnSeconds, 360)));
    setTouchListener({.began = onSpinnerTouchBegan, .swallows = true});
}

void BigActivityIndicator::show()
{
    Scene* running = Stage::get().runningScene();
    // With no running scene there is nothing to attach to, and the call does nothing.
    if (!running)
        return;
    setPosition(running->size().center());
    running->addChild(this, layer::kBigSpinner);
    dimmer_->runAction(act::fadeTo(kTransitionSeconds, kDimmedOpacity));
    picture_->runAction(act::eased(ease::elasticOut(kElasticPeriod), act::scaleTo(kGrowSeconds, 1)));
    picture_->runAction(act::fadeIn(kTransitionSeconds));
}

void BigActivityIndicator::hide()
{
    dimmer_->runAction(act::fadeOut(kTransitionSeconds));
    picture_->runAction(act::fadeOut(kGrowSeconds));
    picture_->runAction(act::eased(ease::elasticIn(kElasticPeriod), act::scaleTo(kGrowSeconds, kTinyScale)));
    // The delay equals the picture's fade and shrink time, so removal does not cut them short.
    runAction(act::sequence({act::delay(kGrowSeconds), act::removeSelf()}));
}

} // namespace simmer
