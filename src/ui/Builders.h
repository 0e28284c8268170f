#pragma once

#include "engine/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/Style.h"

#include <functional>

// What screens are put together from. Each add… makes a node, puts it in `parent` and returns it, never null: a
// missing picture gives an empty node. `pivot` is the anchor that `position` refers to.
namespace simmer {

class ScrollView;

using Callback = std::function<void()>;

/// Adds a node at a position, with the anchor it has.
template <class T>
Ref<T> place(Node* parent, Ref<T> child, Vec2 position = {})
{
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

template <class T>
Ref<T> place(Node* parent, Ref<T> child, Vec2 position, Vec2 pivot)
{
    child->setAnchor(pivot);
    return place(parent, std::move(child), position);
}

/// A frame of the shared interface atlas: block("CoinIcon") is "BuildingBlocks/CoinIcon".
Picture block(const std::string& name);

Ref<Label> makeText(const std::string& text, const TextStyle& style);
Ref<Label> addText(Node* parent, const std::string& text, const TextStyle& style, Vec2 position,
                   Vec2 pivot = anchor::kCenter);

Ref<Sprite> addPicture(Node* parent, const Picture& picture, Vec2 position = {}, Vec2 pivot = anchor::kCenter);
/// Scaled down, never up, to fit `box`.
Ref<Sprite> addFittedPicture(Node* parent, const Picture& picture, Size box, Vec2 position,
                             Vec2 pivot = anchor::kCenter);
void shrinkToFit(Node* node, Size box);
/// Scales a node down from the scale it has until it is no wider than this.
void limitWidth(Node* node, float width);

/// A nine-slice.
Ref<Node> addPlate(Node* parent, const Picture& picture, Size size, Vec2 position, Vec2 pivot = anchor::kCenter);
/// The yellow plate that a dialog's content lies on.
Ref<Node> addInsert(Node* parent, Size size, Vec2 position);

/// When a button plays its sound.
enum class Click { OnPress, OnRelease, AfterAction, Silent };

void playButtonSound();

/// Runs `action` when a touch ends on the widget.
void onTap(Widget* widget, Callback action, Click click = Click::OnPress);
/// The same for an item of a list or grid, which is tinted while it is held.
void onItemTap(Widget* widget, Callback action, Click click = Click::OnPress);

/// "Okay" -> "OkayPressed", "Okay.png" -> "OkayPressed.png".
Picture pressedVariant(const Picture& normal);

/// A button whose pressed picture is the pressedVariant() of its normal one.
Ref<Button> addButton(Node* parent, const Picture& normal, Vec2 position, Callback action,
                      Click click = Click::OnPress);

/// An unseen button that swallows the touches in its area.
Ref<Button> addTouchBlocker(Node* parent, Size size, Vec2 position, Vec2 pivot, int z = 0);

/// A vertical list with bounce and inertia, centred on `position`.
Ref<ScrollView> addVerticalList(Node* parent, Size size, Vec2 position);
/// Fills a list with rows that are placed by their centres, `stride` apart, and shows its top.
void stackRows(ScrollView* list, const std::vector<Ref<Node>>& rows, float stride);
/// The green scroll bar, `gap` to the right of a list and in the list's parent.
Ref<Node> addScrollBar(ScrollView* list, float gap);

/// Visits everything below `node`, depth first.
void forEachDescendant(Node* node, const std::function<void(Node&)>& visit);

/// Stops the node's actions and fades it out, as fast as a dialog leaves.
void fadeAway(Node* node);

/// "23:59:59" below a day, then "1 day", "2 days".
std::string countdownText(std::uint32_t seconds);

} // namespace simmer
