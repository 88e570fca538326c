#pragma once

#include <QSocketNotifier>

#include <functional>
#include <string>

namespace kelrin {

// Standard input as lines on the Qt loop (LF ends a line, a CR before it is dropped). No
// further input is read while a line is being handled, so a handler may run a nested loop.
class StdinLines {
public:
    // onLine returns false to stop reading; onEnd runs once when the input ends.
    StdinLines(std::function<bool(const std::string& line)> onLine, std::function<void()> onEnd);

private:
    void readAvailable();
    bool handleLines();

    QSocketNotifier m_notifier;
    std::function<bool(const std::string&)> m_onLine;
    std::function<void()> m_onEnd;
    std::string m_buffer;
    bool m_done = false;
};

} // namespace kelrin
