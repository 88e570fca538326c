#pragma once

#include "base/LifetimeGuard.h"
#include "platform/Certificate.h"
#include "platform/Network.h"
#include "platform/Reactor.h"
#include "platform/TcpStream.h"
#include "protocol/LineReader.h"
#include "protocol/SocksHandshake.h"
#include "protocol/SocksProxy.h"

#include <memory>
#include <optional>
#include <string>

namespace kelrin {

// One connection attempt and, once it succeeds, the connection: TCP to the server or the
// proxy, the SOCKS exchange, the TLS handshake, then received bytes cut into lines. The SOCKS
// exchange and the TLS handshake must each finish within kHandshakeLimitMs, or the attempt
// fails. The listener may close the link from inside any of its calls; the link then goes
// quiet, so its owner must keep it alive until the call has returned.
class ServerLink {
public:
    class Listener {
    public:
        virtual void linkTlsStarting(ServerLink& link) = 0;
        virtual void linkCertificate(ServerLink& link, const Certificate& leaf) = 0;
        virtual void linkEstablished(ServerLink& link) = 0;
        virtual void linkFailed(ServerLink& link, const std::string& text) = 0;
        virtual void linkLine(ServerLink& link, const std::string& line) = 0;
        virtual void linkLost(ServerLink& link, const std::string& text) = 0;
        // A closed link has returned from its last call and may now be destroyed.
        virtual void linkReleased(ServerLink& link) = 0;

    protected:
        ~Listener() = default;
    };

    struct Target {
        std::string host;
        int port = 6667;
        SocksProxy socks;
        bool tls = false;
        TlsOptions tlsOptions;
    };

    static constexpr int kHandshakeLimitMs = 30'000;

    ServerLink(Reactor& reactor, Network& network, Target target, Listener& listener);
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    // Starts the attempt; the outcome arrives through the listener, never from inside open().
    void open();
    // Closes without reporting anything.
    void close();
    bool writeLine(std::string_view line);
    // Bytes written that the socket has not sent yet.
    std::size_t bytesToWrite() const { return m_stream ? m_stream->bytesToWrite() : 0; }

    bool isEstablished() const { return m_phase == Phase::Established; }
    bool isClosed() const { return m_phase == Phase::Closed; }
    // True while one of the link's calls is running (it must not be destroyed then).
    bool inUse() const { return m_depth > 0; }

private:
    class Entry;
    enum class Phase { Idle, Resolving, Connecting, Socks, Tls, Established, Closed };

    void connectStream(const std::string& host, int port);
    void resolved(const HostLookupResult& result);
    void connected();
    void encrypted();
    void received(std::string_view bytes);
    void streamFailed(const SocketError& error);
    void handleSocks(const SocksHandshake::Progress& progress);
    void enterHandshake(Phase phase);
    void handshakeTimedOut();
    void stopHandshakeTimer();
    void secureOrEstablish(const std::string& leftover);
    void establish(const std::string& leftover);
    void readLines(std::string_view bytes);
    void failLater(std::string text);
    void fail(const std::string& text);
    void lose(const std::string& text);
    std::string failureText(const SocketError& error) const;

    Reactor& m_reactor;
    Network& m_network;
    Target m_target;
    Listener& m_listener;
    Phase m_phase = Phase::Idle;
    std::unique_ptr<TcpStream> m_stream;
    std::unique_ptr<HostLookup> m_lookup;
    std::optional<std::uint32_t> m_targetIPv4;
    std::optional<SocksHandshake> m_socks;
    LineReader m_reader;
    std::unique_ptr<Timer> m_handshakeTimer;
    int m_depth = 0;
    LifetimeGuard m_guard; // last, so posted calls see it gone first
};

} // namespace kelrin
