/*
 * Runs the game in a window and exits with its status.
 */
#include "programs/launch/Desktop.h"
#include "programs/launch/Session.h"

int main(int argc, char** argv)
{
    return simmer::playInWindow(argc, argv, simmer::makeGameApplication);
}
