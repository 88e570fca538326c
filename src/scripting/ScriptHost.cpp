/*
 * Keeps one session's script modules: a case-insensitive table of named modules that RunModule
 * reuses, plus modules run from files in the Scripts folder, which are dropped once they go idle.
 * Server lines reach the table through the session's ScriptEvent, which the constructor sets and
 * the destructor clears before detaching every module. Stored scripts are read from the alias
 * file, and AddScript appends to that same file. Every error becomes a line of the session's
 * script error output.
 */
#include "scripting/ScriptHost.h"

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"
#include "interpreter/AliasBody.h"
#include "interpreter/TInterpreter.h"
#include "scripting/ScriptCommands.h"
#include "scripting/ScriptServices.h"
#include "scripting/TScriptMod.h"
#include "session/TServerForm.h"

#include <algorithm>

namespace kelrin {

namespace {

// A name that stays inside its folder: no folder part, not "." or "..".
bool plainFileName(std::string_view name) {
    // The view has length 3 so that it holds the NUL byte; a plain "/\\" literal would end before
    // it, and a name with an embedded NUL would pass.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string sourceOfBody(std::string_view body) {
    std::string source(body);
    // Each 0xFF byte of a stored body becomes a line break, which gives the source text the module
    // loads.
    std::replace(source.begin(), source.end(), '\xFF', '\n');
    return source;
}

} // namespace

ScriptHost::ScriptHost(TServerForm& session, ScriptServices& services)
    : m_session(session)
    , m_services(services) {
    m_aliasFile.setClock([&session] { return session.Services().Loop.tickMs(); });
    // ScriptEvent passes no source, so a server line reaches only a module that is already in the
    // table; any other module name is ignored.
    m_session.ScriptEvent = [this](const std::string& module, const std::string& line) {
        RunModule(module, std::nullopt, line);
    };
}

ScriptHost::~ScriptHost() {
    // Cleared first so that the session cannot call this host through the captured this once it is
    // gone.
    m_session.ScriptEvent = nullptr;
    for (const auto& [name, module] : m_modules)
        module->Detach();
    for (const std::shared_ptr<TScriptMod>& module : m_fileModules)
        module->Detach();
}

std::filesystem::path ScriptHost::ScriptsFolder() const {
    return m_session.Services().Dirs.data() / "Scripts";
}

std::shared_ptr<TScriptMod> ScriptHost::makeModule(std::string name, std::filesystem::path file) {
    return std::make_shared<TScriptMod>(*this, std::move(name), std::move(file));
}

void ScriptHost::RunModule(const std::string& name, const std::optional<std::string>& source,
                           std::string_view params) {
    // The table compares names ignoring case, so the upper-cased key is only the name a new module
    // gets and the name ClearCache reports, e.g. "myscript" becomes "MYSCRIPT".
    const std::string key = toUpperAscii(name);
    auto found = m_modules.find(key);
    if (found == m_modules.end()) {
        if (!source)
            return;
        // The module goes into the table before Load, so a RunModule of the same name made during
        // loading finds it instead of creating a second one.
        std::shared_ptr<TScriptMod> module = makeModule(key, {});
        m_modules.emplace(key, module);
        module->Load(*source, params);
        return;
    }
    // This copy keeps the module alive even if the call removes it from the table, for example
    // through CLEARCACHE.
    const std::shared_ptr<TScriptMod> module = found->second;
    if (module->HasScriptEvent())
        module->CallScriptEvent(std::string(params), key);
    else if (source)
        module->Load(*source, params);
}

void ScriptHost::RunScriptFile(std::string_view name, std::string_view params) {
    if (!plainFileName(name)) {
        ShowError("Scripts run from the Scripts folder only: " + std::string(name));
        return;
    }
    std::string fileName(name);
    // "greet" becomes "greet.ops"; "greet.pas" keeps its extension and later runs as a program.
    if (fileName.find('.') == std::string::npos)
        fileName += ".ops";
    const std::filesystem::path file = ScriptsFolder() / fileName;
    FileContents contents = readWholeFile(file);
    if (contents.status != FileContents::Status::Ok) {
        ShowError(contents.status == FileContents::Status::Missing
                      ? "Script not found: " + file.string()
                      : contents.error);
        return;
    }
    // Each run makes a new module, even for the same file, and it is never added to the named
    // table.
    std::shared_ptr<TScriptMod> module = makeModule(fileName, file);
    m_fileModules.push_back(module);
    // The token is taken before running because the module may let the loop run and this host be
    // destroyed; if that happened, no member may be touched afterwards.
    const LifetimeGuard::Token alive = m_guard.token();
    if (equalsIgnoreCase(file.extension().string(), ".pas"))
        module->RunProgram(std::move(contents.bytes));
    else
        module->Load(std::move(contents.bytes), params);
    if (!alive.alive())
        return;
    // Nothing reaches a module of a file by name: once it has run and keeps no window or
    // timer, it goes, so a script run for every message does not pile up.
    std::erase_if(m_fileModules, [](const std::shared_ptr<TScriptMod>& each) {
        return !each->Running() && !each->HoldsObjects();
    });
}

void ScriptHost::RunStoredScript(std::string_view name, std::string_view params) {
    // The path is resolved from the settings on every call so that a changed setting applies;
    // setPath is called only when the path differs, which keeps the cached table otherwise.
    const std::filesystem::path path =
        m_session.Settings().folders().resolve(m_session.Settings().Scripts.AliasFile);
    if (m_aliasFile.path() != path)
        m_aliasFile.setPath(path);
    const std::shared_ptr<const AliasTable> table = m_aliasFile.table();
    const AliasEntry* entry = table->find(name);
    if (!entry) {
        ShowError("Script not found: " + std::string(name));
        return;
    }
    // The entry's own name is the table key, so a second run reuses the cached module and hands
    // its ScriptEvent the parameters.
    RunModule(entry->name, sourceOfBody(entry->body), params);
}

void ScriptHost::AddScript(std::string_view file) {
    const std::filesystem::path given{std::string(file)};
    // Absolute paths are used as given; relative ones are resolved under the Scripts folder.
    const std::filesystem::path path = given.is_absolute() ? given : ScriptsFolder() / given;
    FileContents script = readWholeFile(path);
    if (file.empty() || script.status != FileContents::Status::Ok) {
        ShowError("Script \"" + std::string(file) + "\" not found");
        return;
    }
    const std::string stem = path.filename().string();
    // E.g. "Greet.Bot.ops" gives "Greet", the text before the first dot, and so the entry name
    // "[GREET]".
    const std::string name = "[" + toUpperAscii(stem.substr(0, stem.find('.'))) + "]";
    const std::filesystem::path aliases =
        m_session.Settings().folders().resolve(m_session.Settings().Scripts.AliasFile);
    FileContents current = readWholeFile(aliases);
    // Only a failed read stops here; a missing alias file goes on to be parsed, and the write
    // below creates it.
    if (current.status == FileContents::Status::Failed) {
        ShowError(current.error);
        return;
    }
    const AliasTable table = AliasTable::parse(current.bytes);
    // An entry that already has this name is left unchanged, and no message is shown.
    if (table.find(name))
        return;
    std::vector<AliasEntry> entries = table.entries();
    entries.push_back({name, editorTextToBody(script.bytes)});
    if (const FileResult written = writeFileAtomically(aliases, aliasFileText(entries)); !written)
        ShowError(written.error);
    // Runs whether or not the write succeeded.
    m_aliasFile.forget();
}

void ScriptHost::ClearCache(std::string_view name) {
    std::vector<std::string> cleared;
    // Only a cached name clears just that module; an unknown or empty name clears every module,
    // e.g. "CLEARCACHE foo" with no FOO empties the table.
    if (auto found = m_modules.find(toUpperAscii(name)); found != m_modules.end()) {
        cleared.push_back(found->first);
    } else {
        for (const auto& [key, module] : m_modules)
            cleared.push_back(key);
    }
    // The keys are collected first so that erasing does not invalidate a loop over the map; each
    // cleared module gets a status line and a separator.
    for (const std::string& key : cleared) {
        auto found = m_modules.find(key);
        const std::shared_ptr<TScriptMod> module = found->second;
        m_modules.erase(found);
        module->Detach();
        m_session.ShowStatus("Script " + key + " cleared from cache");
        m_session.ShowSeparator();
    }
}

bool ScriptHost::IsCached(std::string_view name) const {
    // The map's ignore-case comparator finds the name without upper-casing it.
    return m_modules.find(name) != m_modules.end();
}

void ScriptHost::ShowError(const std::string& text) {
    m_session.SetScriptErrorOutput(text);
}

std::function<std::unique_ptr<ScriptModules>(TServerForm&)>
ScriptHostMaker(ScriptServices& services) {
    // services is captured by reference, so it must outlive every host that this maker creates.
    return [&services](TServerForm& session) -> std::unique_ptr<ScriptModules> {
        auto host = std::make_unique<ScriptHost>(session, services);
        // A program that gives sessions another interpreter has no commands to add them to.
        if (auto* interpreter = dynamic_cast<TInterpreter*>(&session.Interpreter()))
            RegisterScriptCommands(*interpreter, *host);
        return host;
    };
}

} // namespace kelrin
