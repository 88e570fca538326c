#pragma once

#include "scripting/ModuleParams.h"
#include "scripting/engine/ScriptEngine.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class ScriptControl;
class ScriptHost;

// One script module: a unit in an engine of its own, the parameters it was run with, its
// windows, and the server window it belongs to. A module runs one call at a time: a call
// that arrives while it runs (a server line, a click, the script running itself again) waits
// and runs when the running one ends. The module outlives its session by the length of a
// running call at most: when the session goes, the engine is cancelled and nothing of the
// session is touched again.
class TScriptMod : public script::EngineHost, public std::enable_shared_from_this<TScriptMod> {
public:
    TScriptMod(ScriptHost& host, std::string name, std::filesystem::path sourceFile);
    ~TScriptMod() override;
    TScriptMod(const TScriptMod&) = delete;
    TScriptMod& operator=(const TScriptMod&) = delete;

    // The file name without its folder, or the stored script's bracketed name.
    const std::string& Name() const { return m_name; }
    const ModuleParams& Params() const { return m_params; }
    // The session's host; nullptr once the session is gone.
    ScriptHost* Host() const { return m_host; }
    bool Running() const { return m_running > 0; }

    // Compiles the source and runs it: the units' initialization, then Main. Errors are
    // error lines in the server window.
    void Load(std::string source, std::string_view params);
    // Loads a .pas program: its statement block runs, there is no Main.
    void RunProgram(std::string source);
    bool HasScriptEvent() const;
    // ScriptEvent(Params); a failure is "Call to function NAME::ScriptEvent failed: ...".
    void CallScriptEvent(std::string params, const std::string& callName);
    // An event of a control or timer: the procedure bound to it, given the sender when it
    // takes one parameter.
    void RunHandler(script::ScriptObject& sender, const script::Value& handler);
    // Runs work now, or once the running call has ended.
    void WhenFree(std::function<void()> work) { enter(std::move(work)); }
    // Inside a call of the module: runs an event's procedure at once with the sender and
    // what the event gives after it (as many as the procedure takes); its var parameters come
    // back in given. False when there is no procedure or it failed (an error line).
    bool CallNow(script::ScriptObject& sender, const script::Value& handler,
                 std::vector<script::Value>& given);
    // While a script waits for a modal window, events of the module run at once instead of
    // after the running call.
    void OpenForEvents(bool open) { m_open += open ? 1 : -1; }
    // The session is going: the running call, if any, ends at its next step.
    void Detach();

    // Controls made by the module's scripts, destroyed with the module.
    void Adopt(ScriptControl& control);
    // Timers of the module's scripts, counted while they exist.
    void TimerMade() { ++m_timers; }
    // A number for a new menu item, found by it later.
    int NextCommand() { return ++m_commands; }
    void TimerGone() { --m_timers; }
    // Whether anything of the module can still be reached: a window that is not freed, or a
    // timer.
    bool HoldsObjects() const;
    // The module as scripts see it (Scripter), the owner of their forms.
    script::Value Scripter();

    // script::EngineHost.
    std::optional<std::string> unitSource(std::string_view unit) override;
    std::int64_t tickMs() override;
    void yield() override;
    DateTime now() override;
    script::UnitFormText unitForm(std::string_view file) override;

private:
    // Where units and form texts are looked up: beside the module's file, in the program
    // folder and in its "scripts" folder.
    std::vector<std::filesystem::path> unitFolders() const;
    void enter(std::function<void()> work);
    void compile(std::string source, bool program);
    bool report(const script::CallResult& result, const std::string& prefix = {});

    ScriptHost* m_host;
    std::string m_name;
    std::filesystem::path m_sourceFile;
    ModuleParams m_params;
    std::unique_ptr<script::Engine> m_engine;
    std::vector<script::Ref<ScriptControl>> m_controls;
    script::Ref<script::ScriptObject> m_scripter;
    std::deque<std::function<void()>> m_waiting;
    int m_running = 0;
    int m_open = 0;
    int m_timers = 0;
    int m_commands = 0;
};

} // namespace kelrin
