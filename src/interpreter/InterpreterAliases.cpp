// Running aliases: the alias file is looked at for every command word that is not built in.
#include "interpreter/AliasBody.h"
#include "interpreter/SubstituteParams.h"
#include "interpreter/TInterpreter.h"
#include "session/TServerForm.h"

namespace kelrin {

std::shared_ptr<const AliasTable> TInterpreter::aliases() {
    const std::string& setting = m_session.Settings().Scripts.AliasFile;
    if (setting != m_aliasSetting || m_aliasFile.path().empty()) {
        m_aliasSetting = setting;
        m_aliasFile.setPath(m_session.Settings().folders().resolve(setting));
    }
    return m_aliasFile.table();
}

// An alias that runs itself, directly or through others, stops at kMaxAliasDepth: the error
// is shown once and every alias still running ends.
bool TInterpreter::runAlias(std::string_view window, std::string_view word,
                            const CommandText& params, TZeZI& connection) {
    const std::shared_ptr<const AliasTable> table = aliases();
    const AliasEntry* entry = table->find(word);
    if (!entry)
        return false;
    if (m_aliasDepth >= kMaxAliasDepth) {
        if (!m_unwinding)
            m_session.ShowError("Alias " + entry->name + " stopped: aliases nested more than " +
                                std::to_string(kMaxAliasDepth) + " deep");
        m_unwinding = true;
        return true;
    }
    struct Nesting {
        TInterpreter& interpreter;
        LifetimeGuard::Token session;
        explicit Nesting(TInterpreter& owner)
            : interpreter(owner)
            , session(owner.m_session.Token()) {
            ++interpreter.m_aliasDepth;
        }
        ~Nesting() {
            if (session.alive() && --interpreter.m_aliasDepth == 0)
                interpreter.m_unwinding = false;
        }
    } nesting(*this);
    runAliasBody(window, entry->body, params, connection);
    return true;
}

// Parameters fill each line of the body before the line runs; what the user typed of them is
// expanded with the line, what came from elsewhere stays literal.
void TInterpreter::runAliasBody(std::string_view window, std::string_view body,
                                const CommandText& params, TZeZI& connection) {
    const AliasBodyLines lines = aliasBodyLines(body);
    if (!lines.substituteParams) {
        Execute(window, CommandText(lines.lines.front()), true, connection);
        return;
    }
    const LifetimeGuard::Token session = m_session.Token();
    for (std::string_view piece : lines.lines) {
        const Substitution filled = SubstituteParams(CommandText(piece), params);
        if (filled.missingRequired || !session.alive() || m_unwinding)
            return;
        Execute(window, filled.line, true, connection);
    }
}

} // namespace kelrin
