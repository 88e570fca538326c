/*
 * Runs lines through the interpreter with aliases written to the alias file, and checks what is
 * sent to the server. The tests show how parameters fill an alias body, how names resolve against
 * built-ins and function keys, when file edits take effect, and how nesting is cut off.
 */
#include "InterpreterFixture.h"
#include "interpreter/FunctionKeys.h"

#include <algorithm>

namespace kelrin::test {
namespace {

struct AliasCase {
    const char* name;
    std::string line;
    Lines sent;
};

void PrintTo(const AliasCase& row, std::ostream* out) {
    *out << row.name;
}

class AliasCases : public InterpreterTest, public testing::WithParamInterface<AliasCase> {};

TEST_P(AliasCases, RunTheBody) {
    // In GREET a missing $2 drops out. $$2 makes NEEDS2 require a second parameter, or the alias
    // sends nothing. *2 takes the second parameter and the rest. ONE has no separator, so it runs
    // as one evaluated line without parameters, and "|" splits it into two echoes. Text after
    // LAST's last separator never runs.
    writeAliases("greet:/msg $1 hello $2\xFF/notice $1 hi\xFF\n"
                 "NEEDS2:/x $$2\xFF/y\xFF\n"
                 "REST:/x *2\xFF\n"
                 "ONE:/echo $me | /echo $1\n"
                 "LAST:/x\xFF/not run\n"
                 "F5:/join #help\xFF\n");
    interpreter().Execute("#a", GetParam().line, false);
    EXPECT_EQ(sentAfterQueue(), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AliasCases,
    testing::Values(
        AliasCase{"EachLineWithItsParameters",
                  "/greet bob there",
                  {"PRIVMSG bob :hello there", "NOTICE bob :hi"}},
        AliasCase{
            "MissingParameterDropsOut", "/greet bob", {"PRIVMSG bob :hello", "NOTICE bob :hi"}},
        AliasCase{"NameInAnyCase", "/GREET bob", {"PRIVMSG bob :hello", "NOTICE bob :hi"}},
        AliasCase{"MissingRequiredParameterRunsNothing", "/needs2 a", {}},
        AliasCase{"RequiredParameterPresent", "/needs2 a b", {"x b", "y "}},
        AliasCase{"RestOfTheParameters", "/rest a b c", {"x b c"}},
        AliasCase{
            "BodyWithoutSeparatorRunsEvaluatedWithoutParameters", "/one x", {"echo me", "echo "}},
        AliasCase{"TextAfterTheLastSeparatorDoesNotRun", "/last", {"x "}},
        AliasCase{"TypedParametersAreExpandedWithTheBody",
                  "/greet $me x",
                  {"PRIVMSG me :hello x", "NOTICE me :hi"}},
        AliasCase{"ParametersOfAnEvaluatedLineAreItsValues",
                  "//greet $me x",
                  {"PRIVMSG me :hello x", "NOTICE me :hi"}},
        AliasCase{"UnknownNameGoesToTheServer", "/greeting bob", {"greeting bob"}}),
    [](const auto& info) { return std::string(info.param.name); });

class AliasRunTest : public InterpreterTest {};

// Built-in commands win over aliases of the same name, so /me still sends an ACTION and /msg still
// sends PRIVMSG.
TEST_F(AliasRunTest, ABuiltInOfTheSameNameTakesPrecedence) {
    writeAliases("MSG:/x never\xFF\nME:/x never\xFF\n");
    interpreter().Execute("#a", "/msg bob hi", false);
    interpreter().Execute("#a", "/me waves", false);
    EXPECT_EQ(sentAfterQueue(), (Lines{"PRIVMSG bob :hi", "PRIVMSG #a :\x01"
                                                          "ACTION waves\x01"}));
}

// F5 runs its alias. Ctrl+Shift+F5 has no alias, so "/csf5" reaches the server as a raw line.
// CSF6's $audience becomes the active window, #a.
TEST_F(AliasRunTest, FunctionKeysRunTheirAliasInTheActiveWindow) {
    writeAliases("F5:/join #help\xFF\nCSF6:/sethop $audience\xFF\n");
    main.active = session->FindWindow("#a");
    for (const auto& [key, modifiers] :
         {std::pair{FunctionKey::F5, KeyModifiers{}},
          std::pair{FunctionKey::F5, KeyModifiers{false, true, true}},
          std::pair{FunctionKey::F6, KeyModifiers{false, true, true}}}) {
        const FunctionKeyAction action = functionKeyAction(key, modifiers);
        ASSERT_EQ(action.kind, FunctionKeyAction::Kind::Command);
        interpreter().ExecuteInActiveWindow(action.command);
    }
    EXPECT_EQ(sent(), (Lines{"join #help", "csf5 ", "sethop #a"}));
}

// A nick from a list or an event's text fills an alias as the same characters.
TEST_F(AliasRunTest, ParametersFromElsewhereStayAsTheyCame) {
    // The first run fills $1 and $2 with the literal texts "$me" and "$server". The event's nick
    // value "$$server" also arrives unchanged, rather than being expanded again.
    writeAliases("GREET:/msg $1 hello $2\xFF\n");
    interpreter().ExecuteWithParams("$me $server", "#a", "/greet $1 $2");
    ASSERT_TRUE(interpreter().ExecuteEvent(
        {"/greet $1 $nick", "#a", EventPlace::Window, "$me", true, {{"nick", "$$server"}}}));
    EXPECT_EQ(sentAfterQueue(),
              (Lines{"PRIVMSG $me :hello $server", "PRIVMSG $me :hello $$server"}));
}

// With no alias file, /hi goes to the server raw. Each rewrite of the file takes effect at the
// very next lookup.
TEST_F(AliasRunTest, EditsCountFromTheNextLookupAndAMissingFileHasNoAliases) {
    interpreter().Execute("#a", "/hi", false);
    writeAliases("HI:/x 1\xFF\n");
    interpreter().Execute("#a", "/hi", false);
    writeAliases("HI:/x 2\xFF\n");
    interpreter().Execute("#a", "/hi", false);
    EXPECT_EQ(sent(), (Lines{"hi ", "x 1", "x 2"}));
}

// Changing Scripts.AliasFile switches to the named file from the next executed line.
TEST_F(AliasRunTest, TheProfileNamesTheAliasFile) {
    writeAliases("HI:/x default\xFF\n");
    writeDataFile("Mine.kaf", "HI:/x mine\xFF\n");
    interpreter().Execute("#a", "/hi", false);
    session->Settings().Scripts.AliasFile = "Mine.kaf";
    interpreter().Execute("#a", "/hi", false);
    EXPECT_EQ(sent(), (Lines{"x default", "x mine"}));
}

// The nested run sends 100 ticks and then stops with one error line and one shown line. The outer
// command list still goes on to /after.
TEST_F(AliasRunTest, AnAliasThatRunsItselfStopsAtTheNestingLimit) {
    writeAliases("LOOP:/tick\xFF/loop\xFF\n");
    interpreter().Execute("#a", "//loop | /after", false);
    const Lines lines = sent();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "tick "), 100);
    EXPECT_EQ(lines.back(), "after ");
    EXPECT_EQ(shown(), (Lines{"13 clError Alias LOOP stopped: aliases nested more than 100 deep",
                              "0 clOutputFg -"}));
}

// Two calls a level would run 2^100 lines if each level went on after the limit.
TEST_F(AliasRunTest, EveryRunningAliasStopsAtTheLimit) {
    // A and B each call the other twice. Once the limit is reached, every running level stops: one
    // error is shown, and nothing is sent before /after.
    writeAliases("A:/b\xFF/b\xFF\nB:/a\xFF/a\xFF\n");
    interpreter().Execute("#a", "/a", false);
    interpreter().Execute("#a", "/after", false);
    EXPECT_EQ(shown(), (Lines{"13 clError Alias A stopped: aliases nested more than 100 deep",
                              "0 clOutputFg -"}));
    EXPECT_EQ(sent(), (Lines{"after "}));
}

} // namespace
} // namespace kelrin::test
