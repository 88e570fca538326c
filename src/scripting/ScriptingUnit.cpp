// The unit Scripting: what a script does on the active connection. Without one, or without
// the window named, nothing is sent and the result is empty.
#include "interpreter/CommandWords.h"
#include "scripting/ClientLibrary.h"
#include "scripting/ScriptContext.h"
#include "scripting/WindowObjects.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"
#include "ui/DesktopShell.h"
#include "ui/OwnText.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <filesystem>

namespace kelrin {

namespace {

using script::HostCall;
using script::Library;
using script::Type;
using script::Value;

// Every function below is registered under this unit name.
constexpr std::string_view kUnit = "Scripting";
constexpr script::Param kString{Type::String};

// Text from a script sent as one protocol line: what follows a line break never becomes a
// command of its own.
std::string oneLine(const std::string& text) {
    return std::string(FirstLine(text));
}

// The window named by the first argument, on the active connection. If there is no such window,
// callers send nothing and return an empty value.
const TChildForm* channelOf(HostCall& call) {
    return windowOf(activeConnection(call), call.str(0));
}

// Sends text to the named window's target. It then echoes the text locally in the own-text colour,
// formatted with the layout's hide-own-nick setting. The session is dereferenced only after a
// window was found, so a found window is taken to mean an active connection.
void say(HostCall& call) {
    TServerForm* session = activeConnection(call);
    TChildForm* window = windowOf(session, call.str(0));
    if (!window)
        return;
    const std::string line = oneLine(call.str(1));
    session->FSock().Say(window->WindowName(), line);
    // A line starting with byte 0x01 is sent but not echoed as own text.
    if (line.starts_with('\x01'))
        return;
    session->ShowIn(*window, 0, NamedColor::clMyText,
                    OwnEchoLine(session->MyNick(), line, session->Settings().Layout.HideOwnNick));
}

// Sends the text as a CTCP ACTION to the window's name and always echoes it as "nick text" in the
// action colour.
void act(HostCall& call) {
    TServerForm* session = activeConnection(call);
    TChildForm* window = windowOf(session, call.str(0));
    if (!window)
        return;
    const std::string line = oneLine(call.str(1));
    session->FSock().SendCTCP(window->WindowName(), "ACTION", line);
    session->ShowIn(*window, 1, NamedColor::clAction, session->MyNick() + " " + line);
}

// Unlike say and act, this does not need a window: a notice goes to any target. It is echoed only
// when a window for that target exists.
void notice(HostCall& call) {
    TServerForm* session = activeConnection(call);
    const std::string target = oneLine(call.str(0));
    // An empty target or one holding a space is dropped; a space would add words to the command's
    // parameters.
    if (!session || target.empty() || target.find(' ') != std::string::npos)
        return;
    const std::string line = oneLine(call.str(1));
    session->FSock().Notice(target, line);
    if (TChildForm* window = windowOf(session, target))
        session->ShowIn(*window, 5, NamedColor::clNotice, session->MyNick() + " " + line);
}

// Each of these functions returns an empty Variant. Each one does nothing when there is no active
// connection.
void registerMessages(Library& library) {
    library.function(kUnit, "Say", {kString, kString}, Type::Variant, [](HostCall& call) {
        say(call);
        return Value();
    });
    library.function(kUnit, "Act", {kString, kString}, Type::Variant, [](HostCall& call) {
        act(call);
        return Value();
    });
    library.function(kUnit, "Notice", {kString, kString}, Type::Variant, [](HostCall& call) {
        notice(call);
        return Value();
    });
    library.function(kUnit, "Quote", {kString}, Type::Variant, [](HostCall& call) {
        if (TServerForm* session = activeConnection(call))
            session->FSock().SendLine(oneLine(call.str(0)), true);
        return Value();
    });
    library.function(kUnit, "Join", {kString}, Type::Variant, [](HostCall& call) {
        if (TServerForm* session = activeConnection(call))
            session->FSock().Join(oneLine(call.str(0)));
        return Value();
    });
    library.function(kUnit, "Part", {kString, kString}, Type::Variant, [](HostCall& call) {
        if (TServerForm* session = activeConnection(call))
            session->FSock().Part(oneLine(call.str(0)), oneLine(call.str(1)));
        return Value();
    });
}

void registerChannels(Library& library) {
    // Passes the active connection on even when it is null, leaving serverWindowValue to give the
    // empty case.
    library.function(kUnit, "ActiveServer", {}, Type::Object, [](HostCall& call) {
        return serverWindowValue(call, activeConnection(call));
    });
    // Once logged in this gives the name the server reported; before that, while connecting, it
    // gives the configured host. With no active connection it gives empty text.
    library.function(kUnit, "GetActiveServer", {}, Type::String, [](HostCall& call) {
        const TServerForm* session = activeConnection(call);
        if (!session)
            return text({});
        const TZeZI& sock = session->FSock();
        return text(sock.State() == TSessionState::ssLoggedIn ? sock.ServerName() : sock.Host);
    });
    // Reads the main window's active window rather than the active connection. It returns a name
    // only for channel, query and DCC chat windows, and empty text for any other window or none.
    library.function(kUnit, "ActiveChannel", {}, Type::String, [](HostCall& call) {
        const auto* window =
            dynamic_cast<const TChildForm*>(sessionOf(call).Services().Main.ActiveWindow());
        const bool talking = window && (window->Kind() == TWindowKind::wtChannel ||
                                        window->Kind() == TWindowKind::wtQuery ||
                                        window->Kind() == TWindowKind::wtDCCChat);
        return text(talking ? window->WindowName() : std::string());
    });
    library.function(kUnit, "GetTopic", {kString}, Type::String, [](HostCall& call) {
        const TChildForm* window = channelOf(call);
        return text(window ? window->Topic() : std::string());
    });
    // Always empty, as GetMode has always been; TChannel.Modes has the modes.
    library.function(kUnit, "GetMode", {kString}, Type::String, [](HostCall&) { return text({}); });
    // 0 stands for both "no window" and "no limit".
    library.function(kUnit, "GetLimit", {kString}, Type::Integer, [](HostCall& call) {
        const TChildForm* window = channelOf(call);
        return integer(window ? window->Limit() : 0);
    });
    library.function(kUnit, "GetKey", {kString}, Type::String, [](HostCall& call) {
        const TChildForm* window = channelOf(call);
        return text(window ? window->Key() : std::string());
    });
}

// Ensures one trailing '/': "/tmp" becomes "/tmp/" and "/tmp/" stays as it is. An empty path gives
// "/".
std::string withSeparator(std::filesystem::path folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

void registerSystem(Library& library) {
    // A target containing "://" opens as a URL. Any other non-empty target is resolved against the
    // settings' folders and opened as a document. An empty target does nothing.
    library.function(kUnit, "Execute", {kString}, Type::Variant, [](HostCall& call) {
        TServerForm& session = sessionOf(call);
        const std::string& target = call.str(0);
        if (target.find("://") != std::string::npos)
            session.Services().Shell.OpenUrl(target);
        else if (!target.empty())
            session.Services().Shell.OpenDocument(session.Settings().folders().resolve(target));
        return Value();
    });
    library.function(kUnit, "GetTickCount", {}, Type::Integer, [](HostCall& call) {
        return integer(sessionOf(call).Services().Loop.tickMs());
    });
    // These are fixed texts; nothing is looked up.
    library.function(kUnit, "GetWinDir", {}, Type::String, [](HostCall&) { return text("/"); });
    library.function(kUnit, "GetSysDir", {}, Type::String,
                     [](HostCall&) { return text("/usr/lib/"); });
    library.function(kUnit, "GetTempDir", {}, Type::String, [](HostCall&) {
        // On failure the error overload gives an empty path, so GetTempDir then returns "/".
        std::error_code error;
        return text(withSeparator(std::filesystem::temp_directory_path(error)));
    });
}

} // namespace

// Adds the message, channel and system functions to the library.
void registerScriptingUnit(Library& library) {
    registerMessages(library);
    registerChannels(library);
    registerSystem(library);
}

} // namespace kelrin
