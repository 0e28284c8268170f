#include "drive/script/Program.h"
#include "programs/launch/Desktop.h"
#include "programs/sample/SampleApplication.h"

/// The sample in a window; with "drive" as the first argument, under the driver.
int main(int argc, char** argv)
{
    using namespace simmer;
    if (argc > 1 && argv[1] == std::string_view("drive"))
        return drive::runProgram(argc - 1, argv + 1, test::makeSampleApplication);
    return playInWindow(argc, argv, test::makeSampleApplication);
}
