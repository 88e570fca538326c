/*
 * Implements TcpStream on a QSslSocket created for each connection. Qt signals from the current
 * socket become handler calls through deliver, which defers them during owner calls or while
 * earlier calls still wait. Handlers therefore keep their order and never run inside connect,
 * startClientTls, write or close. A loss reported by several signals collapses into one queued
 * reportLoss, which reads any remaining data, drops the socket and delivers a single onError. A
 * generation counter turns signals and queued reports from a replaced socket into no-ops.
 */
#include "QtTcpStream.h"

#include "QtConversions.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace kelrin {
namespace {

// How long a closed connection may take to send what was written before it.
constexpr int flushLimitMs = 5000;

// Reported when the socket became unconnected without Qt naming an error.
const SocketError remoteClosed{SocketError::Kind::RemoteClosed,
                               "The remote host closed the connection"};

} // namespace

// Marks the owner's own calls: whatever Qt reports during them is delivered afterwards.
class QtTcpStream::OwnerCall {
public:
    explicit OwnerCall(QtTcpStream& stream)
        : m_stream(stream) {
        // Counted rather than flagged, so nested guards leave deferral on until the outermost one
        // ends.
        ++m_stream.m_ownerCalls;
    }
    ~OwnerCall() { --m_stream.m_ownerCalls; }
    OwnerCall(const OwnerCall&) = delete;
    OwnerCall& operator=(const OwnerCall&) = delete;

private:
    QtTcpStream& m_stream;
};

QtTcpStream::QtTcpStream() = default;

QtTcpStream::~QtTcpStream() {
    dropSocket();
}

void QtTcpStream::connectToHost(const std::string& host, std::uint16_t port) {
    OwnerCall guard(*this);
    // Handler calls still waiting from the previous connection are discarded, so none reaches the
    // owner after the new connect.
    m_deferred.clear();
    // dropSocket bumps the generation, so any signal or queued loss report from the old socket is
    // ignored.
    dropSocket();
    // Created without a Qt parent: dropSocket releases it with deleteLater, possibly after this
    // stream is gone.
    auto* socket = new QSslSocket;
    socket->setProxy(QNetworkProxy::NoProxy); // proxies are the engine's own business
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    attach(socket);
    socket->connectToHost(QString::fromStdString(host), port);
}

void QtTcpStream::startClientTls(const TlsOptions& options) {
    OwnerCall guard(*this);
    // When not connected, nothing happens and no error is reported.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    QSslConfiguration config = m_socket->sslConfiguration();
    config.setProtocol(QSsl::TlsV1_2OrLater);
    // Every certificate is accepted for now; the chain is still there for the owner to show.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_socket->setSslConfiguration(config);
    // An empty peerName leaves Qt's own default verify name in place.
    if (!options.peerName.empty())
        m_socket->setPeerVerifyName(QString::fromStdString(options.peerName));
    m_socket->startClientEncryption();
}

bool QtTcpStream::write(std::string_view bytes) {
    OwnerCall guard(*this);
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    // Returns true only when Qt accepted the whole buffer: for 10 bytes, write must return 10.
    return m_socket->write(bytes.data(), size) == size;
}

// With TLS the plain text waiting to be encrypted and the encrypted bytes both count.
std::size_t QtTcpStream::bytesToWrite() const {
    if (!m_socket)
        return 0;
    return static_cast<std::size_t>(m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite());
}

void QtTcpStream::close() {
    OwnerCall guard(*this);
    // close leaves no socket behind, so no onError follows, and deliveries still pending are
    // discarded.
    m_deferred.clear();
    dropSocket();
}

TcpStream::State QtTcpStream::state() const {
    if (!m_socket)
        return State::Unconnected;
    switch (m_socket->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        return State::Connecting;
    case QAbstractSocket::ConnectedState:
        return State::Connected;
    // ClosingState, BoundState and ListeningState all report Unconnected.
    default:
        return State::Unconnected;
    }
}

bool QtTcpStream::isEncrypted() const {
    return m_socket && m_socket->isEncrypted();
}

std::vector<Certificate> QtTcpStream::peerCertificateChain() const {
    std::vector<Certificate> chain;
    if (!m_socket)
        return chain;
    for (const QSslCertificate& certificate : m_socket->peerCertificateChain())
        chain.push_back(toCertificate(certificate));
    return chain;
}

std::string QtTcpStream::localAddress() const {
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return {};
    const QHostAddress address = m_socket->localAddress();
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return (isIPv4 ? QHostAddress(ipv4) : address).toString().toStdString();
}

void QtTcpStream::attach(QSslSocket* socket) {
    m_socket = socket;
    // Each attach takes a new generation that every connection below captures. Once dropSocket or
    // a later attach increments m_generation, leftover signals from this socket do nothing.
    const std::uint64_t generation = ++m_generation;
    auto current = [this, generation] { return generation == m_generation; };
    // The connections use m_receiver as context, so they end when this stream is destroyed.
    QObject::connect(socket, &QSslSocket::connected, &m_receiver, [this, current] {
        if (current())
            deliver([this] {
                if (m_handlers.onConnected)
                    m_handlers.onConnected();
            });
    });
    QObject::connect(socket, &QSslSocket::encrypted, &m_receiver, [this, current] {
        if (current())
            deliver([this] {
                if (m_handlers.onEncrypted)
                    m_handlers.onEncrypted();
            });
    });
    // Bytes are read right away, and only the onData call goes through deliver.
    QObject::connect(socket, &QSslSocket::readyRead, &m_receiver, [this, current] {
        if (current())
            readAvailable();
    });
    QObject::connect(socket, &QSslSocket::errorOccurred, &m_receiver,
                     [this, current](QAbstractSocket::SocketError error) {
                         if (current())
                             noteError(error);
                     });
    QObject::connect(socket, &QSslSocket::stateChanged, &m_receiver,
                     [this, current](QAbstractSocket::SocketState state) {
                         // A socket that reaches UnconnectedState without errorOccurred still
                         // schedules a loss, which is then reported as remoteClosed.
                         if (current() && state == QAbstractSocket::UnconnectedState)
                             scheduleLoss();
                     });
}

void QtTcpStream::dropSocket() {
    if (!m_socket)
        return;
    QSslSocket* socket = std::exchange(m_socket, nullptr);
    ++m_generation;
    // Resetting the error and the pending flag readies the stream for a new socket. A loss report
    // already queued is voided by the generation check.
    m_error = {};
    m_lossPending = false;
    // Only the connections to m_receiver are removed; the deleteLater connection below is made
    // afterwards.
    QObject::disconnect(socket, nullptr, &m_receiver, nullptr);
    // A connected socket gets a graceful disconnect, which flushes written bytes first; a socket
    // in any other state is aborted at once.
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->disconnectFromHost();
    else
        socket->abort();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // Otherwise the socket frees itself on disconnected, or after flushLimitMs at the latest. The
    // timer has the socket as context, so it is dropped if the socket is already deleted.
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(flushLimitMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void QtTcpStream::deliver(std::function<void()> call) {
    // A call runs at once only outside owner calls and with nothing queued. Queuing behind waiting
    // calls keeps order: data arriving while onConnected is deferred is delivered after it.
    if (m_ownerCalls == 0 && m_deferred.empty()) {
        call();
        return;
    }
    m_deferred.push_back(std::move(call));
    // One posted runDeferred serves every queued call.
    if (!m_runDeferredPosted) {
        m_runDeferredPosted = true;
        QMetaObject::invokeMethod(
            &m_receiver, [this] { runDeferred(); }, Qt::QueuedConnection);
    }
}

void QtTcpStream::runDeferred() {
    // The flag is cleared before the loop, so calls queued during it are taken here, and the extra
    // runner then posted finds the queue empty.
    m_runDeferredPosted = false;
    // A handler may destroy this stream, so the token is checked before the next queued call is
    // touched.
    const LifetimeGuard::Token alive = m_guard.token();
    while (!m_deferred.empty()) {
        auto call = std::move(m_deferred.front());
        m_deferred.pop_front();
        call();
        if (!alive.alive())
            return;
    }
}

void QtTcpStream::readAvailable() {
    // m_socket is non-null here, since both callers run only while the generation still matches.
    if (!m_socket->isOpen() || m_socket->bytesAvailable() <= 0)
        return;
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty())
        return;
    // The QByteArray is captured by value, so the string_view passed to onData stays valid even
    // when delivery is deferred.
    deliver([this, bytes] {
        if (m_handlers.onData)
            m_handlers.onData(std::string_view(bytes.constData(), bytes.size()));
    });
}

void QtTcpStream::noteError(QAbstractSocket::SocketError error) {
    // Only the first error of a loss is kept; later signals do not replace it.
    if (!m_error.isError())
        m_error = toSocketError(error, m_socket->errorString());
    scheduleLoss();
}

// Qt reports a loss in several signals whose order varies; one posted report gathers them.
void QtTcpStream::scheduleLoss() {
    if (m_lossPending)
        return;
    m_lossPending = true;
    // The generation taken now voids the report if the socket is dropped or replaced before it
    // runs.
    const std::uint64_t generation = m_generation;
    QMetaObject::invokeMethod(
        &m_receiver,
        [this, generation] {
            if (generation == m_generation)
                reportLoss();
        },
        Qt::QueuedConnection);
}

void QtTcpStream::reportLoss() {
    const LifetimeGuard::Token alive = m_guard.token();
    const std::uint64_t generation = m_generation;
    // Bytes still buffered are read first, so onData gets them before onError. A handler run then
    // may close, reconnect or destroy this stream, hence the checks.
    readAvailable();
    if (!alive.alive() || generation != m_generation)
        return;
    // Without an error from Qt, the loss is treated as the peer closing.
    const SocketError error = m_error.isError() ? m_error : remoteClosed;
    // The socket is dropped before onError is delivered, so state() is Unconnected when the
    // handler runs.
    dropSocket();
    deliver([this, error] {
        if (m_handlers.onError)
            m_handlers.onError(error);
    });
}

} // namespace kelrin
