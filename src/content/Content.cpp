/*
 * Loads a content folder by passing one draft through four steps, then turns a draft without
 * problems into the finished tables. The finished content can list its tables by cache name and
 * the pictures they use, and a restaurant in it can be made into a player record for a given
 * owner.
 */
#include "content/Content.h"

#include "content/Draft.h"
#include "protocol/messages/CatalogueCache.h"

namespace simmer::content {
namespace {

template <class Message>
std::vector<Message> sortedByID(const Table<Message>& table)
{
    // Copying from the entries keeps just their message part; the row and key that served the
    // checks are dropped here.
    std::vector<Message> messages(table.begin(), table.end());
    std::ranges::sort(messages, {}, &Message::entryID);
    return messages;
}

Content finish(const Draft& draft)
{
    // Needs a draft that has passed all the steps: dailyGoals must have a first id, and that id
    // must belong to one of the goals.
    return {.objects = {sortedByID(draft.objects)},
            .dishes = {sortedByID(draft.dishes)},
            .goals = {sortedByID(draft.goals)},
            .collectibles = {sortedByID(draft.collections)},
            .achievements = {sortedByID(draft.badges)},
            .gifts = {sortedByID(draft.gifts)},
            .bonuses = {sortedByID(draft.bonuses)},
            .expandPrices = {draft.expansions},
            .balance = {draft.balance},
            .levels = {draft.levels},
            .dailyGoal = *draft.goals.withID(draft.dailyGoals.front()),
            .start = draft.start.restaurant,
            .houses = draft.houses};
}

} // namespace

Bytes Restaurant::record(std::uint32_t playerID, const std::string& chefID) const
{
    // The header is copied, so one restaurant can give records to several owners. The rest is the
    // same for each of them and follows the header unchanged.
    PlayerRecordHeader owned = header;
    owned.playerID = playerID;
    owned.chefID = chefID;
    DataBuffer record;
    owned.write(record);
    record.writeBytes(rest);
    return std::move(record).takeData();
}

std::vector<CacheFile> Content::caches() const
{
    using namespace catalogueCache;
    return {{kObjects, objects},           {kDishes, dishes},    {kGoals, goals},     {kCollectibles, collectibles},
            {kAchievements, achievements}, {kGifts, gifts},      {kBonuses, bonuses}, {kExpand, expandPrices},
            {kBalance, balance},           {kExperience, levels}};
}

std::vector<std::string> Content::pictures() const
{
    // The set keeps one copy of a picture that several entries share, and gives the result a
    // sorted order.
    std::set<std::string> names;
    for (const ObjectMessage& object : objects.items)
        names.insert(object.localSkinImages.begin(), object.localSkinImages.end());
    for (const DishMessage& dish : dishes.items) {
        names.insert(dish.localImages.begin(), dish.localImages.end());
        names.insert(dish.localIcons.begin(), dish.localIcons.end());
    }
    for (const GoalMessage& goal : goals.items)
        names.insert(goal.localIconURL);
    for (const AchievementMessage& badge : achievements.items)
        names.insert(badge.localIconURL);
    for (const CollectibleMessage& collection : collectibles.items)
        for (const CollectibleItemMessage& item : collection.items)
            names.insert(item.localIconURL);
    return {names.begin(), names.end()};
}

LoadResult load(const std::filesystem::path& folder)
{
    Draft draft{.folder = folder};
    // Each step relies on the ones before it having found nothing wrong.
    for (const auto step : {readTables, readRestaurants, checkRules, checkTexts}) {
        // Loading ends with the first step that reports a problem, so the returned lines all come
        // from that step. If a table has a bad row, for example, the restaurants are not read at
        // all.
        step(draft);
        if (!draft.problems.empty())
            return {.problems = std::move(draft.problems)};
    }
    return {.content = finish(draft)};
}

} // namespace simmer::content
