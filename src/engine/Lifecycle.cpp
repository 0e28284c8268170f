#include "engine/Lifecycle.h"

#include "engine/Input.h"

#include <utility>

namespace simmer {

void Lifecycle::enterBackground()
{
    if (std::exchange(isInBackground_, true))
        return;
    input::cancelTouches();
    application_.didEnterBackground();
}

void Lifecycle::enterForeground()
{
    if (std::exchange(isInBackground_, false))
        application_.willEnterForeground();
}

} // namespace simmer
