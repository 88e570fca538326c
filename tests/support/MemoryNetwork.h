#pragma once

#include "base/LifetimeGuard.h"
#include "platform/Network.h"
#include "platform/Reactor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

class MemoryNetwork;

// An in-memory client stream. The test plays the peer: it accepts or refuses the connection,
// sends lines, reads what the client wrote and closes from the far side. Peer actions are
// delivered at once, inside the call that makes them.
class MemoryTcpStream : public TcpStream {
public:
    MemoryTcpStream(MemoryNetwork& network, Reactor& reactor);
    ~MemoryTcpStream() override;

    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    void connectToHost(const std::string& host, std::uint16_t port) override;
    void startClientTls(const TlsOptions& options) override;
    bool write(std::string_view bytes) override;
    std::size_t bytesToWrite() const override { return m_unread.size(); }
    void close() override;
    State state() const override { return m_state; }
    bool isEncrypted() const override { return m_encrypted; }
    std::vector<Certificate> peerCertificateChain() const override;
    std::string localAddress() const override;

    // The peer's side.
    const std::string& host() const { return m_host; }
    std::uint16_t port() const { return m_port; }
    void accept();
    void refuse(SocketError error);
    void sendBytes(std::string_view bytes);
    void sendLine(std::string_view line); // adds CR LF
    void closeFromPeer(SocketError error = {SocketError::Kind::RemoteClosed, "closed by peer"});
    void completeTls(std::vector<Certificate> chain = {});
    void failTls(std::string text);
    void failWrites(bool fail) { m_failWrites = fail; }
    // While the peer does not read, what the client writes stays in the stream's buffer and
    // counts in bytesToWrite(); reading again takes it all.
    void stopReading() { m_reading = false; }
    void resumeReading();

    bool tlsRequested() const { return m_tlsRequested; }
    const TlsOptions& tlsOptions() const { return m_tlsOptions; }
    const std::string& written() const { return m_written; }
    // What the client wrote, split at CR LF (an unterminated tail is left out).
    std::vector<std::string> writtenLines() const;
    // Returns the complete lines written since the last call.
    std::vector<std::string> takeWrittenLines();
    void clearWritten() {
        m_written.clear();
        m_taken = 0;
    }
    bool closedByClient() const { return m_closedByClient; }
    // Tells connection attempts apart, even across streams.
    std::uint64_t attemptId() const { return m_attemptId; }

private:
    void fail(SocketError error);

    MemoryNetwork& m_network;
    Reactor& m_reactor;
    Handlers m_handlers;
    State m_state = State::Unconnected;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::uint64_t m_attemptId = 0;
    std::string m_written;
    std::string m_unread;
    std::size_t m_taken = 0;
    bool m_failWrites = false;
    bool m_reading = true;
    bool m_encrypted = false;
    bool m_tlsRequested = false;
    bool m_closedByClient = false;
    TlsOptions m_tlsOptions;
    std::vector<Certificate> m_chain;
};

// Hands out memory streams and answers name lookups from a table.
class MemoryNetwork : public Network {
public:
    explicit MemoryNetwork(Reactor& reactor);

    std::unique_ptr<TcpStream> createTcpStream() override;
    std::unique_ptr<HostLookup>
    lookupHost(const std::string& name, std::function<void(const HostLookupResult&)> done) override;
    std::string localHostName() const override { return m_localHostName; }
    std::vector<std::string> localHostAddresses() const override { return m_localAddresses; }

    // Connections whose target has a scripted answer are accepted or refused on the next
    // turn of the loop; the others wait for the test to call accept() or refuse().
    void refuseConnections(std::string host, std::uint16_t port, SocketError error);
    void acceptConnections(std::string host, std::uint16_t port);
    void addHost(std::string name, std::vector<std::string> addresses);
    void setLocalHost(std::string name, std::vector<std::string> addresses);

    // Every stream created and still alive, oldest first.
    const std::vector<MemoryTcpStream*>& streams() const { return m_streams; }
    MemoryTcpStream* lastStream() const { return m_streams.empty() ? nullptr : m_streams.back(); }
    // Every connection attempt made, as "host:port", in order.
    const std::vector<std::string>& attempts() const { return m_attempts; }

private:
    friend class MemoryTcpStream;
    void connecting(MemoryTcpStream& stream);
    void forget(MemoryTcpStream& stream);

    Reactor& m_reactor;
    std::vector<MemoryTcpStream*> m_streams;
    std::vector<std::string> m_attempts;
    std::uint64_t m_attemptCounter = 0;
    std::map<std::string, std::optional<SocketError>> m_scripted; // "host:port" -> refusal
    std::map<std::string, std::vector<std::string>> m_hosts;
    std::string m_localHostName = "testhost";
    std::vector<std::string> m_localAddresses = {"192.168.1.20"};
    LifetimeGuard m_guard; // last, so posted calls see it gone first
};

} // namespace kelrin::test
