#pragma once

#include "interpreter/AliasFile.h"
#include "interpreter/CommandText.h"
#include "interpreter/ExpandIdentifiers.h"
#include "interpreter/InterpreterServices.h"
#include "interpreter/SetOptions.h"
#include "interpreter/TProcList.h"
#include "interpreter/TVarInfo.h"
#include "interpreter/TempBans.h"
#include "ui/CommandRunner.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelrin {

class TServerForm;
class TZeZI;

// Identifiers of an event, read before all others.
using EventIdentifiers = std::vector<std::pair<std::string, std::string>>;

// The command interpreter of one server session: every typed line, alias, popup item, event
// entry, timer and key runs through Execute. A line is a command when it starts with "/":
// built-in commands first, then aliases, else it goes to the server as it is; other text is
// said to the window. With evaluation on, the line as written is split at " |" and its
// identifiers expanded once; whatever fills a line from outside (parameters, values) is
// literal text that is never expanded again or split.
class TInterpreter : public CommandRunner {
public:
    static constexpr int kMaxAliasDepth = 100;

    // Registers the built-in commands.
    TInterpreter(TServerForm& session, InterpreterServices& services);

    // Adds a built-in command; "NAME already defined" (std::logic_error) for a known name.
    void RegisterCommand(std::string_view name, TCommandHandler handler);
    const TProcList& Commands() const { return m_commands; }
    // The options of SET.
    SetOptions& Options() { return m_setOptions; }

    void Execute(std::string_view window, std::string_view line, bool evaluate) override;
    void ExecuteInActiveWindow(std::string_view line) override;
    void ExecuteWithParams(std::string_view params, std::string_view window,
                           std::string_view text) override;
    bool ExecuteEvent(const EventCommand& command) override;
    // The dispatcher: a line that may hold literal text, sent through connection.
    void Execute(std::string_view window, const CommandText& line, bool evaluate,
                 TZeZI& connection);

    // The context of a line run for a window name.
    TVarInfo VarInfo(std::string_view window, TZeZI& connection) const;
    // The name a line run in the main window's active window gets: a server window gives its
    // network name, a channel, query or chat window its own; anything else nothing.
    std::string ActiveWindowName() const;

    TServerForm& Session() const { return m_session; }
    // The bans BAN -u lifts when their time is up; they go with the session.
    kelrin::TempBans& TempBans() { return m_tempBans; }
    InterpreterServices& Services() const { return m_services; }
    std::size_t RandomIndex(std::size_t count);

private:
    void executeParts(std::string_view window, const CommandText& line, TZeZI& connection);
    void executeLine(std::string_view window, const CommandText& line, bool evaluate,
                     TZeZI& connection);
    void dispatch(std::string_view window, TVarInfo& info, const CommandText& line);
    void runCommand(TVarInfo& info, const TCommandHandler& handler, const std::string& word,
                    const CommandText& params);
    bool runAlias(std::string_view window, std::string_view word, const CommandText& params,
                  TZeZI& connection);
    void runAliasBody(std::string_view window, std::string_view body, const CommandText& params,
                      TZeZI& connection);
    void say(std::string_view window, const TVarInfo& info, const std::string& text);
    void liftBan(const TTempBan& ban);
    std::shared_ptr<const AliasTable> aliases();

    TServerForm& m_session;
    InterpreterServices& m_services;
    TProcList m_commands;
    SetOptions m_setOptions;
    AliasFile m_aliasFile;
    std::string m_aliasSetting;
    std::mt19937 m_random;
    kelrin::TempBans m_tempBans;
    int m_aliasDepth = 0;
    // Set when an alias went too deep: every line of the running aliases stops.
    bool m_unwinding = false;
};

// The identifiers of a line expanded in its context; an event's own identifiers, when
// given, come before all others.
Expansion ExpandIdentifiers(TInterpreter& interpreter, const CommandText& line,
                            const TVarInfo& info, const EventIdentifiers& event = {},
                            bool cancelAnswersNothing = false);

// What a program puts in SessionServices::MakeInterpreter.
std::function<std::unique_ptr<CommandRunner>(TServerForm&)>
InterpreterMaker(InterpreterServices& services);

} // namespace kelrin
