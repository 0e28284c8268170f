/*
 * Lets all live holds share one EnableAtEnd, found through a weak pointer that does not keep it
 * alive, so its destructor switches updates on after the last hold goes.
 */
#include "platform/GameUpdateHold.h"

#include "base/Lifetime.h"
#include "platform/Platform.h"

namespace simmer {

namespace {

struct EnableAtEnd {
    ~EnableAtEnd() { Platform::enableGameUpdate(); }
};

} // namespace

GameUpdateHold GameUpdateHold::take()
{
    auto& shared = immortal<std::weak_ptr<EnableAtEnd>>();
    auto share = shared.lock();
    if (!share)
        shared = share = std::make_shared<EnableAtEnd>();
    Platform::disableGameUpdate();

    GameUpdateHold hold;
    hold.share_ = std::move(share);
    return hold;
}

} // namespace simmer
