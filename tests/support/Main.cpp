#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool passesAlone(const std::string& test)
{
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    return status == 0;
}

/// The game's tables and managers live as long as the process, so every test gets a process of its own. ctest runs
/// them that way already; this does the same when a test program is started by hand.
class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& program) override
    {
        if (program.test_to_run_count() < 2)
            return;
        int failed = 0;
        for (int s = 0; s < program.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *program.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                const std::string name = std::string(suite.name()) + "." + test.name();
                if (test.should_run() && !passesAlone(name)) {
                    std::fprintf(stderr, "FAILED: %s\n", name.c_str());
                    ++failed;
                }
            }
        }
        std::printf("%d passed, %d failed\n", program.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    return RUN_ALL_TESTS();
}
