#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <type_traits>

namespace simmer {

/// Adds to `total`, stopping at `limit` instead of wrapping around.
template <std::unsigned_integral T>
constexpr void addSaturating(T& total, std::type_identity_t<T> amount,
                             std::type_identity_t<T> limit = std::numeric_limits<T>::max())
{
    total = total < limit ? static_cast<T>(total + std::min<T>(amount, limit - total)) : limit;
}

} // namespace simmer
