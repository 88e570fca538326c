/*
 * Helpers that lead from a host call to its module, host, session and active windows, and that
 * wrap plain values as script values.
 */
#include "scripting/ScriptContext.h"

#include "scripting/ScriptHost.h"
#include "scripting/TScriptMod.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

TScriptMod& moduleOf(script::HostCall& call) {
    return call.context<TScriptMod>();
}

ScriptHost& hostOf(script::HostCall& call) {
    ScriptHost* host = moduleOf(call).Host();
    // A module without a host turns into a runtime error for the script rather than a null
    // dereference.
    if (!host)
        throw script::RuntimeError("The server window of this script has closed");
    return *host;
}

TServerForm& sessionOf(script::HostCall& call) {
    return hostOf(call).Session();
}

TServerForm* activeConnection(script::HostCall& call) {
    TKelrinForm* active = sessionOf(call).Services().Main.ActiveWindow();
    if (auto* server = dynamic_cast<TServerForm*>(active))
        return server;
    // A channel, query or chat window answers with its server window; any other active window
    // gives nullptr.
    auto* child = dynamic_cast<TChildForm*>(active);
    if (!child)
        return nullptr;
    return dynamic_cast<TServerForm*>(&child->Server());
}

TChildForm* windowOf(TServerForm* session, const std::string& name) {
    return session && !name.empty() ? session->FindWindow(name) : nullptr;
}

script::Value text(std::string value) {
    return script::Value::fromString(std::move(value));
}

script::Value integer(long long value) {
    // Values beyond 32 bits are cut by the cast, so callers cap large numbers first, as filesize
    // does.
    return script::Value::fromInt(static_cast<std::int32_t>(value));
}

script::Value boolean(bool value) {
    return script::Value::fromBool(value);
}

} // namespace kelrin
