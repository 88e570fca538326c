/*
 * Starts a listening program and retries on fresh ports when it dies before listening, up to five
 * attempts. Each attempt calls prepare, clears the output file and waits for every port; a program
 * that is still running but never listens ends the retries at once.
 */
#include "ServerLaunch.h"

#include "LoopbackPorts.h"

#include <stdexcept>

namespace kelrin::test {
namespace {

constexpr int attempts = 5;
constexpr int startTimeoutMs = 5000;

// Ports are waited for in turn, each with its own 5000 ms, so two ports can take up to 10000 ms.
bool allAccept(const std::vector<std::uint16_t>& ports, ChildProcess& process) {
    for (std::uint16_t port : ports) {
        if (!waitForPort(port, startTimeoutMs, process))
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<ChildProcess> launchListening(const std::string& name,
                                              const std::function<Launch()>& prepare,
                                              const std::filesystem::path& outputPath,
                                              const std::function<std::string()>& diagnose) {
    std::string output;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const Launch launch = prepare();
        // ChildProcess appends to its output file, so removing it keeps the error text to this
        // attempt only.
        std::filesystem::remove(outputPath);
        auto process = std::make_unique<ChildProcess>(launch.arguments, outputPath);
        if (allAccept(launch.ports, *process))
            return process;
        // Read before stop, since stop ends the program whatever its state and would hide whether
        // it had already died.
        const bool ended = !process->isRunning();
        process->stop();
        output = process->output();
        if (!ended)
            break;
    }
    std::string failure = name + " did not start listening on 127.0.0.1.\nIts output:\n" + output;
    // diagnose runs only after all attempts have failed.
    if (diagnose)
        failure += "\n" + diagnose();
    throw std::runtime_error(failure);
}

} // namespace kelrin::test
