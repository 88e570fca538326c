#pragma once

#include <filesystem>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace kelrin::test {

// A program started in its own process group with stdin from /dev/null and stdout and stderr
// into one file. Stopping it signals the group, so helpers it forked go too.
class ChildProcess {
public:
    // Where stdin comes from: /dev/null, or a pipe the test writes to.
    enum class Input { None, Pipe };

    ChildProcess(const std::vector<std::string>& arguments, std::filesystem::path outputPath,
                 Input input = Input::None);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    bool isRunning();
    // SIGTERM, then SIGKILL when the program is still there after graceMs.
    void stop(int graceMs = 3000);
    // Waits up to timeoutMs for the program to end by itself; its exit code, or -1.
    int waitForExit(int timeoutMs);
    // Writes to the program's stdin (Input::Pipe); false when it cannot take it.
    bool writeInput(std::string_view text);
    // Ends the program's input.
    void closeInput();
    // What the program printed so far.
    std::string output() const;

    // Runs a program to its end (at most timeoutMs); its exit code, or -1. Output goes to
    // outputPath.
    static int run(const std::vector<std::string>& arguments, std::filesystem::path outputPath,
                   int timeoutMs = 20000);

private:
    int spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& files);
    bool reap(bool block);

    std::filesystem::path m_outputPath;
    pid_t m_pid = -1;
    pid_t m_group = -1;
    int m_input = -1;
    int m_exitCode = -1;
};

std::string readTextFile(const std::filesystem::path& path);
void writeTextFile(const std::filesystem::path& path, const std::string& text);

} // namespace kelrin::test
