#include "engine/Input.h"
#include "engine/widgets/Button.h"
#include "support/Screen.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

constexpr Vec2 kInside{100, 100};
constexpr Vec2 kOutside{300, 300};

std::string nameOf(TouchPhase phase)
{
    return std::array{"began", "moved", "ended", "cancelled"}[static_cast<int>(phase)];
}

class InputTest : public testing::Test {
protected:
    Ref<Node> addListener(Node& parent, const std::string& name, int z = 0, bool swallows = false)
    {
        auto node = Node::create();
        parent.addChild(node, z);
        node->setTouchListener({.began = [=, this](const Touch&) { return note(name), true; },
                                .cancelled = [=, this](const Touch&) { note(name + " cancelled"); },
                                .swallows = swallows});
        return node;
    }

    Ref<Button> addButton(Node& parent, const std::string& name)
    {
        auto button = Button::create();
        button->setSize({100, 100});
        button->setPosition(kInside);
        button->setTouchHandler([=, this](Widget&, TouchPhase phase) { note(name + " " + nameOf(phase)); });
        parent.addChild(button);
        return button;
    }

    void listenToScene()
    {
        scene.setMultiTouchListener([this](TouchPhase phase, Touches touches) {
            note(fmt::format("scene {} {}", nameOf(phase), touches.size()));
        });
    }

    void note(const std::string& event) { events_.push_back(event); }
    std::vector<std::string> heard() { return std::exchange(events_, {}); }

    Scene& scene = runEmptyScene();

private:
    std::vector<std::string> events_;
};

TEST_F(InputTest, GoesFromFrontToBackUntilSwallowed)
{
    addListener(scene, "beneath", -2);
    addListener(scene, "wall", -1, true);
    addListener(scene, "lifted", -3)->setGlobalZ(1);
    const auto parent = addListener(scene, "parent");
    addListener(*parent, "behind", -1);
    addListener(*parent, "child");
    addListener(scene, "later");
    addListener(scene, "hidden")->setVisible(false);
    listenToScene();

    tap(kInside);
    EXPECT_THAT(heard(), ElementsAre("lifted", "later", "child", "parent", "behind", "wall"));
}

TEST_F(InputTest, TheSceneHearsOnlyTheFingersThatNoButtonTook)
{
    listenToScene();
    addButton(scene, "button")->setTouchHandler({});
    const input::Finger fingers[] = {{0, kInside}, {1, kOutside}, {2, {400, 400}}};
    for (const TouchPhase phase : {Began, Moved, Ended})
        input::touch(phase, fingers);
    EXPECT_THAT(heard(), ElementsAre("scene began 2", "scene moved 2", "scene ended 2"));
}

TEST_F(InputTest, AButtonAnswersOneFingerAndOnlyAReleaseInside)
{
    listenToScene();
    addButton(scene, "button");
    input::touch(Began, kInside);
    input::touch(Began, kInside, 1);
    input::touch(Ended, kInside, 1);
    input::touch(Moved, kOutside);
    input::touch(Ended, kInside);
    EXPECT_THAT(heard(), ElementsAre("button began", "button moved", "button ended"));

    input::touch(Began, kInside);
    input::touch(Ended, kOutside);
    EXPECT_THAT(heard(), ElementsAre("button began", "button cancelled"));
}

TEST_F(InputTest, HiddenAndDisabledButtonsLetTouchesThroughButTransparentOnesDoNot)
{
    const std::pair<std::function<void(Button&, Button&)>, const char*> cases[] = {
        {[](Button&, Button& button) { button.setVisible(false); }, "under began"},
        {[](Button&, Button& button) { button.setEnabled(false); }, "under began"},
        {[](Button&, Button& button) { button.setTouchEnabled(false); }, "under began"},
        {[](Button& holder, Button&) { holder.setVisible(false); }, "under began"},
        {[](Button& holder, Button&) { holder.setEnabled(false); }, "under began"},
        {[](Button& holder, Button&) { holder.setScale(0.5f); }, "under began"},
        {[](Button& holder, Button&) { holder.setScale(0); }, "under began"},
        {[](Button& holder, Button&) { holder.setTouchEnabled(false); }, "button began"},
        {[](Button&, Button& button) { button.setOpacity(0); }, "button began"},
    };
    addButton(scene, "under");
    for (int number = 0; const auto& [change, expected] : cases) {
        const auto holder = Button::create();
        scene.addChild(holder);
        change(*holder, *addButton(*holder, "button"));
        tap(kInside);
        SCOPED_TRACE(number++);
        EXPECT_EQ(heard().at(0), expected);
        holder->removeFromParent();
    }
}

TEST_F(InputTest, AMutedTreeSwallowsWithoutAnsweringAndDropsPressesUnderWay)
{
    addButton(scene, "under");
    const auto dialog = Node::create();
    scene.addChild(dialog);
    addButton(*dialog, "button");

    input::touch(Began, kInside);
    dialog->setTouchesMuted(true);
    input::touch(Ended, kInside);
    EXPECT_THAT(heard(), ElementsAre("button began", "button cancelled"));
    tap(kInside);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(liveControls(), IsEmpty());

    dialog->setTouchesMuted(false);
    tap(kInside);
    EXPECT_THAT(heard(), ElementsAre("button began", "button ended"));
}

TEST_F(InputTest, AHandlerMayRemoveAnyNodeOrReplaceItself)
{
    const Weak<Node> below = addListener(scene, "below");
    const Weak<Button> button = addButton(scene, "button");
    button->setSwallowsTouches(false);
    button->setTouchHandler(
        [&, name = std::string("a name too long to be stored in place")](Widget& sender, TouchPhase) {
            sender.setTouchHandler({});
            scene.removeAllChildren();
            input::cancelTouches();
            note(name);
        });
    step();
    tap(kInside);
    EXPECT_EQ(heard().size(), 1u);
    EXPECT_FALSE(below || button);
}

TEST_F(InputTest, AButtonThatLeftDuringAPressWorksWhenItReturns)
{
    const auto button = addButton(scene, "button");
    input::touch(Began, kInside);
    button->removeFromParent();
    input::touch(Ended, kInside);
    scene.addChild(button);
    tap(kInside);
    EXPECT_THAT(heard(), ElementsAre("button began", "button began", "button ended"));
}

TEST_F(InputTest, ANewSceneDoesNotHearTheEndOfAnOldTouch)
{
    input::touch(Began, kInside);
    runEmptyScene().setMultiTouchListener([](TouchPhase, Touches) { FAIL(); });
    input::touch(Moved, kOutside);
    input::touch(Ended, kOutside);
}

TEST_F(InputTest, TheWheelIsAPinchThatPressesNothing)
{
    std::vector<float> spans;
    scene.setMultiTouchListener([&](TouchPhase, Touches touches) {
        ASSERT_EQ(touches.size(), 2u);
        spans.push_back(touches[0].location.distanceTo(touches[1].location));
    });
    addButton(scene, "button");

    input::turnWheel(kInside, 1);
    EXPECT_THAT(spans, IsEmpty());
    input::turnWheel({160, 100}, 2);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_NEAR(spans[1] / spans[0], 1.21f, 0.001f);
    EXPECT_THAT(heard(), IsEmpty());
}

} // namespace
} // namespace simmer::test
