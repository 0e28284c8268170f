#pragma once

#include <cstdint>

namespace simmer {

/// Tips that a visitor left, waiting on the table at a tile.
class PlayerTips {
public:
    PlayerTips(std::uint32_t entryID, int x, int y) : entryID_(entryID), x_(x), y_(y) {}

    /// The server's id for these tips.
    std::uint32_t getEntryID() const { return entryID_; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    bool liesAt(int x, int y) const { return x_ == x && y_ == y; }

private:
    std::uint32_t entryID_;
    int x_;
    int y_;
};

} // namespace simmer
