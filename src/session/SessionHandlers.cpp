/*
 * Connects the socket object's events to the session's handlers. Each event's callback is replaced
 * by a lambda that calls the matching free function, passing the session first and the event's
 * values after it. route binds one event, and RouteEvents applies it to every handled event. The
 * lambdas hold the session by reference, so the session has to outlive any callback the socket can
 * still fire.
 */
#include "session/SessionHandlers.h"

#include "session/SessionConnection.h"
#include "session/SessionCtcp.h"
#include "session/SessionMembership.h"
#include "session/SessionMessages.h"
#include "session/SessionNumerics.h"
#include "session/SessionReplies.h"
#include "session/SessionServerText.h"
#include "session/TServerForm.h"

#include <functional>

namespace kelrin {

namespace {

// Args is deduced from the event's std::function signature and Params from the handler's own, each
// on its own, so the two need not match exactly: each event value only has to convert to the
// handler's parameter.
template <class... Args, class... Params>
void route(TServerForm& session, std::function<void(Args...)>& event,
           void (*handler)(TServerForm&, Params...)) {
    // The function pointer is copied into the lambda, and each call passes the event's arguments
    // on to the handler as lvalues after the session.
    event = [&session, handler](Args... args) { handler(session, args...); };
}

} // namespace

// Assigning replaces whatever callback an event held, so calling this a second time still leaves
// one binding per event rather than two.
void RouteEvents(TServerForm& session) {
    TZeZI& sock = session.FSock();
    // Connection.
    route(session, sock.OnPreConnection, FSockPreConnection);
    route(session, sock.OnTlsStart, FSockTlsStart);
    route(session, sock.OnTlsCertificate, FSockTlsCertificate);
    route(session, sock.OnConnect, FSockConnect);
    route(session, sock.OnDisConnect, FSockDisConnect);
    route(session, sock.OnLoggedIn, FSockLoggedIn);
    route(session, sock.OnMOTDEnd, FSockMOTDEnd);
    // Server texts and raw lines.
    route(session, sock.OnCallBack, FSockCallBack);
    route(session, sock.OnRaw, FSockRaw);
    route(session, sock.OnSend, FSockSend);
    route(session, sock.OnServerError, FSockServerError);
    route(session, sock.OnServerMsg, FSockServerMsg);
    route(session, sock.OnPing, FSockPing);
    route(session, sock.OnCommand, FSockCommand);
    route(session, sock.OnMOTD, FSockMOTD);
    route(session, sock.OnInfo, FSockInfo);
    // Replies.
    route(session, sock.OnWho, FSockWho);
    route(session, sock.OnWhoIS, FSockWhoIS);
    route(session, sock.OnError, FSockError);
    route(session, sock.OnNumeric, FSockNumeric);
    // Membership, nicks, topics and modes.
    route(session, sock.OnJoin, FSockJoin);
    route(session, sock.OnPart, FSockPart);
    route(session, sock.OnKick, FSockKick);
    route(session, sock.OnQuit, FSockQuit);
    route(session, sock.OnNick, FSockNick);
    route(session, sock.OnInvite, FSockInvite);
    route(session, sock.OnKill, FSockKill);
    route(session, sock.OnTopic, FSockTopic);
    route(session, sock.OnTopicChange, FSockTopicChange);
    route(session, sock.OnTopicInfo, FSockTopicInfo);
    route(session, sock.OnChanModeIs, FSockChanModeIs);
    route(session, sock.OnUserMode, FSockUserMode);
    route(session, sock.OnChannelMode, FSockChannelMode);
    route(session, sock.OnNames, FSockNames);
    route(session, sock.OnNamesEnd, FSockNamesEnd);
    // Messages.
    route(session, sock.OnPrivMsg, FSockPrivMsg);
    route(session, sock.OnAction, FSockAction);
    route(session, sock.OnNotice, FSockNotice);
    // CTCP and sounds.
    route(session, sock.OnCTCPRequest, FSockCTCPRequest);
    route(session, sock.OnCTCPReply, FSockCTCPReply);
    route(session, sock.OnSound, FSockSound);
}

} // namespace kelrin
