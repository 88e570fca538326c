#pragma once

#include "base/HashIgnoreCase.h"
#include "base/LifetimeGuard.h"
#include "interpreter/AliasFile.h"
#include "session/ScriptModules.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

struct ScriptServices;
class TScriptMod;
class TServerForm;

// The script modules of one server window: the table of modules called again by name
// (stored scripts, popup scripts, modules registered for server lines), the modules run from
// files, and where their output goes. Errors are lines of the window's script error output.
class ScriptHost : public ScriptModules {
public:
    static constexpr std::string_view kFromPopup = "[From Popup]";

    ScriptHost(TServerForm& session, ScriptServices& services);
    ~ScriptHost() override;
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    TServerForm& Session() const { return m_session; }
    ScriptServices& Services() const { return m_services; }
    // "Scripts" in the data folder, where module files are looked up and nowhere else.
    std::filesystem::path ScriptsFolder() const;

    // The module of that name (without regard to case) from the table. Without source and
    // without such a module nothing happens; a loaded module with ScriptEvent gets the
    // parameters through it, one without is loaded again from the source.
    void RunModule(const std::string& name, const std::optional<std::string>& source,
                   std::string_view params);
    // RUNSCRIPT file: Scripts/name, ".ops" added when the name has none; a module of its own,
    // not in the table.
    void RunScriptFile(std::string_view name, std::string_view params);
    // RUNSCRIPT [NAME]: the stored script of the alias file.
    void RunStoredScript(std::string_view name, std::string_view params);
    // ADDSCRIPT file: the file becomes the alias file's entry [FILE].
    void AddScript(std::string_view file);
    // CLEARCACHE [name]: drops that module from the table, or every module.
    void ClearCache(std::string_view name);
    bool IsCached(std::string_view name) const override;

    void ShowError(const std::string& text);

private:
    std::shared_ptr<TScriptMod> makeModule(std::string name, std::filesystem::path file);

    TServerForm& m_session;
    ScriptServices& m_services;
    std::map<std::string, std::shared_ptr<TScriptMod>, LessIgnoreCase> m_modules;
    std::vector<std::shared_ptr<TScriptMod>> m_fileModules;
    AliasFile m_aliasFile;
    // A module may let the loop run, and the session close with this host meanwhile.
    LifetimeGuard m_guard;
};

// What a program puts in SessionServices::MakeScripts: the host, with RUNSCRIPT, SCRIPT,
// ADDSCRIPT, ADDPIL, CALLBACK and CLEARCACHE registered with the session's interpreter and
// the session's server lines for registered modules handed to them.
std::function<std::unique_ptr<ScriptModules>(TServerForm&)>
ScriptHostMaker(ScriptServices& services);

} // namespace kelrin
