#pragma once

#include <cstdint>
#include <span>

namespace simmer {

class GameScene;
class Player;
class ServerMessage;
struct TipsNotificationMessage;
struct UpdatesMessage;

/// Keeps the own profile saved, to its file every minute and to the server every ten, and takes in the news that the
/// server answers with.
class PlayerSync {
public:
    explicit PlayerSync(GameScene& scene) : scene_(scene) {}

    /// `force` writes the file now; the server still waits its turn. Nothing is saved during a visit.
    void syncPlayer(bool force);

    /// Asks for the tips that lie in the own restaurant.
    void updateTips();

private:
    bool saveConsolidatedMessageCallback(const ServerMessage* reply);
    void takeUpdates(const UpdatesMessage& updates);

    GameScene& scene_;
    std::uint32_t lastLocalSave_ = 0;
    std::uint32_t lastServerSave_ = 0;
};

/// Lays each of the tips on a table of `player` that has none, for as long as there is such a table.
void layTips(Player& player, std::span<const TipsNotificationMessage> tips);

} // namespace simmer
