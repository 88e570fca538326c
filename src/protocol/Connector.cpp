/*
 * Drives a series of connection attempts: attempt builds a fresh ServerLink for m_target, and the
 * link's listener calls decide whether to retry, move to another port or server, or pass lines and
 * losses to the engine. The retry count lives in the engine's kept attemptNo, so the engine and
 * these steps share it. Each callback first checks isCurrent, so a closed link that still reports
 * is ignored. Closed links are parked in m_retired and deleted by a posted call once inUse is
 * false, since a link can be closed from inside its own callback.
 */
#include "protocol/Connector.h"

#include "protocol/Decimal.h"
#include "protocol/PortList.h"
#include "protocol/TZeZI.h"

#include <algorithm>

namespace kelrin {

Connector::Connector(TZeZI& engine, Reactor& reactor, Network& network)
    : m_engine(engine)
    , m_reactor(reactor)
    , m_network(network) {}

Connector::~Connector() = default;

void Connector::start(ServerLink::Target target) {
    if (isEstablished())
        return;
    // Bumping the series lets a failureStep already running notice that a handler restarted the
    // attempts.
    ++m_series;
    retire();
    m_target = std::move(target);
    attempt();
}

bool Connector::stop() {
    ++m_series;
    const bool established = isEstablished();
    retire();
    return established;
}

void Connector::attempt() {
    // A ConnectAttempts below 1 counts as 1; an attemptNo past the limit means the series has
    // given up.
    const int attempts = std::max(1, m_engine.ConnectAttempts);
    if (m_engine.AbortConnect || m_engine.m_kept.attemptNo > attempts)
        return;
    ServerLink::Listener& listener = *this;
    m_link = std::make_unique<ServerLink>(m_reactor, m_network, m_target, listener);
    m_link->open();
}

void Connector::failureStep(const std::string& text) {
    const std::uint64_t series = m_series;
    m_engine.reportError(text);
    // reportError runs owner handlers, which may call start or stop; going on would then retry a
    // target no longer wanted.
    if (series != m_series)
        return; // a handler connected or disconnected meanwhile
    const int attempts = std::max(1, m_engine.ConnectAttempts);
    int& attemptNo = m_engine.m_kept.attemptNo;
    if (attemptNo < attempts) {
        ++attemptNo;
        attempt();
    } else if (attemptNo == attempts) {
        // Once attemptNo exceeds the limit, neither branch runs, so late failures do nothing.
        moveOn();
    }
}

void Connector::moveOn() {
    TZeZI& engine = m_engine;
    if (!engine.PortQueue.empty()) {
        // A queued port that does not parse becomes port 0.
        engine.Port = parseInt32(engine.PortQueue.front()).value_or(0);
        engine.PortQueue.pop_front();
        engine.raise(engine.OnServerMsg,
                     "Trying port " + std::to_string(engine.Port) + " on " + engine.Host);
        engine.Connect();
    } else if (takeFallbackServer()) {
        engine.raise(engine.OnServerMsg,
                     "Trying " + engine.Host + " on port " + std::to_string(engine.Port));
        engine.Connect();
    } else {
        ++engine.m_kept.attemptNo; // gives up without a further message
    }
}

bool Connector::takeFallbackServer() {
    TZeZI& engine = m_engine;
    while (!engine.ServerQueue.empty()) {
        const std::string entry = engine.ServerQueue.front();
        engine.ServerQueue.pop_front();
        const std::size_t colon = entry.find(':');
        // An entry without ':' yields an empty port list and is skipped; otherwise the host is the
        // text before the first ':', and the remaining ports replace PortQueue.
        const std::vector<int> ports =
            ParsePortList(colon == std::string::npos ? std::string_view{}
                                                     : std::string_view(entry).substr(colon + 1));
        // An entry whose port list names no port cannot be tried.
        if (ports.empty())
            continue;
        engine.Host = entry.substr(0, colon);
        engine.Port = ports.front();
        engine.PortQueue.clear();
        for (std::size_t i = 1; i < ports.size(); ++i)
            engine.PortQueue.push_back(std::to_string(ports[i]));
        return true;
    }
    return false;
}

void Connector::retire() {
    if (!m_link)
        return;
    m_link->close();
    m_retired.push_back(std::move(m_link));
    collectLater();
}

void Connector::collectLater() {
    m_reactor.post([this, alive = m_guard.token()] {
        if (alive.alive())
            std::erase_if(m_retired, [](const auto& link) { return !link->inUse(); });
    });
}

void Connector::linkTlsStarting(ServerLink& link) {
    if (isCurrent(link))
        m_engine.raise(m_engine.OnTlsStart);
}

void Connector::linkCertificate(ServerLink& link, const Certificate& leaf) {
    if (isCurrent(link))
        m_engine.raise(m_engine.OnTlsCertificate, leaf);
}

void Connector::linkEstablished(ServerLink& link) {
    if (isCurrent(link))
        m_engine.connectedStep();
}

void Connector::linkFailed(ServerLink& link, const std::string& text) {
    if (!isCurrent(link))
        return;
    // The failed link is retired before failureStep, so attempt can install a new one in m_link.
    retire();
    failureStep(text);
}

void Connector::linkLine(ServerLink& link, const std::string& line) {
    if (isCurrent(link))
        m_engine.lineReceived(line);
}

void Connector::linkLost(ServerLink& link, const std::string& text) {
    if (!isCurrent(link))
        return;
    retire();
    m_engine.connectionLost(text);
}

void Connector::linkReleased(ServerLink& link) {
    // Only a released link that was already retired triggers another collection; the current link
    // stays owned.
    const bool retired = std::any_of(m_retired.begin(), m_retired.end(),
                                     [&](const auto& kept) { return kept.get() == &link; });
    if (retired)
        collectLater();
}

} // namespace kelrin
