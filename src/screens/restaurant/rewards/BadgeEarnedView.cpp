/*
 * Presents one tier of a badge and lets the player collect its gems and experience. The rewards
 * are stored before anything is built, because the amounts on the board are read back from them.
 * Building the board also keeps the two reward icons, which later serve as the starting points of
 * the flights. The okay button leads through the overridden close handler to collect, and
 * showPayment turns a single reward into a flight.
 */
#include "screens/restaurant/rewards/BadgeEarnedView.h"

#include <fmt/format.h>

#include <array>

namespace simmer {
namespace {

constexpr float kTitleY = 317;
constexpr float kOkayY = 43;
constexpr TextStyle kText = font::kHaas22.sized(20);

/// What the white captions are written on.
constexpr Rect kBoard{175, 69, 286, 208};
constexpr Vec2 kTrophyPosition{90, 151};
constexpr Vec2 kHeadlinePosition{317, 256};
constexpr TextStyle kHeadlineStyle = kText.centered().fitted({297, 35});
constexpr Size kBox{270, 60};
constexpr Vec2 kGoalBoxCorner{183, 170};
constexpr TextStyle kPhraseStyle = kText.colored({254, 161, 42}).centered().wrapped(264);

constexpr Vec2 kCaptionPosition{317, 138};
constexpr Vec2 kRewardBoxCorner{183, 78};
constexpr Size kField{85, 33};
constexpr Vec2 kIconPosition{29, 27};
constexpr Vec2 kFieldPosition{49, 27};
constexpr Vec2 kAmountPosition{240, 106};
constexpr Vec2 kGemsToExperience{125, 0};

struct TierNames {
    const char* word;
    const char* trophy;
};

// The tier itself is the index in buildTrophy, so the order here must follow the values of
// BadgeType.
constexpr std::array<TierNames, BadgeDescriptor::kTopLevel> kTiers{{
    {"bronze", "Interface/BadgeEarned/BadgeEarnedBronzeBadge.png"},
    {"silver", "Interface/BadgeEarned/BadgeEarnedSilverBadge.png"},
    {"gold", "Interface/BadgeEarned/BadgeEarnedGoldBadge.png"},
}};

/// By BadgeGoalType.
constexpr std::array<const char*, kBadgeCounters> kPhrases{
    "",
    "Spending {} coins!",
    "Spending {} gems!",
    "Buying {} tables and chairs!",
    "Buying {} wall decorations!",
    "Buying {} floor decorations!",
    "Buying {} counters!",
    "Buying {} appliances!",
    "Inviting {} neighbors!",
    "Tipping {} tables!",
    "Cooking {} dishes!",
    "Collecting {} gifts!",
    "Sending {} gifts!",
    "Collecting {} tips!",
    "Buying {} wallpapers!",
    "Buying {} floor tiles!",
};

// The goal type picks the phrase and the tier its number: type 10 with a goal of 50 gives "Cooking
// 50 dishes!". A type beyond the table yields an empty text. The format is chosen at run time and
// escapes the compiler's check, so a new phrase must not have more than one placeholder.
std::string phraseFor(const BadgeDescriptor& badge, BadgeType tier)
{
    const auto type = static_cast<std::size_t>(badge.getGoalType());
    return type < kPhrases.size() ? fmt::format(fmt::runtime(kPhrases[type]), badge.getGoalAmount(tier)) : "";
}

} // namespace

Ref<BadgeEarnedView> BadgeEarnedView::create(const BadgeHandle& badge, BadgeType tier)
{
    // Also null for a tier above Gold. The check has to come before construction, which
    // dereferences the badge and indexes kTiers without a test of its own.
    return badge && tier <= BadgeType::Gold ? make<BadgeEarnedView>(*badge, tier) : nullptr;
}

BadgeEarnedView::BadgeEarnedView(const BadgeDescriptor& badge, BadgeType tier)
    : RewardView(block("PopupBackground"), CloseButton::No)
{
    setReward(badge.getGemsReward(tier), badge.getExperienceReward(tier));
    addText(background(), "Congratulations", font::kStroke28, centered(kTitleY));
    addPlate(background(), "Interface/BadgeEarned/BadgeEarnedBoard.png", kBoard.size(), kBoard.center());
    buildTrophy(badge, tier);
    buildRewards();
    okayButton_ = addButton(background(), block("OkayButton"), centered(kOkayY), [this] { closeButtonPressed(); });
}

void BadgeEarnedView::setReward(std::uint32_t gems, std::uint32_t experience)
{
    // The order matters: getGemsReward reads the first entry and getExperienceReward the last.
    // Amounts of zero are stored too, so both entries exist.
    setRewards({{GoalRewardType::Gems, gems}, {GoalRewardType::Experience, experience}});
}

void BadgeEarnedView::buildTrophy(const BadgeDescriptor& badge, BadgeType tier)
{
    const TierNames& names = kTiers[static_cast<std::size_t>(tier)];
    addPicture(background(), names.trophy, kTrophyPosition);
    addText(background(), fmt::format("You earned a {} trophy by:", names.word), kHeadlineStyle, kHeadlinePosition);
    // Boxes are placed by their centre while the constants give a corner: {183, 170} plus half of
    // 270 by 60 is {318, 200}.
    const auto box = addInsert(background(), kBox, kGoalBoxCorner + kBox.center());
    addText(box, phraseFor(badge, tier), kPhraseStyle, kBox.center());
}

void BadgeEarnedView::buildRewards()
{
    addText(background(), "Your Rewards:", kText, kCaptionPosition, anchor::kBottom);
    const auto box = addInsert(background(), kBox, kRewardBoxCorner + kBox.center());
    // The field and icon are placed inside the box but the number on the background, so their
    // positions count from different origins. The number starts at 240, which is 8 past the
    // field's left edge at 183 + 49 = 232. One offset moves all three.
    const auto addAmount = [&](const char* icon, std::uint32_t amount, Vec2 offset) {
        addPlate(box, block("TextBoxArea"), kField, kFieldPosition + offset, anchor::kLeft);
        addText(background(), std::to_string(amount), kText.colored(color::kAmber), kAmountPosition + offset,
                anchor::kLeft);
        return addPicture(box, block(icon), kIconPosition + offset);
    };
    gemIcon_ = addAmount("GemIcon", getGemsReward(), {});
    experienceIcon_ = addAmount("ExperienceIcon", getExperienceReward(), kGemsToExperience);
}

void BadgeEarnedView::closeButtonPressed()
{
    // Only the button goes before collect is called. The view does not hide itself here, so the
    // icons are still in place for showPayment.
    okayButton_->setVisible(false);
    collect();
}

void BadgeEarnedView::showPayment(const GoalReward& reward)
{
    // Without an amount nothing flies, and the icon stays where it is.
    if (reward.getReward() == 0)
        return;
    // Everything that is not gems is treated as experience, which holds as long as setReward
    // stores just these two types.
    const bool isGems = reward.getRewardType() == GoalRewardType::Gems;
    Sprite* icon = isGems ? gemIcon_ : experienceIcon_;
    // The flying picture takes over from the icon, which keeps its position while hidden.
    icon->setVisible(false);
    fly(reward, isGems ? "Interface/Shared/GemIcon.png" : "Interface/Shared/ExperienceIcon.png", icon);
}

} // namespace simmer
