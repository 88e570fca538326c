/*
 * Reads standard input in chunks whenever the notifier reports data, splits the text into lines
 * and hands each to onLine. The notifier stays off while lines are handled and comes back on only
 * if reading should go on; at end of input any unfinished line is delivered, then onEnd runs once,
 * guarded by m_done.
 */
#include "StdinLines.h"

#include <cerrno>
#include <unistd.h>

namespace kelrin {

StdinLines::StdinLines(std::function<bool(const std::string&)> onLine, std::function<void()> onEnd)
    : m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    , m_onLine(std::move(onLine))
    , m_onEnd(std::move(onEnd)) {
    QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier,
                     [this] { readAvailable(); });
}

void StdinLines::readAvailable() {
    // Turned off first, so a nested loop run by onLine cannot re-enter this method.
    m_notifier.setEnabled(false);
    char chunk[65536];
    // A count of 0 means end of input; any error other than EINTR or EAGAIN is treated as end too.
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        m_notifier.setEnabled(true);
        return;
    }
    if (count > 0) {
        m_buffer.append(chunk, static_cast<std::size_t>(count));
        if (handleLines())
            m_notifier.setEnabled(true);
        return;
    }
    // End of input: a last line without LF still counts.
    if (!m_buffer.empty() && !m_done)
        m_done = !m_onLine(std::exchange(m_buffer, {}));
    if (!m_done) {
        m_done = true;
        m_onEnd();
    }
}

// False once reading should stop.
bool StdinLines::handleLines() {
    std::size_t end;
    while (!m_done && (end = m_buffer.find('\n')) != std::string::npos) {
        std::string line = m_buffer.substr(0, end);
        // Removes the LF with the line, so the next search starts after it.
        m_buffer.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_done = !m_onLine(line);
    }
    return !m_done;
}

} // namespace kelrin
