/*
 * Wraps one protocol engine in a recorder for integration tests. The constructor sets the user's
 * identity, a single connect attempt and a 10 ms flood interval, and points each engine callback
 * it sets at a member that counts the event or appends a pipe-joined line. connectTo then starts
 * the connection, and waitFor runs the Qt reactor until a condition over those records holds or
 * five seconds pass. describe gathers all records into one text for assertion messages, so it can
 * be called at any point.
 */
#include "EngineProbe.h"

namespace kelrin::test {
namespace {

// Limit for each waitFor, in milliseconds.
constexpr int waitMs = 5000;

// Each record goes on its own indented line under a title; an empty list leaves just the title
// line.
std::string joined(const std::string& title, const std::vector<std::string>& lines) {
    std::string text = title + ":\n";
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

} // namespace

EngineProbe::EngineProbe(QtReactor& reactor, QtNetwork& network, const std::string& nick,
                         const std::string& altNick)
    : engine(reactor, network)
    , m_reactor(reactor) {
    engine.UserInfo.Nick = nick;
    engine.UserInfo.AltNick = altNick;
    engine.UserInfo.UserName = "Kelrin integration test";
    engine.UserInfo.Email = nick;
    engine.ConnectAttempts = 1;
    engine.SetFloodInterval(10);
    // The callbacks capture this, so the probe must outlive any event the engine can still
    // deliver.
    engine.OnLoggedIn = [this](const std::string&, const std::string&) { loggedIn = true; };
    engine.OnDisConnect = [this] { ++disconnects; };
    engine.OnServerMsg = [this](const std::string& text) { serverMessages.push_back(text); };
    engine.OnServerError = [this](const std::string& text) { serverErrors.push_back(text); };
    engine.OnPing = [this](const std::string& data) { pings.push_back(data); };
    // Fields are joined with | in the order the header lists for each vector, so tests can compare
    // exact strings such as alice|#cmd|waves.
    engine.OnJoin = [this](const std::string& nick, const std::string&,
                           const std::string& channel) { joins.push_back(nick + "|" + channel); };
    engine.OnQuit = [this](const std::string& nick, const std::string&,
                           const std::string& message) { quits.push_back(nick + "|" + message); };
    engine.OnPrivMsg = [this](const std::string& nick, const std::string& address,
                              const std::string& dest, const std::string& text) {
        messages.push_back(nick + "|" + address + "|" + dest + "|" + text);
    };
    engine.OnAction = [this](const std::string& nick, const std::string&,
                             const std::string& channel, const std::string& text) {
        actions.push_back(nick + "|" + channel + "|" + text);
    };
    engine.OnNotice = [this](const std::string& from, const std::string& dest,
                             const std::string& text) {
        notices.push_back(from + "|" + dest + "|" + text);
    };
    engine.OnKick = [this](const std::string& nick, const std::string&, const std::string& channel,
                           const std::string& kicked, const std::string& reason) {
        kicks.push_back(nick + "|" + channel + "|" + kicked + "|" + reason);
    };
    engine.OnTlsCertificate = [this](const Certificate& leaf) { certificate = leaf; };
}

void EngineProbe::connectTo(const std::string& host, int port) {
    engine.Host = host;
    engine.Port = port;
    engine.Connect();
}

bool EngineProbe::waitFor(const std::function<bool()>& condition) {
    return m_reactor.waitUntil(condition, waitMs);
}

bool EngineProbe::waitForLogin() {
    // The wait ends at login or at the first server error; returning loggedIn turns an error or a
    // timeout into false.
    return waitFor([this] { return loggedIn || !serverErrors.empty(); }) && loggedIn;
}

std::string EngineProbe::describe() const {
    return "engine " + engine.UserInfo.Nick + " (current nick " + engine.CurrentNick() + ")\n" +
           joined("server messages", serverMessages) + joined("server errors", serverErrors) +
           joined("pings", pings) + joined("joins", joins) + joined("quits", quits) +
           joined("messages", messages) + joined("actions", actions) + joined("notices", notices) +
           joined("kicks", kicks);
}

} // namespace kelrin::test
