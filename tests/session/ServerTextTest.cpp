/*
 * Checks how the session handles server text that belongs to no channel. This covers refused nicks
 * and the extra nicks tried after them, the PASS request sent during registration, and server
 * notices and ERROR lines. It also covers socket errors, PING/PONG and WALLOPS, highlighting,
 * script callbacks on numerics, background activity, and the echo of a sent WHISPER. Tests set
 * options by writing a profile before connecting or logging in, feed lines with receive, and
 * compare what was shown, sent or fired.
 */
#include "SessionFixture.h"

namespace kelrin::test {
namespace {

class ServerTextTest : public SessionTest {
protected:
    // The engine tries the alternate nick itself; after that the server's refusals reach
    // the session as "All NickNames in Use".
    void refuseEveryNick(int times) {
        // Each 433 is one refusal, so the caller can count the NICK lines sent in reply.
        for (int i = 0; i < times; ++i)
            receive({":irc.test 433 * me :Nickname is already in use"});
    }
};

TEST_F(ServerTextTest, WithoutExtraNicksAllNicksInUseDisconnects) {
    // With NickCount=0 only the alternate me_ is left: the first refusal sends it, and the second
    // finds nothing and drops the connection.
    writeProfile("[Main]\nNickCount=0\n");
    connect();
    refuseEveryNick(1);
    EXPECT_EQ(sent(), (Lines{"NICK me_"}));
    refuseEveryNick(1);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(session->FSock().State(), TSessionState::ssDisconnected);
}

TEST_F(ServerTextTest, ExtraNicksAreTriedInOrderOnEveryConnection) {
    // After me_, Nick2 to Nick4 give three more nicks, so four refusals use all of them in order
    // and a fifth disconnects.
    writeProfile("[Main]\nNickCount=4\nNick2=second\nNick3=third\nNick4=fourth\n");
    connect();
    refuseEveryNick(4);
    EXPECT_EQ(sent(), (Lines{"NICK me_", "NICK second", "NICK third", "NICK fourth"}));
    // Still registering after four refusals; the list only runs out at the next one.
    EXPECT_EQ(session->FSock().State(), TSessionState::ssRegistering);
    refuseEveryNick(1);
    EXPECT_EQ(session->FSock().State(), TSessionState::ssDisconnected);

    // A later connection has all its nicks again.
    connect();
    // The nick list starts over on the new connection, which again tries me_ and then second.
    refuseEveryNick(2);
    EXPECT_EQ(sent(), (Lines{"NICK me_", "NICK second"}));
}

TEST_F(ServerTextTest, AnswersTheQuotePassRequest) {
    connect();
    // Reads and drops what connecting displayed, so the check below sees only the request's lines.
    shown();
    const std::string request =
        "*** If you are having problems connecting due to ping timeouts, please type /quote "
        "pong ABC or /raw pong ABC now. to continue to connect you must type /QUOTE PASS 42xz";
    // A NOTICE AUTH line without a prefix; only the last word of the long text becomes the
    // password.
    receive({"NOTICE AUTH :" + request});
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus " + request, "12 clStatus (Attempting to do this for you...)"}));
    // Nothing has left yet; the PASS line appears only once the clock has moved 500 ms.
    EXPECT_EQ(sent(), Lines{});
    reactor.advance(500);
    EXPECT_EQ(sent(), (Lines{"PASS 42xz"}));
}

// One server text: line is the raw input, event is the text that ON SNOTICE must carry, and shown
// is what the server window gets.
struct ServerMessageCase {
    const char* name;
    std::string line;
    std::string event;
    Lines shown;
};

void PrintTo(const ServerMessageCase& row, std::ostream* out) {
    *out << row.name;
}

class ServerMessageTest : public SessionTest,
                          public testing::WithParamInterface<ServerMessageCase> {};

TEST_P(ServerMessageTest, ShowsTheServerText) {
    logIn();
    receive({GetParam().line});
    EXPECT_EQ(shown(), GetParam().shown);
    // Only the first fired event is compared; any events after it are not checked.
    EXPECT_EQ(events.take().front(), "ON SNOTICE |||" + GetParam().event);
}

// The two lines the server window gets when a Closing Link error ends the connection.
const Lines kDisconnected{"12 clStatus *** Disconnected ***", "12 clStatus -"};

// In LeadingColonRemoved the event keeps the second colon, while the shown text drops it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ServerMessageTest,
    testing::Values(ServerMessageCase{"Plain",
                                      ":irc.test NOTICE me :*** You are exempt",
                                      "*** You are exempt",
                                      {"12 clStatus *** You are exempt"}},
                    ServerMessageCase{"LeadingColonRemoved",
                                      ":irc.test NOTICE me ::double",
                                      ":double",
                                      {"12 clStatus double"}},
                    ServerMessageCase{"Quit",
                                      ":irc.test NOTICE me :QUIT: gone",
                                      "QUIT: gone",
                                      {"12 clStatus QUIT: gone"}},
                    ServerMessageCase{"ClosingLinkDisconnects",
                                      "ERROR :Closing Link: me[host] (Bye)",
                                      "Closing Link: me[host] (Bye)",
                                      {"12 clStatus Closing Link: me[host] (Bye)", kDisconnected[0],
                                       kDisconnected[1]}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTextTest, ServerErrorsGoToTheActiveWindowWithActiveErrors) {
    writeProfile("[Output]\nActiveErrors=1\n");
    logIn();
    receive({":me!u@h JOIN :#a"});
    shownIn("#a");
    main.active = session->FindWindow("#a");
    // Drives the socket's error hook directly. With ActiveErrors the text goes to the active #a
    // and not to the server window.
    session->FSock().OnServerError("Socket Error # 10054: reset");
    EXPECT_EQ(shownIn("#a"), (Lines{"13 clError Socket Error # 10054: reset"}));
    EXPECT_EQ(shown(), Lines{});

    // With ON ERROR halted, the next socket error shows nowhere.
    events.halting = {"ON ERROR"};
    session->FSock().OnServerError("halted");
    EXPECT_EQ(shownIn("#a"), Lines{});
}

TEST_F(ServerTextTest, PingPongAndWallops) {
    // With HidePING=0 and mw=1, both ping lines and the WALLOPS line appear; the next test,
    // without these settings, shows none of them.
    writeProfile("[Output]\nHidePING=0\n[Main]\nmw=1\n");
    logIn();
    receive({"PING :irc.test", ":irc.test PONG irc.test :me", ":oper!o@h WALLOPS :hello all"});
    EXPECT_EQ(shown(), (Lines{"5 clPrivMsg [Ping/Pong] 12:00", "5 clPrivMsg [Ping/Pong] 12:00",
                              "5 clMedia [WALLOPS]: hello all"}));
    // Only the PING is answered; the received PONG is shown but sends nothing.
    EXPECT_EQ(sent(), (Lines{"PONG :irc.test"}));
}

TEST_F(ServerTextTest, PingIsQuietByDefaultAndWallopsOnlyWithTheModeSet) {
    logIn();
    receive({"PING :irc.test", ":oper!o@h WALLOPS :hello all"});
    EXPECT_EQ(shown(), Lines{});
}

TEST_F(ServerTextTest, InfoLinesAreHighlighted) {
    // One highlight word, users, with colour 255. Only the 251 line contains it, so only that line
    // comes back wrapped in control codes.
    writeProfile("[Highlight]\nEnabled=1\nColor=255\nCount=1\n1=users\n");
    logIn();
    receive({":irc.test 251 me :There are 3 users", ":irc.test 252 me 1 :operators online"});
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg \x03"
                              "04There are 3 users\x03",
                              "0 clOutputFg 1 :operators online"}));
}

TEST_F(ServerTextTest, CallbacksTakeTheLinesOfTheirWordsAwayFromEverythingElse) {
    logIn();
    std::vector<std::string> called;
    session->ScriptEvent = [&](const std::string& module, const std::string& line) {
        called.push_back(module + ": " + line);
    };
    // Three registrations for 372, two of them differing only in case. The expected calls show
    // that FIRST adds nothing after first, and that modules are called in name order regardless of
    // case, not in the order added.
    session->Callbacks().Add("372", "Second");
    session->Callbacks().Add("372", "first");
    session->Callbacks().Add("372", "FIRST");
    receive({":irc.test 372 me :- hello", ":irc.test 375 me :- start"});
    EXPECT_EQ(called,
              (Lines{"first: :irc.test 372 me :- hello", "Second: :irc.test 372 me :- hello"}));
    // Callbacks take the 372 line so it isn't shown, while the 375 line, with no callback, still
    // is.
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg - start"}));
}

TEST_F(ServerTextTest, ActivityIsSignalledForLinesOtherThanPingsWhileInTheBackground) {
    logIn();
    // Puts the application in the background, where activity is signalled.
    main.applicationActive = false;
    receive({"PING :irc.test", ":irc.test 303 me :", ":irc.test NOTICE me :hi"});
    // Exactly one Activity call is expected; the PING is not what triggers it.
    EXPECT_EQ(main.calls, (Lines{"Activity"}));
}

TEST_F(ServerTextTest, AWhisperSentIsEchoedInItsChannel) {
    logIn();
    receive({":me!u@h JOIN :#a"});
    shownIn("#a");
    // These lines are sent, not received. The WHISPER for #a, whatever its case, is echoed in #a;
    // the one for #b has no window there and adds nothing to #a.
    session->FSock().SendLine("whisper #a bob :psst", false);
    session->FSock().SendLine("WHISPER #b bob :elsewhere", false);
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clMyText <me [bob]> psst"}));
}

} // namespace
} // namespace kelrin::test
