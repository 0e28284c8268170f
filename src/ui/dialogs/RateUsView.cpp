/*
 * Asks the player to rate the game, and on a tap of the button starts the rating, records that in
 * the settings and closes.
 */
#include "ui/dialogs/RateUsView.h"

#include "engine/Settings.h"
#include "platform/RatePopup.h"
#include "platform/SettingsKeys.h"

namespace simmer {
namespace {

constexpr Size kInsert{424, 136};
constexpr float kInsertY = 182;
constexpr Vec2 kTextPosition{0, 40};
constexpr TextStyle kTextStyle = font::kInnerShadow.centered().wrapped(365);
constexpr float kStarsY = 150;
// Five stars, 40 apart and symmetrical about the middle.
constexpr float kStarOffsets[] = {-80, -40, 0, 40, 80};
constexpr float kButtonY = 50;

} // namespace

Ref<RateUsView> RateUsView::create()
{
    return make<RateUsView>();
}

RateUsView::RateUsView() : TitledView("Rate Us")
{
    // Set during construction, so an opener that wants a modal view has to change it after
    // create().
    setModal(false);
    addInsert(background(), kInsert, centered(kInsertY));
    addText(this, "Enjoying Simmer Street? Then please rate and review us now!", kTextStyle, kTextPosition);
    for (const float dx : kStarOffsets)
        addPicture(background(), "Interface/RateUs/Star.png", centered(kStarsY, dx));
    addButton(
        background(), "Interface/RateUs/RateUsPopupButton.png", centered(kButtonY), [this] { rateButtonPressed(); },
        Click::OnRelease);
}

void RateUsView::rateButtonPressed()
{
    RatePopupImplementation::doRate();
    // Written on this path alone; closing the view in another way leaves the setting as it was.
    Settings::get().setString(settingsKey::kRateUsRequirement, "Scheduled");
    hide();
}

} // namespace simmer
