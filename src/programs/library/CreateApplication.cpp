/*
 * Logs the version, then creates the game's application as an object that outlives this call.
 */
#include "programs/library/CreateApplication.h"

#include "app/GameApplication.h"
#include "base/BuildSettings.h"
#include "base/Log.h"

namespace simmer {

void createApplication()
{
    logLine("Simmer Street {} is starting", build::kVersion);
    immortal<GameApplication>();
}

} // namespace simmer
