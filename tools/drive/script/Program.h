#pragma once

#include "programs/launch/Session.h"

namespace simmer::drive {

/// The whole of the driver's program, from its command line to its exit status.
int runProgram(int argc, char** argv, const ApplicationFactory& makeApplication);

} // namespace simmer::drive
