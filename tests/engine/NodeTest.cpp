#include "support/Pictures.h"
#include "support/Screen.h"

#include "engine/Events.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> story;

/// Tells what happens to it, and then does what the test wants at that moment.
struct Witness : Scene {
    explicit Witness(std::string name) : name(std::move(name)) { scheduleUpdate(); }
    ~Witness() override { tell("gone"); }

    void onEnter() override
    {
        tell("enter");
        Scene::onEnter();
    }
    void onExit() override
    {
        tell("exit");
        Scene::onExit();
    }
    void update(float dt) override
    {
        lastStep = dt;
        tell("update");
    }
    void tell(const std::string& what)
    {
        story.push_back(name + " " + what);
        if (on.contains(what))
            on[what]();
    }

    std::string name;
    std::map<std::string, std::function<void()>> on;
    float lastStep = -1;
};

Witness* addWitness(Node& parent, const std::string& name)
{
    const auto witness = make<Witness>(name);
    parent.addChild(witness);
    return witness;
}

Node* addTagged(Node& parent, int tag, int z)
{
    const auto node = Node::create();
    node->setTag(tag);
    parent.addChild(node, z);
    return node;
}

std::vector<int> tagsOf(const std::vector<Ref<Node>>& nodes)
{
    std::vector<int> tags;
    for (const auto& node : nodes)
        tags.push_back(node->tag());
    return tags;
}

TEST(Node, OrdersChildrenByZThenArrivalAndTouchesInReverse)
{
    const auto root = Node::create();
    Node* first = addTagged(*root, 1, 5);
    addTagged(*root, 2, 0);
    Node* behind = addTagged(*root, 3, -1);
    addTagged(*root, 4, 0);
    EXPECT_THAT(tagsOf(root->children()), ElementsAre(3, 2, 4, 1));

    first->setZ(0);
    EXPECT_THAT(tagsOf(root->children()), ElementsAre(3, 1, 2, 4));
    addTagged(*behind, 5, 0)->setGlobalZ(2);
    EXPECT_THAT(tagsOf(root->frontToBack()), ElementsAre(5, 4, 2, 1, Node::kNoTag, 3));
}

TEST(Node, ConvertsThroughAnchorScaleAndClockwiseRotation)
{
    const auto parent = Node::create();
    parent->setSize({100, 40});
    parent->setAnchor(anchor::kCenter);
    parent->setPosition({200, 100});
    parent->setVisible(false);
    Node* child = addTagged(*parent, 1, 0);
    EXPECT_EQ(child->toWorld({}), (Vec2{150, 80}));

    parent->setScale(-2, 1);
    EXPECT_EQ(child->toWorld({}), (Vec2{300, 80}));
    EXPECT_EQ(parent->boundingBox(), (Rect{100, 80, 200, 40}));

    parent->setScale(2);
    parent->setRotation(90);
    EXPECT_LT(parent->toWorld({100, 20}).distanceTo({200, 0}), 0.001f);
    EXPECT_LT(child->toLocal(child->toWorld({7, 9})).distanceTo({7, 9}), 0.001f);

    parent->setScale(0);
    EXPECT_FALSE(Rect::of({}, parent->size()).contains(parent->toLocal({200, 100})));
}

TEST(Node, CascadesOnlyWhereSwitchedOnAndToLateChildren)
{
    const auto parent = Node::create();
    Node* early = addTagged(*parent, 1, 0);
    Node* grandchild = addTagged(*early, 2, 0);
    early->setOpacity(51);
    parent->setOpacity(100);
    parent->setColor({255, 128, 0});
    EXPECT_EQ(early->displayedOpacity(), 51);

    parent->setCascadeOpacity(true);
    parent->setCascadeColor(true);
    EXPECT_EQ(early->displayedOpacity(), 20);
    EXPECT_EQ(grandchild->displayedOpacity(), 255);
    Node* late = addTagged(*parent, 3, 0);
    EXPECT_EQ(late->displayedColor(), (Color{255, 128, 0}));

    Node::create()->addChild(late);
    EXPECT_EQ(late->displayedColor(), kWhite);
    EXPECT_EQ(late->displayedOpacity(), 255);
}

TEST(Node, UpdatesWaitForTheSceneAndSurviveRemovalWithoutCleanUp)
{
    Scene& scene = runEmptyScene();
    const auto node = make<Witness>("a");
    node->setVisible(false);
    step();
    scene.addChild(node);
    step();
    node->removeFromParent(false);
    step();
    scene.addChild(node);
    step();
    node->removeFromParent();
    scene.addChild(node);
    step();
    EXPECT_THAT(story, ElementsAre("a enter", "a update", "a exit", "a enter", "a update", "a exit", "a enter"));
}

TEST(Node, AnUpdateMayRemoveItselfAndOthersAndAddMore)
{
    Scene& scene = runEmptyScene();
    Witness* first = addWitness(scene, "a");
    addWitness(scene, "b");
    first->on["update"] = [&] {
        scene.removeAllChildren();
        addWitness(scene, "c");
        first->tell("still here");
    };
    releaseFrameObjects();
    story.clear();
    step();
    step();
    EXPECT_THAT(story,
                ElementsAre("a update", "a exit", "b exit", "c enter", "a still here", "a gone", "b gone", "c update"));
}

TEST(Node, MayRemoveItselfWhileEnteringOrLeaving)
{
    Scene& scene = runEmptyScene();
    for (const std::string moment : {"enter", "exit"}) {
        story.clear();
        const auto node = make<Witness>("a");
        node->on[moment] = [self = node.get()] { self->removeFromParent(); };
        scene.addChild(node);
        node->removeFromParent();
        EXPECT_THAT(story, ElementsAre("a enter", "a exit")) << moment;
        EXPECT_FALSE(node->isRunning());
        EXPECT_TRUE(scene.children().empty());
    }
}

TEST(Stage, ReplacesASceneBetweenFramesWhileDestructorsOpenDialogs)
{
    Stage& stage = Stage::get();
    Witness* old = make<Witness>("old");
    stage.replaceScene(old);
    addWitness(*old, "dialog")->on["gone"] = [&] { addWitness(*stage.runningScene(), "follow-up"); };
    step();
    story.clear();

    old->on["update"] = [&] {
        Witness* next = make<Witness>("new");
        next->on["enter"] = [&stage, next] { EXPECT_EQ(stage.runningScene(), next); };
        stage.replaceScene(next);
    };
    step();
    EXPECT_THAT(story, ElementsAre("old update", "old exit", "dialog exit", "old gone", "dialog gone", "follow-up gone",
                                   "new enter"));
    EXPECT_TRUE(stage.runningScene()->children().empty());
}

TEST(Stage, PostedWorkWaitsAFrameAndAPauseTakesNoTime)
{
    Stage& stage = Stage::get();
    Witness* node = addWitness(runEmptyScene(), "a");
    story.clear();
    stage.post([&] { stage.post([] { story.emplace_back("posted"); }); });
    stage.step(0.5f);
    stage.pause();
    stage.step(0.5f);
    stage.resume();
    stage.step(100);
    EXPECT_THAT(story, ElementsAre("a update", "posted", "a update"));
    EXPECT_EQ(node->lastStep, 0);
}

TEST(Events, ListenersMayComeAndGoDuringADispatch)
{
    const auto subject = Node::create();
    events::Subscription first, second, late;
    first = events::listen("SERVED", [&](Counted* sent) {
        EXPECT_EQ(sent, subject.get());
        first = second = nullptr;
        story.emplace_back("first");
        events::dispatch("SERVED");
        late = events::listen("SERVED", [](Counted*) { story.emplace_back("late"); });
    });
    second = events::listen("SERVED", [](Counted*) { story.emplace_back("second"); });
    events::dispatch("SERVED", subject);
    EXPECT_THAT(story, ElementsAre("first"));
    events::dispatch("BURNT");
    events::dispatch("SERVED");
    EXPECT_THAT(story, ElementsAre("first", "late"));
}

} // namespace
} // namespace simmer::test
