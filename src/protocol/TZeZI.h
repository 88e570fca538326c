#pragma once

#include "base/DateTime.h"
#include "platform/Certificate.h"
#include "platform/Network.h"
#include "platform/Reactor.h"
#include "platform/TcpStream.h"
#include "protocol/AutomaticBudget.h"
#include "protocol/ComposeLine.h"
#include "protocol/EngineEvents.h"
#include "protocol/EngineState.h"
#include "protocol/FireEvent.h"
#include "protocol/ParsedLine.h"
#include "protocol/SocksProxy.h"
#include "protocol/TReplies.h"
#include "protocol/TUser.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace kelrin {

class Connector;

// One connection to one IRC server: connects (ports, fallback servers, SOCKS, TLS), registers,
// turns every received line into typed events and sends lines at once or through a paced
// queue. Everything runs on the reactor's loop; handlers may call any operation, including
// Disconnect and Connect, but must not destroy the engine from inside an event.
class TZeZI {
public:
    TZeZI(Reactor& reactor, Network& network);
    ~TZeZI();
    TZeZI(const TZeZI&) = delete;
    TZeZI& operator=(const TZeZI&) = delete;

    // Set by the owner before connecting.
    std::string Host;
    int Port = 6667;
    TReplies CTCPInfo;
    TUser UserInfo;
    SocksProxy SocksInfo;
    TlsOptions Intercept; // an empty peer name means Host
    bool InterceptEnabled = false;
    int ConnectAttempts = 3;             // per host and port; below 1 counts as 1
    std::deque<std::string> ServerQueue; // fallback servers, "host:portlist"
    std::deque<std::string> PortQueue;   // remaining ports of Host
    std::deque<std::string> ExtraNicks;  // tried after AltNick
    std::string LocalIPOverride;
    bool CTCPOff = false;      // drops every CTCP request inside PRIVMSG
    bool AbortConnect = false; // stops further connection attempts

    // Kept by the engine.
    TSessionState State() const { return m_kept.state; }
    const std::string& CurrentNick() const { return m_kept.currentNick; }
    const std::string& ServerName() const { return m_kept.serverName; }
    const std::string& LastCommand() const { return m_kept.lastCommand; }
    int AttemptNo() const { return m_kept.attemptNo; }
    bool AltNickSent() const { return m_kept.altNickSent; }
    const std::deque<std::string>& SendQueue() const { return m_kept.sendQueue.lines(); }
    const std::deque<std::string>& AutomaticQueue() const { return m_kept.automaticQueue.lines(); }
    void ClearSendQueue() {
        m_kept.sendQueue.clear();
        m_kept.automaticQueue.clear();
    }
    // The received line being handled, tags included; an empty line outside its handling.
    const ParsedLine& CurrentLine() const;

    int FloodInterval() const { return m_floodInterval; }
    // Milliseconds between queued lines; a new value restarts the queue's timer.
    void SetFloodInterval(int milliseconds);

    void Connect();
    void Disconnect();
    // Sends QUIT, lets the loop run up to 100 ms for it to leave, then disconnects.
    void Quit(const std::string& Message);

    void ProcessLine(const std::string& Line);

    void SendLine(const std::string& Line, bool Queued);
    // A line the client builds by itself from the command and parameters of their kinds;
    // false, and nothing sent, when a parameter is not of its kind.
    bool SendChecked(std::string_view Command, std::initializer_list<LineParam> Params,
                     bool Queued);

    // A line the client sends by itself in answer to others (a CTCP reply, a question about a
    // new query's partner). It waits behind every line of the send queue, the answers of all
    // senders share one AutomaticBudget, and what waits to be written never grows past
    // kAutomaticRoom bytes because of them: an answer that does not fit is dropped.
    static constexpr std::size_t kAutomaticRoom = 64 * 1024;
    enum class AutoSend { Queued, Dropped, DroppedFirst };
    AutoSend SendAutomatic(const std::string& Line);
    void Say(const std::string& Target, const std::string& Text);
    void Notice(const std::string& Target, const std::string& Text);
    void SendCTCP(const std::string& Target, const std::string& Command, const std::string& Args);
    void SendCTCPReply(const std::string& Target, const std::string& Command,
                       const std::string& Args);
    void Join(const std::string& Channels);
    void Part(const std::string& Channel, const std::string& Message);
    void SetAway(const std::string& Message);
    void SetBack();
    void GetTopic(const std::string& Channel);
    void SetTopic(const std::string& Channel, const std::string& Text);

    std::string LocalHostName() const;
    std::string LocalIP() const;
    std::uint32_t LocalIPNumber() const;

    // The events (EngineEvents.h); an unassigned one is skipped. An exception thrown by a
    // handler of a line's events drops the rest of that line; one thrown by any other handler
    // is reported through OnServerError and the engine goes on. Nothing is reported for an
    // exception from OnServerError itself.
#define KELRIN_DECLARE_EVENT(Name, Parameters) std::function<void Parameters> Name;
    KELRIN_ENGINE_EVENTS(KELRIN_DECLARE_EVENT)
#undef KELRIN_DECLARE_EVENT

private:
    friend class Connector;

    // Raises an event of the engine's own steps (connecting, sending, ending): an exception
    // from the handler is reported, so the step always completes.
    template <class Event, class... Args>
    void raise(const Event& event, Args&&... args);
    void reportHandlerError();
    void reportError(const std::string& text);

    void dispatch(const ParsedLine& line);
    void connectedStep();
    void lineReceived(const std::string& line);
    void connectionLost(const std::string& text);
    void endOfConnection(bool emptyQueue);
    void sendNow(const std::string& text);
    void wrote(const std::string& line);
    bool overflows(std::size_t moreBytes) const;
    std::size_t waitingBytes() const;
    void dropOverflow();
    void queueTick();

    Reactor& m_reactor;
    Network& m_network;
    EngineState m_kept;
    const ParsedLine* m_currentLine = nullptr;
    std::unique_ptr<Connector> m_connector;
    std::unique_ptr<Timer> m_sendTimer;
    AutomaticBudget m_automaticBudget;
    int m_floodInterval = 500;
};

template <class Event, class... Args>
void TZeZI::raise(const Event& event, Args&&... args) {
    try {
        fireEvent(event, std::forward<Args>(args)...);
    } catch (...) {
        reportHandlerError();
    }
}

} // namespace kelrin
