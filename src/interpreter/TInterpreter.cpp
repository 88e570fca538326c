/*
 * Runs command lines for one server session. The public entry points copy their input and hand it
 * to the CommandText Execute. It either dispatches the line as it is or, with evaluation on,
 * splits it at code " |" in executeParts and expands each part's identifiers in executeLine before
 * dispatch. Popup items and event entries first fill in their parameters, then expand and run.
 * Each step that may let the session end holds a session token and stops once the session is gone
 * or m_unwinding is set.
 */
#include "interpreter/TInterpreter.h"

#include "base/TextError.h"
#include "interpreter/BuiltinCommands.h"
#include "interpreter/ContextHost.h"
#include "interpreter/PopupParams.h"
#include "interpreter/SubstituteParams.h"
#include "interpreter/WindowFacts.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

TInterpreter::TInterpreter(TServerForm& session, InterpreterServices& services)
    : m_session(session)
    , m_services(services)
    , m_random(std::random_device()())
    , m_tempBans(session.Services().Loop, [this](const TTempBan& ban) { liftBan(ban); }) {
    Reactor& loop = session.Services().Loop;
    m_aliasFile.setClock([&loop] { return loop.tickMs(); });
    // Registration comes last, so the handlers see every member already built.
    RegisterBuiltinCommands(*this);
}

// The channel and the mask are names from elsewhere, carried as literal text.
void TInterpreter::liftBan(const TTempBan& ban) {
    CommandText line("/mode ");
    line.append(ban.Channel, true);
    line.append(" -b ");
    line.append(ban.Mask, true);
    // Runs unevaluated: the literal channel and mask are dispatched as they stand.
    Execute(ban.Channel, line, false, m_session.FSock());
}

void TInterpreter::RegisterCommand(std::string_view name, TCommandHandler handler) {
    m_commands.Add(name, std::move(handler));
}

// The entry points copy what they are given: a prompt lets the loop run, and the window
// whose name or line they were handed may close meanwhile.
void TInterpreter::Execute(std::string_view window, std::string_view line, bool evaluate) {
    Execute(std::string(window), CommandText(line), evaluate, m_session.FSock());
}

void TInterpreter::ExecuteInActiveWindow(std::string_view line) {
    Execute(ActiveWindowName(), CommandText(line), true, m_session.FSock());
}

// "//" switches evaluation on.
void TInterpreter::Execute(std::string_view window, const CommandText& line, bool evaluate,
                           TZeZI& connection) {
    if (line.empty() || m_unwinding)
        return;
    // substr(1) keeps one slash, so "//msg x" runs as "/msg x" with evaluation on.
    if (line.isCodeAt(0, "//"))
        executeParts(window, line.substr(1), connection);
    else if (evaluate)
        executeParts(window, line, connection);
    else
        executeLine(window, line, false, connection);
}

// Every part before a " |" runs on its own first; the last loses the spaces and bars it
// starts with. Nothing of the session is touched once it is gone.
void TInterpreter::executeParts(std::string_view window, const CommandText& line,
                                TZeZI& connection) {
    const LifetimeGuard::Token session = m_session.Token();
    std::size_t start = 0;
    for (std::size_t bar = line.findCode(" |"); bar != CommandText::npos;
         bar = line.findCode(" |", start)) {
        // Each part goes back through Execute, which ignores an empty part and does nothing once
        // m_unwinding is set.
        Execute(window, line.substr(start, bar - start), true, connection);
        start = bar + 2;
        // A part may close the session or trip the alias depth limit; the remaining parts then
        // don't run.
        if (!session.alive() || m_unwinding)
            return;
    }
    // Example: "/a x | /b y" runs "/a x", then skips the space at the start of "/b y".
    while (start < line.size() && (line.isCodeAt(start, " ") || line.isCodeAt(start, "|")))
        ++start;
    // A line with no bar runs without a copy.
    if (start == 0)
        executeLine(window, line, true, connection);
    else
        executeLine(window, line.substr(start), true, connection);
}

void TInterpreter::executeLine(std::string_view window, const CommandText& line, bool evaluate,
                               TZeZI& connection) {
    if (line.empty())
        return;
    TVarInfo info = VarInfo(window, connection);
    if (!evaluate) {
        dispatch(window, info, line);
        return;
    }
    const LifetimeGuard::Token session = m_session.Token();
    try {
        const Expansion expansion = ExpandIdentifiers(*this, line, info);
        // Expansion can let the session end; then nothing is dispatched.
        if (expansion.halt || !session.alive())
            return;
        // The window is looked up again after expansion, so dispatch gets it as it stands now
        // rather than the pointer taken before.
        info.Window = ContextWindow(m_session, window);
        dispatch(window, info, expansion.line);
    } catch (const CommandError& error) {
        // A CommandError ends only this line and is shown as the session's error.
        m_session.ShowError(errorText(error));
    }
}

void TInterpreter::ExecuteWithParams(std::string_view paramsGiven, std::string_view windowGiven,
                                     std::string_view text) {
    const std::string params(paramsGiven);
    const std::string window(windowGiven);
    const LifetimeGuard::Token session = m_session.Token();
    TZeZI& connection = m_session.FSock();
    const CommandText item(text);
    std::size_t start = 0;
    // Splits at every code '|', not " |". start <= size lets a trailing bar or empty text give one
    // last empty part, so "a|b|" runs "a", "b" and "".
    while (start <= item.size() && session.alive() && !m_unwinding) {
        const std::size_t bar = item.findCode('|', start);
        const std::size_t end = bar == CommandText::npos ? item.size() : bar;
        // Nick holds the popup parameters, and Network holds the connection's server name.
        TVarInfo info{connection.CurrentNick(),
                      std::string(params),
                      connection.ServerName(),
                      std::string(window),
                      m_session,
                      ContextWindow(m_session, window),
                      connection};
        try {
            const Expansion expansion = ExpandIdentifiers(
                *this, FillPopupParams(item.substr(start, end - start), params), info);
            if (!expansion.halt && session.alive())
                Execute(window, expansion.line, false, connection);
        } catch (const CommandError& error) {
            // An error ends only this part; the loop goes on with the next.
            m_session.ShowError(errorText(error));
        }
        start = end + 1;
    }
}

// The values fill the line once, the line is expanded once in the event's context, and the
// result runs where the event says, so nothing that came with the event is read as code.
bool TInterpreter::ExecuteEvent(const EventCommand& command) {
    CommandText line(command.Line);
    if (command.FillParams) {
        Substitution filled = SubstituteParams(line, CommandText::literal(command.Text));
        // A "$$N" mark with no word gives false, and nothing runs.
        if (filled.missingRequired)
            return false;
        line = std::move(filled.line);
    }
    TZeZI& connection = m_session.FSock();
    const LifetimeGuard::Token session = m_session.Token();
    Expansion expansion;
    try {
        expansion = ExpandIdentifiers(*this, line, VarInfo(command.Window, connection),
                                      command.Identifiers, command.CancelAnswersNothing);
    } catch (const CommandError& error) {
        m_session.ShowError(errorText(error));
        return false;
    }
    // false means nothing ran: an expansion error, a halt, or a session gone during expansion.
    if (expansion.halt || !session.alive())
        return false;
    // Any other place gives an empty window name.
    const std::string window = command.Place == EventPlace::Window   ? command.Window
                               : command.Place == EventPlace::Active ? ActiveWindowName()
                                                                     : std::string();
    Execute(window, expansion.line, true, connection);
    return true;
}

TVarInfo TInterpreter::VarInfo(std::string_view window, TZeZI& connection) const {
    TVarInfo info{m_session.MyNick(),  std::string(window), m_session.Data().Network,
                  std::string(window), m_session,           ContextWindow(m_session, window),
                  connection};
    if (isChannelName(window))
        info.Nick = SelectedNick(info.Window).value_or(" ");
    return info;
}

std::string TInterpreter::ActiveWindowName() const {
    TKelrinForm* active = m_session.Services().Main.ActiveWindow();
    if (const auto* child = dynamic_cast<const TChildForm*>(active))
        return child->WindowName();
    if (const auto* server = dynamic_cast<const TServerForm*>(active))
        return server->Data().Network;
    return {};
}

std::size_t TInterpreter::RandomIndex(std::size_t count) {
    // count must be at least one: it is the modulus of the hook's result, and the distribution's
    // upper bound is count - 1.
    if (m_services.RandomIndex)
        return m_services.RandomIndex(count) % count;
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
}

Expansion ExpandIdentifiers(TInterpreter& interpreter, const CommandText& line,
                            const TVarInfo& info, const EventIdentifiers& event,
                            bool cancelAnswersNothing) {
    // The host lives only for this one expansion.
    ContextHost host(interpreter, info, event, cancelAnswersNothing);
    return ExpandIdentifiers(host, line);
}

std::function<std::unique_ptr<CommandRunner>(TServerForm&)>
InterpreterMaker(InterpreterServices& services) {
    // Captures services by reference, so they must outlive every interpreter made.
    return [&services](TServerForm& session) {
        return std::make_unique<TInterpreter>(session, services);
    };
}

} // namespace kelrin
