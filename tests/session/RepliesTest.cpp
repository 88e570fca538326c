/*
 * Checks how the session handles numeric server replies. The cases are the 421 answer to ISIRCX, a
 * halted error, the 475 bad-key reply for a channel joined from the list, and WHO and WHOIS lines
 * with ActiveWhois set. Each test logs in, feeds lines with receive, and reads back what was
 * shown, sent, fired or asked.
 */
#include "SessionFixture.h"

namespace kelrin::test {
namespace {

class RepliesTest : public SessionTest {};

TEST_F(RepliesTest, AnIsircxErrorIsNeitherShownNorOffered) {
    logIn();
    // Set by hand so the test can watch the 421 for ISIRCX clear it again.
    session->Data().IRCXServer = true;
    receive({":irc.test 421 me ISIRCX :Unknown command"});
    EXPECT_EQ(shown(), Lines{});
    EXPECT_EQ(events.take(), Lines{});
    EXPECT_FALSE(session->Data().IRCXServer);

    // Any other unknown command is still shown and fires ON ERROR.
    receive({":irc.test 421 me FOO :Unknown command"});
    EXPECT_EQ(shown(), (Lines{"13 clError FOO :Unknown command"}));
    EXPECT_EQ(events.take(), (Lines{"ON ERROR |||FOO :Unknown command"}));
}

TEST_F(RepliesTest, AHaltedErrorIsNotShown) {
    logIn();
    events.halting = {"ON ERROR"};
    receive({":irc.test 401 me bob :No such nick/channel"});
    EXPECT_EQ(shown(), Lines{});
}

TEST_F(RepliesTest, ABadKeyForAChannelJoinedFromTheListAsksForTheKey) {
    logIn();
    session->Data().JoinFromList = true;
    session->Data().SelectedListedChannel = "#locked";
    dialogs.text = "s3cret";
    receive({":irc.test 475 me #locked :Cannot join channel (+k)"});
    EXPECT_EQ(dialogs.questions,
              (Lines{"Enter password: This channel requires a password to join (+k):"}));
    EXPECT_EQ(shown(), (Lines{"13 clError #locked :Cannot join channel (+k)"}));
    // The rejoin with the typed key is only read after the clock moves, and taking it also clears
    // JoinFromList.
    reactor.advance(500);
    EXPECT_EQ(sent(), (Lines{"JOIN #locked s3cret"}));
    EXPECT_FALSE(session->Data().JoinFromList);

    // Only a join from the list asks, and a cancelled prompt sends nothing.
    receive({":irc.test 475 me #locked :Cannot join channel (+k)"});
    session->Data().JoinFromList = true;
    dialogs.text.reset();
    receive({":irc.test 475 me #locked :Cannot join channel (+k)"});
    // Two questions in all: the reply received while JoinFromList was false asked nothing.
    EXPECT_EQ(dialogs.questions.size(), 2u);
    reactor.advance(1000);
    // With dialogs.text reset the prompt counts as cancelled, so no JOIN follows even after the
    // clock moves.
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(RepliesTest, WhoAndWhoisLinesGoToTheActiveWindowWhenAsked) {
    writeProfile("[Output]\nActiveWhois=1\n");
    logIn();
    receive({":me!u@h JOIN :#a"});
    shownIn("#a");
    main.active = session->FindWindow("#a");
    // With ActiveWhois set, the 312 line is expected in the active #a, while the 352 line is
    // expected in the server window.
    receive({":irc.test 352 me #a bob host irc.test bob H@ :0 Bob",
             ":irc.test 312 me bob irc.test :Test server"});
    EXPECT_EQ(shown(), (Lines{"12 clStatus \x02"
                              "bob\x02 (bob@host) irc.test [H@ :0 Bob]"}));
    EXPECT_EQ(shownIn("#a"), (Lines{"12 clStatus \x02"
                                    "bob\x02 irc.test :Test server"}));
}

} // namespace
} // namespace kelrin::test
