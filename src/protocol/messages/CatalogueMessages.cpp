/*
 * Splits the expansion steps into a list of prices and a list of levels, both in step order, so
 * that one index means the same step in either.
 */
#include "protocol/messages/CatalogueMessages.h"

namespace simmer {
namespace {

std::vector<std::uint32_t> column(const std::vector<ExpandPrice>& steps, std::uint32_t ExpandPrice::*field)
{
    std::vector<std::uint32_t> values;
    for (const ExpandPrice& step : steps)
        values.push_back(step.*field);
    return values;
}

} // namespace

std::vector<std::uint32_t> ExpandPricesMessage::getPrices() const
{
    return column(steps, &ExpandPrice::price);
}

std::vector<std::uint32_t> ExpandPricesMessage::getLevels() const
{
    return column(steps, &ExpandPrice::level);
}

} // namespace simmer
