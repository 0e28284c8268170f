/*
 * Checks how many customers an absence brings and how the counters divide them.
 */
#include "app/game/AwaySales.h"

#include <gtest/gtest.h>

namespace simmer::awaySales {
namespace {

TEST(AwaySales, TheScarcerOfVisitorsAndSeatsSetsTheRate)
{
    EXPECT_EQ(customersServed(90, 4, 2), 4u);
    EXPECT_EQ(customersServed(600, 2, 9), 20u);
    EXPECT_EQ(customersServed(600, 9, 1), 20u);
    EXPECT_EQ(customersServed(600, 4, 0), 10u);
    EXPECT_EQ(customersServed(UINT32_MAX, 500, 500), std::uint32_t{INT32_MAX});
}

TEST(AwaySales, CountersShareTheCustomersAndPassOnWhatTheyLack)
{
    using Plates = std::vector<std::uint32_t>;
    // A shortfall goes only to later counters. Six customers are 3 for each of two: a stock of 1
    // passes 2 on, so the next sells 5, but in last place it has nobody to pass them to.
    const struct {
        std::uint32_t customers;
        Plates stocks;
        Plates taken;
    } cases[] = {
        {5, {10, 10, 10}, {2, 1, 1}}, {6, {1, 10}, {1, 5}}, {6, {10, 1}, {3, 1}},
        {99, {2, 4}, {2, 4}},         {0, {3}, {0}},        {7, {}, {}},
    };
    for (const auto& [customers, stocks, taken] : cases)
        EXPECT_EQ(spread(customers, stocks), taken) << customers;
}

} // namespace
} // namespace simmer::awaySales
