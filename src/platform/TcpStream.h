#pragma once

#include "platform/Certificate.h"
#include "platform/SocketError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

struct TlsOptions {
    std::string peerName; // server name sent in the handshake
};

// A client TCP connection driven by the main loop. Handlers run on the loop; none runs
// from inside a call the owner makes (connect, write, close) except where noted.
class TcpStream {
public:
    enum class State { Unconnected, Connecting, Connected };

    struct Handlers {
        std::function<void()> onConnected;
        std::function<void()> onEncrypted; // the TLS handshake finished
        std::function<void(std::string_view bytes)> onData;
        // Connecting failed, or an open connection was lost or closed by the peer. The stream
        // is unconnected when this runs. close() by the owner reports nothing.
        std::function<void(const SocketError& error)> onError;
    };

    virtual ~TcpStream() = default;

    virtual void setHandlers(Handlers handlers) = 0;
    virtual void connectToHost(const std::string& host, std::uint16_t port) = 0;
    // Starts a client handshake on the open connection; bytes written afterwards are
    // encrypted, and onData delivers decrypted bytes once onEncrypted has run.
    virtual void startClientTls(const TlsOptions& options) = 0;
    // Queues the bytes for sending; false when the stream cannot take them.
    virtual bool write(std::string_view bytes) = 0;
    // Bytes written that have not been handed to the network yet: they grow while the peer
    // does not read.
    virtual std::size_t bytesToWrite() const = 0;
    virtual void close() = 0;

    virtual State state() const = 0;
    virtual bool isEncrypted() const = 0;
    // The peer's chain, leaf first; empty before the handshake.
    virtual std::vector<Certificate> peerCertificateChain() const = 0;
    // This side's address of the connection, dotted; empty when unconnected.
    virtual std::string localAddress() const = 0;
};

} // namespace kelrin
