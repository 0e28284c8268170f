/*
 * Finds what a player could see or tap at this moment. A node's box is cut down to the screen and
 * to the clip regions above it, and what is left decides whether the node is in sight. For
 * controls, spots on that box are tried until one is found where no widget in front takes the
 * touch. Nothing is kept between calls, so a returned pointer is good only while the scene keeps
 * its node.
 */
#include "drive/hands/Finder.h"

#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

#include <cstdlib>

#include <cxxabi.h>

namespace simmer::drive {
namespace {

/// Where on a control to try for a spot that nothing covers, as fractions of its size.
constexpr Vec2 kSpots[] = {{0.5f, 0.5f},   {0.2f, 0.5f},   {0.8f, 0.5f},   {0.5f, 0.2f},  {0.5f, 0.8f},
                           {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};

// All four corners are mapped, because on a turned or mirrored node another one may be the
// outermost. A unit square turned by 45 degrees gets a box about 1.41 wide.
Rect inWorld(const Node& node, Rect local)
{
    Rect box = Rect::of(node.toWorld(local.origin()), {});
    for (const Vec2 corner : {Vec2{local.right(), local.y}, {local.x, local.top()}, {local.right(), local.top()}})
        box = box.united(Rect::of(node.toWorld(corner), {}));
    return box;
}

Rect overlap(const Rect& a, const Rect& b)
{
    // Rectangles that lie apart give a negative size: 0 to 10 against 15 to 20 starts at 15 with a
    // width of -5. Further overlaps cannot make it positive again, which visibleBox relies on.
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    return {left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
}

std::optional<Rect> visibleBox(const Node& node)
{
    if (!node.isShown())
        return std::nullopt;
    Rect box = overlap(inWorld(node, Rect::of({}, node.size())), Rect::of({}, Stage::get().designSize()));
    // A clip region is in the coordinates of the node that owns it, and it does not cut that
    // node's own box, so the walk starts at the parent.
    for (const Node* above = node.parent(); above; above = above->parent())
        if (const auto region = above->clipRegion())
            box = overlap(box, inWorld(*above, *region));
    // A label whose font is missing has no size, yet still says something.
    const bool isThere = node.size() == Size{} ? box.width >= 0 && box.height >= 0 : box.width > 0 && box.height > 0;
    return isThere ? std::optional(box) : std::nullopt;
}

bool isInSight(const Node& node)
{
    return node.displayedOpacity() > 0 && visibleBox(node);
}

std::string firstTextOn(const Node& node)
{
    std::string text = textOf(node);
    for (const auto& child : node.children())
        if (text.empty() && child->isVisible())
            text = firstTextOn(*child);
    return text;
}

std::string nameOf(const Widget& control)
{
    for (const std::string& name : {pictureOf(control), firstTextOn(control)})
        if (!name.empty())
            return name;
    return className(control);
}

bool answersTaps(const Widget& widget)
{
    if (dynamic_cast<const ScrollView*>(&widget) || input::isMuted(widget))
        return false;
    return widget.hasTouchHandler() || dynamic_cast<const TextField*>(&widget) || dynamic_cast<const Slider*>(&widget);
}

bool reaches(Vec2 location, const Widget& wanted, const std::vector<Widget*>& widgets)
{
    // Later widgets are drawn on top, so the search goes from the back. A widget that swallows
    // nothing is passed over unless it is the wanted one: a swallowing panel over a button takes
    // its tap, another panel does not.
    const auto taker = std::find_if(widgets.rbegin(), widgets.rend(), [&](const Widget* widget) {
        return (widget == &wanted || widget->swallowsTouches()) && widget->takesTouchAt(location);
    });
    return taker != widgets.rend() && *taker == &wanted;
}

} // namespace

std::string className(const Node& node)
{
    // The name comes in a malloc buffer, so it is copied and then freed. On failure the pointer is
    // null and the mangled name serves.
    char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : typeid(node).name();
    std::free(demangled);
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

std::string textOf(const Node& node)
{
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? label->text() : std::string();
}

std::string pictureOf(const Node& node)
{
    if (const auto* button = dynamic_cast<const Button*>(&node))
        return button->normalPicture().name;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->picture().name;
    if (const auto* plate = dynamic_cast<const NineSlice*>(&node))
        return plate->picture().name;
    return {};
}

std::optional<Vec2> visibleCenter(const Node& node)
{
    const auto box = visibleBox(node);
    return box ? std::optional(box->center()) : std::nullopt;
}

std::vector<Node*> findAll(std::string_view name)
{
    std::vector<Node*> found;
    for (Node* node : shownNodes<Node>()) {
        // A button is found as itself, not as the picture that it shows.
        const auto* button = dynamic_cast<const Button*>(node->parent());
        // An empty name is refused because it would be found in every picture name.
        if (name.empty() || (button && button->isFace(*node)))
            continue;
        if ((textOf(*node) == name || pictureOf(*node).find(name) != std::string::npos) && isInSight(*node))
            found.push_back(node);
    }
    return {found.rbegin(), found.rend()};
}

Node* find(std::string_view name)
{
    const auto found = findAll(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> visibleTexts()
{
    std::vector<std::string> texts;
    for (const Label* label : shownNodes<Label>())
        if (!label->text().empty() && isInSight(*label))
            texts.push_back(label->text());
    return texts;
}

std::vector<Control> liveControls()
{
    std::vector<Control> controls;
    const auto widgets = shownNodes<Widget>();
    for (const Widget* widget : widgets) {
        const auto box = answersTaps(*widget) ? visibleBox(*widget) : std::nullopt;
        if (!box)
            continue;
        for (const Vec2 spot : kSpots) {
            // The spots are spread over the visible part, not the whole control. Rounding comes
            // before the test, so the listed location is the very one that was found to work: a
            // box from 10 with a width of 45 is first tried at 33.
            const Vec2 location{std::round(box->x + box->width * spot.x), std::round(box->y + box->height * spot.y)};
            if (reaches(location, *widget, widgets)) {
                controls.push_back({nameOf(*widget), location});
                break;
            }
        }
    }
    return controls;
}

} // namespace simmer::drive
