#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>
#include <memory>
#include <string>

namespace kelrin::test {

// The far side of loopback connections, driven by the test: a listening server that keeps
// the last accepted connection, records what arrives and can answer, echo or hang up.
class LoopbackPeer {
public:
    enum class Reply { None, Echo, NotTls };

    // TLS when a configuration with a certificate and key is given.
    explicit LoopbackPeer(Reply reply = Reply::None, const QSslConfiguration* tls = nullptr);

    std::uint16_t port() const { return m_server->serverPort(); }
    bool hasConnection() const { return m_socket != nullptr; }
    const std::string& received() const { return m_received; }
    bool isDisconnected() const { return m_disconnected; }
    void send(const std::string& bytes);
    void hangUp();

private:
    void take(QTcpSocket* socket);
    void readAvailable();

    std::unique_ptr<QTcpServer> m_server;
    Reply m_reply;
    QTcpSocket* m_socket = nullptr;
    std::string m_received;
    bool m_disconnected = false;
};

} // namespace kelrin::test
