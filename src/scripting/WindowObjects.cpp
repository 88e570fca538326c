/*
 * Wraps server windows and child windows as script objects that hold a lifetime token from the
 * session and check it on every use, so a closed window yields nullptr instead of a dangling
 * pointer; the free functions turn such objects back into windows and build new ones as script
 * values.
 */
#include "scripting/WindowObjects.h"

#include "scripting/ScriptProcObjects.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

namespace kelrin {

ServerWindowObject::ServerWindowObject(const script::ClassInfo& type, TServerForm& session)
    : m_type(type)
    , m_session(&session)
    , m_alive(session.Token()) {}

TServerForm* ServerWindowObject::session() const {
    // The token stays tied to the session it was taken from, so once that session has closed this
    // returns nullptr even though m_session still holds the old address.
    return m_alive.alive() ? m_session : nullptr;
}

ChildWindowObject::ChildWindowObject(const script::ClassInfo& type, TServerForm& session,
                                     std::string name)
    : m_type(type)
    , m_session(&session)
    , m_alive(session.Token())
    , m_name(std::move(name)) {}

TChildForm* ChildWindowObject::window() const {
    // The child window is looked up by name in its server window on every call rather than kept,
    // so a window that closed and reopened under the same name is found again; an empty name or a
    // closed session gives nullptr.
    return m_alive.alive() && !m_name.empty() ? m_session->FindWindow(m_name) : nullptr;
}

TServerForm* serverWindowArg(script::HostCall& call, std::size_t index) {
    script::ScriptObject* object = call.object(index);
    // Two kinds of argument stand for a server window; a snapshot with no window, nil, or any
    // other object gives nullptr.
    if (const auto* window = dynamic_cast<const ServerWindowObject*>(object))
        return window->session();
    if (const auto* snapshot = dynamic_cast<const ServerSnapshot*>(object))
        return snapshot->window ? snapshot->window->session() : nullptr;
    return nullptr;
}

script::Value serverWindowValue(script::HostCall& call, TServerForm* session) {
    // No session gives the empty value, which scripts see as nil.
    if (!session)
        return {};
    // findClass is dereferenced without a check, so the TServerForm class must already be
    // registered in the library.
    const script::ClassInfo& type = *call.engine().library().findClass("TServerForm");
    return script::Value::fromObject(new ServerWindowObject(type, *session));
}

script::Value childWindowValue(script::HostCall& call, TServerForm& session,
                               const std::string& name) {
    const script::ClassInfo& type = *call.engine().library().findClass("TChildForm");
    // Unlike serverWindowValue, this always makes an object; a name that matches no window only
    // shows later, when window() returns nullptr.
    return script::Value::fromObject(new ChildWindowObject(type, session, name));
}

} // namespace kelrin
