#include "programs/library/CreateApplication.h"

#include "base/BuildSettings.h"
#include "base/Log.h"

namespace simmer {

void createApplication()
{
    logLine("Simmer Street {} is starting", build::kVersion);
}

} // namespace simmer
