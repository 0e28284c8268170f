/*
 * Puts signs along two outer edges of the restaurant, each an arrow and a button that lead to the
 * next expansion. A rebuild throws the old signs away, checks whether an expansion is on offer,
 * and places new ones from the restaurant's current width and height. Visibility and the enabled
 * state are kept apart from the signs, so they survive a rebuild and are applied to the new set at
 * its end.
 */
#include "screens/restaurant/hud/ExpansionArrows.h"

#include "model/Expansions.h"
#include "model/Player.h"
#include "model/catalogue/ObjectsDB.h"
#include "simulation/WorldController.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr int kSignsPerEdge = 3;

// Build mode's blocked flag does not count: it is only meant for the steps after the next.
bool isNextOnOffer(const Player& player)
{
    // The pointer is tested first, so having no next expansion counts as nothing on offer.
    const ObjectDescriptor* expansion = expansions::next(player);
    return expansion && player.getLevel() >= expansion->getUnlockLevel();
}

// Spreads the signs from tile 1 to tile length - 1 in whole tiles. With a length of 10, the
// indices 0, 1 and 2 give 1, 5 and 9. The multiplication comes before the division, so an odd
// length loses at most half a tile.
float placeAlongEdge(int index, int length)
{
    const int tile = index * (length - 2) / 2 + 1;
    return static_cast<float>(tile);
}

} // namespace

void ExpansionArrows::rebuild()
{
    auto& world = WorldController::sharedController();
    Node* street = world.getNodesAnchor();
    if (!street)
        return;
    // Clearing comes before the checks below, so signs from an earlier state also go when nothing
    // new is on offer.
    clear();
    const Player* player = world.getCurrentPlayer();
    if (!player || !world.isOurRestaurant() || !isNextOnOffer(*player))
        return;
    const int width = player->getRestaurantWidth();
    const int height = player->getRestaurantHeight();
    const int step = expansions::nextStep(*player);

    for (int k = 0; k < kSignsPerEdge; ++k)
        addSign(street, "Left", step, {placeAlongEdge(k, width), static_cast<float>(height)}, {0, 1});
    for (int k = 0; k < kSignsPerEdge; ++k)
        addSign(street, "Right", step, {static_cast<float>(width), placeAlongEdge(k, height)}, {1, 0});
    applyState();
}

void ExpansionArrows::addSign(Node* street, const char* side, int step, Vec2 edge, Vec2 outward)
{
    // Moves outward from the edge in tile coordinates and converts to screen coordinates last, so
    // one tile means the same on both edges.
    const auto tilesOut = [&](float tiles) {
        const Vec2 point = edge + outward * tiles;
        return WorldController::cartesianToIsometric(point.x, point.y);
    };
    auto arrow = addPicture(street, fmt::format("Interface/Expand/{}_arrow.png", side), tilesOut(1));
    const Picture picture = fmt::format("Interface/Expand/Expand{}{}.png", step, side);
    auto button = place(street, Button::create(picture, picture), tilesOut(2));
    onTap(button, whileAlive(this, onPress_), Click::AfterAction);
    signs_.push_back({arrow, button});
}

void ExpansionArrows::setVisible(bool visible)
{
    visible_ = visible;
    applyState();
}

void ExpansionArrows::setEnabled(bool enabled)
{
    enabled_ = enabled;
    applyState();
}

void ExpansionArrows::applyState()
{
    for (const auto& [arrow, button] : signs_) {
        arrow->setVisible(visible_);
        button->setVisible(visible_);
        button->setEnabled(enabled_);
    }
}

void ExpansionArrows::clear()
{
    // The list is emptied before the nodes are detached, so signs_ holds no sign that has already
    // left the street.
    for (const auto& [arrow, button] : std::exchange(signs_, {})) {
        arrow->removeFromParent();
        button->removeFromParent();
    }
}

} // namespace simmer
