/*
 * Fills a scrolling list with the rows of the badges that the catalogue returns. BadgesView asks
 * for the badges, turns them into rows and stacks these at a fixed stride. A row reads the current
 * player's progress once, in its constructor, and takes the hint, the tier icon and the bar's
 * length from that one number. No code here updates a finished row.
 */
#include "screens/restaurant/trophies/BadgesView.h"

#include "engine/widgets/ScrollView.h"
#include "model/Player.h"

namespace simmer {
namespace {

constexpr Size kInsert{440, 248};
constexpr float kInsertY = 136;
constexpr Size kList{440, 244};
constexpr Vec2 kListPosition{247, 137};
constexpr float kRowStride = 66;

constexpr Size kIconBox{48, 48};
constexpr Vec2 kIconPosition{27, 28};
constexpr Vec2 kNamePosition{70, 40};
constexpr TextStyle kNameStyle = font::kHaas22.sized(18).colored(color::kAmber);
constexpr float kNameWidth = 172;
constexpr Vec2 kHintPosition{73, 19};
constexpr TextStyle kHintStyle = font::kHaas15.sized(12).colored(color::kAmber);
constexpr float kHintWidth = 280;
constexpr Vec2 kTierPosition{380, 28};
constexpr Vec2 kFieldPosition{338, 40};
constexpr Vec2 kFillCorner{2, 2};

} // namespace

Ref<BadgesItemView> BadgesItemView::create(const BadgeHandle& badge)
{
    return badge ? make<BadgesItemView>(*badge) : nullptr;
}

BadgesItemView::BadgesItemView(const BadgeDescriptor& badge)
{
    const Player* player = Player::getCurrentPlayer();
    // Without a current player the row is still built, with a progress of 0.
    const std::uint32_t progress = player ? player->badges.getProgressForGoal(badge.getGoalType()) : 0;

    const auto row = addPicture(this, "Interface/BadgesScreen/BadgesScreenItem.png");
    addFittedPicture(row, badge.getLocalIcon(), kIconBox, kIconPosition);
    limitWidth(addText(row, badge.getName(), kNameStyle, kNamePosition, anchor::kLeft), kNameWidth);
    limitWidth(addText(row, badge.getDescription(progress), kHintStyle, kHintPosition, anchor::kLeft), kHintWidth);
    addPicture(row, badge.getBadgeIcon(progress), kTierPosition);

    const auto field = addPicture(row, block("BadgesScreenProgressField"), kFieldPosition, anchor::kRight);
    // The share of the way to the next goal is scaled to a percentage: 0.25 sets the bar to 25. If
    // no bar can be created, the empty field stays and the rest of the row is unaffected.
    if (const auto fill = ProgressBar::create(block("BadgesScreenProgressFill")))
        place(field, fill, kFillCorner, anchor::kBottomLeft)->setPercentage(badge.getNextGoalProgress(progress) * 100);
}

Ref<BadgesView> BadgesView::create()
{
    return make<BadgesView>();
}

BadgesView::BadgesView() : TitledView("Badges")
{
    addInsert(background(), kInsert, centered(kInsertY));
    std::vector<Ref<Node>> rows;
    for (const BadgeHandle& badge : BadgesDB::sharedDB().getAllBadges(true))
        rows.push_back(BadgesItemView::create(badge));
    stackRows(addVerticalList(background(), kList, kListPosition), rows, kRowStride);
}

} // namespace simmer
