/*
 * Tests a session's handling of CTCP requests and replies sent by the fake server. Answers go
 * through the send queue and each request is announced in the server window. Ignored senders,
 * halting script events, the per-nick flood limit and the shared budget for automatic answers can
 * each stop an answer. request and reply wrap a body in \x01 inside a PRIVMSG or NOTICE to me, and
 * queued advances far enough for the queue to empty.
 */
#include "SessionFixture.h"
#include "base/AsciiCase.h"
#include "config/IniFile.h"
#include "ui/TChildForm.h"

#include <algorithm>

namespace kelrin::test {
namespace {

// Profile answers for VERSION, FINGER, USERINFO and CLIENTINFO, which the replies below echo back.
const std::string kReplies = "[CTCP]\nVersion=Kelrin test 1\nFinger=fingers here\n"
                             "UserInfo=about me\nClientInfo=PING TIME VERSION\n";

class CtcpTest : public SessionTest {
protected:
    void request(const std::string& body, const std::string& sender = "bob!u@bob.host") {
        receive({":" + sender + " PRIVMSG me :\x01" + body + "\x01"});
    }
    void reply(const std::string& body) {
        receive({":bob!u@bob.host NOTICE me :\x01" + body + "\x01"});
    }
    // What the send queue has sent once it had time for everything.
    Lines queued() {
        reactor.advance(30000);
        return sent();
    }
    static Lines matching(const Lines& lines, const std::string& part) {
        Lines found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
        return found;
    }
};

struct ReplyCase {
    std::string request;
    std::string notice;
};

TEST_F(CtcpTest, EachRequestIsAnsweredThroughTheQueueAndShownInTheServerWindow) {
    writeProfile(kReplies);
    logIn();
    const std::vector<ReplyCase> cases = {
        {"VERSION", "NOTICE bob :\x01VERSION Kelrin test 1\x01"},
        {"FINGER", "NOTICE bob :\x01"
                   "FINGER fingers here\x01"},
        {"USERINFO", "NOTICE bob :\x01USERINFO about me\x01"},
        {"CLIENTINFO", "NOTICE bob :\x01"
                       "CLIENTINFO PING TIME VERSION\x01"},
        {"PING 1709380800 x", "NOTICE bob :\x01PING 1709380800 x\x01"},
        {"ping 42", "NOTICE bob :\x01PING 42\x01"},
        {"TIME", "NOTICE bob :\x01TIME Sat Mar 2 12:00:00 2024\x01"},
        {"ERROR some words", "NOTICE bob :\x01"
                             "ERROR some words\x01"},
    };
    for (const ReplyCase& c : cases) {
        // Fixing the wall clock makes the TIME answer "Sat Mar 2 12:00:00 2024".
        reactor.setWallClock(DateTime::fromCivil(2024, 3, 2, 12, 0, 0));
        request(c.request);
        EXPECT_EQ(sent(), Lines{}) << c.request; // only once the queue's turn comes
        EXPECT_EQ(queued(), Lines{c.notice}) << c.request;
        // The shown name is the first word upper-cased, so "ping 42" is shown and answered as
        // PING.
        const std::string name = toUpperAscii(c.request.substr(0, c.request.find(' ')));
        EXPECT_EQ(shown(),
                  (Lines{"9 clCtcp [CTCP " + name + "] bob (u@bob.host)", "0 clOutputFg -"}))
            << c.request;
    }
}

TEST_F(CtcpTest, UnknownNamesAreShownButNotAnsweredAndActionsNeither) {
    logIn();
    request("WHATEVER a b");
    request("action waves");
    EXPECT_EQ(queued(), Lines{});
    EXPECT_EQ(shown(), (Lines{"9 clCtcp [CTCP WHATEVER] bob (u@bob.host)", "0 clOutputFg -"}));
    // Each request fires ON CTCPREQUEST with the whole body, then CTCP <NAME> with the rest of the
    // body. An ACTION fires both but is neither shown nor answered.
    EXPECT_EQ(events.take(), (Lines{"ON CTCPREQUEST bob|u@bob.host||WHATEVER a b",
                                    "CTCP WHATEVER bob|u@bob.host||a b",
                                    "ON CTCPREQUEST bob|u@bob.host||ACTION waves",
                                    "CTCP ACTION bob|u@bob.host||waves"}));
}

TEST_F(CtcpTest, ActiveCtcpShowsTheRequestInTheActiveWindow) {
    writeProfile("[Output]\nActiveCTCP=1\n");
    TChildForm& channel = join("#a", "me bob");
    main.active = &channel;
    request("VERSION");
    // With ActiveCTCP=1 the line goes to the active window, with color index 0, and the server
    // window gets nothing.
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clCtcp [CTCP VERSION] bob (u@bob.host)", "0 clOutputFg -"}));
    EXPECT_EQ(shown(), Lines{});
}

TEST_F(CtcpTest, AnIgnoredSenderGetsNothingAndFiresNothing) {
    writeProfile("[Ignore]\nCount=1\n1=*!*@bob.host\n");
    logIn();
    request("VERSION");
    request("PING 1");
    EXPECT_EQ(events.take(), Lines{});
    EXPECT_EQ(queued(), Lines{});
    EXPECT_EQ(shown(), Lines{});
}

TEST_F(CtcpTest, HaltingEventsStopTheReplyAndTheLine) {
    logIn();
    for (const std::string halting : {"ON CTCPREQUEST", "CTCP VERSION"}) {
        events.halting = {halting};
        request("VERSION");
        EXPECT_EQ(queued(), Lines{}) << halting;
        EXPECT_EQ(shown(), Lines{}) << halting;
    }
    // Only three events: when ON CTCPREQUEST halts, CTCP VERSION does not fire.
    EXPECT_EQ(events.take(),
              (Lines{"ON CTCPREQUEST bob|u@bob.host||VERSION ",
                     "ON CTCPREQUEST bob|u@bob.host||VERSION ", "CTCP VERSION bob|u@bob.host||"}));
}

TEST_F(CtcpTest, TenRequestsAreAnsweredAndTheEleventhIgnoresTheFlooder) {
    writeProfile(kReplies);
    logIn();
    // Ten requests 999 ms apart still pass. The eleventh, at 9990 ms, is the flood that adds
    // *!*@bob.host to the ignore list and fires ON CTCPFLOOD.
    for (int i = 0; i < 10; ++i) {
        request("VERSION");
        reactor.advance(999);
    }
    request("VERSION");
    EXPECT_EQ(matching(queued(), "VERSION"),
              Lines(10, "NOTICE bob :\x01VERSION Kelrin test 1\x01"));
    const Lines lines = shown();
    EXPECT_EQ(matching(lines, "[CTCP VERSION]").size(), 10u);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"12 clStatus Added *!*@bob.host to ignore list",
                     "13 clError Ignoring CTCP flood from bob (u@bob.host)", "0 clOutputFg -"}));
    EXPECT_EQ(session->UserLists(UserListKind::Ignore).Masks(), Lines{"*!*@bob.host"});
    EXPECT_EQ(matching(events.take(), "FLOOD"), Lines{"ON CTCPFLOOD bob|u@bob.host||"});

    request("VERSION"); // the twelfth meets the ignore list
    EXPECT_EQ(events.take(), Lines{});
    EXPECT_EQ(queued(), Lines{});
    EXPECT_EQ(shown(), Lines{});
}

// A host is the sender's to choose: its mask characters must not make the automatic entry
// cover other users, let alone everyone, and it is saved that way in the profile.
TEST_F(CtcpTest, AFloodFromAWildcardHostIgnoresThatHostOnly) {
    const std::vector<std::pair<std::string, std::string>> hosts = {
        {"*", "*!*@\\*"},
        {"*.*", "*!*@\\*.\\*"},
        {"%", "*!*@\\%"},
        {"?\\", "*!*@\\?\\\\"},
    };
    for (const auto& [host, mask] : hosts) {
        writeProfile("");
        logIn();
        // Twelve requests exceed the per-nick limit from one nick.
        for (int i = 0; i < 12; ++i)
            request("VERSION", "f!u@" + host);
        EXPECT_EQ(session->UserLists(UserListKind::Ignore).Masks(), Lines{mask}) << host;
        EXPECT_TRUE(session->IsIgnored("f", "u@" + host)) << host;
        EXPECT_FALSE(session->IsIgnored("bob", "u@bob.host")) << host;
        EXPECT_FALSE(session->IsIgnored("f", "u@x")) << host;
        queued();
        events.take();
        request("VERSION");
        EXPECT_EQ(events.take(), (Lines{"ON CTCPREQUEST bob|u@bob.host||VERSION ",
                                        "CTCP VERSION bob|u@bob.host||"}))
            << host;
        // Destroying the session writes the ignore list to the profile, with the mask still
        // escaped.
        session.reset();
        EXPECT_EQ(IniFile(profile).readString("Ignore", "1"), mask) << host;
    }
}

// A flood spread over many nicks passes every per-nick guard. The automatic answers to all
// of them share one budget, the rest are dropped with one line, and the user's own lines go
// before the answers still queued: the user is heard at once and the connection stays up.
TEST_F(CtcpTest, AFloodSpreadOverManyNicksNeitherHoldsUpTheUserNorEndsTheConnection) {
    writeProfile(kReplies);
    join("#a", "@me");
    for (int i = 0; i < 200; ++i)
        request("VERSION", "v" + std::to_string(i) + "!u@flood.example");
    const std::string payload(400, 'p');
    // 20000 distinct nicks each send a 400-byte PING, so no single nick trips the per-nick guard.
    for (int i = 0; i < 20000; ++i)
        request("PING " + payload, "p" + std::to_string(i) + "!u@flood.example");
    session->Interpreter().Execute("#a", "/msg #a still here", false);
    reactor.advance(1000);
    // In the first second, the user's own line goes out before any queued answer.
    EXPECT_EQ(sent(),
              (Lines{"PRIVMSG #a :still here", "NOTICE v0 :\x01VERSION Kelrin test 1\x01"}));
    EXPECT_EQ(matching(shown(), "automatic"),
              Lines{"12 clStatus More than 10 automatic replies within 10 seconds: the rest are "
                    "dropped"});
    // The budget of 10 answers minus the one already sent leaves 9, and every other answer is
    // dropped.
    EXPECT_EQ(matching(queued(), "NOTICE").size(), 9u);
    EXPECT_EQ(session->FSock().State(), TSessionState::ssLoggedIn);
    EXPECT_FALSE(stream->closedByClient());

    // The budget is for a window of time: later requests are answered again.
    request("VERSION", "late!u@late.example");
    EXPECT_EQ(queued(), Lines{"NOTICE late :\x01VERSION Kelrin test 1\x01"});
}

TEST_F(CtcpTest, AQuietSpellRestartsTheCountAndAHaltedFloodIsDroppedEachTime) {
    logIn();
    for (int i = 0; i < 10; ++i)
        request("PING 1", "carl!c@carl.host");
    // An 11-second quiet spell restarts carl's count, so twenty requests fire no flood.
    reactor.advance(11000);
    for (int i = 0; i < 10; ++i)
        request("PING 2", "carl!c@carl.host");
    EXPECT_EQ(matching(events.take(), "FLOOD"), Lines{});

    // With ON CTCPFLOOD halting, each over-limit request fires the event and is dropped without
    // adding a mask. That leaves the 20 answers for PING 1 and PING 2 only.
    events.halting = {"ON CTCPFLOOD"};
    request("PING 3", "carl!c@carl.host");
    request("PING 4", "carl!c@carl.host");
    EXPECT_EQ(matching(events.take(), "FLOOD").size(), 2u);
    const Lines answered = queued();
    EXPECT_EQ(matching(answered, "PING 2").size(), 10u);
    EXPECT_EQ(matching(answered, "PING").size(), 20u);
    EXPECT_TRUE(session->UserLists(UserListKind::Ignore).Masks().empty());
}

// The sender's host is data: a mask made of it is added as it is, never run as a command.
TEST_F(CtcpTest, AHostileHostIsIgnoredAsItIs) {
    // CFMaxFlood=1 makes the second request a flood.
    writeProfile("[Flood]\nCFMaxFlood=1\n");
    logIn();
    const std::string sender = "eve!e@$me|/quit";
    request("VERSION", sender);
    request("VERSION", sender);
    EXPECT_EQ(session->UserLists(UserListKind::Ignore).Masks(), Lines{"*!*@$me|/quit"});
    EXPECT_EQ(matching(queued(), "QUIT"), Lines{});
}

TEST_F(CtcpTest, ANudgeShakesTheSendersQueryWhenNudgesAreAllowed) {
    writeProfile("[DCC]\nAllowNudges=1\n");
    logIn();
    // Without a query window for bob, a nudge shows nothing. After bob's message opens one, the
    // nudge shakes it and is shown, but never answered.
    request("NUDGE");
    EXPECT_EQ(shown(), Lines{});
    receive({":bob!u@bob.host PRIVMSG me :hi"});
    request("NUDGE");
    EXPECT_EQ(windows.find("bob")->view.shakes, 1);
    EXPECT_EQ(shown(), (Lines{"9 clCtcp [CTCP NUDGE] bob (u@bob.host)", "0 clOutputFg -"}));
    EXPECT_EQ(queued(), Lines{});
}

TEST_F(CtcpTest, APingReplyShowsTheLagAndOneWithoutANumberShowsNothing) {
    join("#a", "me bob");
    // Clock 1000000005 minus stamp 1000000000 gives the 5-second lag, and the rest of the text
    // follows it.
    reactor.setWallClock(DateTime::fromUnixSeconds(1000000005));
    reply("PING 1000000000 rest of it");
    EXPECT_EQ(events.take(), Lines{"ON CTCPREPLY bob|u@bob.host|#a|PING 1000000000 rest of it"});
    EXPECT_EQ(shown(),
              (Lines{"9 clCtcp [bob PING Reply]: 5 Second(s) rest of it", "0 clOutputFg -"}));
    for (const std::string stamp :
         {"soon", "", "12x", "99999999999999999999", "-9223372036854775807"}) {
        reply("PING " + stamp);
        EXPECT_EQ(shown(), Lines{}) << stamp;
    }
    reply("VERSION Other 2.0");
    // Other replies are shown as "[nick NAME Reply]:" with the text after two spaces.
    EXPECT_EQ(shown(), (Lines{"9 clCtcp [bob VERSION Reply]:  Other 2.0", "0 clOutputFg -"}));
}

TEST_F(CtcpTest, ReplyEventsRunPerWindowHoldingTheSenderAndMayHideTheLine) {
    join("#a", "me bob");
    join("#b", "me bob");
    events.halting = {"ON CTCPREPLY"};
    reply("FINGER fingers");
    // The event names #a as the window. With it halting, it does not run again for #b and the line
    // is hidden.
    EXPECT_EQ(events.take(), Lines{"ON CTCPREPLY bob|u@bob.host|#a|FINGER fingers"});
    EXPECT_EQ(shown(), Lines{});
    events.halting.clear();
    // A DCC reply fires no ON CTCPREPLY. A sender who shares no window with me gets an empty
    // window field.
    reply("DCC CHAT chat 1 2");
    receive({":zed!z@h NOTICE me :\x01"
             "FINGER x\x01"});
    EXPECT_EQ(events.take(), Lines{"ON CTCPREPLY zed|z@h||FINGER x"});
}

} // namespace
} // namespace kelrin::test
