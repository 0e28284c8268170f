#pragma once

#include "simulation/customers/Avatar.h"
#include "simulation/customers/Character.h"

#include <vector>

namespace simmer {

/// Brings customers in and takes each through its visit: cash desk, table, meal, door. It also keeps the cashiers.
class CharactersController {
public:
    static CharactersController& sharedController();
    CharactersController();

    /// Counts the customers' looks; to be called again once their atlases are loaded.
    void init();
    void update(float dt);
    /// While on, nothing is updated and no cashier is handed out.
    void setDesignMode(bool on) { designMode_ = on; }
    /// Removes all customers and cashiers. Whoever is eating pays first.
    void clear();
    /// Re-routes those who walk to a desk or a door after the layout has changed.
    void updatePaths();

    /// The next update brings a customer.
    void resetSpawnDelay();
    void setFastEatingCustomers(unsigned count) { fastEatersLeft_ = count; }

    /// In the order in which they came.
    const std::vector<Ref<Character>>& getCustomers() const { return customers_; }
    /// A customer is on that tile or just leaving it.
    bool hasCharactersAtPoint(int x, int y) const;
    bool hasCashiersAtPoint(int x, int y) const;
    /// Where the visible cashiers stand.
    std::vector<Tile> getCashierTiles() const;

    /// The desk's cashier, made anew when the shown player has another avatar. Null in design mode.
    Avatar* avatarForCashbox(Cashbox* desk);
    void removeAvatar(Avatar* avatar);

private:
    struct Cashier {
        Weak<Cashbox> desk;
        Ref<Avatar> avatar;
    };

    void updateSpawning(float dt);
    void spawn(Path path, Cashbox* desk);
    void removeAllCashiers();

    std::vector<Ref<Character>> customers_;
    std::vector<Cashier> cashiers_;
    /// Entry n - 1 belongs to look n.
    std::vector<Character::FrameCounts> looks_;
    float spawnTimer_ = 0;
    unsigned fastEatersLeft_ = 0;
    bool designMode_ = false;
};

} // namespace simmer
