#pragma once

namespace simmer {

/// The game's part of the library's entry hook. Runs once, with the Java host already installed.
void createApplication();

} // namespace simmer
