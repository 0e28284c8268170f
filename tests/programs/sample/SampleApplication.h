#pragma once

#include "engine/Application.h"

#include <memory>

namespace simmer::test {

/// A small game for testing the window and the driver. It prints a line "EVENT …" for whatever happens to it.
///
/// On a blue ground: the buttons "Open dialog" at (200, 600) and "Quit" at (200, 100), a text field "Your name" at
/// (512, 600), and a list of "Row 0" to "Row 19" from (700, 100) to (900, 400).
std::unique_ptr<Application> makeSampleApplication();

} // namespace simmer::test
