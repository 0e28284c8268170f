/*
 * Runs the drive program on the game and returns its exit code.
 */
#include "drive/script/Program.h"

int main(int argc, char** argv)
{
    return simmer::drive::runProgram(argc, argv, simmer::makeGameApplication);
}
