#include "ChildProcess.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace kelrin::test {
namespace {

constexpr auto pollInterval = std::chrono::milliseconds(10);

std::string describe(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           std::filesystem::path outputPath)
    : m_outputPath(std::move(outputPath)) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, m_outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);

    const int error = posix_spawnp(&m_pid, argv[0], &files, &attributes, argv.data(), environ);
    m_group = m_pid;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        m_pid = -1;
        m_group = -1;
        throw std::runtime_error("cannot start " + describe(arguments) + ": " +
                                 std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    stop();
}

bool ChildProcess::isRunning() {
    return m_pid > 0 && !reap(false);
}

void ChildProcess::stop(int graceMs) {
    if (m_group <= 0)
        return;
    kill(-m_group, SIGTERM);
    waitForExit(graceMs);
    // Also sweeps helpers the program left behind.
    kill(-m_group, SIGKILL);
    reap(true);
    m_group = -1;
}

int ChildProcess::waitForExit(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (isRunning()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(pollInterval);
    }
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
    if (result == m_pid)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
    return true;
}

int ChildProcess::run(const std::vector<std::string>& arguments, std::filesystem::path outputPath,
                      int timeoutMs) {
    ChildProcess process(arguments, std::move(outputPath));
    const int exitCode = process.waitForExit(timeoutMs);
    process.stop();
    return exitCode;
}

std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace kelrin::test
