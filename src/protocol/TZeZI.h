#pragma once

#include "base/DateTime.h"
#include "platform/Certificate.h"
#include "platform/Network.h"
#include "platform/Reactor.h"
#include "platform/TcpStream.h"
#include "protocol/SocksProxy.h"
#include "protocol/TReplies.h"
#include "protocol/TSessionState.h"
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
    TSessionState State = TSessionState::ssDisconnected;
    std::string CurrentNick;
    std::string ServerName;
    std::string LastCommand;
    int AttemptNo = 0;
    bool AltNickSent = false;
    std::deque<std::string> SendQueue;

    int FloodInterval() const { return m_floodInterval; }
    // Milliseconds between queued lines; a new value restarts the queue's timer.
    void SetFloodInterval(int milliseconds);

    void Connect();
    void Disconnect();
    // Sends QUIT, lets the loop run up to 100 ms for it to leave, then disconnects.
    void Quit(const std::string& Message);

    void ProcessLine(const std::string& Line);

    void SendLine(const std::string& Line, bool Queued);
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

    // Connection events.
    std::function<void()> OnPreConnection;
    std::function<void()> OnTlsStart;                              // the TLS handshake begins
    std::function<void(const Certificate& Leaf)> OnTlsCertificate; // once per TLS connection
    std::function<void()> OnConnect;
    std::function<void()> OnDisConnect;
    std::function<void(const std::string& ErrorMsg)> OnServerError;
    std::function<void(const std::string& Data)> OnSend;

    // Line events.
    std::function<void(const std::string& Text)> OnRaw;
    std::function<void(const std::string& Text, bool& DoHalt)> OnCallBack;
    std::function<void(const std::string& Data)> OnPing;
    std::function<void(const std::string& Command, const std::string& Nick,
                       const std::string& Address, const std::string& Content)>
        OnCommand;
    std::function<void(const std::string& Text)> OnServerMsg;
    std::function<void(const std::string& Nick, const std::string& Address, const std::string& Dest,
                       const std::string& Content)>
        OnPrivMsg;
    std::function<void(const std::string& From, const std::string& Dest, const std::string& Text)>
        OnNotice;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Channel, const std::string& Content)>
        OnAction;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Channel, const std::string& FileName)>
        OnSound;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Data)>
        OnDCC;
    std::function<void(const std::string& From, const std::string& Address, const std::string& CTCP,
                       const std::string& Request)>
        OnCTCPRequest;
    std::function<void(const std::string& From, const std::string& Address, const std::string& CTCP,
                       const std::string& Reply)>
        OnCTCPReply;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Channel)>
        OnJoin;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Channel, const std::string& PartMsg)>
        OnPart;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Channel, const std::string& Person,
                       const std::string& Reason)>
        OnKick;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& QuitMsg)>
        OnQuit;
    std::function<void(const std::string& OldNick, const std::string& Address,
                       const std::string& NewNick)>
        OnNick;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Channel, const std::string& Modes)>
        OnChannelMode;
    std::function<void(const std::string& Modes)> OnUserMode;
    std::function<void(const std::string& Nick, const std::string& Address,
                       const std::string& Channel)>
        OnInvite;
    std::function<void(const std::string& Oper, const std::string& Victium,
                       const std::string& Reason)>
        OnKill;
    std::function<void(const std::string& channel, const std::string& Who,
                       const std::string& Topic)>
        OnTopicChange;

    // Numeric reply events.
    std::function<void(const std::string& ServerName, const std::string& NickName)> OnLoggedIn;
    std::function<void(int CMD, const std::string& Content, const std::string& Nick,
                       const std::string& Address)>
        OnNumeric;
    std::function<void(int ErrorNumber, const std::string& Errormsg)> OnError;
    std::function<void(const std::string& Info)> OnInfo;
    std::function<void(const std::string& Data)> OnWhoIS;
    std::function<void(const std::string& Data)> OnWho;
    std::function<void(const std::string& Channel, const std::string& Data)> OnNames;
    std::function<void(const std::string& Channel, const std::string& Data)> OnNamesEnd;
    std::function<void(const std::string& Channel, const std::string& Title)> OnTopic;
    std::function<void(const std::string& channel, const std::string& Who, const DateTime& When)>
        OnTopicInfo;
    std::function<void(const std::string& Channel, const std::string& Modes)> OnChanModeIs;
    std::function<void(const std::string& Content)> OnMOTD;
    std::function<void(const std::string& Content)> OnMOTDEnd;
    std::function<void()> OnListBegin;
    std::function<void(const std::string& Data)> OnList;
    std::function<void()> OnListEnd;
    std::function<void(const std::string& RPL, const std::string& Content)> OnIRCX;
    std::function<void(const std::string& RPL, const std::string& Content)> OnIRCXError;

private:
    friend class Connector;

    void connectedStep();
    void lineReceived(const std::string& line);
    void connectionLost(const std::string& text);
    void endOfConnection(bool emptyQueue);
    void reportError(const std::string& text);
    void sendNow(const std::string& text);
    void queueTick();

    Reactor& m_reactor;
    Network& m_network;
    std::unique_ptr<Connector> m_connector;
    std::unique_ptr<Timer> m_sendTimer;
    int m_floodInterval = 500;
};

} // namespace kelrin
