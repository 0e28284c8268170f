#include "engine/Node.h"

#include "engine/Scheduler.h"
#include "engine/Stage.h"

#include <numbers>

namespace simmer {
namespace {

std::uint8_t multiplied(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(a * b / 255);
}

/// Appends the subtree in drawing order, setting aside the branches that a global z lifts out of it.
void collect(Node& node, std::vector<Ref<Node>>& order, std::vector<Node*>& lifted)
{
    const auto visit = [&](Node& child) {
        if (child.globalZ() > 0)
            lifted.push_back(&child);
        else
            collect(child, order, lifted);
    };
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        visit(**child);
    order.emplace_back(&node);
    for (; child != children.end(); ++child)
        visit(**child);
}

} // namespace

Ref<Node> Node::create()
{
    return make<Node>();
}

Node::Node() = default;

Node::~Node()
{
    unscheduleUpdate();
    stopAllActions();
    const auto leaving = std::exchange(children_, {});
    for (const auto& child : leaving)
        child->parent_ = nullptr;
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->z_);
}

void Node::addChild(Node* child, int z)
{
    if (!child || child == this)
        return;
    child->removeFromParent(false);
    attachChild(*child, z);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child)
        detachChild(*child, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    for (const auto& child : std::vector(children()))
        if (child->parent_ == this)
            detachChild(*child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (parent_)
        parent_->detachChild(*this, cleanup);
}

void Node::attachChild(Node& child, int z)
{
    static std::uint64_t arrivals = 0;
    child.parent_ = this;
    child.z_ = z;
    child.arrival_ = ++arrivals;
    if (!children_.empty() && children_.back()->z_ > z)
        childrenSorted_ = false;
    children_.emplace_back(&child);
    if (cascadesColor_ || child.displayed_.color != child.color_)
        child.refreshDisplayedColor();
    child.refreshDisplayedOpacity();
    enterChild(child);
}

void Node::detachChild(Node& child, bool cleanup)
{
    if (child.parent_ != this)
        return;
    keepForFrame(&child);
    exitChild(child);
    if (cleanup)
        child.cleanUp();
    // The child's exit may have removed it already.
    if (child.parent_ != this)
        return;
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const Ref<Node>& other) { return other.get() == &child; });
}

void Node::cleanUp()
{
    unscheduleUpdate();
    stopAllActions();
    for (const auto& child : children_)
        child->cleanUp();
}

const std::vector<Ref<Node>>& Node::children() const
{
    if (childrenSorted_)
        return children_;
    // From one frame to the next only a few children change places, which is what an insertion sort is best at.
    const auto before = [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    };
    for (auto next = children_.begin(); next != children_.end(); ++next)
        if (next != children_.begin() && before(*next, next[-1]))
            std::rotate(std::upper_bound(children_.begin(), next, *next, before), next, next + 1);
    childrenSorted_ = true;
    return children_;
}

std::vector<Ref<Node>> Node::frontToBack()
{
    std::vector<Ref<Node>> order;
    std::vector<Node*> lifted;
    collect(*this, order, lifted);
    while (!lifted.empty()) {
        const auto lowest = std::ranges::min_element(lifted, {}, &Node::globalZ);
        Node& node = **lowest;
        lifted.erase(lowest);
        collect(node, order, lifted);
    }
    std::ranges::reverse(order);
    return order;
}

Scene* Node::scene()
{
    return nearest<Scene>();
}

void Node::setZ(int z)
{
    if (z != z_ && parent_)
        parent_->childrenSorted_ = false;
    z_ = z;
}

Vec2 Node::position() const
{
    return position_;
}

void Node::setPosition(Vec2 position)
{
    position_ = position;
}

Size Node::size() const
{
    return size_;
}

void Node::setSize(Size size)
{
    size_ = size;
}

void Node::setAnchor(Vec2 anchor)
{
    anchor_ = anchor;
}

Transform Node::transform() const
{
    Transform result{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        result.xAxis = Vec2{cosine, -sine} * scale_.x;
        result.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    result.origin = position_ - result.applyToOffset({anchor_.x * size_.width, anchor_.y * size_.height});
    return result;
}

Transform Node::worldTransform() const
{
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Rect Node::boundingBox() const
{
    return transform().apply(Rect::of({}, size_));
}

Vec2 Node::toWorld(Vec2 local) const
{
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    return worldTransform().inverse().apply(world);
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setColor(Color color)
{
    color_ = color;
    refreshDisplayedColor();
}

void Node::setOpacity(std::uint8_t opacity)
{
    opacity_ = opacity;
    refreshDisplayedOpacity();
}

void Node::setCascadeColor(bool on)
{
    if (std::exchange(cascadesColor_, on) != on)
        for (const auto& child : std::vector(children_))
            child->refreshDisplayedColor();
}

void Node::setCascadeOpacity(bool on)
{
    if (std::exchange(cascadesOpacity_, on) != on)
        for (const auto& child : children_)
            child->refreshDisplayedOpacity();
}

void Node::refreshDisplayedColor()
{
    const Color above = parent_ && parent_->cascadesColor_ ? parent_->displayed_.color : kWhite;
    displayed_.color = {multiplied(color_.r, above.r), multiplied(color_.g, above.g), multiplied(color_.b, above.b)};
    if (cascadesColor_)
        for (const auto& child : std::vector(children_))
            child->refreshDisplayedColor();
    onDisplayedColorChanged();
}

void Node::refreshDisplayedOpacity()
{
    displayed_.alpha =
        parent_ && parent_->cascadesOpacity_ ? multiplied(opacity_, parent_->displayed_.alpha) : opacity_;
    if (cascadesOpacity_)
        for (const auto& child : children_)
            child->refreshDisplayedOpacity();
}

void Node::onDisplayedColorChanged() {}

void Node::scheduleUpdate()
{
    if (!update_)
        update_ = scheduler::addUpdate(*this);
}

void Node::unscheduleUpdate()
{
    if (update_)
        std::exchange(update_, nullptr)->node = nullptr;
}

void Node::update(float) {}

void Node::runAction(const Action& action, int tag)
{
    std::erase_if(actions_, [](const auto& job) { return !job->node; });
    actions_.push_back(scheduler::addAction(*this, action, tag));
}

void Node::stopActions(int tag)
{
    for (const auto& job : actions_)
        if (job->tag == tag)
            job->node = nullptr;
}

void Node::stopAllActions()
{
    for (const auto& job : std::exchange(actions_, {}))
        job->node = nullptr;
}

int Node::runningActionCount() const
{
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& job) { return job->node != nullptr; }));
}

void Node::setTouchListener(TouchListener listener)
{
    touchListener_ = listener.began ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
}

void Node::setMultiTouchListener(MultiTouchListener listener)
{
    multiTouchListener_ = listener ? std::make_shared<MultiTouchListener>(std::move(listener)) : nullptr;
}

void Node::draw(Canvas&, const Transform&) const {}

std::optional<Rect> Node::clipRegion() const
{
    return std::nullopt;
}

const Node* Node::clipStencil() const
{
    return nullptr;
}

void Node::onEnter()
{
    running_ = true;
    for (const auto& child : std::vector(children()))
        enterChild(*child);
}

void Node::onExit()
{
    running_ = false;
    for (const auto& child : std::vector(children()))
        if (child->parent_ == this)
            exitChild(*child);
}

void Node::enterChild(Node& child)
{
    if (!running_ || child.parent_ != this || child.running_)
        return;
    child.onEnter();
    // It may have left the running scene again before its override reached the base.
    if (!child.parent_ || !child.parent_->running_)
        exitChild(child);
}

void Node::exitChild(Node& child)
{
    if (!child.running_ || child.exiting_)
        return;
    child.exiting_ = true;
    child.onExit();
    child.exiting_ = false;
}

Ref<Scene> Scene::create()
{
    return make<Scene>();
}

Scene::Scene()
{
    Node::setSize(Stage::get().designSize());
}

} // namespace simmer
