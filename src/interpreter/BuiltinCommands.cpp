/*
 * Holds the fixed table of built-in command names and their handler functions, and registers each
 * one with a TInterpreter as a callback. Synonyms such as DESCRIBE and ME, or OPNOTICE, OPSNOTICE
 * and WALLOPS, are separate rows that point at one handler. Commands are registered in array
 * order.
 */
#include "interpreter/BuiltinCommands.h"

#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"

#include <array>

namespace kelrin {

namespace {

using namespace commands;

// The order of the client's whole command table; commands still to come take their places
// between these rows.
constexpr std::array kBuiltinCommands = {
    BuiltinCommand{"ACHAN", achan},
    BuiltinCommand{"ASERV", aserv},
    BuiltinCommand{"AUTOOP", autoOp},
    BuiltinCommand{"AUTOTYPE", autoType},
    BuiltinCommand{"AWAY", away},
    BuiltinCommand{"AWIN", awin},
    BuiltinCommand{"BAN", ban},
    BuiltinCommand{"CASCADE", cascade},
    BuiltinCommand{"CLEAR", clear},
    BuiltinCommand{"CLOSE", close},
    BuiltinCommand{"CTCP", ctcp},
    BuiltinCommand{"CTCPREPLY", ctcpReply},
    BuiltinCommand{"DCCMSG", dccMsg},
    BuiltinCommand{"DESCRIBE", me},
    BuiltinCommand{"DETACH", detach},
    BuiltinCommand{"DISPLAY", display},
    BuiltinCommand{"FLUSH", flush},
    BuiltinCommand{"GAG", gag},
    BuiltinCommand{"HOP", hop},
    BuiltinCommand{"IGNORE", ignore},
    BuiltinCommand{"INVITE", invite},
    BuiltinCommand{"ISON", ison},
    BuiltinCommand{"KICK", kick},
    BuiltinCommand{"LINKS", links},
    BuiltinCommand{"LIST", list},
    BuiltinCommand{"LOGIN", login},
    BuiltinCommand{"MAX", max},
    BuiltinCommand{"ME", me},
    BuiltinCommand{"MIN", min},
    BuiltinCommand{"MODE", mode},
    BuiltinCommand{"MONITOR", monitor},
    BuiltinCommand{"MOTD", motd},
    BuiltinCommand{"MSG", msg},
    BuiltinCommand{"NAMES", names},
    BuiltinCommand{"NEWWINDOW", newWindow},
    BuiltinCommand{"NOTICE", notice},
    BuiltinCommand{"NOTIFY", notify},
    BuiltinCommand{"OPMSG", opMsg},
    BuiltinCommand{"OPSNOTICE", opNotice},
    BuiltinCommand{"OPNOTICE", opNotice},
    BuiltinCommand{"PART", part},
    BuiltinCommand{"PROTECT", protect},
    BuiltinCommand{"QUERY", query},
    BuiltinCommand{"QUIT", quit},
    BuiltinCommand{"QUOTE", quote},
    BuiltinCommand{"SERVER", server},
    BuiltinCommand{"SET", set},
    BuiltinCommand{"TILE", tile},
    BuiltinCommand{"TOGGLEOPS", toggleOps},
    BuiltinCommand{"TOPIC", topic},
    BuiltinCommand{"UNBAN", unban},
    BuiltinCommand{"USERHOST", userhost},
    BuiltinCommand{"VERBOSE", quote},
    BuiltinCommand{"WALLOPS", opNotice},
    BuiltinCommand{"WATCH", watch},
};

} // namespace

// The span views a static constexpr array, so it stays valid for the whole run of the program.
std::span<const BuiltinCommand> BuiltinCommands() {
    return kBuiltinCommands;
}

void RegisterBuiltinCommands(TInterpreter& interpreter) {
    // Each row is registered under its own name, so every synonym becomes a separate command bound
    // to the same function.
    for (const BuiltinCommand& command : kBuiltinCommands) {
        // The lambda holds the interpreter by reference and the function pointer by value, so the
        // interpreter must outlive every command registered here. The callback's string argument
        // is dropped, and handlers see only the interpreter, the line context and the parameter
        // text.
        interpreter.RegisterCommand(
            command.Name, [&interpreter, handler = command.Handler](
                              TVarInfo& info, const std::string&, const CommandText& params) {
                handler(interpreter, info, params);
            });
    }
}

} // namespace kelrin
