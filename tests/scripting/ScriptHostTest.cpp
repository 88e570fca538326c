/*
 * Tests the commands that load and manage script modules: /runscript for files and stored scripts,
 * /script, /clearcache, /addscript and /callback. Each test writes scripts into the temporary
 * folder or alias file, types commands, and compares the server window's lines. Calling shown()
 * with no comparison drops the lines so far, so the next check sees only new ones.
 */
#include "ScriptFixture.h"
#include "base/AtomicFile.h"
#include "interpreter/AliasTable.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// Main prints $1, $2, *2 and $3 separated by |; with "a b c" that is a|b|b c|c, since *2 is every
// parameter from the second on.
constexpr std::string_view kEcho = R"(unit echo;
implementation
procedure Main;
begin
  WriteLn('main ', $1, '|', $2, '|', *2, '|', $3);
end;
procedure ScriptEvent(Params: string);
begin
  WriteLn('event ', Params);
end;
end.
)";

constexpr std::string_view kMainOnly = R"(unit once;
implementation
procedure Main;
begin
  WriteLn('loaded with ', *1);
end;
end.
)";

class ScriptHostTest : public ScriptTest {
protected:
    ScriptHostTest() { open(); }
};

// The name without an extension finds hello.ops, and the status line names the file.
TEST_F(ScriptHostTest, RunScriptLoadsAFileOfTheScriptsFolderWithItsParameters) {
    writeScript("hello.ops", std::string(kEcho));
    command("/runscript hello a b c");
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus Compiling script hello.ops", "0 clOutputFg main a|b|b c|c"}));
}

// Modules of files that keep nothing go once they have run; one with a timer stays.
TEST_F(ScriptHostTest, AFileModuleWithATimerKeepsRunningWhileOthersComeAndGo) {
    // With a 1000 ms interval, advancing 2500 ms gives two ticks, at 1000 and 2000; once.ops is
    // compiled again on each run.
    writeScript("clock.ops", "unit clock;\nvar T: TTimer;\nimplementation\n"
                             "procedure Tick;\nbegin\n  WriteLn('tick');\nend;\n"
                             "procedure Main;\nbegin\n  T := TTimer.Create(Scripter);\n"
                             "  T.Interval := 1000;\n  T.OnTimer := Tick;\nend;\nend.\n");
    writeScript("once.ops", std::string(kMainOnly));
    command("/runscript clock");
    command("/runscript once a");
    command("/runscript once b");
    reactor.advance(2500);
    EXPECT_EQ(shown(), (Lines{"12 clStatus Compiling script clock.ops",
                              "12 clStatus Compiling script once.ops", "0 clOutputFg loaded with a",
                              "12 clStatus Compiling script once.ops", "0 clOutputFg loaded with b",
                              "0 clOutputFg tick", "0 clOutputFg tick"}));
}

TEST_F(ScriptHostTest, RunScriptKeepsToTheScriptsFolder) {
    ASSERT_TRUE(writeFileAtomically(temp / "outside.ops", std::string(kEcho)).ok);
    // Each name is refused: a parent step, a path leaving the folder, an absolute path, a bare
    // "..", and a backslash separator.
    for (const char* name :
         {"../outside.ops", "Scripts/../../outside", "/etc/passwd", "..", "sub\\outside.ops"}) {
        command(std::string("/runscript ") + name);
        EXPECT_EQ(
            shown(),
            (Lines{std::string("13 clError Scripts run from the Scripts folder only: ") + name}))
            << name;
    }
}

TEST_F(ScriptHostTest, AMissingScriptIsAnErrorLine) {
    command("/runscript nothere");
    // A plain name gets .ops and the full path in its error; a bracketed name is looked up in the
    // alias file and named as given.
    EXPECT_EQ(shown(), (Lines{"13 clError Script not found: " +
                              (temp / "Scripts" / "nothere.ops").string()}));
    command("/runscript [NOTHERE] x");
    EXPECT_EQ(shown(), (Lines{"13 clError Script not found: [NOTHERE]"}));
}

TEST_F(ScriptHostTest, AStoredScriptIsLoadedOnceAndThenCalledThroughScriptEvent) {
    writeStoredScripts({{"[ECHO]", std::string(kEcho)}});
    // The lower-case name finds [ECHO]; the second run is not compiled again but goes to
    // ScriptEvent, and the first prints an empty $3.
    command("/runscript [echo] one two");
    command("/runscript [ECHO] three four");
    EXPECT_EQ(shown(), (Lines{"12 clStatus Compiling script [ECHO]",
                              "0 clOutputFg main one|two|two|", "0 clOutputFg event three four"}));
}

TEST_F(ScriptHostTest, AStoredScriptWithoutScriptEventLoadsAgainEachTime) {
    writeStoredScripts({{"[ONCE]", std::string(kMainOnly)}});
    command("/runscript [ONCE] first");
    command("/runscript [ONCE] second");
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus Compiling script [ONCE]", "0 clOutputFg loaded with first",
                     "12 clStatus Compiling script [ONCE]", "0 clOutputFg loaded with second"}));
}

TEST_F(ScriptHostTest, AFailingScriptEventNamesTheModule) {
    writeStoredScripts({{"[BAD]", "unit bad;\nimplementation\nprocedure ScriptEvent(Params: "
                                  "string);\nbegin\n  WriteLn(StrToInt(Params));\nend;\nend.\n"}});
    command("/runscript [BAD]");
    command("/runscript [BAD] x");
    EXPECT_EQ(shown(), (Lines{"12 clStatus Compiling script [BAD]",
                              "13 clError Call to function [BAD]::ScriptEvent failed: "
                              "[BAD](5:11): 'x' is not a valid integer value"}));
}

// Module names are kept in upper case.
TEST_F(ScriptHostTest, ThePopupScriptCommandRunsItsTextAsAModule) {
    // \xFF separates the lines of the command text, as in the alias file's bodies.
    command("/script unit p;\xFFimplementation\xFFprocedure Main;\xFF"
            "begin WriteLn('from a popup') end;\xFF"
            "end.");
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus Compiling script [FROM POPUP]", "0 clOutputFg from a popup"}));
}

TEST_F(ScriptHostTest, ClearCacheDropsOneModuleOrAll) {
    writeStoredScripts({{"[A]", std::string(kEcho)}, {"[B]", std::string(kEcho)}});
    command("/runscript [A]");
    command("/runscript [B]");
    shown();
    // The lower-case [b] matches [B]; /clearcache without a name then drops the only module left,
    // so [A] compiles again on its next run.
    command("/clearcache [b]");
    EXPECT_EQ(shown(), (Lines{"12 clStatus Script [B] cleared from cache", "0 clOutputFg -"}));
    command("/clearcache");
    EXPECT_EQ(shown(), (Lines{"12 clStatus Script [A] cleared from cache", "0 clOutputFg -"}));
    command("/runscript [A] again");
    EXPECT_EQ(shown(), (Lines{"12 clStatus Compiling script [A]", "0 clOutputFg main again|||"}));
}

TEST_F(ScriptHostTest, AddScriptStoresAFileInTheAliasFileOnce) {
    writeStoredScripts({{"/hi", "/say hi"}});
    writeScript("greet.ops", "unit greet;\r\nimplementation\r\nend.\r\n");
    // The CRLF lines are stored with \xFF separators; /addpil of the changed file leaves the
    // stored entry as first added, and the /hi body gains a trailing \xFF.
    command("/addscript greet.ops");
    writeScript("greet.ops", "changed");
    command("/addpil greet.ops");
    command("/addscript missing.ops");
    EXPECT_EQ(shown(), (Lines{"13 clError Script \"missing.ops\" not found"}));
    const AliasTable table = AliasTable::parse(readWholeFile(temp / "Aliases.kaf").bytes);
    EXPECT_EQ(table.entries(),
              (std::vector<AliasEntry>{{"/hi", "/say hi\xFF"},
                                       {"[GREET]", "unit greet;\xFFimplementation\xFF"
                                                   "end.\xFF"}}));
}

TEST_F(ScriptHostTest, CallbackRegistersListsAndRemovesModulesForAWord) {
    command("/callback PRIVMSG [watch]");
    command("/callback 372 [watch]");
    command("/callback 372 [other]");
    command("/callback");
    // Words and modules are kept in upper case and listed by word, then module; -d removes every
    // module of the word.
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus CALLBACK: 372 [OTHER]", "12 clStatus CALLBACK: 372 [WATCH]",
                     "12 clStatus CALLBACK: PRIVMSG [WATCH]"}));
    command("/callback -d 372");
    command("/callback");
    EXPECT_EQ(shown(), (Lines{"12 clStatus CALLBACK: PRIVMSG [WATCH]"}));
}

TEST_F(ScriptHostTest, LinesOfARegisteredWordGoWholeToTheModuleAndNowhereElse) {
    writeStoredScripts({{"[WATCH]", std::string(kEcho)}});
    join("#kelrin", "me bob");
    command("/runscript [WATCH]");
    command("/callback PRIVMSG [WATCH]");
    shown();
    receive({":bob!u@h PRIVMSG #kelrin :hello there", ":bob!u@h NOTICE #kelrin :not mine"});
    // The module runs on the next turn of the loop, after the notice was shown.
    EXPECT_EQ(shown(), (Lines{"5 clNotice [bob]: not mine ",
                              "0 clOutputFg event :bob!u@h PRIVMSG #kelrin :hello there"}));
    // The PRIVMSG went only to the module, so the channel window shows nothing.
    EXPECT_EQ(shownIn("#kelrin"), Lines{});
}

// A form text of more objects than a form takes: the first ones (the form among them) are
// made, the rest left out with one line, and the module runs.
TEST_F(ScriptHostTest, AFormTextPastItsObjectLimitMakesTheFirstObjects) {
    // 1001 buttons plus the form make 1002 objects against a limit of 1000. The form and B1 to
    // B999 are made, B1000 and B1001 are left out, so ControlCount is 999.
    std::string form = "object Big: TForm\n";
    for (int i = 1; i <= 1001; ++i)
        form += "  object B" + std::to_string(i) + ": TButton\n    Caption = 'b" +
                std::to_string(i) + "'\n  end\n";
    writeScript("big.dfm", form + "end\n");
    writeScript("big.ops", "unit big;\nimplementation\n{$R *.dfm}\nprocedure Main;\nbegin\n"
                           "  WriteLn(B999.Caption, ' ', Big.ControlCount);\n"
                           "end;\nend.\n");
    command("/runscript big");
    EXPECT_EQ(shown(), (Lines{"12 clStatus Compiling script big.ops",
                              "13 clError big.dfm: More than 1000 objects: 2 left out",
                              "0 clOutputFg b999 999"}));
}

} // namespace
} // namespace kelrin::test
