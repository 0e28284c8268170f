/*
 * Builds the frame shared by the login dialogs: a title, a list of benefits, and buttons for back,
 * sign-in and later. What signing in does is left to the derived class through loginButtonPressed,
 * and refreshOffers lets it update the gem offers underneath once that has succeeded.
 */
#include "screens/account/LoginView.h"

#include "screens/restaurant/shop/FreeGemsView.h"

namespace simmer {
namespace {

constexpr Size kInsert{428, 170};
constexpr float kInsertY = 161;
constexpr float kHeadingY = 263;
constexpr float kBenefitX = 11;
constexpr Vec2 kBackButtonPosition{26, 287};
/// From the middle to either button.
constexpr float kSide = 100;

constexpr TextStyle kHeadingStyle{"AlteHaasGrotesk_Bold.ttf", 0, 22};
constexpr TextStyle kBenefitStyle = kHeadingStyle.sized(18).colored({255, 161, 42});
constexpr Rgba kHeadingShadow{kBlack, 127};
constexpr Vec2 kHeadingShadowOffset{2, -2};
/// White alone is hard to read on the pale background.
constexpr Rgba kHeadingOutline{{148, 72, 12}, 255};
constexpr float kHeadingOutlineThickness = 1.5f;

} // namespace

LoginView::LoginView(const std::string& title, const std::vector<std::string>& benefits, AccountService service)
    : TitledView(title)
{
    buildBenefits(benefits);
    addButton(
        background(), block("BackButton"), kBackButtonPosition, [this] { backButtonPressed(); }, Click::AfterAction);

    // The handler reaches the derived class's loginButtonPressed because it runs on a tap, after
    // construction; calling it directly from this constructor would not.
    const auto login = addSignInButton(
        background(), service, [this] { loginButtonPressed(); }, Click::OnRelease);
    login->setAnchor(anchor::kCenter);
    // The sign-in button sits 100 left of the middle and the later button 100 right of it, on the
    // same row.
    login->setPosition(centered(kSignInRowY, -kSide));
    addButton(
        background(), "Interface/FacebookLoginScreen/FacebookLoginScreenLaterButton.png", centered(kSignInRowY, kSide),
        [this] { laterButtonPressed(); }, Click::AfterAction);
}

void LoginView::buildBenefits(const std::vector<std::string>& benefits)
{
    const auto insert = addInsert(background(), kInsert, centered(kInsertY));
    const auto heading = addText(background(), "Benefits of logging in:", kHeadingStyle, centered(kHeadingY));
    heading->setShadow(kHeadingShadow, kHeadingShadowOffset);
    heading->setOutline(kHeadingOutline, kHeadingOutlineThickness);

    // One more gap than there are lines leaves room at both ends and avoids dividing by zero for
    // an empty list. Four benefits are 170 / 5 = 34 apart, at 136, 102, 68 and 34.
    const float spacing = kInsert.height / static_cast<float>(benefits.size() + 1);
    float y = kInsert.height;
    for (const std::string& benefit : benefits) {
        y -= spacing;
        addText(insert, benefit, kBenefitStyle, {kBenefitX, y}, anchor::kLeft);
    }
}

void LoginView::refreshOffers() const
{
    // Does nothing when the dialog was opened from any other view.
    if (auto* offers = dynamic_cast<FreeGemsView*>(getParentView()))
        offers->updateItems();
}

} // namespace simmer
