/*
 * Checks how actions change a node over time: their exact end values, their order, and what
 * stopping them or removing the node does. Actions move on only when the stage is stepped, so the
 * tests choose the time themselves, with tick() for a span in seconds and step() for whole frames.
 * Calls that append letters to a shared string record the order in which things ran.
 */
#include "support/Pictures.h"
#include "support/Screen.h"

namespace simmer::test {
namespace {

class Actions : public testing::Test {
protected:
    Actions() { runEmptyScene().addChild(node_); }

    static void tick(float dt) { Stage::get().step(dt); }
    Action note(char letter)
    {
        return act::call([this, letter] { notes_ += letter; });
    }

    Ref<Node> node_ = Node::create();
    std::string notes_;
};

TEST_F(Actions, StartFromThePresentStateAndEndExactly)
{
    node_->setOpacity(100);
    node_->setRotation(350);
    // Half a second in, each value is halfway from its present state: opacity 100 to 50, rotation
    // 350 to 340, white to {155, 255, 205}. The curve gives x = (3 * 80 + 80) / 8 = 40 and y = (3
    // * 80 + 3 * 80) / 8 = 60. The scaling has just ended.
    node_->runAction(act::together({act::fadeOut(1), act::scaleTo(0.5f, 3, 0.1f), act::rotateBy(1, -20),
                                    act::tintTo(1, {55, 255, 155}), act::bezierTo(1, {0, 80}, {80, 80}, {80, 0})}));
    tick(0.5f);
    EXPECT_EQ(node_->opacity(), 50);
    EXPECT_EQ(node_->scaleY(), 0.1f);
    EXPECT_EQ(node_->rotation(), 340);
    EXPECT_EQ(node_->color(), (Color{155, 255, 205}));
    EXPECT_EQ(node_->position(), (Vec2{40, 60}));

    // The remaining half second takes 30 frames, so after 29 the group must still run.
    step(29);
    EXPECT_EQ(node_->runningActionCount(), 1);
    step();
    EXPECT_EQ(node_->runningActionCount(), 0);
    EXPECT_EQ(node_->position(), (Vec2{80, 0}));
    EXPECT_EQ(node_->opacity(), 0);
}

TEST_F(Actions, AMoveAddsToOtherChanges)
{
    node_->runAction(act::moveTo(1, {100, 0}));
    node_->runAction(act::moveBy(1, {0, 10}));
    tick(0.5f);
    // The shift of 7 survives because a move adds its progress instead of writing a position
    // worked out at its start.
    node_->setX(node_->position().x + 7);
    tick(0.5f);
    EXPECT_EQ(node_->position(), (Vec2{107, 10}));
}

TEST_F(Actions, ALongStepSkipsNothingAndLosesNoTime)
{
    node_->runAction(
        act::forever(act::sequence({act::moveBy(1, {8, 0}), note('a'), act::sequence({note('b'), note('b')})})));
    // Two full rounds give "abb" twice and 16 points; the quarter second left over starts a third
    // round and adds 2.
    tick(2.25f);
    EXPECT_EQ(notes_, "abbabb");
    EXPECT_EQ(node_->position().x, 18);
}

TEST_F(Actions, RunInStartOrderAndThoseStartedMeanwhileWaitATick)
{
    const auto other = Node::create();
    node_->addChild(other);
    // The first frame runs a, b and c in the order they were started, across both nodes. The d
    // started during it waits for the second frame and comes after c, which was there before.
    other->runAction(act::sequence({note('a'), act::call([&] { node_->runAction(note('d')); })}));
    node_->runAction(note('b'));
    other->runAction(act::forever(note('c')));
    EXPECT_EQ(notes_, "");
    step(2);
    EXPECT_EQ(notes_, "abccd");
}

TEST_F(Actions, StoppingTakesEffectInsideASequence)
{
    // The call stops its own sequence before x, and also y, which is waiting under the same tag 7.
    node_->runAction(act::sequence({act::call([&] { node_->stopActions(7); }), note('x')}), 7);
    node_->runAction(note('y'), 7);
    node_->runAction(act::sequence({note('a'), act::removeSelf(), note('z')}));
    const Weak<Node> watched = node_;
    step();
    EXPECT_EQ(notes_, "a");
    node_ = nullptr;
    EXPECT_FALSE(watched);
}

TEST_F(Actions, WaitOutsideTheSceneAndDieWithTheirNode)
{
    Node* scene = node_->parent();
    const auto held = std::make_shared<int>();
    node_->runAction(act::sequence({act::moveBy(4, {4, 0}), act::call([held] {})}));
    tick(1);
    node_->removeFromParent(false);
    tick(1);
    scene->addChild(node_);
    tick(1);
    EXPECT_EQ(node_->position().x, 2);

    // The exchanged reference was the last one, so the node dies with this statement. Its pending
    // action must then let go of `held`.
    std::exchange(node_, nullptr)->removeFromParent(false);
    step(2);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Actions, EasingsFollowTheirCurves)
{
    // Half a second of two is a quarter of the way. The sine curves give 100 * (1 - cos(pi / 8)) =
    // 7.612 and 100 * sin(pi / 8) = 38.268, while the elastic ones leave the range from 0 to 100.
    const std::pair<Easing, float> atAQuarter[] = {
        {ease::sineIn(), 7.612f},           {ease::sineOut(), 38.268f},       {ease::sineInOut(), 14.645f},
        {ease::elasticOut(0.5f), 117.678f}, {ease::elasticIn(0.5f), -0.552f},
    };
    for (const auto& [easing, expected] : atAQuarter) {
        node_->setPosition({});
        node_->runAction(act::eased(easing, act::moveBy(2, {100, 0})));
        tick(0.5f);
        EXPECT_NEAR(node_->position().x, expected, 0.001);
        tick(1.5f);
        EXPECT_EQ(node_->position().x, 100);
    }
}

TEST_F(Actions, AnOvershootPassesThroughAGroupWithoutEndingIt)
{
    // Progress above 1 must reach the move but not finish the group, or the node would stay at
    // 117.678 and never settle at 100.
    node_->runAction(act::eased(ease::elasticOut(0.5f), act::together({act::moveBy(2, {100, 0}), act::fadeOut(2)})));
    tick(0.5f);
    EXPECT_NEAR(node_->position().x, 117.678, 0.001);
    EXPECT_EQ(node_->opacity(), 0);
    tick(1.5f);
    EXPECT_EQ(node_->position().x, 100);
}

} // namespace
} // namespace simmer::test
