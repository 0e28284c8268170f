#pragma once

#include "base/Lifetime.h"
#include "engine/Stage.h"
#include "host/HostCallbacks.h"

namespace simmer {

/// The way back into the game: always on a later frame, and never once the host is gone.
class Answers : public Tracked {
public:
    explicit Answers(HostCallbacks& game) : game_(game) {}

    HostCallbacks& game() const { return game_; }

    /// Calls one of the game's callbacks with copies of `args`.
    template <class Callback, class... Args>
    void post(Callback callback, Args... args)
    {
        Stage::get().post(whileAlive(this, std::bind_front(callback, &game_, std::move(args)...)));
    }

private:
    HostCallbacks& game_;
};

} // namespace simmer
