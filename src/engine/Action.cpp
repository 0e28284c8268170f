/*
 * Builds actions as shared recipes: a length in seconds and a function that starts a run on a
 * node. define makes the recipe, the other helpers build on it, and the public functions build on
 * those. A run is a closure called with the job and the time since the run began, not the time
 * since the last call. It holds its own progress, so one action can serve several nodes. Starting
 * values are read when a run starts, so chain and together decide by the moment of starting which
 * state a part sees.
 */
#include "engine/Action.h"

#include "engine/Node.h"
#include "engine/Scheduler.h"

#include <limits>

namespace simmer::act {
namespace {

using scheduler::kTimeSlack;

constexpr double kEndless = std::numeric_limits<double>::infinity();

template <class Seek>
class RunOf : public ActionRun {
public:
    explicit RunOf(Seek seek) : seek_(std::move(seek)) {}
    void seek(const Job& job, double time) override { seek_(job, time); }

private:
    Seek seek_;
};

/// `start(node)` gives the `seek(job, time)` of one run.
template <class Start>
Action define(double seconds, Start start)
{
    auto begin = [start = std::move(start)](Node& node) -> std::unique_ptr<ActionRun> {
        return std::make_unique<RunOf<decltype(start(node))>>(start(node));
    };
    // A negative length counts as 0, so it cannot shorten the sum that sequence makes.
    return Action(std::make_shared<Action::Recipe>(Action::Recipe{std::max(0.0, seconds), std::move(begin)}));
}

/// `start(node)` gives what applies a fraction of the change to that node.
template <class Start>
Action tween(float seconds, Start start)
{
    return define(seconds, [=](Node& node) {
        return [seconds, apply = start(node)](const Job&, double time) mutable {
            // A length of 0 goes straight to the end value instead of dividing by zero. Under an
            // easing the fraction may leave the range from 0 to 1.
            apply(seconds > 0 ? static_cast<float>(time / seconds) : 1.f);
        };
    });
}

// The effect happens at each seek, so a run of it is meant to be sought once; chain sees to that
// by dropping the run afterwards.
Action instant(std::function<void(Node&)> effect)
{
    // Shared, so that what the effect has captured is not copied for every run.
    return define(0, [effect = std::make_shared<decltype(effect)>(std::move(effect))](Node&) {
        return [effect](const Job& job, double) { (*effect)(*job.node); };
    });
}

/// Follows `path(start, fraction)`, shifted by whatever else has moved the node since.
template <class Path>
Action travel(float seconds, Path path)
{
    return tween(seconds, [path](Node& node) {
        return [&node, path, start = node.position(), last = node.position(), drift = Vec2{}](float t) mutable {
            // The difference from the position last set here is what others have moved the node.
            // If x was set to 10 and is now 13, drift grows by 3 and is added to the path from
            // then on.
            drift += node.position() - last;
            node.setPosition(path(start, t) + drift);
            last = node.position();
        };
    });
}

Vec2 between(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t between(std::uint8_t from, std::uint8_t to, float t)
{
    // An overshooting easing can leave the byte range, where the cast would be undefined: from 0
    // to 255 at 1.1 gives 280.5, held at 255.
    return static_cast<std::uint8_t>(std::clamp(std::lerp(float(from), float(to), t), 0.f, 255.f));
}

/// Runs `count` steps one after another, taken from `steps` in a circle. Time left over by one goes to the next.
Action chain(std::vector<Action> steps, double count, double seconds)
{
    // Runs share the steps, while index, begun and run belong to each run. begun is the summed
    // length of the finished steps. With steps of 0.5 and 1 second, time 0.7 seeks the first to
    // 0.5, then starts the second and seeks it to 0.2.
    return define(seconds, [steps = std::make_shared<std::vector<Action>>(std::move(steps)), count, seconds](Node&) {
        return [steps, count, seconds, index = std::size_t{0}, begun = 0.0,
                run = std::unique_ptr<ActionRun>()](const Job& job, double time) mutable {
            // The node is tested again before each step, so the chain stops once the job has none.
            // An empty sequence has a count of 0 and never reaches the modulo by its size.
            while (job.node && static_cast<double>(index) < count) {
                const Action::Recipe& step = (*steps)[index % steps->size()].recipe();
                if (!run)
                    run = step.start(*job.node);
                // At the chain's full length the remaining steps are finished even if rounding
                // leaves their sum slightly off. A step that ends within the slack puts begun just
                // past time, hence the lower bound of 0.
                if (time < seconds && time + kTimeSlack < begun + step.seconds)
                    return run->seek(job, std::max(time - begun, 0.0));
                // Seeking to the full length lands the step on its end value. Emptying run makes
                // the next step start afresh, from the state this one leaves.
                std::exchange(run, nullptr)->seek(job, step.seconds);
                begun += step.seconds;
                ++index;
                // Repeating something instant without end would never return; it runs once a tick.
                if (count == kEndless && step.seconds < kTimeSlack)
                    return;
            }
        };
    });
}

} // namespace

Action moveTo(float seconds, Vec2 position)
{
    return travel(seconds, [=](Vec2 start, float t) { return between(start, position, t); });
}

Action moveBy(float seconds, Vec2 offset)
{
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return travel(seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        // The control points and the end are positions, not offsets from the start. Halfway the
        // four weights are 1/8, 3/8, 3/8 and 1/8.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = Vec2{node.scaleX(), node.scaleY()}](float t) {
            // Unlike in travel, a change made elsewhere in the meantime is overwritten.
            node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
        };
    });
}

Action rotateBy(float seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        // Whole turns are dropped, or an endless spin would lose its precision.
        return [=, &node, from = std::fmod(node.rotation(), 360.f)](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, std::uint8_t opacity)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) { node.setOpacity(between(from, opacity, t)); };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](float t) {
            node.setColor({between(from.r, color.r, t), between(from.g, color.g, t), between(from.b, color.b, t)});
        };
    });
}

Action delay(float seconds)
{
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

// An empty function is accepted and does nothing.
Action call(std::function<void()> function)
{
    return instant([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps)
{
    double seconds = 0;
    // An endless step makes the sum infinite, and the steps after it are never reached.
    for (const Action& step : steps)
        seconds += step.recipe().seconds;
    // Counted before the move below empties the vector.
    const auto count = static_cast<double>(steps.size());
    return chain(std::move(steps), count, seconds);
}

Action together(std::vector<Action> parts)
{
    double seconds = 0;
    for (const Action& part : parts)
        seconds = std::max(seconds, part.recipe().seconds);
    return define(seconds, [parts = std::move(parts), seconds](Node& node) {
        std::vector<std::pair<double, std::unique_ptr<ActionRun>>> runs;
        for (const Action& part : parts)
            runs.emplace_back(part.recipe().seconds, part.recipe().start(node));
        return [runs = std::move(runs), seconds](const Job& job, double time) mutable {
            // An empty run marks a finished part. With parts of 1 and 2 seconds, time 1.5 seeks
            // the first to 1 for the last time and the second to 1.5.
            for (auto& [length, run] : runs) {
                if (!run || !job.node)
                    continue;
                // The longest parts last as long as the group, through any overshoot of an easing.
                if (length == seconds || time + kTimeSlack < length)
                    run->seek(job, time);
                else
                    std::exchange(run, nullptr)->seek(job, length);
            }
        };
    });
}

Action forever(Action action)
{
    // Each round is a fresh run, so a moveBy goes on from where the round before it ended.
    return chain({std::move(action)}, kEndless, kEndless);
}

Action eased(Easing easing, Action action)
{
    const double seconds = action.recipe().seconds;
    // Neither length gives a usable fraction: 0 would be a division by zero, and an endless one
    // would stay at 0.
    if (seconds == 0 || seconds == kEndless)
        return action;
    return define(seconds, [=](Node& node) {
        return [=, run = action.recipe().start(node)](const Job& job, double time) {
            const auto fraction = static_cast<float>(std::max(time / seconds, 0.0));
            // From the end on the curve is not asked, so the action finishes exactly, whatever the
            // curve gives for 1. Before that, a 2 second action at time 0.5 asks for 0.25, and an
            // answer of 0.1 seeks 0.2.
            run->seek(job, time >= seconds ? seconds : easing(fraction) * seconds);
        };
    });
}

} // namespace simmer::act
