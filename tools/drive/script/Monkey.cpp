/*
 * Does one random thing per call: a weighted roll picks the habit, the habit acts through the
 * gesture helpers, and a random pause follows. The choices draw on dice_ alone, so a seed repeats
 * its run as long as the game offers the same controls and places. Habits that find no target fall
 * back on a simpler one: type() on tapControl(), that on tapAnywhere(), and the taps on objects
 * and tiles on a random point.
 */
#include "drive/script/Monkey.h"

#include "base/Clock.h"
#include "drive/hands/Finder.h"
#include "drive/hands/Gestures.h"
#include "drive/script/GameView.h"
#include "engine/Input.h"

namespace simmer::drive {
namespace {

/// No pause at all is among them: a second tap on a dialog that is just leaving is where faults hide.
constexpr int kPauseFrames[] = {0, 2, 10, 25, 40};
constexpr double kLingerSeconds[] = {1, 2, 5, 20};
constexpr double kAbsenceSeconds[] = {1, 20, 45, 600, 4 * 3600, 30 * 3600};
constexpr float kPinchFactors[] = {0.5f, 0.8f, 1.25f, 2};
constexpr const char* kTexts[] = {
    "Basil",          "ABCDEF",        " ",
    "Crème brûlée 🍮", "%s %n <b>&'\"", "A line that is a good deal longer than any field has room for"};

} // namespace

void Monkey::act()
{
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {58, &Monkey::tapControl}, {10, &Monkey::tapObject}, {6, &Monkey::tapTile},
        {4, &Monkey::tapAnywhere}, {7, &Monkey::drag},       {2, &Monkey::pinch},
        {5, &Monkey::type},        {6, &Monkey::linger},     {2, &Monkey::leaveAndReturn},
    };
    int roll = below(100);
    // Takes each share off the roll until it drops below zero: 70 becomes 12, then 2, then -4,
    // which is tapTile. The shares must add up to 100, or a high roll would find no habit and the
    // end of the table would be dereferenced.
    const auto* habit = std::ranges::find_if(kHabits, [&](const Habit& next) { return (roll -= next.percent) < 0; });
    (this->*habit->act)();
    step(oneOf(kPauseFrames));
}

Vec2 Monkey::anyPoint()
{
    const Size screen = Stage::get().designSize();
    // Runs from 0 to one less than the rounded size, which must be at least 1, as below() takes a
    // remainder.
    return {static_cast<float>(below(std::lround(screen.width))),
            static_cast<float>(below(std::lround(screen.height)))};
}

void Monkey::tapControl()
{
    const auto controls = liveControls();
    if (controls.empty())
        return tapAnywhere();
    // Curiosity: of two it takes the less familiar, so that it does more in a dialog than close it.
    const Control one = oneOf(controls);
    const Control other = oneOf(controls);
    // A name not met before is entered with 0 and so beats one already tapped. Both picks may be
    // the same control, and a tie goes to the first.
    const Control& chosen = taps_[one.name] <= taps_[other.name] ? one : other;
    ++taps_[chosen.name];
    tap(chosen.location);
}

void Monkey::tapObject()
{
    const auto locations = workplaceLocations();
    tap(locations.empty() ? anyPoint() : oneOf(locations));
}

void Monkey::tapTile()
{
    const auto tiles = roomTiles();
    const auto location = tiles.empty() ? std::nullopt : tileLocation(oneOf(tiles));
    tap(location && Rect::of({}, Stage::get().designSize()).contains(*location) ? *location : anyPoint());
}

void Monkey::tapAnywhere()
{
    tap(anyPoint());
}

void Monkey::drag()
{
    const Vec2 from = anyPoint();
    // The points are rolled in separate statements because the order in which arguments are
    // evaluated is not fixed, and a seed must give the same drag everywhere.
    const Vec2 to = anyPoint();
    drive::drag(from, to, below(2) ? Release::Moving : Release::AtRest);
}

void Monkey::pinch()
{
    drive::pinch(oneOf(kPinchFactors));
}

void Monkey::type()
{
    if (!input::typeText(oneOf(kTexts)))
        tapControl();
}

void Monkey::linger()
{
    wait(oneOf(kLingerSeconds));
}

void Monkey::leaveAndReturn()
{
    lifecycle_.enterBackground();
    // The clock moves while the game is in the background, so it meets the whole absence at once
    // on its return, with no frames in between.
    deviceClock::advance(oneOf(kAbsenceSeconds));
    lifecycle_.enterForeground();
    step();
}

} // namespace simmer::drive
