/*
 * Serves a prepared byte stream over loopback TCP to one client, on a background thread. The
 * constructor binds port 0 so the kernel picks a free port, reads that port back, and only then
 * starts run(). run() accepts one client and publishes its descriptor under the mutex. It starts a
 * second thread that drains whatever the client writes, then sends every piece in order. The
 * destructor shuts down the listener and any live client socket to wake a blocked accept, send or
 * recv, then joins. m_firstByte is written before m_started is set, so a reader that sees
 * started() true also sees the time.
 */
#include "FloodServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace kelrin::bench {
namespace {

// Port 0 asks the kernel for any free port; both fields are converted to network byte order.
sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Reads until the client closes, so its writes (registration, PONG) never block.
void drain(int client) {
    char buffer[4096];
    // recv returns 0 when the client closes and a negative value on error or after shutdown;
    // either ends the loop.
    while (recv(client, buffer, sizeof buffer, 0) > 0) {
    }
}

} // namespace

FloodServer::FloodServer(std::string payload)
    : FloodServer(std::vector<Piece>{{std::move(payload), 1}}) {}

FloodServer::FloodServer(std::vector<Piece> pieces)
    : m_pieces(std::move(pieces)) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // The backlog is 1 because run() accepts only one client.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, 1) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("flood server: " + std::string(std::strerror(errno)));
    // getsockname has overwritten the address with the kernel's chosen port, which is turned back
    // to host order.
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

FloodServer::~FloodServer() {
    // Wakes an accept or a read that is still waiting.
    shutdown(m_listener, SHUT_RDWR);
    {
        const std::lock_guard lock(m_clientMutex);
        if (m_client >= 0)
            shutdown(m_client, SHUT_RDWR);
    }
    // The listener is closed only after the join, so run() never waits on a closed descriptor.
    m_thread.join();
    ::close(m_listener);
}

std::string FloodServer::error() const {
    return m_failed.load() ? "the flood server could not send everything" : "";
}

void FloodServer::run() {
    const int client = accept(m_listener, nullptr, nullptr);
    if (client < 0)
        return;
    {
        const std::lock_guard lock(m_clientMutex);
        m_client = client;
    }
    // Reading on a separate thread keeps the client's writes draining while this thread may block
    // in send.
    std::thread reader([client] { drain(client); });
    sendAll(client);
    reader.join();
    // The client is closed only after the reader has finished, and under the lock, so the
    // destructor never shuts down a closed descriptor.
    const std::lock_guard lock(m_clientMutex);
    ::close(client);
    m_client = -1;
}

void FloodServer::sendAll(int client) {
    m_firstByte = std::chrono::steady_clock::now();
    m_started.store(true);
    for (const Piece& piece : m_pieces) {
        for (std::size_t i = 0; i < piece.times; ++i) {
            if (!sendPiece(client, piece.bytes)) {
                m_failed.store(true);
                return;
            }
        }
    }
}

bool FloodServer::sendPiece(int client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a closed peer fail with an error instead of raising SIGPIPE. A
        // partial send moves the offset forward: with 100 bytes and 60 sent, the next call sends
        // the last 40.
        const ssize_t count = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        // A zero count or any error other than EINTR ends the send as failed.
        if (count <= 0)
            return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace kelrin::bench
