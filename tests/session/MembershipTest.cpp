/*
 * Tests of how channel member lists follow JOIN, the NAMES replies 353 and 366, PART, KICK and
 * QUIT. They also cover auto-op, clone counting, the bounded address list and halting script
 * events. The fixture's join helper sets up a channel window with a given names line. Each test
 * then feeds server lines with receive and checks names, shown lines, sent lines and fired events.
 * Halting an event hides lines but never stops the list from changing.
 */
#include "SessionFixture.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class MembershipTest : public SessionTest {};

// The user's own JOIN queries the channel mode, records the channel as recent and lists the user
// alone until names arrive.
TEST_F(MembershipTest, OwnJoinIsFilledByTheNamesAndALaterNamesGoesToTheServerWindow) {
    logIn();
    receive({":me!u@h JOIN :#a"});
    EXPECT_EQ(sent(), (Lines{"MODE #a"}));
    EXPECT_EQ(view.recentChannels, (Lines{"#a"}));
    EXPECT_EQ(namesIn("#a"), "me");
    EXPECT_EQ(windows.find("#a")->view.memberCount, "1 members");

    // The first reply clears the list; every reply adds to it until the end.
    receive({":irc.test 353 me = #a :bob @me", ":irc.test 353 me = #a :+carl ~dave"});
    // Members are ordered with the highest status prefix first (~, then @, then +, then none), not
    // in arrival order.
    EXPECT_EQ(namesIn("#a"), "~dave @me +carl bob");
    receive({":irc.test 366 me #a :End of /NAMES list."});
    // The end reply takes the channel off the pending list, so later 353 replies for it no longer
    // fill the list.
    EXPECT_EQ(session->Data().NamesPending, Lines{});
    EXPECT_EQ(windows.find("#a")->view.memberCount, "4 members");
    EXPECT_TRUE(session->FindWindow("#a")->OwnStatus().Op);
    // The "Now talking" line and ON JOINED come only once the names are complete, so Op status is
    // already known.
    EXPECT_EQ(shownIn("#a"), (Lines{"2 clJoin Now talking in #a"}));
    EXPECT_EQ(events.take(), (Lines{"ON JOINED |u@h|#a|"}));

    // Names for a channel that is already filled, and for one never joined, change no list. Their
    // text goes to the server window as status lines, followed by one end line and a separator.
    receive({":irc.test 353 me = #a :@me eve", ":irc.test 366 me #a :End of /NAMES list.",
             ":irc.test 353 me = #elsewhere :x y", ":irc.test 366 me #elsewhere :End"});
    EXPECT_EQ(namesIn("#a"), "~dave @me +carl bob");
    EXPECT_EQ(shown(), (Lines{"12 clStatus @me eve", "12 clStatus x y",
                              "12 clStatus #elsewhere: End of names", "0 clOutputFg -"}));
}

// ShowFullAddress=0 keeps addresses out of the join lines. bob's second JOIN adds no second member
// and shows no second line.
TEST_F(MembershipTest, JoinsOfOthersAreListedShownAndOffered) {
    writeProfile("[Misc]\nShowFullAddress=0\n");
    join("#a", "@me");
    receive({":bob!b@host JOIN :#a", ":carl!b@host JOIN :#a", ":bob!b@host JOIN :#a"});
    EXPECT_EQ(namesIn("#a"), "@me bob carl");
    EXPECT_EQ(shownIn("#a"), (Lines{"2 clJoin bob has joined #a", "2 clJoin carl has joined #a"}));
    // Clones are two or more nicks at one address: bob alone is none.
    const Lines fired = events.take();
    // Only two of the eight events are checked by index: bob's plain join, and carl's clone event
    // with the count 2 and the nick CountClones reports for the address.
    EXPECT_EQ(fired[1], "ON JOIN bob|b@host|#a|");
    EXPECT_EQ(fired[3], "ON CLONES carl|b@host|#a|2:" + session->CountClones("b@host").Nick);
    EXPECT_EQ(fired.size(), 8u);

    // A halting ON ANY hides the join, not the member.
    events.halting = {"ON ANY"};
    receive({":eve!e@host JOIN :#a"});
    EXPECT_EQ(namesIn("#a"), "@me bob carl eve");
    EXPECT_EQ(shownIn("#a"), Lines{});
    EXPECT_EQ(events.take(), (Lines{"ON ANY eve|e@host|#a|"}));
}

// Strangers' nick changes fill the address list to its bound and no further; the clones of
// a join are still counted from it, and the server's PING after the flood is answered.
TEST_F(MembershipTest, AJoinFloodAfterANickFloodKeepsTheAddressListBounded) {
    join("#a", "@me");
    MemoryTcpStream& server = *stream;
    // 100000 strangers, none of them in a channel, each change nick, and every change records the
    // new nick's address. The list stops at Capacity by dropping the oldest, so t0 is gone and
    // t99999 remains.
    for (int i = 0; i < 100000; ++i) {
        const std::string n = std::to_string(i);
        server.sendLine(":s" + n + "!u@stranger" + n + ".example NICK :t" + n);
    }
    // 5000 joins from one address are all counted as clones, with j0 as the first nick, even
    // though the address list is already full.
    for (int i = 0; i < 5000; ++i)
        server.sendLine(":j" + std::to_string(i) + "!u@clone.example JOIN :#a");
    events.take();
    // An answered PING, with nothing else sent, shows that the whole flood was read and handled.
    server.sendLine("PING :after.flood");
    EXPECT_EQ(sent(), (Lines{"PONG :after.flood"}));

    const AddressList& addresses = session->Addresses();
    EXPECT_EQ(addresses.Size(), addresses.Capacity());
    EXPECT_FALSE(addresses.Find("t0"));
    EXPECT_EQ(addresses.Find("t99999"), "u@stranger99999.example");
    EXPECT_EQ(session->CountClones("u@clone.example"), (TClones{5000, "j0"}));
    EXPECT_EQ(windows.find("#a")->view.memberCount, "5001 members");
}

// One auto-op row: the names line that gives the user's status, the event that halts, the Enabled
// value and the lines expected to be sent.
struct AutoOpCase {
    const char* name;
    std::string names;
    std::string halting;
    std::string enabled;
    Lines sent;
};

void PrintTo(const AutoOpCase& row, std::ostream* out) {
    *out << row.name;
}

class AutoOpTest : public SessionTest, public testing::WithParamInterface<AutoOpCase> {};

// Only the second mask matches bob, and no mask matches carl, so at most one MODE is sent, and
// only for bob.
TEST_P(AutoOpTest, OpsAMatchingJoinerWhenTheUserIsAnOperator) {
    writeProfile("[AutoOp]\nEnabled=" + GetParam().enabled +
                 "\nCount=2\n1=*!*@other.example\n2=bob!*@*.example\n");
    join("#a", GetParam().names);
    events.halting = {GetParam().halting};
    receive({":bob!b@host.example JOIN :#a", ":carl!c@host.example JOIN :#a"});
    EXPECT_EQ(sent(), GetParam().sent);
}

// An operator (@) or owner (.) ops bob. Voice alone, a disabled list, or a halted ON JOIN sends
// nothing.
INSTANTIATE_TEST_SUITE_P(Joins, AutoOpTest,
                         testing::Values(AutoOpCase{"Operator", "@me", "", "1", {"MODE #a +o bob"}},
                                         AutoOpCase{"Owner", ".me", "", "1", {"MODE #a +o bob"}},
                                         AutoOpCase{"Voiced", "+me", "", "1", {}},
                                         AutoOpCase{"Disabled", "@me", "", "0", {}},
                                         AutoOpCase{"JoinHalted", "@me", "ON JOIN", "1", {}}));

// Another user's PART only shrinks the list. The user's own PART closes the window and its frame
// without sending anything.
TEST_F(MembershipTest, PartsOfOthersLeaveTheListAndTheUsersOwnClosesTheWindow) {
    join("#a", "@me bob");
    join("#b", "@me");
    receive({":bob!b@host PART #a :see you"});
    EXPECT_EQ(namesIn("#a"), "@me");
    EXPECT_EQ(windows.find("#a")->view.memberCount, "1 members");
    EXPECT_EQ(shownIn("#a"), (Lines{"3 clPart bob has left #a"}));
    EXPECT_EQ(events.take(), (Lines{"ON PART bob|b@host|#a|see you"}));

    receive({":me!u@h PART #a :bye"});
    EXPECT_EQ(shown(), (Lines{"3 clPart Parted #a "}));
    EXPECT_EQ(session->FindWindow("#a"), nullptr);
    EXPECT_EQ(windows.find("#a"), nullptr);
    EXPECT_EQ(sent(), Lines{});

    // A window to be used again stays, parted and empty, until the channel is joined again.
    TChildForm* kept = session->FindWindow("#b");
    kept->SetKeepOpenWhenParted(true);
    receive({":me!u@h PART #b"});
    EXPECT_EQ(session->FindWindow("#b"), kept);
    EXPECT_TRUE(kept->Parted());
    EXPECT_EQ(namesIn("#b"), "");
    // Joining again clears both the parted state and the keep-open flag. The MODE query waits for
    // the reactor, so it is checked only after runPending.
    receive({":me!u@h JOIN :#b"});
    EXPECT_FALSE(kept->Parted());
    EXPECT_FALSE(kept->KeepOpenWhenParted());
    EXPECT_EQ(shownIn("#b"), (Lines{"2 clJoin Now talking in #b"}));
    reactor.runPending();
    EXPECT_EQ(sent(), (Lines{"MODE #b"}));
}

// A KICK from a server prefix is shown and offered with ChanServ as the kicker. Each kick fires ON
// ANY and then ON KICK, both before the line is shown.
TEST_F(MembershipTest, KickOfAnotherUserIsOfferedBeforeItIsShown) {
    join("#a", "@me bob carl");
    receive({":me!u@h KICK #a bob :flooding", ":irc.test KICK #a carl :services"});
    EXPECT_EQ(namesIn("#a"), "@me");
    EXPECT_EQ(shownIn("#a"), (Lines{"8 clKick bob was kicked by me (flooding)",
                                    "8 clKick carl was kicked by ChanServ (services)"}));
    EXPECT_EQ(events.take(),
              (Lines{"ON ANY me|u@h|#a|", "ON KICK me|u@h|#a|bob flooding", "ON ANY |irc.test|#a|",
                     "ON KICK ChanServ|irc.test|#a|carl services"}));

    // Halting either event hides the kick line, but dave and eve still leave the list.
    join("#a", "@me dave eve");
    events.halting = {"ON KICK"};
    receive({":me!u@h KICK #a dave :x"});
    events.halting = {"ON ANY"};
    receive({":me!u@h KICK #a eve :y"});
    EXPECT_EQ(namesIn("#a"), "@me");
    EXPECT_EQ(shownIn("#a"), Lines{});
}

// One row of the user's own kick: the AutoRejoin value, the event that halts, the lines shown, and
// the rejoin expected in the queue.
struct OwnKickCase {
    const char* name;
    std::string autoRejoin;
    std::string halting;
    Lines shown;
    Lines queued;
};

void PrintTo(const OwnKickCase& row, std::ostream* out) {
    *out << row.name;
}

class OwnKickTest : public SessionTest, public testing::WithParamInterface<OwnKickCase> {};

// The rejoin is queued, not sent at once; it reaches the server only after the reactor advances by
// 1000. Halting ON KICKED or ON ANY suppresses both the message and the rejoin, yet the window
// closes either way.
TEST_P(OwnKickTest, ClosesTheWindowWithoutPartingAndMayRejoin) {
    writeProfile("[Misc]\nAutoRejoin=" + GetParam().autoRejoin + "\n");
    join("#a", "me @bob");
    events.halting = {GetParam().halting};
    receive({":bob!b@host KICK #a me :out"});
    EXPECT_EQ(session->FindWindow("#a"), nullptr);
    EXPECT_EQ(shown(), GetParam().shown);
    const auto& queue = session->FSock().SendQueue();
    EXPECT_EQ(Lines(queue.begin(), queue.end()), GetParam().queued);
    reactor.advance(1000);
    EXPECT_EQ(sent(), GetParam().queued);
}

// The kick line shared by the two unhalted rows.
const Lines kKicked{"8 clKick bob has kicked you from #a (out)"};

INSTANTIATE_TEST_SUITE_P(Kicks, OwnKickTest,
                         testing::Values(OwnKickCase{"AutoRejoin", "1", "", kKicked, {"join #a"}},
                                         OwnKickCase{"Stays", "0", "", kKicked, {}},
                                         OwnKickCase{"KickedHalted", "1", "ON KICKED", {}, {}},
                                         OwnKickCase{"AnyHalted", "1", "ON ANY", {}, {}}));

// bob is matched without case (@BOB in #d). Each channel holding him gets its own quit line and ON
// QUIT in window order, while #c, where he is absent, gets nothing.
TEST_F(MembershipTest, QuitLeavesEveryChannelHoldingTheNickWithAnEventEach) {
    join("#a", "@me bob");
    join("#b", "me +bob");
    join("#c", "me");
    join("#d", "me @BOB");
    receive({":bob!b@host QUIT :Quit: gone"});
    for (const char* channel : {"#a", "#b", "#d"}) {
        EXPECT_EQ(shownIn(channel), (Lines{"4 clQuit bob has quit IRC (Quit: gone)"})) << channel;
        EXPECT_EQ(windows.find(channel)->view.memberCount, "1 members");
    }
    EXPECT_EQ(shownIn("#c"), Lines{});
    EXPECT_EQ(events.take(),
              (Lines{"ON QUIT bob|b@host|#a|Quit: gone", "ON QUIT bob|b@host|#b|Quit: gone",
                     "ON QUIT bob|b@host|#d|Quit: gone"}));
}

// The Hide settings suppress the lines only; joins, parts and quits still change the member list.
TEST_F(MembershipTest, HiddenJoinsPartsAndQuitsStillChangeTheList) {
    writeProfile("[Output]\nHideJoins=1\nHideParts=1\nHideQuits=1\n");
    join("#a", "@me");
    receive({":bob!b@host JOIN :#a", ":carl!c@host JOIN :#a", ":bob!b@host PART #a",
             ":carl!c@host QUIT :bye"});
    EXPECT_EQ(namesIn("#a"), "@me");
    EXPECT_EQ(shownIn("#a"), Lines{});
}

} // namespace
} // namespace kelrin::test
