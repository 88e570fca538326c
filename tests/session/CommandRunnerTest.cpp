/*
 * Checks how the session's interpreter turns a typed line into server lines and into lines echoed
 * in #a. The parameterized table covers case, splitting, evaluation and stored script names. Three
 * plain tests cover the status window, parameter substitution and the active window. Each test
 * logs in first, then discards earlier output so that only the executed line's effects are
 * compared.
 */
#include "ui/CommandRunner.h"

#include "SessionFixture.h"

namespace kelrin::test {
namespace {

// window is the target passed to Execute, with "" meaning the server window. sent and echoed are
// the lines expected on the wire and in #a.
struct RunCase {
    const char* name;
    std::string window;
    std::string line;
    bool evaluate;
    Lines sent;
    Lines echoed; // in #a
};

void PrintTo(const RunCase& row, std::ostream* out) {
    *out << row.name;
}

class CommandRunnerTest : public SessionTest, public testing::WithParamInterface<RunCase> {};

TEST_P(CommandRunnerTest, RunsTheLine) {
    logIn();
    receive({":me!u@h JOIN :#a"});
    // Calling sent() and shownIn("#a") here empties them, so the JOIN's own output is not
    // compared.
    sent();
    shownIn("#a");
    session->Interpreter().Execute(GetParam().window, GetParam().line, GetParam().evaluate);
    // Said text leaves through the send queue, so time must pass before the PRIVMSG appears.
    reactor.advance(2000);
    EXPECT_EQ(sent(), GetParam().sent);
    EXPECT_EQ(shownIn("#a"), GetParam().echoed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandRunnerTest,
    testing::Values(RunCase{"UnknownCommandSentLowerCased", "", "/WHO #x", false, {"who #x"}, {}},
                    RunCase{"BareCommandKeepsItsSpace", "", "/foo", false, {"foo "}, {}},
                    RunCase{"StoredScriptNamesDoNothing", "", "/[SCRIPT] x", false, {}, {}},
                    RunCase{"TextIsSaidAndEchoed",
                            "#a",
                            "hello there",
                            false,
                            {"PRIVMSG #a :hello there"},
                            {"0 clMyText <me> hello there"}},
                    RunCase{"NoSplitWithoutEvaluation", "", "/a | /b", false, {"a | /b"}, {}},
                    RunCase{
                        "DoubleSlashEvaluatesAndSplits", "", "//a | /b", false, {"a ", "b "}, {}},
                    RunCase{"NoSplitWithoutTheSpace", "", "//a|/b", false, {"a|/b "}, {}},
                    RunCase{"TextIsNeverExpanded",
                            "#a",
                            "$read x | /quit",
                            true,
                            {"quit ", "PRIVMSG #a :$read x"},
                            {"0 clMyText <me> $read x"}}),
    [](const auto& info) { return std::string(info.param.name); });

class PlainRunnerTest : public SessionTest {};

TEST_F(PlainRunnerTest, TextInTheServerWindowCannotBeSaid) {
    logIn();
    session->Interpreter().Execute("", "hello", false);
    EXPECT_EQ(shown(), (Lines{"13 clError Cannot talk in a status window!"}));
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(PlainRunnerTest, ParametersFillDollarWordsOnceWithoutReadingThemAgain) {
    logIn();
    // The parameters are split into words: $1 is bob, and $2 yields the literal "$2", which is not
    // substituted again. $$3 yields carl, and $$4, with no fourth word, leaves "$".
    session->Interpreter().ExecuteWithParams("bob $2 carl", "#a", "/kick # $1 |/ban # $2 $$3 $$4");
    EXPECT_EQ(sent(), (Lines{"kick # bob ", "ban # $2 carl $"}));
}

TEST_F(PlainRunnerTest, TheActiveWindowNamesTheTarget) {
    // HideOwnNick=1 turns the echo into "> hi all" instead of "<me> hi all".
    writeProfile("[Layout]\nHideOwnNick=1\n");
    logIn();
    receive({":me!u@h JOIN :#a"});
    shownIn("#a");
    sent();
    main.active = session->FindWindow("#a");
    session->Interpreter().ExecuteInActiveWindow("hi all");
    reactor.advance(500);
    EXPECT_EQ(sent(), (Lines{"PRIVMSG #a :hi all"}));
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clMyText > hi all"}));
}

} // namespace
} // namespace kelrin::test
