/*
 * Runs a local listening server on a port the system picks, plain TCP or TLS, and adopts each
 * accepted connection as its current socket, so a later connection replaces an earlier one. Every
 * byte read is appended to one buffer and, by reply mode, echoed or answered with a fixed
 * plain-text line.
 */
#include "LoopbackPeer.h"

namespace kelrin::test {

LoopbackPeer::LoopbackPeer(Reply reply, const QSslConfiguration* tls)
    : m_reply(reply) {
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // A TLS server adds a connection only once its handshake is done.
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                     [this] {
                         while (m_server->hasPendingConnections())
                             take(m_server->nextPendingConnection());
                     });
    // Port 0 asks the system for a free port, which port() then reports.
    m_server->listen(QHostAddress::LocalHost, 0);
}

void LoopbackPeer::send(const std::string& bytes) {
    m_socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void LoopbackPeer::hangUp() {
    m_socket->disconnectFromHost();
}

void LoopbackPeer::take(QTcpSocket* socket) {
    m_socket = socket;
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { readAvailable(); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { m_disconnected = true; });
    // A TLS connection is handed over after its handshake; bytes may be waiting already.
    readAvailable();
}

void LoopbackPeer::readAvailable() {
    const QByteArray bytes = m_socket->readAll();
    // An empty read sends no reply, so the NotTls answer goes out only after the client has sent
    // something.
    if (bytes.isEmpty())
        return;
    m_received.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (m_reply == Reply::Echo)
        m_socket->write(bytes);
    else if (m_reply == Reply::NotTls)
        m_socket->write("this is not TLS\r\n");
}

} // namespace kelrin::test
