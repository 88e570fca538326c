// The commands that run one line for several targets: every channel, every conversation
// (channels and queries), every server. The line keeps its literal text, and runs unevaluated in
// each.
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <functional>

namespace kelrin::commands {

namespace {

// Names first: a line may open or close windows, or close the session.
void forEachWindow(TInterpreter& interpreter, TVarInfo& info, const CommandText& line,
                   const std::function<bool(const TChildForm&)>& wanted) {
    TServerForm& session = info.Session;
    std::vector<std::string> names;
    for (const TChildForm* window : session.Windows()) {
        if (wanted(*window))
            names.push_back(window->WindowName());
    }
    const LifetimeGuard::Token alive = session.Token();
    for (const std::string& name : names) {
        interpreter.Execute(name, line, false, info.Connection);
        if (!alive.alive())
            return;
    }
}

} // namespace

void achan(TInterpreter& interpreter, TVarInfo& info, const CommandText& params) {
    forEachWindow(interpreter, info, params,
                  [](const TChildForm& window) { return window.Kind() == TWindowKind::wtChannel; });
}

void awin(TInterpreter& interpreter, TVarInfo& info, const CommandText& params) {
    forEachWindow(interpreter, info, params, [](const TChildForm& window) {
        return window.Kind() == TWindowKind::wtChannel || window.Kind() == TWindowKind::wtQuery;
    });
}

// Each session runs the line through its own interpreter and connection.
void aserv(TInterpreter&, TVarInfo& info, const CommandText& params) {
    std::vector<std::pair<TServerForm*, LifetimeGuard::Token>> servers;
    for (TKelrinForm* form : info.Session.Services().Main.ServerWindows()) {
        if (auto* server = dynamic_cast<TServerForm*>(form))
            servers.emplace_back(server, server->Token());
    }
    for (const auto& [server, alive] : servers) {
        if (!alive.alive())
            continue;
        if (auto* interpreter = dynamic_cast<TInterpreter*>(&server->Interpreter()))
            interpreter->Execute("", params, false, server->FSock());
    }
}

} // namespace kelrin::commands
