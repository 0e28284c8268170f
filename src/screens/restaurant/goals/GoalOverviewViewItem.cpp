/*
 * Builds the row of one requirement and handles its two ways to be tapped. The constructor
 * compares progress with the required amount and gives the row either a progress box and an action
 * button or the ready mark. A tap on the row itself leads the player to where the requirement can
 * be met, while the button does the same or, for some types, skips the requirement for gems. Both
 * ways of leading on close the dialog and hand over to requirementGuide.
 */
#include "screens/restaurant/goals/GoalOverviewViewItem.h"

#include "model/Player.h"
#include "model/catalogue/ObjectsDB.h"
#include "screens/restaurant/goals/RequirementGuide.h"
#include "ui/dialogs/NotEnoughView.h"
#include "ui/widgets/LevelUpViewItem.h"

#include <fmt/format.h>

namespace simmer {
namespace {

using enum GoalRequirementType;

constexpr Size kRow{395, 67};
constexpr Size kIconBox{70, 72};
constexpr Vec2 kIconBoxPosition{-1, kRow.height / 2};
constexpr Vec2 kIconPosition{33, 35};
constexpr float kIconSide = 60;

constexpr Vec2 kProgressPosition{316, 54};
constexpr float kProgressPadding = 10;
constexpr Vec2 kTitlePosition{80, 60};
constexpr float kTitleGap = 5;
constexpr float kTextWidth = 323;
constexpr float kTextWidthBesideProgress = 247;
constexpr TextStyle kTitleStyle = font::kHaas22.sized(16).colored(color::kOrange);
constexpr TextStyle kDescriptionStyle = font::kHaas15.sized(14).colored(color::kOrange);

constexpr Vec2 kActionPosition{357, 35};
constexpr Size kGemBox{1000, 26};
constexpr float kGemY = 20;
constexpr float kPriceY = 22;
constexpr float kPriceGap = 5;

// The range relies on the order of the enumerators: a type inserted between LevelReached and
// GiftSent becomes one that is skipped for gems.
bool isSkippedForGems(GoalRequirementType type)
{
    return type == DishServed || type == ClientServed || (type >= LevelReached && type <= GiftSent);
}

// Gives the part of a picture's file name that tells the buttons apart, not a text to show.
// AppInstalled leads to GoalOverviewInstallButton.png, and types not named here get the Buy
// picture.
const char* actionName(GoalRequirementType type)
{
    if (isSkippedForGems(type))
        return "Skip";
    if (type == FriendAdded || type == UserRegistered || type == NameChanged || type == AppRated)
        return "Name";
    return type == AppInstalled ? "Install" : "Buy";
}

void addPrice(Node* button, std::uint32_t gems)
{
    const auto gem = addFittedPicture(button, block("GemIcon"), kGemBox, {}, anchor::kLeft);
    const auto price = addText(button, std::to_string(gems), font::kHaas22.sized(18), {}, anchor::kLeft);
    const float lead = gem->scaledSize().width + kPriceGap;
    // Truncating half the width keeps the pair from moving by half a point. A gem 25 wide, the gap
    // of 5 and a price 21 wide make 51, so on a button 80 wide the gem starts at 40 - 25 = 15 and
    // the price at 45.
    const float left = button->width() / 2 - std::trunc((lead + price->scaledSize().width) / 2);
    gem->setPosition({left, kGemY});
    price->setPosition({left + lead, kPriceY});
}

} // namespace

Ref<Node> addPointingBox(Node* parent, Size size, Vec2 position)
{
    auto box = addPlate(parent, block("WhiteRoundedRect"), size, position, anchor::kLeft);
    box->setCascadeColor(true);
    // The anchor lets a quarter of the arrow's width lie over the box, while the rest sticks out
    // past its right edge.
    addPicture(box, block("WhiteArrowOverlay"), {size.width, size.height / 2}, {0.25f, 0.5f});
    return box;
}

Ref<GoalOverviewViewItem> GoalOverviewViewItem::create(const GoalRequirement& requirement)
{
    return make<GoalOverviewViewItem>(requirement);
}

// Keeps its own copy of the requirement, so the row doesn't depend on the goal's list staying
// alive.
GoalOverviewViewItem::GoalOverviewViewItem(GoalRequirement requirement)
    : Button(block("GreenRoundedRect"), block("GreenRoundedRect"), block("GreenRoundedRect")),
      requirement_(std::move(requirement))
{
    setNineSlice(true);
    Button::setSize(kRow);
    onItemTap(
        this, [this] { selectorButtonPressed(); }, Click::OnRelease);
    buildIcon();
    if (progress() < requirement_.getRequiredAmount()) {
        buildProgressBox();
        buildActionButton();
    } else {
        showReady();
        setEnabled(false);
    }
    // Comes last because the wrap width depends on whether a progress box was made.
    buildTexts();
}

// Cuts off instead of rounding: 1999 becomes "1K" and 999,999 becomes "999K". Progress of 1200 out
// of 1900 therefore reads "1K/1K", though the row compares the full numbers.
std::string GoalOverviewViewItem::getCompactNumberString(std::uint32_t number)
{
    if (number >= 1'000'000)
        return fmt::format("{}M", number / 1'000'000);
    return number >= 1000 ? fmt::format("{}K", number / 1000) : std::to_string(number);
}

std::uint32_t GoalOverviewViewItem::progress() const
{
    Player* player = Player::getCurrentPlayer();
    if (!player)
        return 0;
    const auto values = player->goals.getProgressForGoal(requirement_.getGoalID());
    // Goals without a value at this index count as not begun, just as they do when there is no
    // player.
    return requirement_.getRequirementIndex() < values.size() ? values[requirement_.getRequirementIndex()] : 0;
}

void GoalOverviewViewItem::buildIcon()
{
    addPointingBox(this, kIconBox, kIconBoxPosition);
    const auto [file, cropFrame] = requirementGuide::iconOf(requirement_);
    fitCropFrame(addPicture(this, file, kIconPosition), cropFrame, kIconSide);
}

void GoalOverviewViewItem::buildProgressBox()
{
    const GoalRequirementType type = requirement_.getGoalType();
    // These types show no count, which also leaves their texts the full width.
    if (type == AppInstalled || type == UserRegistered || type == NameChanged)
        return;
    const auto label = makeText(fmt::format("{}/{}", getCompactNumberString(progress()),
                                            getCompactNumberString(requirement_.getRequiredAmount())),
                                kTitleStyle);
    const Picture field = block("WhiteTextField");
    // Only the width follows the text; the height is the picture's own. Anchored at its right, the
    // box grows to the left with longer numbers.
    const Size size{label->scaledSize().width + kProgressPadding, Sprite::createOrEmpty(field)->height()};
    progressBox_ = addPlate(this, field, size, kProgressPosition, anchor::kRight);
    place(progressBox_, label, size.center());
}

void GoalOverviewViewItem::buildTexts()
{
    const float wrap = progressBox_ ? kTextWidthBesideProgress : kTextWidth;
    const auto title =
        addText(this, requirement_.getTitle(), kTitleStyle.wrapped(wrap), kTitlePosition, anchor::kTopLeft);
    // Hangs below the title's measured bottom edge, so a title that wraps to a second line pushes
    // the description down.
    addText(this, requirement_.getDescription(), kDescriptionStyle.wrapped(wrap),
            {kTitlePosition.x, title->boundingBox().y - kTitleGap}, anchor::kTopLeft);
}

void GoalOverviewViewItem::buildActionButton()
{
    const bool skips = isSkippedForGems(requirement_.getGoalType());
    // A skip price of zero means that no skip is offered, not that it is free.
    if (skips && requirement_.getSkipPrice() == 0)
        return;
    const auto picture =
        fmt::format("Interface/GoalOverview/GoalOverview{}Button.png", actionName(requirement_.getGoalType()));
    actionButton_ = addButton(this, picture, kActionPosition, [this] { itemButtonPressed(); });
    if (skips)
        addPrice(actionButton_, requirement_.getSkipPrice());
}

void GoalOverviewViewItem::showReady()
{
    // Both are null when the constructor calls this for a requirement already met; after a skip
    // they are taken off the row and forgotten.
    if (progressBox_)
        std::exchange(progressBox_, nullptr)->removeFromParent();
    if (actionButton_)
        std::exchange(actionButton_, nullptr)->removeFromParent();
    addPicture(this, "Interface/GoalOverview/GoalOverviewReadyIcon.png", kActionPosition);
}

void GoalOverviewViewItem::selectorButtonPressed()
{
    const GoalRequirementType type = requirement_.getGoalType();
    // Also depends on the order of the enumerators. For DishServed the two taps differ: the row
    // opens the cookbook, while the button asks for gems. A ClientServed row does nothing, as only
    // its button acts.
    if ((type >= DishServed && type <= AppRated && type != ClientServed) || type == RestaurantSize)
        leadOn();
}

void GoalOverviewViewItem::itemButtonPressed()
{
    if (isSkippedForGems(requirement_.getGoalType()))
        skip();
    else
        leadOn();
}

void GoalOverviewViewItem::skip()
{
    Player* player = Player::getCurrentPlayer();
    if (!player)
        return;
    // The restaurant runs on behind the dialog, so there may be nothing left to pay for.
    const std::uint32_t goalID = requirement_.getGoalID();
    const bool isMet = player->goals.isGoalFinished(goalID) || progress() >= requirement_.getRequiredAmount();
    // Gems are asked for only if the requirement is still open. With 10 of 10 reached in the
    // meantime, the row turns ready at no cost. If the gems don't suffice, the row stays as it was
    // and the dialog offers more.
    if (!isMet && !player->useGems(requirement_.getSkipPrice())) {
        if (auto* dialog = nearest<BaseView>())
            dialog->push(NotEnoughView::create(NotEnoughViewType::Gems));
        return;
    }
    showReady();
    player->goals.skipRequirement(goalID, requirement_.getRequirementIndex());
    // Closes the dialog only when this was the last open requirement; otherwise the other rows
    // stay available.
    if (player->goals.isGoalFinished(goalID))
        closeDialog();
}

void GoalOverviewViewItem::leadOn()
{
    closeDialog();
    // The row serves as the origin from which the guide finds the game scene or shows a dialog, so
    // it must still be attached to the scene after the dialog was told to hide.
    requirementGuide::leadTo(requirement_, *this);
}

void GoalOverviewViewItem::closeDialog()
{
    if (auto* dialog = nearest<BaseView>())
        dialog->hideAll();
}

} // namespace simmer
