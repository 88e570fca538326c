/*
 * Starts kelrin-headless against a test server from a fresh data folder and reads its raw output
 * back as lines. The constructor writes a profile that connects at once, an autoconn.ini naming it
 * and the default message formats, then launches the program with a piped stdin. waitFor polls
 * that output on the reactor.
 */
#include "HeadlessProcess.h"

#include "config/Folders.h"
#include "display/MessageFormats.h"

#include <algorithm>
#include <sstream>

namespace kelrin::test {

// Splits at newlines; a trailing newline adds no empty last line, and empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

bool hasLine(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
}

Headless::Headless(const NgircdServer& server, const std::string& nick,
                   const std::vector<std::string>& extra, const std::string& profileExtra) {
    writeTextFile(m_data / "default.kpf", "[Main]\nServer=" + server.host() +
                                              "\nPort=" + std::to_string(server.port()) +
                                              "\nAutoconnect=1\nNick1=" + nick + "\nNick2=" + nick +
                                              "_\n[Flood]\nInterval=10\n" + profileExtra);
    writeTextFile(m_data / "autoconn.ini", "default.kpf\n");
    TMessageFormats formats;
    formats.SetDefaults();
    // Saving the defaults gives the child a formats file in its own data folder.
    formats.SaveFormats(TMessageFormats::FileIn(Folders(m_data.path(), m_data.path())));
    std::vector<std::string> arguments = {KELRIN_HEADLESS, "--data-dir", m_data.path().string(),
                                          "--format", "raw"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    m_process =
        std::make_unique<ChildProcess>(arguments, m_data / "stdout.txt", ChildProcess::Input::Pipe);
}

bool Headless::waitFor(QtReactor& reactor, const std::string& line) {
    // The empty timer only wakes the loop every 10 ms so the condition is checked again; the wait
    // gives up after 10 s.
    auto poll = reactor.createTimer([] {});
    poll->setInterval(10);
    poll->start();
    return reactor.waitUntil([&] { return hasLine(output(), line); }, 10000);
}

} // namespace kelrin::test
