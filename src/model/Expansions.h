#pragma once

#include <cstdint>

namespace simmer {
class ObjectDescriptor;
class Player;
} // namespace simmer

/// The steps, counted from 0, by which a restaurant grows. Each is a row of the object catalogue.
namespace simmer::expansions {

int widthAfter(int step);
int heightAfter(int step);

/// The one step that may be bought now.
int nextStep(const Player& player);
/// Past the last step, an id that no expansion has.
std::uint32_t nextID(const Player& player);
/// Null once the restaurant has its full size.
ObjectDescriptor* next(const Player& player);

} // namespace simmer::expansions
