#pragma once

#include <cstdint>

namespace simmer {

/// The tabs of build mode, from the left.
enum class DesignTab {
    /// Whichever is open; a new panel has none.
    Unchanged = -1,
    Tables,
    Chairs,
    WallDecorations,
    FloorDecorations,
    Wallpapers,
    FloorTiles,
    Appliances,
    Counters,
    Extend,
};

/// What a screen may ask of the game scene that it lies on:
///
///     if (auto* game = nearest<GameSceneLink>())
///         game->visitPlayer(id);
class GameSceneLink {
public:
    /// With the own id, goes home at once; with another, asks for that restaurant and shows it when it has come.
    virtual void visitPlayer(std::uint32_t playerId) = 0;

    /// Opens build mode. An `objectId` other than 0 is taken in hand if it is unlocked, and opens the full catalogue
    /// if it is not. Unless `full`, only the strip shows.
    virtual void showDesignView(DesignTab tab, std::uint32_t objectId, bool full) = 0;

protected:
    ~GameSceneLink() = default;
};

// The events by which the screens tell the game scene of a change. None has a subject.
inline constexpr char kAgeGateDialogHideEvent[] = "AGE_GATE_DIALOG_HIDE";
inline constexpr char kPlayerIDChangedEvent[] = "PLAYER_ID_CHANGED";

} // namespace simmer
