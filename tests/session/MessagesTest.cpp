/*
 * Tests of incoming PRIVMSG and NOTICE handling. They check which window shows a channel, private,
 * action or operator-note message, and which script events fire and in what order. They also check
 * how halting suppresses a line, and how the ignore list, monitor echo, beeps, highlights and
 * relay-coded lines behave. Another test caps over-long server lines. ParseChanOps is tested
 * directly, and every other test goes through the SessionTest fixture's receive and recorders.
 */
#include "SessionFixture.h"
#include "protocol/LineReader.h"
#include "session/ChanOpsText.h"
#include "ui/TChildForm.h"
#include "ui/WindowKind.h"

namespace kelrin::test {
namespace {

class MessagesTest : public SessionTest {};

// The color value, as a decimal string, that the monitor recorder is expected to print for echoed
// message lines.
constexpr char kNavy[] = "8388608";

// A message from a server prefix is shown with the channel as its sender. A message to an unjoined
// channel opens a window for it. Each message fires ON ANY before ON TEXT.
TEST_F(MessagesTest, AChannelMessageIsShownInItsWindowAndOfferedFirst) {
    join("#a", "@me bob");
    receive({":bob!b@host PRIVMSG #a :hello there", ":irc.test PRIVMSG #a :from the server",
             ":bob!b@host PRIVMSG #new :elsewhere"});
    EXPECT_EQ(shownIn("#a"),
              (Lines{"0 clOutputFg <bob> hello there", "0 clOutputFg <#a> from the server"}));
    EXPECT_EQ(shownIn("#new"), (Lines{"0 clOutputFg <bob> elsewhere"}));
    EXPECT_EQ(events.take(),
              (Lines{"ON ANY bob|b@host|#a|hello there", "ON TEXT bob|b@host|#a|hello there",
                     "ON ANY |irc.test|#a|from the server", "ON TEXT |irc.test|#a|from the server",
                     "ON ANY bob|b@host|#new|elsewhere", "ON TEXT bob|b@host|#new|elsewhere"}));
}

// A server may send lines of a mebibyte, each word a run of its own. Each arrives cut with a
// mark, the connection stays, and every window keeps what it shows within its byte bound.
TEST_F(MessagesTest, MebibyteLinesInTwelveChannelsAreCutAndEveryWindowStaysBounded) {
    // The loop stops at the first size of at least 1048576 bytes; with two bytes a step, that is
    // exactly 1 MiB of "w " pairs.
    std::string words;
    while (words.size() < 1024 * 1024)
        words += "w ";
    for (int c = 0; c < 12; ++c)
        join("#c" + std::to_string(c), "@me bob");
    // 12 channels times 135 lines, each over a mebibyte, pushes far more text through each window
    // than its raw byte limit allows.
    for (int c = 0; c < 12; ++c) {
        const std::string line = ":bob!b@host PRIVMSG #c" + std::to_string(c) + " :" + words;
        for (int i = 0; i < 135; ++i)
            stream->sendLine(line);
    }
    EXPECT_EQ(session->FSock().State(), TSessionState::ssLoggedIn);
    EXPECT_FALSE(stream->closedByClient());
    for (int c = 0; c < 12; ++c) {
        const std::string name = "#c" + std::to_string(c);
        const TCustomConsole& console = session->FindWindow(name)->Console();
        EXPECT_LE(console.RawBytes(), TCustomConsole::kRawByteLimit) << name;
        // The last line keeps its start, ends with the cut mark and stays shorter than the
        // reader's line limit.
        const std::string_view last = console.Lines(console.LineCount() - 1);
        EXPECT_EQ(last.substr(0, 8), "<bob> w ") << name;
        EXPECT_EQ(last.substr(last.size() - LineReader::kCutMark.size()), LineReader::kCutMark)
            << name;
        EXPECT_LT(last.size(), LineReader::kMaxLine) << name;
    }
}

// One halting row: the incoming line, the event that halts, and the events expected to fire up to
// and including the halting one.
struct HaltCase {
    const char* name;
    std::string line;
    std::string halting;
    Lines fired;
};

void PrintTo(const HaltCase& row, std::ostream* out) {
    *out << row.name;
}

class HaltTest : public SessionTest, public testing::WithParamInterface<HaltCase> {};

// A halted message is shown nowhere, and opens no window for itself.
TEST_P(HaltTest, AHaltingEntrySuppressesTheLine) {
    join("#a", "@me bob");
    events.halting = {GetParam().halting};
    receive({GetParam().line});
    // Events after the halting one never fire. In private, halting ON INCOMING stops ON TEXT.
    EXPECT_EQ(events.take(), GetParam().fired);
    EXPECT_EQ(shownIn("#a"), Lines{});
    EXPECT_EQ(shown(), Lines{});
    // Only #a was created, so a halted private message opens no query.
    EXPECT_EQ(windows.created, (Lines{"#a"}));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, HaltTest,
    testing::Values(
        HaltCase{"TextInChannel",
                 ":bob!b@host PRIVMSG #a :hi",
                 "ON TEXT",
                 {"ON ANY bob|b@host|#a|hi", "ON TEXT bob|b@host|#a|hi"}},
        HaltCase{
            "AnyInChannel", ":bob!b@host PRIVMSG #a :hi", "ON ANY", {"ON ANY bob|b@host|#a|hi"}},
        HaltCase{"IncomingInPrivate",
                 ":bob!b@host PRIVMSG me :hi",
                 "ON INCOMING",
                 {"ON ANY bob|b@host|me|hi", "ON INCOMING bob|b@host|me|hi"}},
        HaltCase{"TextInPrivate",
                 ":bob!b@host PRIVMSG me :hi",
                 "ON TEXT",
                 {"ON ANY bob|b@host|me|hi", "ON INCOMING bob|b@host|me|hi",
                  "ON TEXT bob|b@host|me|hi"}},
        // The user's own text, as a server echoes it, is offered to ON ANY only.
        HaltCase{"OwnText", ":me!u@h PRIVMSG #a :mine", "ON ANY", {"ON ANY me|u@h|#a|mine"}},
        HaltCase{"ChanOpsNote",
                 ":bob!b@host PRIVMSG me :-CHANOPS- #b:ops",
                 "ON TEXT",
                 {"ON ANY bob|b@host|me|-CHANOPS- #b:ops",
                  "ON INCOMING bob|b@host|me|-CHANOPS- #b:ops",
                  "ON TEXT bob|b@host|me|-CHANOPS- #b:ops"}}));

// One ignore row: the incoming line and the only events expected to fire.
struct IgnoreCase {
    const char* name;
    std::string line;
    Lines fired;
};

void PrintTo(const IgnoreCase& row, std::ostream* out) {
    *out << row.name;
}

class IgnoreTest : public SessionTest, public testing::WithParamInterface<IgnoreCase> {};

// eve's address is known from her join; the notice carries only her nick.
TEST_P(IgnoreTest, AnIgnoredSenderFiresOnlyOnIgnoreAndShowsNothing) {
    // The first mask matches eve by address, and the second matches troll and troll2 by nick
    // alone.
    writeProfile("[Ignore]\nCount=2\n1=*!*@bad.host\n2=troll*\n");
    join("#a", "@me");
    receive({":eve!e@bad.host JOIN :#a"});
    shownIn("#a");
    // Drains eve's join so that only the ignored line's events remain.
    events.take();
    receive({GetParam().line});
    EXPECT_EQ(events.take(), GetParam().fired);
    EXPECT_EQ(shownIn("#a"), Lines{});
    EXPECT_EQ(shown(), Lines{});
    EXPECT_EQ(windows.created, (Lines{"#a"}));
}

// A notice carries no channel in its ON IGNORE event even when sent to #a. When only the nick
// matches, the address is empty too. An ignored action fires nothing at all.
INSTANTIATE_TEST_SUITE_P(Senders, IgnoreTest,
                         testing::Values(IgnoreCase{"ChannelMessage",
                                                    ":eve!e@bad.host PRIVMSG #a :spam",
                                                    {"ON IGNORE eve|e@bad.host|#a|spam"}},
                                         IgnoreCase{"PrivateMessage",
                                                    ":troll!t@x PRIVMSG me :spam",
                                                    {"ON IGNORE troll|t@x|me|spam"}},
                                         IgnoreCase{"NoticeByKnownAddress",
                                                    ":eve!e@bad.host NOTICE me :spam",
                                                    {"ON IGNORE eve|e@bad.host||spam"}},
                                         IgnoreCase{"NoticeByNick",
                                                    ":troll2!t@x NOTICE #a :spam",
                                                    {"ON IGNORE troll2|||spam"}},
                                         IgnoreCase{"Action",
                                                    ":eve!e@bad.host PRIVMSG #a :\x01"
                                                    "ACTION spams\x01",
                                                    {}}));

// One private-message row: the profile text, the window expected to show the message, its lines
// and the lines sent.
struct PrivateCase {
    const char* name;
    std::string profile;
    std::string window;
    Lines lines;
    Lines sent;
};

void PrintTo(const PrivateCase& row, std::ostream* out) {
    *out << row.name;
}

class PrivateTest : public SessionTest, public testing::WithParamInterface<PrivateCase> {};

// With #a active, the settings decide the target. By default a query for bob is used.
// ActivePrivMsg shows the message in the active window in a bracketed form. DedicatedMessage
// overrides that with the Messages window. The WHOIS is sent only after the reactor advances.
TEST_P(PrivateTest, APrivateMessageGoesWhereTheOutputSettingsSay) {
    writeProfile(GetParam().profile);
    join("#a", "@me bob");
    main.active = session->FindWindow("#a");
    receive({":bob!b@host PRIVMSG me :psst"});
    EXPECT_EQ(shownIn(GetParam().window), GetParam().lines);
    EXPECT_EQ(shown(), Lines{});
    reactor.advance(1000);
    EXPECT_EQ(sent(), GetParam().sent);
    EXPECT_EQ(events.take(), (Lines{"ON ANY bob|b@host|me|psst", "ON INCOMING bob|b@host|me|psst",
                                    "ON TEXT bob|b@host|me|psst"}));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PrivateTest,
    testing::Values(
        PrivateCase{"Query", "", "bob", {"0 clOutputFg <bob> psst"}, {}},
        PrivateCase{"QueryWithWhois",
                    "[Misc]\nWhoisOnMsg=1\n",
                    "bob",
                    {"0 clOutputFg <bob> psst"},
                    {"WHOIS bob"}},
        PrivateCase{
            "ActiveWindow", "[Output]\nActivePrivMsg=1\n", "#a", {"0 clPrivMsg * [bob]: psst"}, {}},
        PrivateCase{"MessageWindow",
                    "[Output]\nDedicatedMessage=1\nActivePrivMsg=1\n",
                    "Messages",
                    {"0 clOutputFg <bob> psst"},
                    {}}));

// The caption follows the latest address, b@elsewhere, and both messages share one query window.
TEST_F(MessagesTest, TheQueryIsCaptionedWithTheSendersAddress) {
    logIn();
    receive({":bob!b@host PRIVMSG me :one", ":bob!b@elsewhere PRIVMSG me :two"});
    EXPECT_EQ(windows.find("bob")->view.caption, "bob [b@elsewhere]");
    EXPECT_EQ(shownIn("bob"), (Lines{"0 clOutputFg <bob> one", "0 clOutputFg <bob> two"}));
    EXPECT_EQ(windows.created, (Lines{"bob"}));
}

TEST_F(MessagesTest, TheMessageWindowIsOneWhoseInputIsPrefilledOnlyWhenEmpty) {
    writeProfile("[Output]\nDedicatedMessage=1\n");
    logIn();
    receive({":bob!b@host PRIVMSG me :one"});
    RecordingWindows::Frame* frame = windows.find("Messages");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->form->Kind(), TWindowKind::wtMessage);
    // The empty input is prefilled with "/msg " and its caret set to 5, the length of that text.
    EXPECT_EQ(frame->input.value, "/msg ");
    EXPECT_EQ(frame->input.caret, 5u);

    // Text already typed is kept: a later message does not prefill over it.
    frame->input.setText("/msg bob half a reply");
    receive({":carl!c@host PRIVMSG me :two"});
    EXPECT_EQ(frame->input.value, "/msg bob half a reply");
    EXPECT_EQ(shownIn("Messages"), (Lines{"0 clOutputFg <bob> one", "0 clOutputFg <carl> two"}));
    EXPECT_EQ(windows.created, (Lines{"Messages"}));
}

// #a is monitored and #b is not, so only #a is echoed. "#A" matches without case, and the echo
// keeps the case as received. Over the whole test, main.calls hold a single Activity and a single
// balloon, the balloon for the message received while the application is inactive.
TEST_F(MessagesTest, MonitoredChannelsAreEchoedWithABalloonInTheBackground) {
    writeProfile("[Monitor]\nCount=1\n1=#a\n[Misc]\nBalloons=1\n");
    join("#a", "@me bob");
    join("#b", "@me bob");
    ConsoleRecorder monitorLines(monitor, colors);
    receive({":bob!b@host PRIVMSG #a :seen", ":bob!b@host PRIVMSG #b :unseen"});
    main.applicationActive = false;
    receive({":bob!b@host PRIVMSG #A :away"});
    EXPECT_EQ(monitorLines.take(), (Lines{std::string("0 ") + kNavy + " #a - <bob> seen",
                                          std::string("0 ") + kNavy + " #A - <bob> away"}));
    EXPECT_EQ(main.calls, (Lines{"Activity", "Balloon KelrinIRC: #A|<bob> away"}));
}

// A message in the active #a does not beep. The private one opens a query for bob and beeps.
TEST_F(MessagesTest, TheBeepSoundsForInactiveWindowsAndHighlights) {
    writeProfile("[Misc]\nBeepOnInactive=1\n");
    join("#a", "@me bob");
    main.active = session->FindWindow("#a");
    receive({":bob!b@host PRIVMSG #a :here", ":bob!b@host PRIVMSG me :there"});
    EXPECT_EQ(main.calls, (Lines{"Added bob", "Beep"}));
    main.calls.clear();

    session->Settings().Misc.BeepOnInactive = false;
    // With BeepOnInactive off, only the highlight beeps. The word matches without case, and the
    // whole text is wrapped in color codes.
    session->Settings().Highlight = {true, true, false, 255, {"KELRIN"}};
    receive({":bob!b@host PRIVMSG #a :I use kelrin", ":bob!b@host PRIVMSG #a :plain"});
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clOutputFg <bob> here",
                                    "0 clOutputFg <bob> \x03"
                                    "04I use kelrin\x03",
                                    "0 clOutputFg <bob> plain"}));
    EXPECT_EQ(main.calls, (Lines{"Beep"}));
}

// One operator-note row: the message text, the window expected to show it and its lines.
struct ChanOpsCase {
    const char* name;
    std::string text;
    std::string window;
    Lines lines;
};

void PrintTo(const ChanOpsCase& row, std::ostream* out) {
    *out << row.name;
}

class ChanOpsTest : public SessionTest, public testing::WithParamInterface<ChanOpsCase> {};

// A -CHANOPS- note sent privately is shown in the named channel's window, opening it if needed
// (#b), with the text after the colon kept as it is.
TEST_P(ChanOpsTest, AnOperatorsNoteIsShownInItsChannel) {
    writeProfile("[Highlight]\nEnabled=1\nCount=1\n1=ASK\n");
    join("#a", "@me bob");
    receive({":bob!b@host PRIVMSG me :" + GetParam().text});
    EXPECT_EQ(shownIn(GetParam().window), GetParam().lines);
    EXPECT_EQ(shown(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Notes, ChanOpsTest,
    testing::Values(
        ChanOpsCase{
            "OpenChannel", "-CHANOPS- #a:kick him?", "#a", {"12 clMedia CHANOPS: <bob> kick him?"}},
        ChanOpsCase{
            "NewChannel", "-CHANOPS-  #b : later", "#b", {"12 clMedia CHANOPS: <bob>  later"}},
        // Highlighting would otherwise hide the first word.
        ChanOpsCase{"Highlighted",
                    "-CHANOPS- #a:ask me",
                    "#a",
                    {"12 clMedia CHANOPS: <bob> \x03"
                     "04ask me\x03"}},
        // A note naming no channel names no window: it is an ordinary message.
        ChanOpsCase{
            "NoChannel", "-CHANOPS- bob:hi", "bob", {"0 clOutputFg <bob> -CHANOPS- bob:hi"}}));

// The channel runs up to the first colon, and the rest, including further colons, is the text.
// Blanks around the channel are skipped. A channel with a space inside, no channel at all, or a
// prefix not at the start gives nullopt.
TEST(ParseChanOps, TakesTheChannelUpToTheColonAndTheRestAfterIt) {
    EXPECT_EQ(ParseChanOps("-CHANOPS- #c:a:b"), (ChanOpsText{"#c", "a:b"}));
    EXPECT_EQ(ParseChanOps("-CHANOPS- #c"), (ChanOpsText{"#c", ""}));
    EXPECT_EQ(ParseChanOps("-CHANOPS- &c\t: x"), (ChanOpsText{"&c", " x"}));
    EXPECT_EQ(ParseChanOps("-CHANOPS- #c d:x"), std::nullopt);
    EXPECT_EQ(ParseChanOps("-CHANOPS- :x"), std::nullopt);
    EXPECT_EQ(ParseChanOps("-CHANOPS-"), std::nullopt);
    EXPECT_EQ(ParseChanOps("say -CHANOPS- #c:x"), std::nullopt);
}

struct RelayCase {
    std::string text;
    Lines lines;
};

TEST_F(MessagesTest, TheRelaysLinesTakeTheLookTheirCodeSays) {
    join("#a", "@me REzivaDiz");
    // Each "\x03" is closed before its digit so that the hex escape does not take the digit into
    // the same character.
    const std::vector<RelayCase> cases{
        {"+joined the web chat", {"0 clOutputFg joined the web chat"}},
        {"\x03"
         "6* carl waves",
         {"1 clAction * carl waves"}},
        {"\x03"
         "3carl has joined",
         {"12 clJoin carl has joined"}},
        {"\x03"
         "7carl is now carla",
         {"11 clNick carl is now carla"}},
        {"\x03"
         "4hidden",
         {}},
        {"\x03", {}},
        {"plain words", {"0 clOutputFg <REzivaDiz> plain words"}},
    };
    // The relay nick's code picks the look. A leading + gives plain text with no nick; codes 6, 3
    // and 7 give the action, join and nick looks. Code 4 and a bare code show nothing. Other text
    // is an ordinary message.
    for (const RelayCase& row : cases) {
        SCOPED_TRACE(row.text);
        receive({":REzivaDiz!r@relay PRIVMSG #a :" + row.text});
        EXPECT_EQ(shownIn("#a"), row.lines);
    }
}

struct ActionCase {
    const char* name;
    std::string line;
    std::string window;
    Lines fired;
};

void PrintTo(const ActionCase& row, std::ostream* out) {
    *out << row.name;
}

class ActionTest : public SessionTest, public testing::WithParamInterface<ActionCase> {};

// An action addressed to "ME" reaches bob's query, so the user's own nick is compared without
// case. The event keeps the target as received.
TEST_P(ActionTest, AnActionIsShownInTheChannelOrTheSendersQuery) {
    join("#a", "@me bob");
    receive({GetParam().line});
    EXPECT_EQ(shownIn(GetParam().window), (Lines{"1 clAction bob waves"}));
    EXPECT_EQ(events.take(), GetParam().fired);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, ActionTest,
    testing::Values(ActionCase{"ToChannel",
                               ":bob!b@host PRIVMSG #a :\x01"
                               "ACTION waves\x01",
                               "#a",
                               {"ON ANY bob|b@host|#a|waves", "ON ACTION bob|b@host|#a|waves"}},
                    ActionCase{"ToMe",
                               ":bob!b@host PRIVMSG ME :\x01"
                               "ACTION waves\x01",
                               "bob",
                               {"ON ANY bob|b@host|ME|waves", "ON ACTION bob|b@host|ME|waves"}}));

// A monitored channel's action is echoed with the channel between asterisks. Halting ON ACTION
// stops only the echo, while halting ON ANY also hides the line.
TEST_F(MessagesTest, AnActionIsEchoedForAMonitoredChannelUnlessOnActionHalts) {
    writeProfile("[Monitor]\nCount=1\n1=#a\n");
    join("#a", "@me bob");
    ConsoleRecorder monitorLines(monitor, colors);
    receive({":bob!b@host PRIVMSG #a :\x01"
             "ACTION waves\x01"});
    EXPECT_EQ(monitorLines.take(), (Lines{"0 clAction *#a* bob waves"}));

    events.halting = {"ON ACTION"};
    receive({":bob!b@host PRIVMSG #a :\x01"
             "ACTION nods\x01"});
    EXPECT_EQ(monitorLines.take(), Lines{});
    EXPECT_EQ(shownIn("#a"), (Lines{"1 clAction bob waves", "1 clAction bob nods"}));

    events.halting = {"ON ANY"};
    receive({":bob!b@host PRIVMSG #a :\x01"
             "ACTION hides\x01"});
    EXPECT_EQ(shownIn("#a"), Lines{});
}

} // namespace
} // namespace kelrin::test
