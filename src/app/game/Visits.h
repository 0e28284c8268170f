#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <memory>

namespace simmer {

class GameScene;
class Player;
class ProcessingView;
class ServerMessage;

/// Fetches a neighbour's restaurant behind the processing overlay, and hands it to the game scene.
class Visits : public Tracked {
public:
    explicit Visits(GameScene& scene);
    ~Visits();

    /// Offline, nothing happens.
    void start(std::uint32_t playerId);
    /// Gives up the visit that is being fetched, if there is one.
    void cancel();

private:
    void getPlayerToVisit();
    bool getPlayerToVisitCallback(const ServerMessage* reply);
    void getAdditionalInfo();
    bool getAdditionalInfoCallback(const ServerMessage* reply);
    void noteForCrashReports() const;

    GameScene& scene_;
    std::uint32_t visitedPlayerId_ = 0;
    std::unique_ptr<Player> visitedPlayer_;
    Weak<ProcessingView> processingView_;
};

} // namespace simmer
