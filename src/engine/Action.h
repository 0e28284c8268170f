#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace simmer {

/// Something a node does over time. A plain value: the same action may run on any number of nodes.
class Action {
public:
    struct Recipe;

    explicit Action(std::shared_ptr<const Recipe> recipe) : recipe_(std::move(recipe)) {}
    const Recipe& recipe() const { return *recipe_; }

private:
    std::shared_ptr<const Recipe> recipe_;
};

/// Maps the elapsed fraction of an action to the fraction done.
using Easing = std::function<float(float)>;

namespace ease {
Easing sineIn();
Easing sineOut();
Easing sineInOut();
Easing elasticIn(float period = 0.3f);
Easing elasticOut(float period = 0.3f);
} // namespace ease

/// Actions are linear unless eased, start from the node's state when their turn comes, and first move on the next tick.
namespace act {
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action delay(float seconds);
Action show();
Action hide();
Action call(std::function<void()> function);
Action removeSelf();
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action forever(Action action);
Action eased(Easing easing, Action action);
} // namespace act

} // namespace simmer
