/*
 * Implements Network on Qt: streams are QtTcpStream objects, and name lookups run through
 * QHostInfo and return a HostLookupResult with IPv4 addresses listed before IPv6 ones. Each
 * QtHostLookup owns a private receiver object, so destroying the lookup aborts the Qt lookup and
 * drops any result still queued for it.
 */
#include "QtNetwork.h"

#include "QtConversions.h"
#include "QtTcpStream.h"

#include <QHostInfo>
#include <QObject>

namespace kelrin {
namespace {

std::vector<std::string> ipv4First(const QList<QHostAddress>& addresses) {
    std::vector<std::string> ipv4;
    std::vector<std::string> ipv6;
    for (const QHostAddress& address : addresses) {
        bool isIPv4 = false;
        const quint32 value = address.toIPv4Address(&isIPv4);
        if (isIPv4)
            ipv4.push_back(QHostAddress(value).toString().toStdString());
        else
            ipv6.push_back(address.toString().toStdString());
    }
    ipv4.insert(ipv4.end(), ipv6.begin(), ipv6.end());
    return ipv4;
}

HostLookupResult toLookupResult(const QHostInfo& info) {
    return HostLookupResult{ipv4First(info.addresses()),
                            toSocketError(info.error(), info.errorString())};
}

class QtHostLookup : public HostLookup {
public:
    QtHostLookup(const std::string& name, std::function<void(const HostLookupResult&)> done)
        : m_done(std::move(done)) {
        // If Qt delivers the result while lookupHost is still running, finish sees m_starting and
        // reposts itself. This way done never runs before the caller holds the returned lookup.
        m_starting = true;
        m_id = QHostInfo::lookupHost(QString::fromStdString(name), &m_receiver,
                                     [this](const QHostInfo& info) { finish(info); });
        m_starting = false;
    }

    // Destroying the receiver drops a result that is still on its way.
    ~QtHostLookup() override { QHostInfo::abortHostLookup(m_id); }

private:
    void finish(const QHostInfo& info) {
        if (m_starting) {
            // The repost is queued on m_receiver, so it is dropped if the lookup is destroyed
            // first.
            QMetaObject::invokeMethod(
                &m_receiver, [this, info] { finish(info); }, Qt::QueuedConnection);
            return;
        }
        if (m_done)
            m_done(toLookupResult(info));
    }

    QObject m_receiver;
    std::function<void(const HostLookupResult&)> m_done;
    int m_id = -1;
    bool m_starting = false;
};

} // namespace

std::unique_ptr<TcpStream> QtNetwork::createTcpStream() {
    return std::make_unique<QtTcpStream>();
}

std::unique_ptr<HostLookup>
QtNetwork::lookupHost(const std::string& name, std::function<void(const HostLookupResult&)> done) {
    return std::make_unique<QtHostLookup>(name, std::move(done));
}

std::string QtNetwork::localHostName() const {
    return QHostInfo::localHostName().toStdString();
}

std::vector<std::string> QtNetwork::localHostAddresses() const {
    // fromName resolves synchronously on the calling thread, and its results keep the same
    // IPv4-first order as lookups.
    return ipv4First(QHostInfo::fromName(QHostInfo::localHostName()).addresses());
}

} // namespace kelrin
