/*
 * Counts play events and derives a level for each badge from the counters. An event goes through
 * count, which raises one counter and then has updateBadges compare the badges with their recorded
 * levels; a rise is recorded and shown in a dialog. The server's copy and the saved record write
 * counters and levels directly, so loading them shows nothing.
 */
#include "model/progress/PlayerBadges.h"

#include "base/Saturate.h"
#include "model/ModelPresenter.h"
#include "model/catalogue/BadgesDB.h"
#include "model/catalogue/ObjectsDB.h"
#include "protocol/messages/MessageIO.h"
#include "protocol/messages/ProgressMessages.h"

#include <algorithm>

namespace simmer {
namespace {

BadgeGoalType counterOfPurchase(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Tables:
    case ObjectKind::Chairs:
        return BadgeGoalType::TablesAndChairsBought;
    case ObjectKind::Appliances:
        return BadgeGoalType::AppliancesBought;
    case ObjectKind::FloorDecorations:
        return BadgeGoalType::FloorDecorationsBought;
    case ObjectKind::WallDecorations:
        return BadgeGoalType::WallDecorationsBought;
    case ObjectKind::Counters:
        return BadgeGoalType::CountersBought;
    case ObjectKind::Wallpapers:
        return BadgeGoalType::WallpapersBought;
    case ObjectKind::FloorTiles:
        return BadgeGoalType::FloorTilesBought;
    default:
        return BadgeGoalType::OtherPurchases;
    }
}

// The enumeration's value is the counter's place. getProgressForGoal and setProgressForType check
// its range but count does not, so count must be given a type that has a counter.
std::size_t indexOf(BadgeGoalType type)
{
    return static_cast<std::size_t>(type);
}

} // namespace

std::uint32_t PlayerBadges::getProgressForGoal(BadgeGoalType type) const
{
    return indexOf(type) < kBadgeCounters ? counters_[indexOf(type)] : 0;
}

void PlayerBadges::buyObject(const ObjectDescriptor* object)
{
    if (object)
        count(counterOfPurchase(kindOf(object->getClass())));
}

void PlayerBadges::count(BadgeGoalType type, std::uint32_t amount)
{
    addSaturating(counters_[indexOf(type)], amount);
    updateBadges();
}

void PlayerBadges::updateBadges()
{
    for (const BadgeHandle& badge : BadgesDB::sharedDB().getAllBadges(true)) {
        const std::uint8_t level = badge->getLevel(getProgressForGoal(badge->getGoalType()));
        std::uint8_t& recorded = levels_.try_emplace(badge->getBadgeID(), level).first->second;
        // The dialog pays, so a level is never given up: a raised threshold must not let it be earned twice.
        if (level > recorded) {
            // Recorded before the dialog is shown, so a count made from within that call finds no
            // new rise. level exceeds recorded and is thus at least 1; level 1 is passed on as the
            // BadgeType of value 0.
            recorded = level;
            ModelPresenter::current().showBadgeEarned(badge, static_cast<BadgeType>(level - 1));
        }
    }
}

// Unlike updateBadges, this can also lower a level, so later rises are judged against the value
// set here.
void PlayerBadges::setProgressForType(BadgeGoalType type, std::uint32_t value)
{
    if (indexOf(type) >= kBadgeCounters)
        return;
    counters_[indexOf(type)] = value;
    for (const BadgeHandle& badge : BadgesDB::sharedDB().getAllBadges(false))
        if (badge->getGoalType() == type)
            levels_[badge->getBadgeID()] = badge->getLevel(value);
}

void PlayerBadges::updateAchievementsProgressCallback(const ServerMessage* message)
{
    const auto* reply = messageAs<AchievementsProgressMessage>(message);
    if (!reply)
        return;
    // An entry names a badge, but its progress goes to the counter that all badges of the same
    // goal type share, so the last such entry decides.
    for (const AchievementProgressMessage& item : reply->getItems())
        if (const BadgeHandle badge = BadgesDB::sharedDB().findDescriptor(item.getEntryID()))
            setProgressForType(badge->getGoalType(), item.getProgress());
}

DataBuffer PlayerBadges::pack() const
{
    DataBuffer section;
    MessageWriter{section}(levels_, std::vector(counters_.begin(), counters_.end()));
    return section;
}

void PlayerBadges::parse(DataBuffer& section)
{
    std::vector<std::uint32_t> counters;
    MessageReader(section, kProtocolVersion)(levels_, counters);
    // Copies only as many counters as both lists hold: a longer saved list loses its tail, and a
    // shorter one leaves the remaining counters as they were.
    std::copy_n(counters.begin(), std::min(counters.size(), kBadgeCounters), counters_.begin());
}

} // namespace simmer
