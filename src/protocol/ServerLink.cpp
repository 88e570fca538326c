/*
 * Takes one server connection from start to finish. The steps are an optional name lookup (for
 * SOCKS4), TCP to the server or proxy, the SOCKS exchange run by SocksHandshake, optional TLS, and
 * then lines from LineReader. m_phase records the current step. Every stream, lookup, timer and
 * posted callback opens an Entry and checks m_phase first, so a callback that comes late or after
 * close() does nothing. Any listener call may close the link, so the code checks m_phase again
 * after each one. Entry counts nested calls in m_depth, and linkReleased fires only when the
 * outermost call returns on a closed link.
 */
#include "protocol/ServerLink.h"

#include "protocol/Ipv4Address.h"
#include "protocol/SocketErrorText.h"

namespace kelrin {

namespace {

// Accepts 1 to 65535, so 0, negative values and 70000 are rejected. This also means the later
// casts to std::uint16_t cannot wrap.
bool validPort(int port) {
    return port >= 1 && port <= 65535;
}

std::string invalidPortText(int port) {
    return "Port " + std::to_string(port) + " is not a valid port number";
}

} // namespace

// Marks the link busy while one of its calls runs; a closed link that becomes idle says so.
class ServerLink::Entry {
public:
    explicit Entry(ServerLink& link)
        : m_link(link) {
        ++m_link.m_depth;
    }
    // Only the outermost exit reports. If a listener call leads to another callback, depth drops
    // from 2 to 1 with no report, and linkReleased fires when it reaches 0.
    ~Entry() {
        if (--m_link.m_depth == 0 && m_link.isClosed())
            m_link.m_listener.linkReleased(m_link);
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

private:
    ServerLink& m_link;
};

ServerLink::ServerLink(Reactor& reactor, Network& network, Target target, Listener& listener)
    : m_reactor(reactor)
    , m_network(network)
    , m_target(std::move(target))
    , m_listener(listener) {}

// Closes the stream but sends nothing to the listener.
ServerLink::~ServerLink() {
    if (m_stream)
        m_stream->close();
}

// The IPv4 form of the host is parsed first because the SOCKS requests carry it. Bad ports go
// through failLater so the outcome never reaches the listener from inside open(). The target port
// is checked before the proxy port.
void ServerLink::open() {
    const SocksProxy& socks = m_target.socks;
    m_targetIPv4 = parseIPv4(m_target.host);
    if (!validPort(m_target.port))
        return failLater(invalidPortText(m_target.port));
    if (!socks.enabled())
        return connectStream(m_target.host, m_target.port);
    if (!validPort(socks.port))
        return failLater("SOCKS proxy: " + invalidPortText(socks.port));
    // SOCKS4A and SOCKS5 can send the name itself, so only plain SOCKS4 with a non-numeric host
    // needs this lookup.
    if (socks.version == SocksProxy::Version::Socks4 && !m_targetIPv4) {
        // SOCKS4 carries only an IPv4 address, so the name is resolved here.
        m_phase = Phase::Resolving;
        m_lookup = m_network.lookupHost(
            m_target.host, [this](const HostLookupResult& result) { resolved(result); });
        return;
    }
    connectStream(socks.host, socks.port);
}

// Closed is set before the stream closes. Any failure the close reports then reaches streamFailed,
// which ignores the Closed phase.
void ServerLink::close() {
    m_phase = Phase::Closed;
    stopHandshakeTimer();
    if (m_stream)
        m_stream->close();
}

// Returns false before and after the established phase. Otherwise it returns the stream's write
// result for the line with CR LF appended.
bool ServerLink::writeLine(std::string_view line) {
    if (!isEstablished())
        return false;
    std::string bytes;
    bytes.reserve(line.size() + 2);
    bytes.append(line).append("\r\n");
    return m_stream->write(bytes);
}

// Any earlier stream object is replaced. The handlers capture this, and the stream is owned
// through m_stream, so it goes with the link.
void ServerLink::connectStream(const std::string& host, int port) {
    m_phase = Phase::Connecting;
    m_stream = m_network.createTcpStream();
    m_stream->setHandlers({
        [this] { connected(); },
        [this] { encrypted(); },
        [this](std::string_view bytes) { received(bytes); },
        [this](const SocketError& error) { streamFailed(error); },
    });
    m_stream->connectToHost(host, static_cast<std::uint16_t>(port));
}

// The first IPv4 address in the result is used. A result that holds only IPv6 addresses is
// reported as host not found.
void ServerLink::resolved(const HostLookupResult& result) {
    Entry entry(*this);
    if (m_phase != Phase::Resolving)
        return;
    if (result.error.isError())
        return fail(socketErrorText(result.error));
    for (const std::string& address : result.addresses) {
        if (const auto ipv4 = parseIPv4(address)) {
            m_targetIPv4 = ipv4;
            return connectStream(m_target.socks.host, m_target.socks.port);
        }
    }
    fail(socketErrorText({SocketError::Kind::HostNotFound, {}}));
}

// With no proxy, there are no extra bytes to pass on. With a proxy, the handshake timer starts
// before the first SOCKS bytes are written.
void ServerLink::connected() {
    Entry entry(*this);
    if (m_phase != Phase::Connecting)
        return;
    if (!m_target.socks.enabled())
        return secureOrEstablish({});
    enterHandshake(Phase::Socks);
    m_socks.emplace(m_target.socks, m_target.host, static_cast<std::uint16_t>(m_target.port),
                    m_targetIPv4);
    handleSocks(m_socks->start());
}

// The leaf is the first certificate of the chain. The listener may close the link while checking
// it, so the phase is checked again before establishing.
void ServerLink::encrypted() {
    Entry entry(*this);
    if (m_phase != Phase::Tls)
        return;
    const std::vector<Certificate> chain = m_stream->peerCertificateChain();
    if (!chain.empty()) {
        m_listener.linkCertificate(*this, chain.front());
        if (m_phase != Phase::Tls)
            return;
    }
    establish({});
}

// Bytes that arrive while connecting, during TLS or after close are dropped.
void ServerLink::received(std::string_view bytes) {
    Entry entry(*this);
    if (m_phase == Phase::Established)
        readLines(bytes);
    else if (m_phase == Phase::Socks)
        handleSocks(m_socks->receive(bytes));
}

// Once established, a stream error is reported as lost. Before that it is reported as failed, with
// text chosen for the phase.
void ServerLink::streamFailed(const SocketError& error) {
    Entry entry(*this);
    if (m_phase == Phase::Established)
        lose(socketErrorText(error));
    else if (m_phase != Phase::Closed)
        fail(failureText(error));
}

// A Waiting step with nothing to send changes nothing. Bytes are written before the Done check,
// and leftover holds server bytes that came in the same read as the proxy's last reply.
void ServerLink::handleSocks(const SocksHandshake::Progress& progress) {
    using Status = SocksHandshake::Progress::Status;
    if (progress.status == Status::Failed)
        return fail(progress.error);
    if (!progress.send.empty() && !m_stream->write(progress.send))
        return fail("Could not send the request to the SOCKS proxy");
    if (progress.status == Status::Done)
        secureOrEstablish(progress.leftover);
}

// The TLS peer name defaults to the target host, never the proxy host. linkTlsStarting may close
// the link, so the phase is checked before the handshake starts.
void ServerLink::secureOrEstablish(const std::string& leftover) {
    if (!m_target.tls)
        return establish(leftover);
    enterHandshake(Phase::Tls);
    m_listener.linkTlsStarting(*this);
    if (m_phase != Phase::Tls)
        return;
    TlsOptions options = m_target.tlsOptions;
    if (options.peerName.empty())
        options.peerName = m_target.host;
    m_stream->startClientTls(options);
}

// The phase is set before linkEstablished so writeLine works inside that call. Leftover bytes are
// read only afterwards, and only if the link is still established.
void ServerLink::establish(const std::string& leftover) {
    m_phase = Phase::Established;
    stopHandshakeTimer();
    m_listener.linkEstablished(*this);
    if (m_phase == Phase::Established && !leftover.empty())
        readLines(leftover);
}

// A proxy or server that accepts and then says nothing would hold the attempt for ever.
void ServerLink::enterHandshake(Phase phase) {
    // The timer is created once and reused, and start() is called again on each phase entry.
    m_phase = phase;
    if (!m_handshakeTimer) {
        m_handshakeTimer = m_reactor.createTimer([this] { handshakeTimedOut(); });
        m_handshakeTimer->setSingleShot(true);
        m_handshakeTimer->setInterval(kHandshakeLimitMs);
    }
    m_handshakeTimer->start();
}

// Stopped, not destroyed: the link may close from inside the timer's own call.
void ServerLink::stopHandshakeTimer() {
    if (m_handshakeTimer)
        m_handshakeTimer->stop();
}

// Fires only in the Socks or Tls phase; at any other phase it does nothing. With 30000 ms the text
// says 30 seconds.
void ServerLink::handshakeTimedOut() {
    Entry entry(*this);
    const std::string seconds = std::to_string(kHandshakeLimitMs / 1000);
    if (m_phase == Phase::Socks)
        fail("The SOCKS proxy " + m_target.socks.host + ":" + std::to_string(m_target.socks.port) +
             " did not complete the exchange within " + seconds + " seconds");
    else if (m_phase == Phase::Tls)
        fail("TLS handshake with " + m_target.host + " did not finish within " + seconds +
             " seconds");
}

// Lines go to the listener one at a time. If the listener closes the link, the loop stops and the
// remaining bytes stay in m_reader.
void ServerLink::readLines(std::string_view bytes) {
    m_reader.append(bytes);
    std::string line;
    while (m_reader.next(line) == LineReader::Result::Line) {
        m_listener.linkLine(*this, line);
        if (m_phase != Phase::Established)
            return;
    }
}

// Connecting is set so that a close() before the posted call runs turns it into nothing. The guard
// token stops the call if the link has already been destroyed.
void ServerLink::failLater(std::string text) {
    m_phase = Phase::Connecting;
    m_reactor.post([this, alive = m_guard.token(), text = std::move(text)] {
        if (!alive.alive())
            return;
        Entry entry(*this);
        if (m_phase == Phase::Connecting)
            fail(text);
    });
}

// The link closes before it reports, so the listener sees a closed link. linkReleased follows when
// the enclosing Entry unwinds.
void ServerLink::fail(const std::string& text) {
    close();
    m_listener.linkFailed(*this, text);
}

void ServerLink::lose(const std::string& text) {
    close();
    m_listener.linkLost(*this, text);
}

// Failures in the Socks and Tls phases get texts that say which step failed. Every other failure
// uses the general socket text.
std::string ServerLink::failureText(const SocketError& error) const {
    if (m_phase == Phase::Socks && error.kind == SocketError::Kind::RemoteClosed)
        return "The SOCKS proxy closed the connection before the server was reached";
    if (m_phase == Phase::Tls && error.kind == SocketError::Kind::Tls)
        return "TLS handshake with " + m_target.host + " failed: " + error.text;
    return socketErrorText(error);
}

} // namespace kelrin
