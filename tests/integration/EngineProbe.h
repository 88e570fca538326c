#pragma once

#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"
#include "protocol/TZeZI.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// A protocol engine on the Qt loop whose events are written down as lines, for tests against
// real servers. Queued lines leave every 10 ms so the tests do not wait for the pacing.
class EngineProbe {
public:
    EngineProbe(QtReactor& reactor, QtNetwork& network, const std::string& nick,
                const std::string& altNick = "");

    void connectTo(const std::string& host, int port);
    // Runs the loop until the condition holds, at most a few seconds.
    bool waitFor(const std::function<bool()>& condition);
    bool waitForLogin();
    // Everything recorded, for failure messages.
    std::string describe() const;

    TZeZI engine;
    bool loggedIn = false;
    int disconnects = 0;
    std::vector<std::string> serverMessages;
    std::vector<std::string> serverErrors;
    std::vector<std::string> pings;
    std::vector<std::string> joins;    // "nick|channel"
    std::vector<std::string> quits;    // "nick|message"
    std::vector<std::string> messages; // "nick|address|dest|text"
    std::vector<std::string> actions;  // "nick|channel|text"
    std::vector<std::string> notices;  // "from|dest|text"
    std::vector<std::string> kicks;    // "nick|channel|kicked|reason"
    std::optional<Certificate> certificate;

private:
    QtReactor& m_reactor;
};

} // namespace kelrin::test
