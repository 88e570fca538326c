/*
 * One script module: its engine, its script-made controls and timers, and a queue that runs its
 * calls one at a time. Every entry point goes through enter, which runs work at once, queues it
 * behind a running call, or drops it once Detach has cleared the host. report turns failed calls
 * into one-line error messages in the server window. The EngineHost callbacks read unit sources
 * and form texts from the module's folders and the session's loop. Each of them gives up once the
 * host is gone.
 */
#include "scripting/TScriptMod.h"

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"
#include "scripting/FormText.h"
#include "scripting/LoadedForm.h"
#include "scripting/ModuleObject.h"
#include "scripting/ScriptControl.h"
#include "scripting/ScriptHost.h"
#include "scripting/ScriptServices.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"

#include <algorithm>

namespace kelrin {

namespace {

// Tries the exact name first and then scans the folder for a case-insensitive match. Any
// filesystem error ends the scan with no result. When several names differ only in case, the first
// one the iterator yields wins.
std::optional<std::filesystem::path> fileIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view name) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / name, error))
        return folder / name;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (equalsIgnoreCase(entry->path().filename().string(), name) &&
            entry->is_regular_file(error))
            return entry->path();
    }
    return std::nullopt;
}

// Error texts are shown on one line: each CR and LF becomes a space, so "a\r\nb" becomes "a  b".
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

TScriptMod::TScriptMod(ScriptHost& host, std::string name, std::filesystem::path sourceFile)
    : m_host(&host)
    , m_name(std::move(name))
    , m_sourceFile(std::move(sourceFile)) {}

// After the controls are gone, forget is called on the scripter object the module made for its
// scripts.
TScriptMod::~TScriptMod() {
    // The controls hold procedures of the engine: they go first.
    for (const script::Ref<ScriptControl>& control : m_controls)
        control->Destroy();
    m_controls.clear();
    if (auto* scripter = static_cast<ModuleObject*>(m_scripter.get()))
        scripter->forget();
}

void TScriptMod::Load(std::string source, std::string_view params) {
    // Parameters are stored at once, before the compile runs, so Params() shows them even while an
    // earlier call is still queued ahead of it.
    m_params = ModuleParams::split(params);
    enter([this, source = std::move(source)]() mutable { compile(std::move(source), false); });
}

void TScriptMod::RunProgram(std::string source) {
    enter([this, source = std::move(source)]() mutable { compile(std::move(source), true); });
}

// Old controls are destroyed before the engine is replaced, because they hold procedures of the
// old engine. A load error is shown and stops everything. If the unit's initialization fails, Main
// never runs. A program stops after its statement block.
void TScriptMod::compile(std::string source, bool program) {
    m_host->Session().ShowStatus("Compiling script " + m_name);
    for (const script::Ref<ScriptControl>& control : m_controls)
        control->Destroy();
    m_controls.clear();
    m_engine = std::make_unique<script::Engine>(m_host->Services().Library, *this, this,
                                                m_host->Services().Limits);
    if (const std::optional<script::ScriptError> error = m_engine->load(m_name, source)) {
        m_host->ShowError(oneLine(error->text()));
        return;
    }
    if (!report(m_engine->run()) || program)
        return;
    if (m_engine->hasRoutine("Main"))
        report(m_engine->call("Main"));
}

bool TScriptMod::HasScriptEvent() const {
    return m_engine && m_engine->hasRoutine("ScriptEvent");
}

// HasScriptEvent is checked again inside the queued work, because a compile queued before it may
// have replaced the engine or left it without the routine.
void TScriptMod::CallScriptEvent(std::string params, const std::string& callName) {
    enter([this, params = std::move(params), callName] {
        if (!HasScriptEvent())
            return;
        report(m_engine->call("ScriptEvent", {script::Value::fromString(params)}),
               "Call to function " + callName + "::ScriptEvent failed: ");
    });
}

// A handler that is not a routine is ignored. The Ref keeps the sender alive until the queued call
// runs. The sender is passed only when the routine takes exactly one parameter.
void TScriptMod::RunHandler(script::ScriptObject& sender, const script::Value& handler) {
    if (handler.kind() != script::ValueKind::Routine)
        return;
    const script::Routine* routine = handler.routine();
    script::Ref<script::ScriptObject> keep(&sender);
    enter([this, keep, routine] {
        if (!m_engine)
            return;
        std::vector<script::Value> args;
        if (m_engine->paramCount(*routine) == 1)
            args.push_back(script::Value::fromObject(keep.get()));
        report(m_engine->call(*routine, std::move(args)));
    });
}

// Arguments are the sender and then given, trimmed to the routine's parameter count. For a count
// of 3 and 5 given values, args holds the sender, given[0] and given[1], and afterwards given[0]
// and given[1] take back the var values. A count of 0 passes nothing.
bool TScriptMod::CallNow(script::ScriptObject& sender, const script::Value& handler,
                         std::vector<script::Value>& given) {
    if (!m_engine || handler.kind() != script::ValueKind::Routine)
        return false;
    const script::Routine& routine = *handler.routine();
    const std::size_t count = m_engine->paramCount(routine);
    std::vector<script::Value> args;
    if (count > 0)
        args.push_back(script::Value::fromObject(&sender));
    for (std::size_t i = 0; args.size() < count && i < given.size(); ++i)
        args.push_back(given[i]);
    const bool done = report(m_engine->callWithVars(routine, args));
    for (std::size_t i = 1; i < args.size(); ++i)
        given[i - 1] = std::move(args[i]);
    return done;
}

// Clearing the host stops the drain loop in enter and makes later enter calls do nothing. Queued
// work is dropped and the engine's running call is cancelled.
void TScriptMod::Detach() {
    m_host = nullptr;
    m_waiting.clear();
    if (m_engine)
        m_engine->cancel();
}

void TScriptMod::Adopt(ScriptControl& control) {
    m_controls.emplace_back(&control);
}

bool TScriptMod::HoldsObjects() const {
    return m_timers > 0 ||
           std::any_of(m_controls.begin(), m_controls.end(),
                       [](const script::Ref<ScriptControl>& control) { return !control->freed(); });
}

// Made on first use and reused after that, so scripts always see the same object.
script::Value TScriptMod::Scripter() {
    if (!m_scripter)
        m_scripter = script::Ref<script::ScriptObject>(
            new ModuleObject(*m_host->Services().Library.findClass("TScriptMod"), *this));
    return script::Value::fromObject(m_scripter.get());
}

// Runs work now, or after the call that is running; the module stays alive until the last
// waiting call has run even when its session lets go of it meanwhile.
void TScriptMod::enter(std::function<void()> work) {
    if (!m_host)
        return;
    if (m_open > 0) {
        const std::shared_ptr<TScriptMod> keep = shared_from_this();
        work();
        return;
    }
    m_waiting.push_back(std::move(work));
    if (m_running > 0)
        return;
    const std::shared_ptr<TScriptMod> keep = shared_from_this();
    // The loop also stops when Detach clears the host in the middle of a call; the keep pointer
    // holds the module until then.
    while (m_host && !m_waiting.empty()) {
        std::function<void()> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        ++m_running;
        next();
        --m_running;
    }
}

// Returns whether the call succeeded. A cancelled call, or any failure after Detach, fails
// silently; other failures show the prefix and the error text as one line.
bool TScriptMod::report(const script::CallResult& result, const std::string& prefix) {
    if (result.ok())
        return true;
    if (result.outcome != script::CallResult::Outcome::Cancelled && m_host)
        m_host->ShowError(oneLine(prefix + result.error.text()));
    return false;
}

// Home is the source file's folder, or the host's scripts folder for a stored script with no file;
// home is searched first.
std::vector<std::filesystem::path> TScriptMod::unitFolders() const {
    const std::filesystem::path program = m_host->Session().Services().Dirs.program();
    const std::filesystem::path home =
        m_sourceFile.empty() ? m_host->ScriptsFolder() : m_sourceFile.parent_path();
    return {home, program, program / "scripts"};
}

std::optional<std::string> TScriptMod::unitSource(std::string_view unit) {
    if (!m_host)
        return std::nullopt;
    // Unit U is read from "U.ops". The first folder whose file reads correctly wins; a failed read
    // moves on to the next folder.
    const std::string file = std::string(unit) + ".ops";
    for (const std::filesystem::path& folder : unitFolders()) {
        FileContents contents = readWholeFile(folder / file);
        if (contents.status == FileContents::Status::Ok)
            return std::move(contents.bytes);
    }
    return std::nullopt;
}

// The name is matched without regard to case, as the unit's name in its source may be
// written otherwise than its file's.
script::UnitFormText TScriptMod::unitForm(std::string_view file) {
    // 1 << 20 is 1,048,576 bytes.
    constexpr std::uintmax_t kMaxFormText = 1 << 20;
    if (!m_host)
        return {nullptr, "The server window of this script has closed"};
    for (const std::filesystem::path& folder : unitFolders()) {
        const std::optional<std::filesystem::path> path = fileIgnoringCase(folder, file);
        if (!path)
            continue;
        std::error_code error;
        // On error file_size returns the largest uintmax_t, so a size that cannot be read also
        // takes this branch.
        if (std::filesystem::file_size(*path, error) > kMaxFormText || error)
            return {nullptr, "Form text " + std::string(file) + " is larger than 1 MiB"};
        FileContents contents = readWholeFile(*path);
        if (contents.status != FileContents::Status::Ok)
            return {nullptr, "Form text " + std::string(file) + ": " + contents.error};
        // A parse failure is reported as "file(line): error" and stops the search; later folders
        // are not tried.
        FormText text = readFormText(contents.bytes);
        if (!text.form)
            return {nullptr,
                    std::string(file) + "(" + std::to_string(text.errorLine) + "): " + text.error};
        return {std::make_unique<LoadedForm>(*this, std::string(file), std::move(text)), {}};
    }
    return {nullptr, "Form text " + std::string(file) + " not found"};
}

// Once detached, this gives 0 and the two below do nothing or give an empty DateTime.
std::int64_t TScriptMod::tickMs() {
    return m_host ? m_host->Session().Services().Loop.tickMs() : 0;
}

void TScriptMod::yield() {
    if (m_host)
        m_host->Session().Services().Loop.processPending();
}

DateTime TScriptMod::now() {
    return m_host ? m_host->Session().Services().Loop.now() : DateTime();
}

} // namespace kelrin
