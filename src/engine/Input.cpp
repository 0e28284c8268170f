/*
 * Routes fingers, the wheel and keys to the nodes on the running scene. A finger that comes down
 * is offered to the listening nodes from front to back; those that accept become its holders and
 * hear its moves and its end, and a swallower shuts out what lies behind it. Multi-touch listeners
 * get the fingers nobody swallowed, gathered into one call per event. Handlers may end presses,
 * mute nodes or change the scene at any point, so the code works on copies and looks the live
 * press up again after each call.
 */
#include "engine/Input.h"

#include "engine/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

#include <algorithm>
#include <map>

namespace simmer::input {
namespace {

constexpr float kZoomPerNotch = 1.1f;
constexpr float kWheelFingerDistance = 100;
// The wheel's two made-up fingers use this id and the next one.
constexpr int kWheelFinger = 1000;

/// A finger that is down, and who hears of it.
struct Press {
    Touch touch;
    // Nodes whose began handler accepted the finger. The references are weak, so a node that goes
    // away in mid-press just turns up as null.
    std::vector<Weak<Node>> holders;
    std::vector<Weak<Node>> multiListeners;
};

std::map<int, Press>& presses()
{
    return immortal<std::map<int, Press>>();
}

/// Handlers may end any press, so none is ever held across a call to one.
Press* findPress(int id)
{
    const auto found = presses().find(id);
    return found == presses().end() ? nullptr : &found->second;
}

bool holds(const std::vector<Weak<Node>>& nodes, const Node* node)
{
    return std::ranges::find(nodes, node, &Weak<Node>::get) != nodes.end();
}

/// The shown nodes that listen, front to back, kept alive for the length of one event.
std::vector<Ref<Node>> listeningNodes()
{
    Scene* scene = Stage::get().runningScene();
    auto nodes = scene ? scene->frontToBack() : std::vector<Ref<Node>>();
    std::erase_if(nodes, [](const Ref<Node>& node) {
        return (!node->touchListener() && !node->multiTouchListener()) || !node->isShown();
    });
    return nodes;
}

// Strictly below: a node is not inside itself.
bool isInside(const Node& node, const Node& ancestor)
{
    return node.parent() && (node.parent() == &ancestor || isInside(*node.parent(), ancestor));
}

void tell(Node& node, TouchPhase phase, const Touch& touch)
{
    const auto listener = node.touchListener();
    if (!listener || !node.isRunning())
        return;
    // Began does not come through here, since claims() delivers it; whatever is neither Moved nor
    // Ended counts as cancelled.
    const auto& handler = phase == TouchPhase::Moved   ? listener->moved
                          : phase == TouchPhase::Ended ? listener->ended
                                                       : listener->cancelled;
    if (handler)
        handler(touch);
}

bool claims(Node& node, const Touch& touch)
{
    const auto listener = node.touchListener();
    // The handler is asked last, so it never hears of a finger that is clipped away or meets a
    // stopped node.
    return listener && listener->began && node.isRunning() && !isClippedAt(node, touch.location) &&
           listener->began(touch);
}

bool swallows(const Node& node)
{
    return node.touchListener() && node.touchListener()->swallows;
}

bool followsPressOn(const Node& node, const Node& pressed)
{
    return node.touchListener() && node.touchListener()->followsDescendants && isInside(pressed, node);
}

void begin(const Finger& finger, const std::vector<Ref<Node>>& nodes)
{
    const Touch touch{finger.id, finger.location, finger.location, finger.location};
    // Registered before any handler runs, so one that cancels the touches ends this press as well.
    presses()[finger.id] = {touch};
    if (TextField* field = TextField::focused(); field && !field->takesTouchAt(touch.location))
        field->unfocus();

    const Node* swallower = nullptr;
    for (const auto& node : nodes) {
        // Behind a swallower only its ancestors that follow their descendants are still asked,
        // such as a list that wants to scroll when a button on it is dragged.
        if (swallower && !followsPressOn(*node, *swallower))
            continue;
        // Read before the handler runs, because that may change the node's listener.
        const bool wouldSwallow = swallows(*node);
        if (!claims(*node, touch))
            continue;
        if (wouldSwallow && !swallower)
            swallower = node;
        // The node accepted, but its own handler may have ended the press or got the node muted.
        // It then hears a cancel at once, so that it is not left waiting for an end.
        if (Press* press = findPress(finger.id); press && !isMuted(*node))
            press->holders.emplace_back(node);
        else
            tell(*node, TouchPhase::Cancelled, touch);
    }

    if (Press* press = findPress(finger.id); press && !swallower)
        for (const auto& node : nodes)
            if (node->multiTouchListener() && !isMuted(*node))
                press->multiListeners.emplace_back(node);
}

/// Takes the finger from a holder; false when it had lost it already.
bool letGo(int id, const Node* holder)
{
    Press* press = findPress(id);
    // Whoever removes the holder does the telling, so a holder hears of the end once even if a
    // handler cancels the same press meanwhile.
    return press && std::erase_if(press->holders, [holder](const auto& held) { return held.get() == holder; }) > 0;
}

void tellHolders(TouchPhase phase, const Press& press)
{
    const int id = press.touch.id;
    for (Node* holder : press.holders) {
        if (!holder)
            continue;
        const TouchPhase told = isMuted(*holder) ? TouchPhase::Cancelled : phase;
        // `press` is the caller's copy, so the live press decides: an earlier handler may have
        // taken the finger away. A move only checks the hold, while an end or a cancel, including
        // that of a muted node, gives it up.
        const bool stillHolds =
            told == TouchPhase::Moved ? findPress(id) && holds(findPress(id)->holders, holder) : letGo(id, holder);
        if (stillHolds)
            tell(*holder, told, press.touch);
    }
}

void tellMultiListener(Node& node, TouchPhase phase, Touches touches)
{
    const auto listener = node.multiTouchListener();
    if (!listener || !node.isRunning())
        return;
    // A muted node hears no moves, and any other phase reaches it as a cancel.
    if (!isMuted(node))
        (*listener)(phase, touches);
    else if (phase != TouchPhase::Moved)
        (*listener)(TouchPhase::Cancelled, touches);
}

void tellMultiListeners(TouchPhase phase, const std::vector<Press>& event)
{
    std::vector<Weak<Node>> told;
    for (const Press& press : event) {
        for (Node* node : press.multiListeners) {
            // A node with two fingers in the event turns up under both presses but is told once,
            // with both touches.
            if (!node || holds(told, node))
                continue;
            told.emplace_back(node);
            std::vector<Touch> touches;
            for (const Press& other : event)
                if (holds(other.multiListeners, node))
                    touches.push_back(other.touch);
            tellMultiListener(*node, phase, touches);
        }
    }
}

/// Moves fingers that are down, or lifts them.
void carryOn(TouchPhase phase, std::span<const Finger> fingers)
{
    std::vector<Press> event;
    for (const Finger& finger : fingers) {
        Press* press = findPress(finger.id);
        if (!press)
            continue;
        // The old location becomes the previous one before the copy is taken, so holders and
        // multi-touch listeners see the same step.
        press->touch.previousLocation = std::exchange(press->touch.location, finger.location);
        event.push_back(*press);
        tellHolders(phase, event.back());
        // Erased by id, since a handler may already have ended the press. The copy in `event`
        // still serves the multi-touch listeners, who hear after all fingers have been handled.
        if (phase != TouchPhase::Moved)
            presses().erase(finger.id);
    }
    tellMultiListeners(phase, event);
}

/// The first node that would swallow a finger here. A listener that is no widget has to be asked, and is told at once
/// that nothing came of it.
Ref<Node> swallowerAt(Vec2 location, const std::vector<Ref<Node>>& nodes)
{
    const Touch probe{kWheelFinger, location, location, location};
    for (const auto& node : nodes) {
        if (!swallows(*node))
            continue;
        // A widget can be asked without side effects, so it needs no probe and no cancel.
        if (const auto* widget = dynamic_cast<const Widget*>(node.get())) {
            if (widget->takesTouchAt(location))
                return node;
        } else if (claims(*node, probe)) {
            tell(*node, TouchPhase::Cancelled, probe);
            return node;
        }
    }
    return nullptr;
}

/// Two fingers that only the multi-touch listeners hear, so that they cannot press what lies beside the pointer.
void pinchAt(Vec2 center, float factor, const std::vector<Ref<Node>>& nodes)
{
    // The fingers start 50 to either side of the centre. With a factor of 1.1 they move to 55, so
    // their distance grows from 100 to 110.
    const Vec2 reach{kWheelFingerDistance / 2, 0};
    const auto finger = [&](int id, Vec2 offset, float before, float now) {
        return Touch{id, center + offset * now, center + offset * before, center + offset};
    };
    const auto send = [&](TouchPhase phase, float before, float now) {
        const Touch touches[] = {finger(kWheelFinger, -reach, before, now),
                                 finger(kWheelFinger + 1, reach, before, now)};
        for (const auto& node : nodes)
            tellMultiListener(*node, phase, touches);
    };
    send(TouchPhase::Began, 1, 1);
    send(TouchPhase::Moved, 1, factor);
    send(TouchPhase::Ended, factor, factor);
}

} // namespace

void touch(TouchPhase phase, std::span<const Finger> fingers)
{
    if (phase != TouchPhase::Began)
        return carryOn(phase, fingers);

    // A finger cannot come down twice; its release got lost.
    carryOn(TouchPhase::Cancelled, fingers);
    // Collected after the cancels, whose handlers may have changed the scene.
    const auto nodes = listeningNodes();
    std::vector<Press> event;
    for (const Finger& finger : fingers) {
        begin(finger, nodes);
        if (const Press* press = findPress(finger.id))
            event.push_back(*press);
    }
    tellMultiListeners(phase, event);
}

void touch(TouchPhase phase, Vec2 location, int id)
{
    const Finger finger{id, location};
    touch(phase, {&finger, 1});
}

void cancelTouches()
{
    // Listed first, because carryOn() erases presses as it goes.
    std::vector<Finger> fingers;
    for (const auto& [id, press] : presses())
        fingers.push_back({id, press.touch.location});
    carryOn(TouchPhase::Cancelled, fingers);
}

void turnWheel(Vec2 location, float notches)
{
    // With real fingers down, the made-up pair would mix with them in the listeners.
    if (!presses().empty() || notches == 0)
        return;
    const auto nodes = listeningNodes();
    const Ref<Node> swallower = swallowerAt(location, nodes);
    // Two notches give a factor of 1.21, and a negative count shrinks. If something swallows the
    // place but no scroll view is found for it, the wheel does nothing instead of zooming what
    // lies behind.
    if (!swallower)
        pinchAt(location, std::pow(kZoomPerNotch, notches), nodes);
    else if (auto* view = swallower->nearest<ScrollView>(); view && view->takesTouchAt(location) && !isMuted(*view))
        view->turnWheel(notches);
}

bool typeText(std::string_view text)
{
    // Holds the field for the length of the call, even if inserting text makes it lose focus.
    const Ref<TextField> field = TextField::focused();
    if (field)
        field->insert(text);
    return field;
}

// True means a focused field took the key, whether or not that changed its text.
bool pressKey(Key key)
{
    const Ref<TextField> field = TextField::focused();
    if (!field)
        return false;
    switch (key) {
    case Key::Backspace:
        field->eraseLast();
        break;
    case Key::Return:
        field->pressReturn();
        break;
    case Key::Escape:
        field->unfocus();
        break;
    }
    return true;
}

void takeOver(const Touch& touch, const Node& taker)
{
    const Press* press = findPress(touch.id);
    if (!press)
        return;
    // Runs over a copy because letGo() shortens the live list. The taker keeps a hold it already
    // has but is not given one here.
    for (Node* holder : std::vector(press->holders))
        if (holder && holder != &taker && letGo(touch.id, holder))
            tell(*holder, TouchPhase::Cancelled, touch);
}

bool isMuted(const Node& node)
{
    return node.touchesMuted() || (node.parent() && isMuted(*node.parent()));
}

bool isClippedAt(const Node& node, Vec2 location)
{
    // Starts at the parent, so a scroll view does not clip touches on itself. Each location is
    // converted to the view's own space, where its area begins at 0,0.
    for (const Node* above = node.parent(); above; above = above->parent())
        if (dynamic_cast<const ScrollView*>(above) && !Rect::of({}, above->size()).contains(above->toLocal(location)))
            return true;
    return false;
}

} // namespace simmer::input
