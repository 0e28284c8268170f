/*
 * Checks that a rating prompt requested behind an open error dialog appears only once that dialog
 * is closed, and then counts as the one open view.
 */
#include "RestaurantJourney.h"
#include "platform/RatePopup.h"
#include "ui/dialogs/DialogView.h"

namespace simmer::test {
namespace {

using RatePrompt = RestaurantJourney;

TEST_F(RatePrompt, WaitsItsTurnAndBlocksTheRestaurant)
{
    openRestaurant();
    ErrorView::create("First")->show(&scene());
    RatePopup::show(3, false);
    ASSERT_TRUE(play(R"(wait 1
        expect dialogs '["ErrorView"]'
        tap OkayButton
        wait 1
        expect dialogs '["RateUsView"]')"));
    EXPECT_EQ(BaseView::viewsOpened(), 1);
}

} // namespace
} // namespace simmer::test
