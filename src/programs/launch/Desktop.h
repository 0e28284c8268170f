#pragma once

#include "programs/launch/Session.h"

namespace simmer {

/// The whole of the game's program, from its command line to its exit status.
int playInWindow(int argc, char** argv, const ApplicationFactory& makeApplication);

} // namespace simmer
