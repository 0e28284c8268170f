/*
 * Starts the server as a child process, with its output and errors joined in one pipe, and blocks
 * until it has printed a line or closed the pipe. The port is read from that line, so it is known
 * once the constructor returns. end() signals and reaps the child once; the destructor kills
 * whatever is still running.
 */
#pragma once

#include "base/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace simmer::test {

/// The real simmerstreet-server, with its output in a pipe.
class ServerProcess {
public:
    ServerProcess(std::string database, std::string listen)
    {
        std::string path = packageFolder() / "../../bin/simmerstreet-server", db = "--db", option = "--listen";
        char* arguments[] = {path.data(), db.data(), database.data(), option.data(), listen.data(), nullptr};
        int ends[2];
        // The child must not inherit these two descriptors. The copies made by dup2 lose the flag
        // and stay open in it.
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&process_, path.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held the write end, the read below would never see the end of the
        // pipe if the server died silently.
        close(ends[1]);
        output_ = ends[0];

        for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';)
            firstLine += c;
        // A line of another form leaves the port at 0.
        std::sscanf(firstLine.c_str(), "Listening on http://127.0.0.1:%d/api.php", &port);
    }

    ~ServerProcess()
    {
        end(SIGKILL);
        close(output_);
    }

    /// Returns the exit status, or -1 when it did not exit by itself. Signal 0 only waits.
    int end(int signal)
    {
        int status = 0;
        // A pid of 0 would signal our own process group. Clearing process_ before the wait makes a
        // second end(), such as the destructor's, return -1 and leave a reused pid alone.
        if (process_ <= 0 || kill(process_, signal) != 0 || waitpid(std::exchange(process_, 0), &status, 0) < 0)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string firstLine;
    int port = 0;

private:
    pid_t process_ = 0;
    int output_ = -1;
};

} // namespace simmer::test
