#pragma once

#include <cstdint>

namespace simmer {

class GameScene;
class ServerMessage;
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
    void syncPlayerCallback(const UpdatesMessage& updates);

    GameScene& scene_;
    std::uint32_t lastLocalSave_ = 0;
    std::uint32_t lastServerSave_ = 0;
};

/// The save after which the own profile may be gone from memory, whatever is on screen. Rewards that still wait in
/// dialogs are paid first.
void saveBeforeLeaving();

} // namespace simmer
