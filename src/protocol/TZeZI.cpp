#include "protocol/TZeZI.h"

#include "base/TextError.h"
#include "protocol/Connector.h"
#include "protocol/Ipv4Address.h"
#include "protocol/SocketErrorText.h"

#include <exception>

namespace kelrin {

namespace {

constexpr std::size_t kMaxHostName = 64;
constexpr int kQuitGraceMs = 100;

std::string currentErrorText(const char* unknown) {
    try {
        throw;
    } catch (const std::exception& error) {
        return errorText(error);
    } catch (...) {
        return unknown;
    }
}

} // namespace

TZeZI::TZeZI(Reactor& reactor, Network& network)
    : m_reactor(reactor)
    , m_network(network)
    , m_connector(std::make_unique<Connector>(*this, reactor, network))
    , m_sendTimer(reactor.createTimer([this] { queueTick(); })) {
    m_sendTimer->setInterval(m_floodInterval);
    m_sendTimer->start();
}

TZeZI::~TZeZI() = default;

void TZeZI::Connect() {
    m_kept.attemptNo = 1;
    AbortConnect = false;
    if (Host.empty()) {
        raise(OnServerMsg, std::string("* No HOST specified"));
        return;
    }
    // Host and port are taken first; the proxy and TLS settings as OnPreConnection leaves them.
    ServerLink::Target target{Host, Port, {}, false, {}};
    if (m_kept.state == TSessionState::ssDisconnected)
        raise(OnPreConnection);
    target.socks = SocksInfo;
    target.tls = InterceptEnabled;
    target.tlsOptions = Intercept;
    m_connector->start(std::move(target));
}

void TZeZI::Disconnect() {
    m_kept.state = TSessionState::ssDisconnected;
    if (m_connector->stop())
        endOfConnection(false);
}

void TZeZI::Quit(const std::string& Message) {
    SendLine("QUIT :" + Message, false);
    m_reactor.waitUntil([this] { return !m_connector->isEstablished(); }, kQuitGraceMs);
    Disconnect();
}

void TZeZI::connectedStep() {
    m_kept.state = TSessionState::ssRegistering;
    raise(OnConnect);
    const TUser user = UserInfo;
    const bool quoteEmail = user.Email.find(':') != std::string::npos;
    const std::string email = quoteEmail ? '"' + user.Email + '"' : user.Email;
    std::vector<std::string> lines;
    if (!user.Password.empty())
        lines.push_back("PASS :" + user.Password);
    lines.push_back("NICK " + user.Nick);
    lines.push_back("USER " + user.Nick + " " + email + " LOCALHOST :" + user.UserName);
    // A handler may end the connection on the way; the rest would only say "Not connected".
    for (const std::string& line : lines) {
        if (!m_connector->isEstablished())
            return;
        sendNow(line);
    }
}

void TZeZI::lineReceived(const std::string& line) {
    // A line that cannot be handled is dropped; the connection goes on with the next one.
    try {
        ProcessLine(line);
    } catch (...) {
        reportError(currentErrorText("Unknown error while handling a line from the server"));
    }
}

void TZeZI::connectionLost(const std::string& text) {
    reportError(text);
    endOfConnection(false);
}

void TZeZI::endOfConnection(bool emptyQueue) {
    m_kept.state = TSessionState::ssDisconnected;
    if (emptyQueue)
        ClearSendQueue();
    raise(OnDisConnect);
    m_kept.altNickSent = false;
}

void TZeZI::reportHandlerError() {
    reportError(currentErrorText("Unknown error in an event handler"));
}

void TZeZI::reportError(const std::string& text) {
    try {
        fireEvent(OnServerError, oneLine(text));
    } catch (...) {
        // The handler that would show it is the one that failed; nothing is left to tell.
    }
}

std::string TZeZI::LocalHostName() const {
    return m_network.localHostName().substr(0, kMaxHostName);
}

// DCC offers carry an IPv4 address, so the last IPv4 address of the host is the one used.
std::string TZeZI::LocalIP() const {
    if (!LocalIPOverride.empty())
        return LocalIPOverride;
    const std::vector<std::string> addresses = m_network.localHostAddresses();
    for (auto it = addresses.rbegin(); it != addresses.rend(); ++it)
        if (parseIPv4(*it))
            return *it;
    return {};
}

std::uint32_t TZeZI::LocalIPNumber() const {
    return parseIPv4(LocalIP()).value_or(0);
}

} // namespace kelrin
