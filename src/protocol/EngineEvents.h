/*
 * Declares every engine event once as an X-macro that each user expands with its own X. Each entry
 * gives the event name and its parameters as one parenthesised list, which an expansion can put
 * right after a name to form a signature, or drop as the visitor below does. The list fixes the
 * order forEachEvent follows: connection, received lines and their commands, then numeric replies.
 * OnCallBack takes DoHalt by reference, so its handler can write a value back. Certificate and
 * DateTime are not declared here, so an expansion that uses the parameters needs them visible.
 */
#pragma once

#include <string_view>

// Every event of the protocol engine, each once with its parameters: X(Name, (parameters)).
// The engine's slots and everything that handles all events (the test recorder, the
// benchmark's handlers, the text front end's printer) are made from this list, so an event is
// added or changed here and nowhere else. Names and parameters are the engine's public form.
// clang-format off
#define KELRIN_ENGINE_EVENTS(X)                                                                   \
    /* The connection. */                                                                         \
    X(OnPreConnection, ())                                                                        \
    X(OnTlsStart, ())                                                                             \
    X(OnTlsCertificate, (const Certificate& Leaf))                                                \
    X(OnConnect, ())                                                                              \
    X(OnDisConnect, ())                                                                           \
    X(OnServerError, (const std::string& ErrorMsg))                                               \
    X(OnSend, (const std::string& Data))                                                          \
    /* Every received line, then its command. */                                                  \
    X(OnRaw, (const std::string& Text))                                                           \
    X(OnCallBack, (const std::string& Text, bool& DoHalt))                                        \
    X(OnPing, (const std::string& Data))                                                          \
    X(OnCommand, (const std::string& Command, const std::string& Nick,                            \
                  const std::string& Address, const std::string& Content))                        \
    X(OnServerMsg, (const std::string& Text))                                                     \
    X(OnPrivMsg, (const std::string& Nick, const std::string& Address, const std::string& Dest,   \
                  const std::string& Content))                                                    \
    X(OnNotice, (const std::string& From, const std::string& Dest, const std::string& Text))      \
    X(OnAction, (const std::string& Nick, const std::string& Address,                             \
                 const std::string& Channel, const std::string& Content))                         \
    X(OnSound, (const std::string& Nick, const std::string& Address, const std::string& Channel,  \
                const std::string& FileName))                                                     \
    X(OnDCC, (const std::string& Nick, const std::string& Address, const std::string& Data))      \
    X(OnCTCPRequest, (const std::string& From, const std::string& Address,                        \
                      const std::string& CTCP, const std::string& Request))                       \
    X(OnCTCPReply, (const std::string& From, const std::string& Address,                          \
                    const std::string& CTCP, const std::string& Reply))                           \
    X(OnJoin, (const std::string& Nick, const std::string& Address, const std::string& Channel))  \
    X(OnPart, (const std::string& Nick, const std::string& Address, const std::string& Channel,   \
               const std::string& PartMsg))                                                       \
    X(OnKick, (const std::string& Nick, const std::string& Address, const std::string& Channel,   \
               const std::string& Person, const std::string& Reason))                             \
    X(OnQuit, (const std::string& Nick, const std::string& Address, const std::string& QuitMsg))  \
    X(OnNick, (const std::string& OldNick, const std::string& Address,                            \
               const std::string& NewNick))                                                       \
    X(OnChannelMode, (const std::string& Nick, const std::string& Address,                        \
                      const std::string& Channel, const std::string& Modes))                      \
    X(OnUserMode, (const std::string& Modes))                                                     \
    X(OnInvite, (const std::string& Nick, const std::string& Address,                             \
                 const std::string& Channel))                                                     \
    X(OnKill, (const std::string& Oper, const std::string& Victium, const std::string& Reason))   \
    X(OnTopicChange, (const std::string& channel, const std::string& Who,                         \
                      const std::string& Topic))                                                  \
    /* Numeric replies. */                                                                        \
    X(OnLoggedIn, (const std::string& ServerName, const std::string& NickName))                   \
    X(OnNumeric, (int CMD, const std::string& Content, const std::string& Nick,                   \
                  const std::string& Address))                                                    \
    X(OnError, (int ErrorNumber, const std::string& Errormsg))                                    \
    X(OnInfo, (const std::string& Info))                                                          \
    X(OnWhoIS, (const std::string& Data))                                                         \
    X(OnWho, (const std::string& Data))                                                           \
    X(OnNames, (const std::string& Channel, const std::string& Data))                             \
    X(OnNamesEnd, (const std::string& Channel, const std::string& Data))                          \
    X(OnTopic, (const std::string& Channel, const std::string& Title))                            \
    X(OnTopicInfo, (const std::string& channel, const std::string& Who, const DateTime& When))    \
    X(OnChanModeIs, (const std::string& Channel, const std::string& Modes))                       \
    X(OnMOTD, (const std::string& Content))                                                       \
    X(OnMOTDEnd, (const std::string& Content))                                                    \
    X(OnListBegin, ())                                                                            \
    X(OnList, (const std::string& Data))                                                          \
    X(OnListEnd, ())                                                                              \
    X(OnIRCX, (const std::string& RPL, const std::string& Content))                               \
    X(OnIRCXError, (const std::string& RPL, const std::string& Content))
// clang-format on

namespace kelrin {

// Calls visit(name, slot) for each event slot of the engine, in the order of the table. The
// slots differ in type, so the visitor is generic: [](std::string_view name, auto& slot).
template <class Engine, class Visitor>
void forEachEvent(Engine& engine, Visitor&& visit) {
// Each event becomes one statement: #Name turns the identifier into its text, so the visitor gets
// "OnJoin" together with engine.OnJoin, and the parameter list is dropped because only the slot is
// passed. engine.Name must name a member of the engine type for every entry, so an event added to
// the list without its slot fails to compile here. The trailing semicolon belongs to this macro,
// which is why the list entries need none between them.
#define KELRIN_VISIT_EVENT(Name, Parameters) visit(std::string_view(#Name), engine.Name);
    // Expands to one visit call per entry, in table order from OnPreConnection to OnIRCXError. The
    // calls run one after another with no early exit, so a visitor that wants to stop must ignore
    // the rest itself. The macro is undefined right after so the helper name stays out of files
    // that include this header.
    KELRIN_ENGINE_EVENTS(KELRIN_VISIT_EVENT)
#undef KELRIN_VISIT_EVENT
}

} // namespace kelrin
