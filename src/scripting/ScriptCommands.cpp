/*
 * Registers the interpreter commands that run and manage script modules. Each command is a lambda
 * bound to the session's ScriptHost that hands the command's parameter text to a small action.
 */
#include "scripting/ScriptCommands.h"

#include "base/AsciiCase.h"
#include "interpreter/CommandWords.h"
#include "interpreter/TInterpreter.h"
#include "scripting/ScriptHost.h"
#include "session/TServerForm.h"

#include <algorithm>

namespace kelrin {

namespace {

void runScript(ScriptHost& host, std::string_view params) {
    CommandWords words(params);
    const std::string name = words.Next();
    if (name.empty())
        return;
    // A first word in square brackets names a stored script; anything else is a script file. The
    // remaining words become the module's parameters.
    if (name.starts_with('['))
        host.RunStoredScript(name, words.Rest());
    else
        host.RunScriptFile(name, words.Rest());
}

// CALLBACK: the registrations; CALLBACK word script: one more; CALLBACK -d word: none for it.
void callback(TServerForm& session, std::string_view params) {
    CommandWords words(Trimmed(params));
    const std::string first = words.Next();
    if (first.empty()) {
        // With no words, shows one status line for each registered word and module pair.
        for (const auto& [word, modules] : session.Callbacks().Registrations()) {
            for (const std::string& module : modules)
                session.ShowStatus("CALLBACK: " + word + " " + module);
        }
        return;
    }
    // "-d", in any letter case, removes the registrations of the following word.
    if (equalsIgnoreCase(first, "-d")) {
        session.Callbacks().RemoveWord(words.Next());
        return;
    }
    // Module names are stored upper-cased. A word given without a module registers nothing.
    const std::string module = words.Next();
    if (!module.empty())
        session.Callbacks().Add(first, toUpperAscii(module));
}

} // namespace

void RegisterScriptCommands(TInterpreter& interpreter, ScriptHost& host) {
    // Adapts an action taking the host and the parameter text to the interpreter's command
    // signature. The host is captured by reference, so it must outlive these registrations.
    const auto command = [&host](auto action) {
        return [&host, action](TVarInfo&, const std::string&, const CommandText& params) {
            action(host, params.text());
        };
    };
    interpreter.RegisterCommand("RUNSCRIPT", command(runScript));
    interpreter.RegisterCommand("SCRIPT", command([](ScriptHost& host, std::string_view text) {
                                    std::string source(text);
                                    // Popup scripts arrive as one line with byte 0xFF in place of
                                    // each line break; the breaks are restored before the text
                                    // runs as a module.
                                    std::replace(source.begin(), source.end(), '\xFF', '\n');
                                    host.RunModule(std::string(ScriptHost::kFromPopup), source, {});
                                }));
    const auto addScript =
        command([](ScriptHost& host, std::string_view file) { host.AddScript(Trimmed(file)); });
    interpreter.RegisterCommand("ADDSCRIPT", addScript);
    // ADDPIL shares the very same action as ADDSCRIPT.
    interpreter.RegisterCommand("ADDPIL", addScript);
    interpreter.RegisterCommand("CALLBACK", command([](ScriptHost& host, std::string_view params) {
                                    callback(host.Session(), params);
                                }));
    interpreter.RegisterCommand("CLEARCACHE", command([](ScriptHost& host, std::string_view name) {
                                    host.ClearCache(Trimmed(name));
                                }));
}

} // namespace kelrin
