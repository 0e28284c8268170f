/*
 * Checks a proposed restaurant name and returns the message for the first rule it breaks, or
 * nothing when it may be used.
 */
#include "screens/account/RestaurantName.h"

#include <algorithm>

namespace simmer {
namespace {

constexpr std::string_view kSpecialSymbols = R"((){}[]<>/\+:;!#$%^&*=_~|?@'")";

} // namespace

std::optional<const char*> restaurantNameError(std::string_view name)
{
    if (name.empty())
        return "Unable to change restaurant name to empty string.";
    // Continuation bytes are not counted, so "Café" has 5 bytes but counts as 4 characters.
    if (std::ssize(name) - std::ranges::count_if(name, bytesComparator) > kLongestRestaurantName)
        return "Length of name of restaurant limited to 16 characters!";
    if (name.find_first_of(kSpecialSymbols) != std::string_view::npos)
        return "Restaurant name must not contain special symbols!";
    return std::nullopt;
}

} // namespace simmer
