// The server window's own script routines: what a script asks of the connection it belongs
// to. A window that is not there gives an empty value and nothing happens.
#include "config/ProductInfo.h"
#include "interpreter/CommandText.h"
#include "interpreter/TInterpreter.h"
#include "scripting/ClientLibrary.h"
#include "scripting/ScriptContext.h"
#include "scripting/ScriptProcUnit.h"
#include "scripting/engine/StringsObject.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"
#include "ui/Dialogs.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

using script::HostCall;
using script::Library;
using script::Type;
using script::Value;

// All server-window functions register under this unit name.
constexpr std::string_view kUnit = "ServerWindow";
constexpr script::Param kString{Type::String};
constexpr script::Param kInteger{Type::Integer};

// Uses the script's own session, not the active connection as the Scripting unit does. Only
// channel windows give a nick list; a query or a missing window gives null.
const NickList* nicksOf(HostCall& call, std::size_t arg = 0) {
    const TChildForm* window = windowOf(&sessionOf(call), call.str(arg));
    return window && window->Kind() == TWindowKind::wtChannel ? &window->Nicks() : nullptr;
}

// Argument 0 names the channel and argument 1 the nick. The result is true if the nick's entry has
// any of the given statuses, and false when either the channel or the nick is not found.
bool hasStatus(HostCall& call, std::initializer_list<NickStatus> statuses) {
    const NickList* nicks = nicksOf(call);
    const NickListEntry* entry = nicks ? nicks->Find(call.str(1)) : nullptr;
    if (!entry)
        return false;
    for (NickStatus status : statuses) {
        if (entry->Item.Has(status))
            return true;
    }
    return false;
}

// The nick of row index (from 1) among rows, without its status symbol.
Value nickAt(const NickList* nicks, const std::vector<std::size_t>& rows, std::int64_t index) {
    // Index 1 reads rows[0] and index rows.size() reads the last row; 0, a negative number or
    // anything past the end gives empty text.
    if (!nicks || index < 1 || index > static_cast<std::int64_t>(rows.size()))
        return text({});
    return text(nicks->At(rows[static_cast<std::size_t>(index - 1)]).Item.Nick);
}

// Row numbers 0 to Count()-1 in order, so NICKLIST can share nickAt with SNICKLIST, which passes
// only the selected rows.
std::vector<std::size_t> allRows(const NickList& nicks) {
    std::vector<std::size_t> rows(nicks.Count());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return rows;
}

// A command line made by a script runs as typed: "/" commands dispatch, and what it holds is
// never expanded as identifiers or split at " |".
void runTyped(TServerForm& session, const std::string& window, const std::string& line) {
    session.Interpreter().Execute(window, line, false);
}

// Each line of the text becomes its own output line in the server window.
void printLines(TServerForm& session, const std::string& lines) {
    for (const std::string& line : script::splitLines(lines))
        session.Show(0, NamedColor::clOutputFg, line);
}

void registerCommands(Library& library) {
    // Runs the command in the window found for the first argument. If no window is found, nothing
    // runs.
    library.function(kUnit, "CHANCOMMAND", {kString, kString}, Type::Variant, [](HostCall& call) {
        TServerForm& session = sessionOf(call);
        if (const TChildForm* window = windowOf(&session, call.str(0)))
            runTyped(session, window->WindowName(), call.str(1));
        return Value();
    });
    library.function(kUnit, "COMMAND", {kString}, Type::Variant, [](HostCall& call) {
        // An empty window name runs the command for the server window itself.
        runTyped(sessionOf(call), {}, call.str(0));
        return Value();
    });
    library.function(kUnit, "DNS", {kString}, Type::Variant, [](HostCall& call) {
        TServerForm& session = sessionOf(call);
        // Builds "/dns " followed by the argument. It runs only when the session's interpreter is
        // a TInterpreter and does nothing otherwise.
        CommandText line("/dns ");
        line.append(call.str(0), true);
        if (auto* interpreter = dynamic_cast<TInterpreter*>(&session.Interpreter()))
            interpreter->Execute({}, line, false, session.FSock());
        return Value();
    });
    // Both names take any number of arguments. Their display texts are joined with no separator,
    // so PRINT('a', 1) shows "a1", and line breaks in the result split it into separate output
    // lines.
    for (const char* name : {"PRINT", "WRITELN"}) {
        library
            .function(kUnit, name, {}, Type::Variant,
                      [](HostCall& call) {
                          std::string line;
                          for (std::size_t i = 0; i < call.count(); ++i)
                              line += script::displayText(call.arg(i));
                          printLines(sessionOf(call), line);
                          return Value();
                      })
            .variadic = true;
    }
    library.function(kUnit, "SHOWMESSAGE", {kString}, Type::Variant, [](HostCall& call) {
        // The message box is titled with the product name.
        sessionOf(call).Services().Prompts.ShowMessage(std::string(productName), call.str(0));
        return Value();
    });
}

void registerState(Library& library) {
    library.function(kUnit, "CONNECTED", {}, Type::Boolean, [](HostCall& call) {
        // True for every state other than disconnected, including while still connecting.
        return boolean(sessionOf(call).FSock().State() != TSessionState::ssDisconnected);
    });
    library.function(kUnit, "LOCALHOST", {}, Type::String, [](HostCall& call) {
        return text(sessionOf(call).Services().Net.localHostName());
    });
    library.function(kUnit, "LOCALIP", {}, Type::String,
                     [](HostCall& call) { return text(sessionOf(call).FSock().LocalIP()); });
    // Two names for the same routine.
    for (const char* name : {"MYNICK", "Me"}) {
        library.function(kUnit, name, {}, Type::String,
                         [](HostCall& call) { return text(sessionOf(call).MyNick()); });
    }
    // Each call returns a new snapshot of the script's own session.
    library.function(kUnit, "SERVER", {kInteger}, Type::Object,
                     [](HostCall& call) { return newServerSnapshot(call, sessionOf(call)); });
}

void registerNickLists(Library& library) {
    library.function(kUnit, "HASVOICE", {kString, kString}, Type::Boolean,
                     [](HostCall& call) { return boolean(hasStatus(call, {NickStatus::Voice})); });
    // Admin and owner count as op here; voice alone does not.
    library.function(kUnit, "ISOP", {kString, kString}, Type::Boolean, [](HostCall& call) {
        return boolean(hasStatus(call, {NickStatus::Op, NickStatus::Admin, NickStatus::Owner}));
    });
    library.function(kUnit, "NICKCOUNT", {kString}, Type::Integer, [](HostCall& call) {
        const NickList* nicks = nicksOf(call);
        return integer(nicks ? static_cast<long long>(nicks->Count()) : 0);
    });
    library.function(kUnit, "NICKLIST", {kString, kInteger}, Type::String, [](HostCall& call) {
        const NickList* nicks = nicksOf(call);
        // The index is read as a whole number and counts from 1; see nickAt.
        return nickAt(nicks, nicks ? allRows(*nicks) : std::vector<std::size_t>(), call.whole(1));
    });
    library.function(kUnit, "SNICKCOUNT", {kString}, Type::Integer, [](HostCall& call) {
        const NickList* nicks = nicksOf(call);
        // Counts only the rows selected in the channel's nick list.
        return integer(nicks ? static_cast<long long>(nicks->Selected().size()) : 0);
    });
    library.function(kUnit, "SNICKLIST", {kString, kInteger}, Type::String, [](HostCall& call) {
        const NickList* nicks = nicksOf(call);
        return nickAt(nicks, nicks ? nicks->Selected() : std::vector<std::size_t>(), call.whole(1));
    });
}

} // namespace

void registerServerHandler(Library& library) {
    registerCommands(library);
    registerState(library);
    registerNickLists(library);
}

} // namespace kelrin
