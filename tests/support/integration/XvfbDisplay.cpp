/*
 * Starts Xvfb on a display number it picks itself and polls its output until that number appears,
 * then uses it as the display name such as ":5". available lets tests check for Xvfb on PATH
 * before constructing one. Construction throws with Xvfb's output when no number appears within
 * ten seconds or Xvfb ends first; destruction stops the process group.
 */
#include "XvfbDisplay.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace kelrin::test {

namespace {

constexpr int kStartTimeoutMs = 10000;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    // Checks each colon-separated PATH entry for a regular file with the program's name; an unset
    // PATH finds nothing.
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::filesystem::path candidate =
            std::filesystem::path(std::string(folders.substr(0, colon))) / program;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return true;
        // The last entry has no colon after it, which ends the loop.
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    }
    return false;
}

// Its warnings share the output, so the number is the first whole line of digits.
std::string displayNumber(std::string_view output) {
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        // A line without its newline yet is ignored, so a partly written "1" is not taken when
        // "12\n" is still arriving.
        if (end == std::string_view::npos)
            break;
        const std::string_view line = output.substr(0, end);
        // Warning lines hold other characters, so output "warning text\n7\n" yields "7".
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string_view::npos)
            return std::string(line);
        output.remove_prefix(end + 1);
    }
    return {};
}

} // namespace

bool XvfbDisplay::available() {
    return onPath("Xvfb");
}

// Xvfb writes the number of the display it took to the descriptor -displayfd names, here its
// standard output, once it accepts clients.
XvfbDisplay::XvfbDisplay() {
    const std::filesystem::path output = m_folder / "xvfb.log";
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24",
                                 "-nolisten", "tcp", "-noreset"},
        output);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // Polling stops at the deadline or as soon as Xvfb has ended.
    while (std::chrono::steady_clock::now() < deadline && m_process->isRunning()) {
        if (const std::string number = displayNumber(m_process->output()); !number.empty()) {
            m_name = ":" + number;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The output is read before stop so the error shows what Xvfb printed.
    const std::string said = m_process->output();
    m_process->stop();
    throw std::runtime_error("Xvfb did not start a display. Its output:\n" + said);
}

XvfbDisplay::~XvfbDisplay() {
    m_process->stop();
}

} // namespace kelrin::test
