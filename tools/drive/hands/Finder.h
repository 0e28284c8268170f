#pragma once

#include "engine/Node.h"
#include "engine/Stage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Looks at the running scene the way a player does: what is hidden, fully transparent, scrolled away or off the
/// screen is not there.
namespace simmer::drive {

/// Without namespaces.
std::string className(const Node& node);
/// A label's text; otherwise empty.
std::string textOf(const Node& node);
/// The file or frame name of a sprite, nine-slice or button; otherwise empty.
std::string pictureOf(const Node& node);

/// The middle of the part of the node that is in sight, in the world.
std::optional<Vec2> visibleCenter(const Node& node);

/// The nodes in sight whose text equals `name` or whose picture name contains it, topmost first.
std::vector<Node*> findAll(std::string_view name);
Node* find(std::string_view name);

/// The texts in sight, in drawing order.
std::vector<std::string> visibleTexts();

/// The shown nodes of a class in the running scene, in drawing order.
template <class T>
std::vector<T*> shownNodes()
{
    std::vector<T*> found;
    if (Scene* scene = Stage::get().runningScene())
        for (const auto& node : scene->frontToBack())
            if (auto* wanted = dynamic_cast<T*>(node.get()); wanted && wanted->isShown())
                found.push_back(wanted);
    return {found.rbegin(), found.rend()};
}

struct Control {
    /// Its picture's name, or else a text on it, or else its class.
    std::string name;
    /// Where a tap reaches it.
    Vec2 location;
};

/// The buttons, text fields and sliders that would answer a tap now, in drawing order.
std::vector<Control> liveControls();

} // namespace simmer::drive
