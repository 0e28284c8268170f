/*
 * Turns gestures into touch events for the running stage. Each event is followed by at least one
 * step, so the game has a frame to act on it before the next one comes.
 */
#include "drive/hands/Gestures.h"

#include "base/Clock.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace simmer::drive {
namespace {

constexpr int kStrokeFrames = 12;
constexpr int kRestFrames = 18;
/// How far apart two fingers are at the wide end of a pinch.
constexpr float kPinchSpan = 240;

float strokeDone(int frame)
{
    return static_cast<float>(frame) / kStrokeFrames;
}

} // namespace

void step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        http::waitForAnswers();
        textures::waitForLoads();
        deviceClock::advance(1.0 / kFramesPerSecond);
        Stage::get().step(1.0f / kFramesPerSecond);
    }
}

void wait(double seconds)
{
    // To the nearest frame: 0.01 s is 0.6 of a frame and makes one, 0.008 s makes none.
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void tap(Vec2 location)
{
    input::touch(TouchPhase::Began, location);
    step();
    input::touch(TouchPhase::Ended, location);
    step();
}

void drag(Vec2 from, Vec2 to, Release release)
{
    input::touch(TouchPhase::Began, from);
    step();
    for (int frame = 1; frame <= kStrokeFrames; ++frame) {
        input::touch(TouchPhase::Moved, from + (to - from) * strokeDone(frame));
        step();
    }
    // The finger stays put for 18 frames, or 0.3 s, so that it is lifted without the speed of the
    // stroke.
    if (release == Release::AtRest) {
        input::touch(TouchPhase::Moved, to);
        step(kRestFrames);
    }
    input::touch(TouchPhase::Ended, to);
    step();
}

void pinch(float factor)
{
    const Vec2 center = Stage::get().designSize().center();
    const auto send = [&](TouchPhase phase, float span) {
        const input::Finger fingers[] = {{0, center - Vec2{span / 2, 0}}, {1, center + Vec2{span / 2, 0}}};
        input::touch(phase, fingers);
        step();
    };
    // The wider end is 240: a factor of 2 goes from 120 to 240, one of 0.5 from 240 to 120. The
    // factor must be above zero.
    const float start = kPinchSpan / std::max(factor, 1.0f);
    send(TouchPhase::Began, start);
    for (int frame = 1; frame <= kStrokeFrames; ++frame)
        send(TouchPhase::Moved, std::lerp(start, start * factor, strokeDone(frame)));
    send(TouchPhase::Ended, start * factor);
}

} // namespace simmer::drive
