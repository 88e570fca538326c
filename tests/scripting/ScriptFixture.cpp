/*
 * Test fixture for script-hosting sessions: the constructor installs the program's script host and
 * creates the Scripts folder before any test writes scripts. The helpers write script files and
 * the alias file into the temporary folder, and feed command lines to the session's interpreter as
 * if typed.
 */
#include "ScriptFixture.h"

#include "base/AtomicFile.h"
#include "interpreter/AliasBody.h"
#include "interpreter/AliasTable.h"
#include "interpreter/TInterpreter.h"

namespace kelrin::test {

ScriptTest::ScriptTest() {
    // The session created later by the tests builds its script host through this maker.
    services.MakeScripts = ScriptHostMaker(scriptServices);
    std::filesystem::create_directories(temp / "Scripts");
}

void ScriptTest::writeScript(const std::string& name, const std::string& text) {
    // ASSERT_TRUE in a void helper ends only the helper, not the calling test.
    ASSERT_TRUE(writeFileAtomically(temp / "Scripts" / name, text).ok);
}

void ScriptTest::writeStoredScripts(
    const std::vector<std::pair<std::string, std::string>>& scripts) {
    std::vector<AliasEntry> entries;
    for (const auto& [name, text] : scripts)
        entries.push_back({name, editorTextToBody(text)});
    ASSERT_TRUE(writeFileAtomically(temp / "Aliases.kaf", aliasFileText(entries)).ok);
}

void ScriptTest::command(const std::string& line, const std::string& literalParams) {
    CommandText text(line);
    text.append(literalParams, true);
    // The reference cast throws std::bad_cast if the session's interpreter is not a TInterpreter.
    auto& interpreter = dynamic_cast<TInterpreter&>(session->Interpreter());
    interpreter.Execute({}, text, false, session->FSock());
}

} // namespace kelrin::test
