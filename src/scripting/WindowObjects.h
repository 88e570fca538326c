#pragma once

#include "base/LifetimeGuard.h"
#include "scripting/engine/ScriptEngine.h"

#include <string>

namespace kelrin {

class TChildForm;
class TServerForm;

// A server window as scripts hold it (ActiveServer, TServer.Window): it knows when the window
// has closed and then stands for nothing.
class ServerWindowObject : public script::ScriptObject {
public:
    ServerWindowObject(const script::ClassInfo& type, TServerForm& session);

    const script::ClassInfo& scriptClass() const override { return m_type; }
    // The window, or nullptr once it has closed.
    TServerForm* session() const;

private:
    const script::ClassInfo& m_type;
    TServerForm* m_session;
    LifetimeGuard::Token m_alive;
};

// A channel, query or chat window as scripts hold it (TChannel.Window): found again by name
// in its server window whenever it is used.
class ChildWindowObject : public script::ScriptObject {
public:
    ChildWindowObject(const script::ClassInfo& type, TServerForm& session, std::string name);

    const script::ClassInfo& scriptClass() const override { return m_type; }
    TChildForm* window() const;

private:
    const script::ClassInfo& m_type;
    TServerForm* m_session;
    LifetimeGuard::Token m_alive;
    std::string m_name;
};

// The server window an argument stands for (a server window object or a TServer snapshot);
// nullptr for nil, a closed window or anything else.
TServerForm* serverWindowArg(script::HostCall& call, std::size_t index);
script::Value serverWindowValue(script::HostCall& call, TServerForm* session);
script::Value childWindowValue(script::HostCall& call, TServerForm& session,
                               const std::string& name);

} // namespace kelrin
