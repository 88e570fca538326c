/*
 * Starts a program with posix_spawnp in its own process group, with stdin from /dev/null or a pipe
 * and stdout and stderr appended to one file, then tracks it until it is reaped. isRunning,
 * waitForExit and stop all go through reap, which records the exit code once and then sets m_pid
 * to -1. stop signals by m_group rather than m_pid, so it still reaches processes left in the
 * group after the main one is reaped. run chains construction, waiting and stopping; readTextFile
 * and writeTextFile move whole files in binary mode.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kelrin::test {
namespace {

constexpr auto pollInterval = std::chrono::milliseconds(10);

// Joins the arguments with single spaces for error messages, so {"ngircd", "-n"} gives "ngircd
// -n".
std::string describe(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           std::filesystem::path outputPath, Input input)
    : m_outputPath(std::move(outputPath)) {
    int pipeEnds[2] = {-1, -1};
    // O_CLOEXEC keeps both pipe ends out of the child; the dup2 file action gives it a copy at
    // descriptor 0, which does not carry the flag.
    if (input == Input::Pipe && pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe: " + std::string(std::strerror(errno)));

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (input == Input::Pipe)
        posix_spawn_file_actions_adddup2(&files, pipeEnds[0], 0);
    else
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    // O_APPEND with no truncation lets a reused path keep earlier runs' output; launchListening
    // removes the file before each attempt.
    posix_spawn_file_actions_addopen(&files, 1, m_outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    // This action runs after descriptor 1 is opened, so stderr shares the same open file and
    // offset as stdout.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    const int error = spawn(arguments, files);
    posix_spawn_file_actions_destroy(&files);
    // The parent always drops its read end, even when spawning failed; on failure closeInput also
    // closes the write end before the throw.
    if (input == Input::Pipe) {
        ::close(pipeEnds[0]);
        m_input = pipeEnds[1];
    }
    if (error != 0) {
        closeInput();
        throw std::runtime_error("cannot start " + describe(arguments) + ": " +
                                 std::strerror(error));
    }
}

// In its own process group, with no blocked signals and SIGPIPE back to its default.
int ChildProcess::spawn(const std::vector<std::string>& arguments,
                        const posix_spawn_file_actions_t& files) {
    // argv points into the strings of arguments, so they must stay alive until posix_spawnp
    // returns; the final nullptr terminates the list.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    // An empty mask unblocks every signal in the child, whatever the test thread had blocked.
    posix_spawnattr_setsigmask(&attributes, &signals);
    // SIGPIPE is reset to its default because writeInput makes the parent ignore it, and an
    // ignored disposition would otherwise be inherited across exec.
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // Process group 0 makes the child lead a new group whose id equals its pid, which is why
    // m_group is set to pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                              POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error == 0) {
        m_pid = pid;
        m_group = pid;
    }
    return error;
}

bool ChildProcess::writeInput(std::string_view text) {
    // A program that has gone must not take the test down with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // Loops over partial writes and retries after EINTR; a write of zero or an error such as EPIPE
    // from a program that has gone returns false, as does a closed input with text still left.
    while (m_input >= 0 && !text.empty()) {
        const ssize_t written = ::write(m_input, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return text.empty();
}

void ChildProcess::closeInput() {
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
}

ChildProcess::~ChildProcess() {
    closeInput();
    stop();
}

bool ChildProcess::isRunning() {
    // Reaps without blocking, so the call that sees the program end is also the one that stores
    // its exit code.
    return m_pid > 0 && !reap(false);
}

void ChildProcess::stop(int graceMs) {
    if (m_group <= 0)
        return;
    // A negative pid sends the signal to every process in the group.
    kill(-m_group, SIGTERM);
    waitForExit(graceMs);
    // Also sweeps helpers the program left behind.
    kill(-m_group, SIGKILL);
    // After SIGKILL this wait can block only briefly; it returns at once when the program was
    // already reaped.
    reap(true);
    m_group = -1;
}

int ChildProcess::waitForExit(int timeoutMs) {
    // With timeoutMs 0 the program is checked once, and -1 is returned when it is still running.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (isRunning()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(pollInterval);
    }
    // Stays -1 when the program was ended by a signal instead of exiting.
    return m_exitCode;
}

std::string ChildProcess::output() const {
    return readTextFile(m_outputPath);
}

// True when the program has ended (and is reaped).
bool ChildProcess::reap(bool block) {
    if (m_pid <= 0)
        return true;
    int status = 0;
    const pid_t result = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    if (result == 0)
        return false;
    // A waitpid error such as ECHILD also counts as ended but leaves m_exitCode unchanged.
    if (result == m_pid)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
    return true;
}

int ChildProcess::run(const std::vector<std::string>& arguments, std::filesystem::path outputPath,
                      int timeoutMs) {
    ChildProcess process(arguments, std::move(outputPath));
    const int exitCode = process.waitForExit(timeoutMs);
    // Kills the group when the wait timed out, and sweeps leftover helpers even after a normal
    // exit.
    process.stop();
    return exitCode;
}

std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string.
    text << in.rdbuf();
    return text.str();
}

void writeTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing reports both a file that could not be opened and a failed write.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace kelrin::test
