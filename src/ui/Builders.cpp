/*
 * Turns pictures, text styles and callbacks into placed nodes. Most builders create a node, set it
 * up and pass it to place(), which positions it and attaches it to the parent. Touch behaviour
 * comes from one shared handler that orders the click sound and the action, and the tinting
 * variant for list items wraps it. The remaining helpers scale nodes, walk a node tree and format
 * a countdown.
 */
#include "ui/Builders.h"

#include "base/TimeUnits.h"
#include "engine/widgets/ScrollView.h"
#include "platform/AudioManager.h"
#include "ui/widgets/ScrollBar.h"

#include <fmt/format.h>

namespace simmer {
namespace {

// The sound is tied to the phase: OnPress plays at Began, even if the touch never ends on the
// widget, while OnRelease and AfterAction play around the action at Ended. An empty action is
// skipped, but the sound is still heard.
Widget::TouchHandler tapHandler(Callback action, Click click)
{
    return [action = std::move(action), click](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began && click == Click::OnPress)
            playButtonSound();
        if (phase != TouchPhase::Ended)
            return;
        if (click == Click::OnRelease)
            playButtonSound();
        if (action)
            action();
        if (click == Click::AfterAction)
            playButtonSound();
    };
}

} // namespace

Picture block(const std::string& name)
{
    return frame("BuildingBlocks/" + name);
}

Ref<Label> makeText(const std::string& text, const TextStyle& style)
{
    const bool isBitmap = style.nativeSize > 0;
    auto label = Label::create({style.fontName, isBitmap ? 0 : style.size}, text, style.align, style.wrapWidth);
    // A bitmap font has a fixed size, so the label is scaled instead: size 18 from a native 22
    // gives about 0.82, and a wrap width of 365 then covers about 299.
    if (isBitmap)
        label->setScale(style.size / style.nativeSize);
    if (style.box != Size{}) {
        label->setAlign(style.align, VerticalAlign::Center);
        label->setBox(style.box);
        label->setShrinkToFit(true);
    }
    label->setColor(style.color);
    return label;
}

Ref<Label> addText(Node* parent, const std::string& text, const TextStyle& style, Vec2 position, Vec2 pivot)
{
    return place(parent, makeText(text, style), position, pivot);
}

Ref<Sprite> addPicture(Node* parent, const Picture& picture, Vec2 position, Vec2 pivot)
{
    return place(parent, Sprite::createOrEmpty(picture), position, pivot);
}

Ref<Sprite> addFittedPicture(Node* parent, const Picture& picture, Size box, Vec2 position, Vec2 pivot)
{
    auto sprite = addPicture(parent, picture, position, pivot);
    shrinkToFit(sprite, box);
    return sprite;
}

void shrinkToFit(Node* node, Size box)
{
    // An empty node is left alone, which avoids a division by zero. A node of 200 x 100 in a box
    // of 100 x 80 gets the smaller ratio, 0.5, in place of any scale it had.
    if (node->width() > 0 && node->height() > 0)
        node->setScale(std::min({1.0f, box.width / node->width(), box.height / node->height()}));
}

void limitWidth(Node* node, float width)
{
    // The test uses the scaled width, but the new scale replaces the old one and so is taken from
    // the unscaled width. A node 200 wide at scale 0.8 measures 160; a limit of 100 sets it to
    // 0.5.
    if (node->scaledSize().width > width)
        node->setScale(width / node->width());
}

Ref<Node> addPlate(Node* parent, const Picture& picture, Size size, Vec2 position, Vec2 pivot)
{
    Ref<Node> plate = NineSlice::create(picture);
    if (!plate)
        plate = Node::create();
    plate->setSize(size);
    return place(parent, plate, position, pivot);
}

Ref<Node> addInsert(Node* parent, Size size, Vec2 position)
{
    return addPlate(parent, block("YellowInsert"), size, position);
}

void playButtonSound()
{
    AudioManager::getInstance().PlaySoundEffect("Sounds/Button");
}

void onTap(Widget* widget, Callback action, Click click)
{
    widget->setTouchHandler(tapHandler(std::move(action), click));
}

void onItemTap(Widget* widget, Callback action, Click click)
{
    widget->setTouchHandler([tap = tapHandler(std::move(action), click)](Widget& sender, TouchPhase phase) {
        // Moving keeps the tint, and any phase other than Began or Moved clears it. This happens
        // before the tap is passed on, so the action finds the item in its normal colour.
        if (phase != TouchPhase::Moved)
            sender.setColor(phase == TouchPhase::Began ? color::kPressed : kWhite);
        tap(sender, phase);
    });
}

Picture pressedVariant(const Picture& normal)
{
    Picture pressed = normal;
    // A dot in an atlas frame's name does not count as an extension. npos exceeds every length, so
    // the min() below then appends at the end.
    const auto extension = normal.isFrame ? std::string::npos : normal.name.rfind('.');
    pressed.name.insert(std::min(extension, normal.name.size()), "Pressed");
    return pressed;
}

Ref<Button> addButton(Node* parent, const Picture& normal, Vec2 position, Callback action, Click click)
{
    auto button = place(parent, Button::create(normal, pressedVariant(normal)), position);
    onTap(button, std::move(action), click);
    return button;
}

Ref<Button> addTouchBlocker(Node* parent, Size size, Vec2 position, Vec2 pivot, int z)
{
    auto blocker = Button::create();
    blocker->setSize(size);
    blocker->setZ(z);
    return place(parent, blocker, position, pivot);
}

Ref<ScrollView> addVerticalList(Node* parent, Size size, Vec2 position)
{
    auto list = place(parent, ScrollView::create(size), position, anchor::kCenter);
    list->setBounce(true);
    list->setInertia(true);
    return list;
}

void stackRows(ScrollView* list, const std::vector<Ref<Node>>& rows, float stride)
{
    list->setContentExtent({list->width(), stride * static_cast<float>(rows.size())});
    // Heights count from the bottom, so the first row gets the highest centre. Three rows with a
    // stride of 50 make an extent of 150 and centres at 125, 75 and 25.
    Vec2 center{list->width() / 2, list->contentExtent().height - stride / 2};
    for (const auto& row : rows) {
        place(list, row, center);
        center.y -= stride;
    }
    list->scrollToTop();
}

Ref<Node> addScrollBar(ScrollView* list, float gap)
{
    const Rect area = list->boundingBox();
    auto bar = ScrollBar::create(list, "Interface/Shared/ScrollbarGreen.png", "Interface/Shared/ScrollbarThumb.png");
    return place(list->parent(), bar, {area.right() + gap, area.y});
}

void forEachDescendant(Node* node, const std::function<void(Node&)>& visit)
{
    // The walk is over a copy, because a visit may add or remove children.
    for (const auto& child : std::vector(node->children())) {
        visit(*child);
        forEachDescendant(child, visit);
    }
}

void fadeAway(Node* node)
{
    node->stopAllActions();
    node->runAction(act::fadeOut(kTransitionSeconds));
}

std::string countdownText(std::uint32_t seconds)
{
    if (seconds < kSecondsPerDay)
        return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour,
                           seconds / kSecondsPerMinute % kMinutesPerHour, seconds % kSecondsPerMinute);
    // Whole days are rounded down: 172799 seconds, one short of two days, still gives "1 day".
    const std::uint32_t days = seconds / kSecondsPerDay;
    return fmt::format("{} day{}", days, days == 1 ? "" : "s");
}

} // namespace simmer
