// The unit ScriptProcU: connections and their windows as snapshot objects.
#include "scripting/ScriptProcUnit.h"

#include "scripting/ClientLibrary.h"
#include "scripting/ScriptContext.h"
#include "scripting/ScriptProcObjects.h"
#include "scripting/engine/DateTimeValue.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

using script::HostCall;
using script::Library;
using script::ScriptObject;
using script::Type;
using script::Value;

constexpr std::string_view kUnit = "ScriptProcU";
constexpr script::Param kObject{Type::Object};
constexpr script::Param kString{Type::String};
constexpr script::Param kInteger{Type::Integer};

// Registers a getter-only property; the static_cast relies on the property sitting on the class
// whose objects are of type Snapshot.
template <class Snapshot, class Read>
void readOnly(script::ClassInfo& type, std::string name, Type valueType, Read read) {
    type.property(std::move(name), valueType, [read](HostCall&, ScriptObject& self) -> Value {
        return read(static_cast<const Snapshot&>(self));
    });
}

// Always returns a TChannel object; it is wrapped in a Value before its fields are filled, so with
// no session or window the caller gets one whose fields are all empty or zero, not nil.
Value channelSnapshot(HostCall& call, TServerForm* session, const TChildForm* window) {
    auto* snapshot = new ChannelSnapshot(*call.engine().library().findClass("TChannel"));
    const Value value = Value::fromObject(snapshot);
    if (!session || !window)
        return value;
    snapshot->window = script::Ref<ChildWindowObject>(static_cast<ChildWindowObject*>(
        childWindowValue(call, *session, window->WindowName()).object()));
    snapshot->key = window->Key();
    snapshot->limit = window->Limit();
    snapshot->modes = window->ModeString();
    snapshot->name = window->WindowName();
    // The server field is the session's server name, not a property of the window.
    snapshot->server = session->FSock().ServerName();
    snapshot->topic = window->Topic();
    return value;
}

void registerServerClass(Library& library, const script::ClassInfo& root) {
    script::ClassInfo& type = library.addClass(kUnit, "TServer", &root);
    // Returns nil when the argument is not a server window.
    type.classMethod("Create", {kObject}, Type::Object, [](HostCall& call) {
        TServerForm* session = serverWindowArg(call, 0);
        return session ? newServerSnapshot(call, *session) : Value();
    });
    // Uses the window reference kept in the snapshot, so the text runs in that session if the
    // window still has one; otherwise nothing runs. The result is always empty.
    type.method("Command", {kString}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        const auto& snapshot = static_cast<const ServerSnapshot&>(self);
        if (TServerForm* session = snapshot.window ? snapshot.window->session() : nullptr)
            session->Interpreter().Execute({}, call.str(0), false);
        return Value();
    });
    using S = ServerSnapshot;
    readOnly<S>(type, "Active", Type::Boolean, [](const S& s) { return boolean(s.active); });
    // AmOperator, AwaySince, ChatCount, Handle, LocalPort and QueryCount return fixed values and
    // are never read from the session.
    readOnly<S>(type, "AmOperator", Type::Boolean, [](const S&) { return boolean(false); });
    readOnly<S>(type, "Away", Type::Boolean, [](const S& s) { return boolean(s.away); });
    readOnly<S>(type, "AwayReason", Type::String, [](const S& s) { return text(s.awayReason); });
    readOnly<S>(type, "AwaySince", Type::DateTime, [](const S&) { return Value::fromDateTime(0); });
    readOnly<S>(type, "ChannelCount", Type::Integer,
                [](const S& s) { return integer(s.channelCount); });
    readOnly<S>(type, "ChatCount", Type::Integer, [](const S&) { return integer(0); });
    readOnly<S>(type, "Connected", Type::Boolean, [](const S& s) { return boolean(s.connected); });
    readOnly<S>(type, "Connecting", Type::Boolean,
                [](const S& s) { return boolean(s.connecting); });
    readOnly<S>(type, "ConnectTime", Type::DateTime,
                [](const S& s) { return Value::fromDateTime(s.connectTime); });
    readOnly<S>(type, "Handle", Type::Integer, [](const S&) { return integer(0); });
    readOnly<S>(type, "IsIRCX", Type::Boolean, [](const S& s) { return boolean(s.ircx); });
    readOnly<S>(type, "LocalIp", Type::String, [](const S& s) { return text(s.localIp); });
    readOnly<S>(type, "LocalPort", Type::String, [](const S&) { return text({}); });
    readOnly<S>(type, "MyAddress", Type::String, [](const S& s) { return text(s.myAddress); });
    readOnly<S>(type, "MyNick", Type::String, [](const S& s) { return text(s.myNick); });
    readOnly<S>(type, "Name", Type::String, [](const S& s) { return text(s.name); });
    readOnly<S>(type, "NetworkName", Type::String, [](const S& s) { return text(s.networkName); });
    readOnly<S>(type, "RemoteIP", Type::String, [](const S& s) { return text(s.remoteIp); });
    readOnly<S>(type, "RemotePort", Type::String, [](const S& s) { return text(s.remotePort); });
    readOnly<S>(type, "QueryCount", Type::Integer, [](const S&) { return integer(0); });
    readOnly<S>(type, "UserModes", Type::String, [](const S& s) { return text(s.userModes); });
    readOnly<S>(type, "Window", Type::Object,
                [](const S& s) { return Value::fromObject(s.window.get()); });
}

void registerChannelClass(Library& library, const script::ClassInfo& root) {
    script::ClassInfo& type = library.addClass(kUnit, "TChannel", &root);
    // The window is looked up by name in the given session; whenever either one is null, the
    // result is an empty TChannel rather than nil.
    type.classMethod("Create", {kObject, kString}, Type::Object, [](HostCall& call) {
        TServerForm* session = serverWindowArg(call, 0);
        return channelSnapshot(call, session, windowOf(session, call.str(1)));
    });
    using C = ChannelSnapshot;
    readOnly<C>(type, "Key", Type::String, [](const C& c) { return text(c.key); });
    readOnly<C>(type, "Limit", Type::Integer, [](const C& c) { return integer(c.limit); });
    readOnly<C>(type, "Modes", Type::String, [](const C& c) { return text(c.modes); });
    readOnly<C>(type, "Name", Type::String, [](const C& c) { return text(c.name); });
    readOnly<C>(type, "Server", Type::String, [](const C& c) { return text(c.server); });
    readOnly<C>(type, "Topic", Type::String, [](const C& c) { return text(c.topic); });
    readOnly<C>(type, "Window", Type::Object,
                [](const C& c) { return Value::fromObject(c.window.get()); });
}

// The main window's server windows, in its order, filtered to sessions; ServerCount and GetServer
// both use this list, so valid indexes are 0 to ServerCount - 1.
std::vector<TServerForm*> serverWindows(HostCall& call) {
    std::vector<TServerForm*> sessions;
    for (TKelrinForm* window : sessionOf(call).Services().Main.ServerWindows()) {
        if (auto* session = dynamic_cast<TServerForm*>(window))
            sessions.push_back(session);
    }
    return sessions;
}

} // namespace

// Copies the session's state at this moment; later changes to the session do not show in the
// object.
Value newServerSnapshot(HostCall& call, TServerForm& session) {
    auto* snapshot = new ServerSnapshot(*call.engine().library().findClass("TServer"));
    const Value value = Value::fromObject(snapshot);
    const TZeZI& sock = session.FSock();
    const SessionData& data = session.Data();
    snapshot->window = script::Ref<ServerWindowObject>(
        static_cast<ServerWindowObject*>(serverWindowValue(call, &session).object()));
    // True only when the main window's active window is this session.
    snapshot->active = session.Services().Main.ActiveWindow() == &session;
    snapshot->away = !data.AwayMessage.empty();
    snapshot->awayReason = data.AwayMessage;
    // Only ssLoggedIn counts as connected and only ssRegistering as connecting; in every other
    // state both are false.
    snapshot->connected = sock.State() == TSessionState::ssLoggedIn;
    snapshot->connecting = sock.State() == TSessionState::ssRegistering;
    // Stored as a day count for the DateTime property, or 0 when there is no login time.
    snapshot->connectTime = data.LoginTime ? script::daysFrom(*data.LoginTime) : 0;
    // Counts every window that Windows() returns, which is the same list that GetWindow indexes.
    snapshot->channelCount = static_cast<int>(session.Windows().size());
    snapshot->ircx = data.IRCXServer;
    snapshot->localIp = sock.LocalIP();
    snapshot->myAddress = data.DCCAddress;
    snapshot->myNick = session.MyNick();
    snapshot->name = sock.ServerName();
    snapshot->networkName = session.NetworkName();
    snapshot->remoteIp = sock.Host;
    snapshot->remotePort = std::to_string(sock.Port);
    snapshot->userModes = data.UserModes;
    return value;
}

// TObject must already be registered; TServerForm and TChildForm are added as classes with no
// members of their own.
void registerScriptProcUnit(Library& library) {
    const script::ClassInfo& root = *library.findClass("TObject");
    library.addClass(kUnit, "TServerForm", &root);
    library.addClass(kUnit, "TChildForm", &root);
    registerServerClass(library, root);
    registerChannelClass(library, root);
    library.function(kUnit, "ServerCount", {}, Type::Integer, [](HostCall& call) {
        return integer(static_cast<long long>(serverWindows(call).size()));
    });
    library.function(kUnit, "GetServer", {kInteger}, Type::Object, [](HostCall& call) {
        const std::vector<TServerForm*> sessions = serverWindows(call);
        // The index is checked as a 64-bit value before the cast, so with 3 servers both -1 and 3
        // give nil.
        const std::int64_t index = call.whole(0);
        if (index < 0 || index >= static_cast<std::int64_t>(sessions.size()))
            return Value();
        return newServerSnapshot(call, *sessions[static_cast<std::size_t>(index)]);
    });
    library.function(kUnit, "GetWindow", {kObject, kInteger}, Type::Object, [](HostCall& call) {
        TServerForm* session = serverWindowArg(call, 0);
        if (!session)
            return Value();
        const std::vector<TChildForm*> windows = session->Windows();
        const std::int64_t index = call.whole(1);
        if (index < 0 || index >= static_cast<std::int64_t>(windows.size()))
            return Value();
        return channelSnapshot(call, session, windows[static_cast<std::size_t>(index)]);
    });
    // Exposes each window kind's enumerator value as an integer constant of the unit.
    const std::pair<const char*, TWindowKind> kinds[] = {{"wtChannel", TWindowKind::wtChannel},
                                                         {"wtQuery", TWindowKind::wtQuery},
                                                         {"wtDCCChat", TWindowKind::wtDCCChat},
                                                         {"wtMessage", TWindowKind::wtMessage},
                                                         {"wtNew", TWindowKind::wtNew}};
    for (const auto& [name, kind] : kinds)
        library.constant(kUnit, name, Value::fromInt(static_cast<std::int32_t>(kind)));
}

} // namespace kelrin
