#pragma once

#include "base/LifetimeGuard.h"
#include "platform/TcpStream.h"

#include <QAbstractSocket>
#include <QObject>

#include <deque>
#include <memory>

class QSslSocket;

namespace kelrin {

// A client stream on QSslSocket. Every connection gets a fresh socket; close() hands the old
// one over to finish sending what was written, so a last line (QUIT) still leaves.
class QtTcpStream : public TcpStream {
public:
    QtTcpStream();
    ~QtTcpStream() override;

    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    void connectToHost(const std::string& host, std::uint16_t port) override;
    void startClientTls(const TlsOptions& options) override;
    bool write(std::string_view bytes) override;
    std::size_t bytesToWrite() const override;
    void close() override;

    State state() const override;
    bool isEncrypted() const override;
    std::vector<Certificate> peerCertificateChain() const override;
    std::string localAddress() const override;

private:
    class OwnerCall;

    void attach(QSslSocket* socket);
    void dropSocket();
    void deliver(std::function<void()> call);
    void runDeferred();
    void readAvailable();
    void noteError(QAbstractSocket::SocketError error);
    void scheduleLoss();
    void reportLoss();

    QObject m_receiver; // context of socket connections and posted calls
    QSslSocket* m_socket = nullptr;
    Handlers m_handlers;
    int m_ownerCalls = 0;
    std::deque<std::function<void()>> m_deferred;
    bool m_runDeferredPosted = false;
    std::uint64_t m_generation = 0; // tells the current connection's signals from old ones
    SocketError m_error;
    bool m_lossPending = false;
    LifetimeGuard m_guard; // last, so a handler that destroys the stream is seen at once
};

} // namespace kelrin
