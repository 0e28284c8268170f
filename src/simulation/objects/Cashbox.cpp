/*
 * Keeps a desk and its avatar in step on each update. A desk without an avatar asks
 * CharactersController for one, then checks the tile behind it: if that is free, the avatar is
 * shown there, otherwise it is hidden and the desk turns grey. The visibility set here is what
 * isEnabled reads.
 */
#include "simulation/objects/Cashbox.h"

#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"

namespace simmer {

namespace {

constexpr Color kUnstaffedColor{127, 127, 127};

} // namespace

Cashbox::~Cashbox()
{
    if (cashier_)
        CharactersController::sharedController().removeAvatar(cashier_);
}

std::array<Tile, 3> Cashbox::getFrontTiles() const
{
    const Tile ahead = grid::stepToward(getAngle());
    // A desk facing along y has its sides at x - 1 and x + 1; one facing along x has them at y + 1
    // and y - 1.
    const Tile side = ahead.x == 0 ? Tile{-1, 0} : Tile{0, 1};
    return {getLocation() + ahead, getLocation() + side, getLocation() - side};
}

bool Cashbox::canBeSold() const
{
    return WorldController::sharedController().getAllCashboxes(false).size() > 1;
}

void Cashbox::update(float dt)
{
    LocationObject::update(dt);
    if (!cashier_)
        cashier_ = CharactersController::sharedController().avatarForCashbox(this);

    const Tile behind = getLocation() - grid::stepToward(getAngle());
    const bool staffed = cashier_ && isVisible() && WorldController::sharedController().isTileEmpty(behind.x, behind.y);
    setColor(staffed ? kWhite : kUnstaffedColor);
    if (cashier_)
        cashier_->setVisible(staffed);
    if (staffed) {
        cashier_->setLocation(behind);
        cashier_->setAngle(getAngle());
        cashier_->setColor(kWhite);
    }
}

} // namespace simmer
