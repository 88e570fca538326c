/*
 * Checks how Execute and its variants dispatch a line. A slash word runs a built-in, then an
 * alias, and otherwise goes to the server lowercased. Plain text is said to the window's
 * conversation and echoed. // or the evaluate flag expands identifiers and splits at " | ". Also
 * covers the context handlers get, failures in a handler, duplicate registration, running in the
 * active window, and popup lines run through ExecuteWithParams.
 */
#include "InterpreterFixture.h"

#include <stdexcept>

namespace kelrin::test {
namespace {

struct DispatchCase {
    const char* name;
    std::string window;
    std::string line;
    bool evaluate;
    Lines ran = {};    // by the recorded built-ins JOIN, ECHO and WAVE
    Lines sent = {};   // to the server
    Lines echoed = {}; // in #a
};

void PrintTo(const DispatchCase& row, std::ostream* out) {
    *out << row.name;
}

class DispatchTest : public InterpreterTest, public testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, RunsTheLine) {
    // The three names are recorded as built-ins; WAVE also exists as an alias that must lose to
    // the built-in, and SHOUT exists only as an alias.
    recordCommand("JOIN");
    recordCommand("ECHO");
    recordCommand("WAVE");
    writeAliases("WAVE:/join #never\xFF\nSHOUT:/join #shout $1\xFF\n");
    interpreter().Execute(GetParam().window, GetParam().line, GetParam().evaluate);
    EXPECT_EQ(ran, GetParam().ran);
    EXPECT_EQ(sentAfterQueue(), GetParam().sent);
    EXPECT_EQ(shownIn("#a"), GetParam().echoed);
    EXPECT_EQ(shown(), Lines{});
}

// Unknown names keep a trailing space even with no parameters ("foo "). Only an evaluated line
// splits, and only at a bar followed by a space, so "//a|/b" stays one line. Evaluated text folds
// runs of spaces: "$me   says  hi" becomes "me says hi". The escapes end the text there, so
// nothing before one means nothing is said. [SCRIPT] names run nothing, and text for a missing
// window is sent without an echo.
INSTANTIATE_TEST_SUITE_P(
    Lines, DispatchTest,
    testing::Values(
        DispatchCase{"BuiltInInAnyCase", "#a", "/Join #b", false, {"JOIN #b"}},
        DispatchCase{"BuiltInUpperCase", "#a", "/JOIN #b", false, {"JOIN #b"}},
        DispatchCase{"BuiltInWithoutParameters", "#a", "/join", false, {"JOIN "}},
        DispatchCase{"BuiltInBeforeAlias", "#a", "/wave hello", false, {"WAVE hello"}},
        DispatchCase{"AliasWhenNoBuiltIn", "#a", "/shout x", false, {"JOIN #shout x"}},
        DispatchCase{"DoubleSlashEvaluates", "#a", "//echo $me", false, {"ECHO me"}},
        DispatchCase{"EvaluatedSingleSlash", "#a", "/echo $me", true, {"ECHO me"}},
        DispatchCase{"UnknownCommandSentLowerCased", "", "/WHO #x", false, {}, {"who #x"}},
        DispatchCase{"UnknownWithParameters", "", "/foo bar", false, {}, {"foo bar"}},
        DispatchCase{"BareUnknownKeepsItsSpace", "", "/foo", false, {}, {"foo "}},
        DispatchCase{"NoSplitWithoutEvaluation", "", "/a | /b", false, {}, {"a | /b"}},
        DispatchCase{"DoubleSlashSplits", "", "//a | /b", false, {}, {"a ", "b "}},
        DispatchCase{"NoSplitWithoutTheSpace", "", "//a|/b", false, {}, {"a|/b "}},
        DispatchCase{
            "SplitPartsRunInOrder", "", "//a x | /b || /c", false, {}, {"a x", "b ", "c "}},
        DispatchCase{"StoredScriptNamesDoNothing", "", "/[SCRIPT] x", false},
        DispatchCase{"EmptyLineDoesNothing", "#a", "", true},
        DispatchCase{"TextIsSaidAndEchoed",
                     "#a",
                     "hello there",
                     false,
                     {},
                     {"PRIVMSG #a :hello there"},
                     {"0 clMyText <me> hello there"}},
        DispatchCase{"EvaluatedTextIsExpanded",
                     "#a",
                     "$me   says  hi",
                     true,
                     {},
                     {"PRIVMSG #a :me says hi"},
                     {"0 clMyText <me> me says hi"}},
        DispatchCase{"AnEscapedLineBreakEndsWhatIsSaidAndShown",
                     "#a",
                     "before \\-10 PRIVMSG #x :after",
                     true,
                     {},
                     {"PRIVMSG #a :before "},
                     {"0 clMyText <me> before "}},
        DispatchCase{"AnEscapedNulEndsIt",
                     "#a",
                     "a \\-00 b",
                     true,
                     {},
                     {"PRIVMSG #a :a "},
                     {"0 clMyText <me> a "}},
        DispatchCase{"NothingBeforeTheBreakSaysNothing", "#a", "\\-13 QUIT", true},
        DispatchCase{"TextForAWindowThatIsNotThereIsOnlySent",
                     "bob",
                     "psst",
                     false,
                     {},
                     {"PRIVMSG bob :psst"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ExecuteTest : public InterpreterTest {};

TEST_F(ExecuteTest, TextInTheServerWindowCannotBeSaid) {
    // The server window has no conversation, so the text shows the error and nothing is sent.
    interpreter().Execute("", "hello", false);
    EXPECT_EQ(shown(), (Lines{"13 clError Cannot talk in a status window!"}));
    EXPECT_EQ(sentAfterQueue(), Lines{});
}

TEST_F(ExecuteTest, QueryTextEchoesWithOrWithoutTheOwnNick) {
    session->ChildWindow("bob", "b@h", true);
    interpreter().Execute("bob", "hi there", false);
    EXPECT_EQ(shownIn("bob"), (Lines{"0 clMyText <me> hi there"}));
    // With HideOwnNick set, the echo drops the nick and keeps "> " before the text.
    session->Settings().Layout.HideOwnNick = true;
    interpreter().Execute("bob", "again", false);
    EXPECT_EQ(shownIn("bob"), (Lines{"0 clMyText > again"}));
    EXPECT_EQ(sentAfterQueue(), (Lines{"PRIVMSG bob :hi there", "PRIVMSG bob :again"}));
}

TEST_F(ExecuteTest, HandlersGetTheContextWordAndParameters) {
    std::vector<std::string> seen;
    interpreter().RegisterCommand(
        "show", [&](TVarInfo& info, const std::string& word, const CommandText& params) {
            seen.push_back(info.MyNick + "|" + info.Nick + "|" + info.Network + "|" +
                           info.Audience + "|" + (info.Window ? info.Window->WindowName() : "-") +
                           "|" + word + "|" + params.text());
        });
    // carl is selected in #a and becomes info.Nick there. The word arrives lowercased, and the
    // parameters keep the leading space left by the double space after SHOW. In bob's query, which
    // has no window, Nick and Audience are bob; in the server window both are empty.
    setNicks("@carl bob", "carl");
    interpreter().Execute("#a", "/SHOW  two  spaces", false);
    interpreter().Execute("bob", "/show", false);
    interpreter().Execute("", "/show x", false);
    EXPECT_EQ(seen, (Lines{"me|carl|TestNet|#a|#a|show| two  spaces", "me|bob|TestNet|bob|-|show|",
                           "me||TestNet||-|show|x"}));
}

TEST_F(ExecuteTest, ACommandThatFailsEndsOnlyItsOwnLine) {
    // The exception's message is shown as an error, and the split line's next piece still runs.
    interpreter().RegisterCommand("fail", [](TVarInfo&, const std::string&, const CommandText&) {
        throw std::runtime_error("No such thing");
    });
    interpreter().Execute("#a", "//fail | /after", false);
    EXPECT_EQ(shown(), (Lines{"13 clError No such thing", "0 clOutputFg -"}));
    EXPECT_EQ(sent(), (Lines{"after "}));
}

TEST_F(ExecuteTest, ACommandNamedTwiceIsRefused) {
    const Lines names = interpreter().Commands().Names();
    try {
        // Names are compared in upper case, so msg clashes with MSG; the refusal throws
        // logic_error and leaves the command list unchanged.
        interpreter().RegisterCommand("msg", {});
        FAIL() << "a second MSG was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "MSG already defined");
    }
    EXPECT_EQ(interpreter().Commands().Names(), names);
}

TEST_F(ExecuteTest, ActiveWindowNamesTheTarget) {
    // With #a active the text is said there. With the server window active, $activewin gives the
    // network name. With no active window the text ends in the server window's error. The echo
    // goes out at once, so it precedes the queued PRIVMSG.
    main.active = session->FindWindow("#a");
    interpreter().ExecuteInActiveWindow("hi $me");
    main.active = session.get();
    interpreter().ExecuteInActiveWindow("//echo $activewin");
    main.active = nullptr;
    interpreter().ExecuteInActiveWindow("nobody hears this");
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clMyText <me> hi me"}));
    EXPECT_EQ(shown(), (Lines{"13 clError Cannot talk in a status window!"}));
    EXPECT_EQ(sentAfterQueue(), (Lines{"echo TestNet", "PRIVMSG #a :hi me"}));
}

// A line run in the active window (a key, a timer, an event) names the server window by its
// network and other windows by their names; only conversations are talked to.
TEST_F(ExecuteTest, TextRunInAWindowThatIsNobodysConversationIsNotSaid) {
    // DedicatedMessage puts carl's private message in a Messages window, and /newwindow adds
    // notes, so three windows belong to no conversation.
    session->Settings().Output.DedicatedMessage = true;
    receive({":carl!c@h PRIVMSG me :psst"});
    interpreter().Execute("#a", "/newwindow notes", false);
    shown();
    for (TKelrinForm* active : std::initializer_list<TKelrinForm*>{
             session.get(), session->FindWindow("Messages"), session->FindWindow("notes")}) {
        ASSERT_NE(active, nullptr);
        main.active = active;
        interpreter().ExecuteInActiveWindow("my secret");
        interpreter().ExecuteInActiveWindow("$me was here");
        // In each of these windows both the plain and the expandable line are refused with the
        // error, and neither Messages nor notes echoes them.
        EXPECT_EQ(shown(), (Lines{"13 clError Cannot talk in a status window!",
                                  "13 clError Cannot talk in a status window!"}));
    }
    EXPECT_EQ(sentAfterQueue(), Lines{});
    EXPECT_EQ(shownIn("Messages"), Lines{"0 clOutputFg <carl> psst"});
    EXPECT_EQ(shownIn("notes"), Lines{});
    main.active = session->FindWindow("#a");
    interpreter().ExecuteInActiveWindow("for #a");
    EXPECT_EQ(sentAfterQueue(), Lines{"PRIVMSG #a :for #a"});
}

TEST_F(ExecuteTest, PopupItemRunsEachPieceWithTheParameters) {
    session->NoteAddress("bob", "u@p.q.r");
    // Popup lines split at | without //; $1 is bob and $2 is carl. carl is unreadable as a ban
    // type, so the mask falls back to *!u@*.q.r.
    interpreter().ExecuteWithParams("bob carl", "#a", "/kick # $1 |/ban # $1 $2");
    EXPECT_EQ(sent(), (Lines{"KICK #a bob :Kung Fu Kick", "MODE #a +b *!u@*.q.r"}));
}

TEST_F(ExecuteTest, PopupContextHoldsTheParametersAsNick) {
    // $nick holds the whole parameter text "bob carl"; the second piece is expected to send "x y".
    interpreter().ExecuteWithParams("bob carl", "#a", "//echo $nick $me $server|/x $$3 y");
    EXPECT_EQ(sent(), (Lines{"echo bob carl me irc.test", "x y"}));
}

TEST_F(ExecuteTest, PopupPieceWithACancelledPromptIsSkipped) {
    // The cancelled prompt skips only the kick, and /after in the next piece still runs, unlike an
    // event line, where a cancelled prompt runs nothing.
    interpreter().ExecuteWithParams("bob", "#a", "/kick # $1 $?=\"Reason\"|/after");
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Reason"}));
    EXPECT_EQ(sent(), (Lines{"after "}));
}

} // namespace
} // namespace kelrin::test
