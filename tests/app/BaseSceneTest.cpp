/*
 * Checks how a scene shares touches with its dialogs and what falls silent once it is replaced,
 * using a scene that writes down what it hears. The fixture makes that scene the running one and
 * steps once before a test begins. The table at the end supplies connection dialogs, one for each
 * issue type it names.
 */
#include "app/BaseScene.h"
#include "app/loading/ConnectionIssueView.h"
#include "support/DialogTable.h"

namespace simmer::test {
namespace {

struct ProbeScene : BaseScene {
    using BaseScene::replaceWith;

    void onTouchesBegan(Touches) override { heard += "began "; }
    void onTouchesEnd(Touches) override { heard += "ended "; }
    void update(float) override { heard += "update "; }

    std::string heard;
};

class BaseSceneTest : public GameTest {
protected:
    BaseSceneTest()
    {
        Stage::get().replaceScene(probe);
        step();
    }

    bool isLockedAt(Vec2 location) const { return probe->isTouchesLocked(std::array{Touch{.location = location}}); }

    Ref<ProbeScene> probe = make<ProbeScene>();
};

TEST_F(BaseSceneTest, ADialogLocksTheTouchesOnItAndAModalOneAll)
{
    const Vec2 middle = probe->size().center(), corner{5, 5};
    tap(corner);
    EXPECT_EQ(probe->heard, "began ended ");

    const auto dialog = open(make<BaseView>(block("PopupBackground")));
    EXPECT_TRUE(isLockedAt(middle));
    EXPECT_FALSE(isLockedAt(corner));
    dialog->setModal(true);
    EXPECT_TRUE(isLockedAt(corner));
    dialog->destroyView();
    // No step in between: the lock has to go as soon as the view is destroyed.
    EXPECT_FALSE(isLockedAt(middle));
}

TEST_F(BaseSceneTest, AReplacedSceneHearsAndRunsNothing)
{
    const auto dialog = open(make<TitledView>("Left open"));
    dialog->runAction(act::delay(100));
    probe->scheduleUpdate();
    // The fixture still holds the old scene, so it is alive when the reply comes; the replacement
    // itself must have cut the callback off.
    auto reply = whileAlive(probe.get(), [this] { probe->heard += "reply "; });

    const auto next = Scene::create();
    probe->replaceWith(next);
    // A scene that has already been replaced must not replace its successor, so the first request
    // stands.
    probe->replaceWith(Scene::create());
    reply();
    tap(Vec2{5, 5});

    EXPECT_EQ(scene(), next.get());
    EXPECT_EQ(probe->heard, "");
    EXPECT_EQ(dialog->runningActionCount(), 0);
    EXPECT_EQ(BaseView::viewsOpened(), 0);
}

DialogRow issue(std::string name, ConnectionIssueType type)
{
    // The type is captured by value because the dialog is created after this call has returned.
    return {std::move(name), [type](GameTest&) { return ConnectionIssueView::create(type); }};
}

using enum ConnectionIssueType;
SIMMER_DIALOG_TABLE(ConnectionIssues, issue("AnotherDevice", AnotherDevice),
                    issue("RestaurantNotFound", RestaurantNotFound), issue("NoConnection", NoConnection),
                    issue("NewVersionAvailable", NewVersionAvailable),
                    issue("VersionNotSupported", VersionNotSupported), issue("NotEnoughMemory", NotEnoughMemory));

} // namespace
} // namespace simmer::test
