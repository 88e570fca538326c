#pragma once

#include "ChildProcess.h"
#include "NgircdServer.h"
#include "TemporaryFolder.h"
#include "platform/qt/QtReactor.h"

#include <memory>
#include <string>
#include <vector>

namespace kelrin::test {

// The server window's name in the raw output of a client of the test server.
inline const std::string kServerWindow = "*127.0.0.1";

std::vector<std::string> lines(const std::string& text);
bool hasLine(const std::vector<std::string>& all, const std::string& line);

// kelrin-headless as a user runs it: a data folder whose profile connects at once to the
// server, typed lines on its stdin, its raw output read back.
class Headless {
public:
    Headless(const NgircdServer& server, const std::string& nick,
             const std::vector<std::string>& extra = {}, const std::string& profileExtra = "");

    ChildProcess& process() { return *m_process; }
    std::vector<std::string> output() const { return lines(m_process->output()); }
    const std::filesystem::path& data() const { return m_data.path(); }

    // The program's output grows without an event on this loop, so a timer wakes the wait.
    bool waitFor(QtReactor& reactor, const std::string& line);
    void type(const std::string& line) { m_process->writeInput(line + "\n"); }

private:
    TemporaryFolder m_data;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace kelrin::test
