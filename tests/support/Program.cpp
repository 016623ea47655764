/*
 * Runs the program as a child process, waits for it, and collects its exit status and both output
 * streams. The streams go to files in a scratch folder, which are read after the child has ended
 * and before the folder is removed.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "support/Paths.h"

namespace support {

std::vector<std::vector<double>> ProgramRun::Rows() const {
    std::vector<std::vector<double>> rows;
    const std::vector<std::string_view> lines = platform::Split(Output, '\n');
    // Skips the header and the piece after the last newline; adding 1 to i, rather than taking it
    // off the size, cannot wrap around.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        std::vector<double>& row = rows.emplace_back();
        for (std::string_view cell : platform::Split(lines[i], ',')) {
            // from_chars leaves its target alone on failure, so the NaN put there first stays:
            // "0.5,-" gives {0.5, NaN}.
            std::from_chars(cell.begin(), cell.end(), row.emplace_back(NAN));
        }
    }
    return rows;
}

ProgramRun RunProgram(std::vector<std::string> arguments, DataFolder data) {
    const TemporaryFolder scratch;
    const std::string output = scratch.Path() + "/output";
    const std::string log = scratch.Path() + "/log";
    if (data == DataFolder::Empty && std::ranges::count(arguments, "--data-dir") == 0)
        arguments.insert(arguments.end(), {"--data-dir", scratch.Path()});
    const std::vector<std::string> command = ProgramCommand();
    arguments.insert(arguments.begin(), command.begin(), command.end());

    std::vector<char*> argv;
    // These pointers reach into the strings, so arguments must not change from here until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &redirections, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (failure) throw std::runtime_error("cannot start " + arguments[0]);

    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by signal 11 gives 139. Both files exist even after a silent run, since
    // opening them created them.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), platform::ReadFile(output).value(),
            platform::ReadFile(log).value()};
}

}  // namespace support
