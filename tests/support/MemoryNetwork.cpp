/*
 * Simulates a network in memory. MemoryNetwork keeps raw pointers to the streams it creates, each
 * stream removes itself when destroyed, and the test drives each stream's peer side by hand.
 * Connection attempts are logged as "host:port". A target with a scripted answer gets it through a
 * call posted to the reactor, which first checks that the network, the stream and the same attempt
 * still exist.
 */
#include "MemoryNetwork.h"

#include <algorithm>

namespace kelrin::test {

namespace {

std::string key(const std::string& host, std::uint16_t port) {
    return host + ":" + std::to_string(port);
}

// Destroying the lookup cancels it: the posted answer finds its guard gone.
class MemoryHostLookup : public HostLookup {
public:
    LifetimeGuard::Token token() const { return m_guard.token(); }

private:
    LifetimeGuard m_guard;
};

} // namespace

MemoryTcpStream::MemoryTcpStream(MemoryNetwork& network, Reactor& reactor)
    : m_network(network)
    , m_reactor(reactor) {}

MemoryTcpStream::~MemoryTcpStream() {
    // Removing itself keeps streams() accurate and lets pending connect answers see that the
    // stream is gone.
    m_network.forget(*this);
}

void MemoryTcpStream::connectToHost(const std::string& host, std::uint16_t port) {
    m_host = host;
    m_port = port;
    m_state = State::Connecting;
    m_encrypted = false;
    m_tlsRequested = false;
    m_closedByClient = false;
    // The number comes from the network's counter, so ids differ across streams and a stale answer
    // for an earlier attempt can be told apart.
    m_attemptId = ++m_network.m_attemptCounter;
    m_network.connecting(*this);
}

void MemoryTcpStream::startClientTls(const TlsOptions& options) {
    m_tlsRequested = true;
    m_tlsOptions = options;
}

bool MemoryTcpStream::write(std::string_view bytes) {
    if (m_state != State::Connected || m_failWrites)
        return false;
    (m_reading ? m_written : m_unread).append(bytes);
    return true;
}

void MemoryTcpStream::resumeReading() {
    m_reading = true;
    m_written += m_unread;
    m_unread.clear();
}

void MemoryTcpStream::close() {
    if (m_state != State::Unconnected)
        m_closedByClient = true;
    m_state = State::Unconnected;
    m_encrypted = false;
}

std::vector<Certificate> MemoryTcpStream::peerCertificateChain() const {
    return m_chain;
}

std::string MemoryTcpStream::localAddress() const {
    return m_state == State::Connected ? "127.0.0.1" : "";
}

void MemoryTcpStream::accept() {
    m_state = State::Connected;
    if (m_handlers.onConnected)
        m_handlers.onConnected();
}

void MemoryTcpStream::refuse(SocketError error) {
    fail(std::move(error));
}

void MemoryTcpStream::sendBytes(std::string_view bytes) {
    if (m_state == State::Connected && m_handlers.onData)
        m_handlers.onData(bytes);
}

void MemoryTcpStream::sendLine(std::string_view line) {
    sendBytes(std::string(line) + "\r\n");
}

void MemoryTcpStream::closeFromPeer(SocketError error) {
    fail(std::move(error));
}

void MemoryTcpStream::completeTls(std::vector<Certificate> chain) {
    m_chain = std::move(chain);
    m_encrypted = true;
    if (m_handlers.onEncrypted)
        m_handlers.onEncrypted();
}

void MemoryTcpStream::failTls(std::string text) {
    fail({SocketError::Kind::Tls, std::move(text)});
}

void MemoryTcpStream::fail(SocketError error) {
    // A stream that is already unconnected reports nothing. Each connection therefore gets at most
    // one onError, and errors after close() are dropped.
    if (m_state == State::Unconnected)
        return;
    m_state = State::Unconnected;
    m_encrypted = false;
    if (m_handlers.onError)
        m_handlers.onError(error);
}

std::vector<std::string> MemoryTcpStream::writtenLines() const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Example: "a\r\nb\r\nc" yields {"a", "b"}; the unterminated "c" waits for its CR LF.
    for (std::size_t end; (end = m_written.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(m_written.substr(start, end - start));
    return lines;
}

std::vector<std::string> MemoryTcpStream::takeWrittenLines() {
    // Splits the whole buffer again and skips the first m_taken lines. With "a\r\nb\r\n" and
    // m_taken 1, it returns {"b"} and sets m_taken to 2.
    auto lines = writtenLines();
    std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(m_taken),
                                   lines.end());
    m_taken = lines.size();
    return fresh;
}

MemoryNetwork::MemoryNetwork(Reactor& reactor)
    : m_reactor(reactor) {}

std::unique_ptr<TcpStream> MemoryNetwork::createTcpStream() {
    auto stream = std::make_unique<MemoryTcpStream>(*this, m_reactor);
    m_streams.push_back(stream.get());
    return stream;
}

std::unique_ptr<HostLookup>
MemoryNetwork::lookupHost(const std::string& name,
                          std::function<void(const HostLookupResult&)> done) {
    auto lookup = std::make_unique<MemoryHostLookup>();
    HostLookupResult result;
    // The answer is fixed from the table at call time; unknown names get HostNotFound.
    if (auto it = m_hosts.find(name); it != m_hosts.end())
        result.addresses = it->second;
    else
        result.error = {SocketError::Kind::HostNotFound, "Host not found"};
    // The answer is delivered on a later turn of the loop, never inside lookupHost(). The token
    // drops it if the caller has destroyed the lookup by then.
    m_reactor.post([live = lookup->token(), result, done = std::move(done)] {
        if (live.alive())
            done(result);
    });
    return lookup;
}

void MemoryNetwork::refuseConnections(std::string host, std::uint16_t port, SocketError error) {
    m_scripted[key(host, port)] = std::move(error);
}

void MemoryNetwork::acceptConnections(std::string host, std::uint16_t port) {
    // An empty optional scripts acceptance. The latest call for a target wins and applies to every
    // later attempt.
    m_scripted[key(host, port)] = std::nullopt;
}

void MemoryNetwork::addHost(std::string name, std::vector<std::string> addresses) {
    m_hosts[std::move(name)] = std::move(addresses);
}

void MemoryNetwork::setLocalHost(std::string name, std::vector<std::string> addresses) {
    m_localHostName = std::move(name);
    m_localAddresses = std::move(addresses);
}

void MemoryNetwork::connecting(MemoryTcpStream& stream) {
    const std::string target = key(stream.host(), stream.port());
    // Every attempt is logged, scripted or not. An unscripted stream stays Connecting until the
    // test calls accept() or refuse().
    m_attempts.push_back(target);
    auto scripted = m_scripted.find(target);
    if (scripted == m_scripted.end())
        return;
    // Copied now, so rescripting the target afterwards does not change this attempt's answer.
    const std::optional<SocketError> refusal = scripted->second;
    MemoryTcpStream* pointer = &stream;
    const std::uint64_t attempt = stream.attemptId();
    m_reactor.post([this, alive = m_guard.token(), pointer, attempt, refusal] {
        // The pointer is only compared, not followed, until it is found among the live streams.
        if (!alive.alive() ||
            std::find(m_streams.begin(), m_streams.end(), pointer) == m_streams.end())
            return;
        // The answer is dropped if the client has since redialled, closed or been accepted by the
        // test. Example: attempt 3 closed and redialled as attempt 4 before the loop runs; this
        // call sees 4 != 3 and returns.
        if (pointer->attemptId() != attempt || pointer->state() != TcpStream::State::Connecting)
            return;
        if (refusal)
            pointer->refuse(*refusal);
        else
            pointer->accept();
    });
}

void MemoryNetwork::forget(MemoryTcpStream& stream) {
    m_streams.erase(std::remove(m_streams.begin(), m_streams.end(), &stream), m_streams.end());
}

} // namespace kelrin::test
