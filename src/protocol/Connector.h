#pragma once

#include "base/LifetimeGuard.h"
#include "platform/Network.h"
#include "platform/Reactor.h"
#include "protocol/ServerLink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class TZeZI;

// Runs the attempts of a Connect: the same host and port up to ConnectAttempts times, then
// the remaining ports, then the fallback servers, reporting each failure and each move. It
// owns the link the attempts lead to and hands its lines and its end to the engine.
class Connector : private ServerLink::Listener {
public:
    Connector(TZeZI& engine, Reactor& reactor, Network& network);
    ~Connector();
    Connector(const Connector&) = delete;
    Connector& operator=(const Connector&) = delete;

    // Starts a new series of attempts, ending the one in progress; does nothing while a
    // connection is established.
    void start(ServerLink::Target target);
    // Ends the attempts and closes the link silently; true when it was established.
    bool stop();

    bool isEstablished() const { return m_link && m_link->isEstablished(); }
    bool isConnecting() const { return m_link && !m_link->isEstablished(); }
    bool writeLine(std::string_view line) { return m_link && m_link->writeLine(line); }
    std::size_t bytesToWrite() const { return m_link ? m_link->bytesToWrite() : 0; }

private:
    void attempt();
    void failureStep(const std::string& text);
    void moveOn();
    bool takeFallbackServer();
    void retire();
    void collectLater();
    bool isCurrent(const ServerLink& link) const { return &link == m_link.get(); }

    void linkTlsStarting(ServerLink& link) override;
    void linkCertificate(ServerLink& link, const Certificate& leaf) override;
    void linkEstablished(ServerLink& link) override;
    void linkFailed(ServerLink& link, const std::string& text) override;
    void linkLine(ServerLink& link, const std::string& line) override;
    void linkLost(ServerLink& link, const std::string& text) override;
    void linkReleased(ServerLink& link) override;

    TZeZI& m_engine;
    Reactor& m_reactor;
    Network& m_network;
    ServerLink::Target m_target;
    std::unique_ptr<ServerLink> m_link;
    // Closed links wait here until no call of theirs is running any more.
    std::vector<std::unique_ptr<ServerLink>> m_retired;
    std::uint64_t m_series = 0;
    LifetimeGuard m_guard; // last, so posted calls see it gone first
};

} // namespace kelrin
