#pragma once

#include <random>
#include <string>

namespace simmer::torture {

/// Names what is in front of the player: the scene, the dialogs and the controls that would answer.
std::string describeScreen();

/// The own restaurant, with nothing over it and no tutorial.
bool isAtHome();

/// Proves that the screen can be left. By tapping and waiting alone, as a patient player would, it gets home, opens
/// build mode there to see that the game answers, and leaves that too. False when it gives up.
bool findWayHome(std::mt19937& dice);

} // namespace simmer::torture
