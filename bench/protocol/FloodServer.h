#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelrin::bench {

// A server on a loopback port, on its own thread with plain sockets, that sends a prepared
// block of bytes to the first client as fast as the socket takes them and reads (and drops)
// whatever the client sends. A payload too big to hold is given as pieces, each sent the
// number of times it says.
class FloodServer {
public:
    struct Piece {
        std::string bytes;
        std::size_t times = 1;
    };

    explicit FloodServer(std::string payload);
    explicit FloodServer(std::vector<Piece> pieces);
    ~FloodServer();
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    std::uint16_t port() const { return m_port; }
    // When the first byte was handed to the socket; valid once started() is true.
    bool started() const { return m_started.load(); }
    std::chrono::steady_clock::time_point firstByteTime() const { return m_firstByte; }
    // Empty unless sending failed.
    std::string error() const;

private:
    void run();
    void sendAll(int client);
    bool sendPiece(int client, const std::string& bytes);

    std::vector<Piece> m_pieces;
    int m_listener = -1;
    std::mutex m_clientMutex;
    int m_client = -1; // guarded by m_clientMutex
    std::uint16_t m_port = 0;
    std::chrono::steady_clock::time_point m_firstByte;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_failed{false};
    std::thread m_thread;
};

} // namespace kelrin::bench
