/*
 * Opens a table's dialog once untouched, then afresh for each control found on it, and checks that
 * nothing keeps the dialog alive once all is closed.
 */
#include "support/DialogTable.h"

namespace simmer::test {
namespace {

/// Longer than any dialog takes to close by itself.
constexpr double kClosingSeconds = 5;

void closeEverything()
{
    // Hiding can leave further dialogs showing, so this repeats, but ten rounds at most keep a
    // stubborn one from hanging the test.
    for (int round = 0; round < 10 && !shownNodes<BaseView>().empty(); ++round) {
        for (BaseView* dialog : shownNodes<BaseView>())
            dialog->hideAll();
        wait(kClosingSeconds);
    }
    EXPECT_EQ(BaseView::viewsOpened(), 0);
    // Overlays wait for a server that this test does not have.
    runEmptyScene();
}

} // namespace

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DialogTable);

TEST_P(DialogTable, OpensAndCloses)
{
    const auto openAfresh = [this] { return open(GetParam().create(*this)); };

    Weak<BaseView> dialog = openAfresh();
    ASSERT_TRUE(dialog);
    saveScreenshot(GetParam().name);
    const auto controls = liveControls();
    EXPECT_THAT(controls, testing::Not(testing::IsEmpty()));
    closeEverything();
    EXPECT_FALSE(dialog) << "something still holds it";

    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        dialog = openAfresh();
        tap(control.location);
        // No time passes between the taps, so a control that cannot bear a second one is caught
        // here.
        tap(control.location);
        wait(1);
        closeEverything();
        EXPECT_FALSE(dialog) << "something still holds it";
    }
    EXPECT_THAT(assets::missing(), testing::IsEmpty());
}

} // namespace simmer::test
