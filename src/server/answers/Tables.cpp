/*
 * Serves the game's content from the catalogue. The larger tables go through changedSince with the
 * time the client names, while bonuses, prices, balance and levels are sent whole on every
 * request. Only the daily dish depends on the player and writes to the database.
 */
#include "server/answers/Answers.h"

namespace simmer::server {

ServerMessage answer(const Request& request, const GetObjectsMessage& message)
{
    return request.catalogue.changedSince(request.catalogue.content().objects, message.since);
}

ServerMessage answer(const Request& request, const GetDishesMessage& message)
{
    return request.catalogue.changedSince(request.catalogue.content().dishes, message.since);
}

ServerMessage answer(const Request& request, const GetGoalsMessage& message)
{
    return request.catalogue.changedSince(request.catalogue.content().goals, message.since);
}

ServerMessage answer(const Request& request, const GetCollectiblesMessage& message)
{
    return request.catalogue.changedSince(request.catalogue.content().collectibles, message.since);
}

ServerMessage answer(const Request& request, const GetAchievementsMessage& message)
{
    return request.catalogue.changedSince(request.catalogue.content().achievements, message.since);
}

ServerMessage answer(const Request& request, const GetGiftsMessage& message)
{
    return request.catalogue.changedSince(request.catalogue.content().gifts, message.since);
}

ServerMessage answer(const Request& request, const GetDailyBonuses&)
{
    return request.catalogue.content().bonuses;
}

ServerMessage answer(const Request& request, const GetExpandPrices&)
{
    return request.catalogue.content().expandPrices;
}

ServerMessage answer(const Request& request, const GetGameBalance&)
{
    return request.catalogue.content().balance;
}

ServerMessage answer(const Request& request, const GetLevelExperienceMessage&)
{
    return request.catalogue.content().levels;
}

// Once a day, because every delivery resets the goal and lets it pay again.
ServerMessage answer(const Request& request, const GetDailyDish&)
{
    // IS NOT also holds for a NULL day, so a player who never had a daily goal gets one, where !=
    // would pass them over. Testing and setting the day in one statement lets the number of
    // changed rows tell whether the goal is due: 1 on the day's first request, 0 on a second,
    // which gets an empty list.
    const int due =
        request.database.run("UPDATE players SET daily_goal_day = ?2 WHERE id = ?1 AND daily_goal_day IS NOT ?2",
                             request.player, request.today());
    return due > 0 ? GoalsMessage{{request.catalogue.content().dailyGoal}} : GoalsMessage{};
}

} // namespace simmer::server
