/*
 * Fills a modal dialog with two figures and announces its own end by an event. The figures are
 * only displayed: closing the dialog pays nothing.
 */
#include "screens/restaurant/rewards/AwayResultsView.h"

#include "engine/Events.h"
#include "ui/widgets/CornerPicture.h"

namespace simmer {
namespace {

constexpr Vec2 kOkayPosition{245, 110};
constexpr Vec2 kPlatesPosition{158, 179};
constexpr Vec2 kCoinsPosition{353, 179};
constexpr TextStyle kNumberStyle = font::kGrotesk24.sized(20).colored(color::kOrange);
constexpr float kNumberWidth = 104;

} // namespace

Ref<AwayResultsView> AwayResultsView::create(int plates, int coins)
{
    return make<AwayResultsView>(plates, coins);
}

AwayResultsView::AwayResultsView(int plates, int coins)
    : BaseView("Interface/AwayResults/AwayResultsBackground.png", CloseButton::Yes)
{
    CornerPicture::addTo(this, "Tutorial/TutorialRadio.png");
    addButton(background(), block("OkayButton"), kOkayPosition, [this] { closeButtonPressed(); });
    limitWidth(addText(background(), std::to_string(plates), kNumberStyle, kPlatesPosition), kNumberWidth);
    limitWidth(addText(background(), std::to_string(coins), kNumberStyle, kCoinsPosition), kNumberWidth);
    setModal(true);
}

AwayResultsView::~AwayResultsView()
{
    // Dispatching from the destructor covers every way in which the view can go. Listeners run
    // while it is being destroyed, so they must not expect to use it.
    events::dispatch(kAwayResultDialogHideEvent);
}

} // namespace simmer
