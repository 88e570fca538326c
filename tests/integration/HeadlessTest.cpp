/*
 * Runs kelrin-headless as child processes against an ngircd instance and checks the raw
 * tab-separated lines they print: the window, then either a number, a cl name and the text, or an
 * @ directive. Each test builds its own reactor, server and clients, types commands on the
 * clients' stdin and waits on exact output lines, attaching a client's full output to each failure
 * message. Besides talking, the tests cover start-up through autoconn.ini, channel nick lists, an
 * events file, CTCP, orderly exit on end of input or SIGTERM, message-box answers and a refused
 * command line.
 */
#include "HeadlessProcess.h"

#include <gtest/gtest.h>

#include <csignal>

namespace kelrin::test {
namespace {

// The start-up opens autoconn.ini's profile, which connects at once.
TEST(Headless, AutoconnIniConnectsAndTheServerWindowShowsTheLogin) {
    QtReactor reactor;
    NgircdServer server;
    Headless client(server, "starter");
    const std::string port = std::to_string(server.port());
    // End of MOTD is awaited first, so every earlier login line is already in the output before it
    // is filtered.
    ASSERT_TRUE(client.waitFor(reactor, kServerWindow + "\t12\tclStatus\tEnd of MOTD"))
        << client.process().output();
    const std::vector<std::string> output = client.output();
    std::vector<std::string> inServerWindow;
    for (const std::string& line : output) {
        if (line.starts_with(kServerWindow + "\t"))
            inServerWindow.push_back(line);
    }
    // At least six server-window lines, so the fixed indexes below stay in range.
    ASSERT_GE(inServerWindow.size(), 6u) << client.process().output();
    EXPECT_EQ(inServerWindow[0], kServerWindow + "\t@open\tserver");
    EXPECT_EQ(inServerWindow[1], kServerWindow + "\t@caption\tLocal");
    EXPECT_EQ(inServerWindow[2],
              kServerWindow + "\t12\tclStatus\tConnecting to 127.0.0.1 on port " + port);
    EXPECT_TRUE(inServerWindow[3].starts_with(kServerWindow + "\t12\tclStatus\tLocal host is "))
        << inServerWindow[3];
    // Login and caption lines are looked up anywhere in the window, not at a fixed index.
    EXPECT_TRUE(
        hasLine(inServerWindow, kServerWindow + "\t12\tclStatus\tYou are now logged on as starter"))
        << client.process().output();
    EXPECT_TRUE(hasLine(inServerWindow, kServerWindow + "\t@caption\tstarter on Local"))
        << client.process().output();
}

TEST(Headless, TwoClientsTalkAndBothSeeTheServerGoInEveryWindow) {
    QtReactor reactor;
    NgircdServer server;
    Headless alice(server, "alice");
    Headless bob(server, "bob");
    const std::string loggedIn = kServerWindow + "\t12\tclStatus\tYou are now logged on as ";
    ASSERT_TRUE(alice.waitFor(reactor, loggedIn + "alice")) << alice.process().output();
    ASSERT_TRUE(bob.waitFor(reactor, loggedIn + "bob")) << bob.process().output();

    alice.type("/join #box");
    ASSERT_TRUE(alice.waitFor(reactor, "#box\t2\tclJoin\tNow talking in #box"))
        << alice.process().output();
    bob.type("/join #box");
    // alice waits for bob's join so that the message below is sent with bob in the channel.
    ASSERT_TRUE(alice.waitFor(reactor, "#box\t2\tclJoin\tbob (~bob@127.0.0.1) has joined #box"))
        << alice.process().output();
    alice.type("hello bob");
    EXPECT_TRUE(alice.waitFor(reactor, "#box\t0\tclMyText\t<alice> hello bob"));
    ASSERT_TRUE(bob.waitFor(reactor, "#box\t0\tclOutputFg\t<alice> hello bob"))
        << bob.process().output();
    // The @ prefix sends a raw PRIVMSG from bob's server window; alice shows it in a window named
    // bob.
    bob.type("@" + kServerWindow + " /privmsg alice :in private");
    ASSERT_TRUE(alice.waitFor(reactor, "bob\t0\tclOutputFg\t<bob> in private"))
        << alice.process().output();

    // Stopping the server must print the disconnect line in the server window and in #box, and for
    // alice also in her private window with bob.
    server.stop();
    const std::string disconnected = "\t12\tclStatus\t*** Disconnected ***";
    for (Headless* client : {&alice, &bob}) {
        EXPECT_TRUE(client->waitFor(reactor, kServerWindow + disconnected))
            << client->process().output();
        EXPECT_TRUE(hasLine(client->output(), "#box" + disconnected)) << client->process().output();
    }
    EXPECT_TRUE(hasLine(alice.output(), "bob" + disconnected)) << alice.process().output();
}

// Every change to the channel reaches the nick list of each client still in it.
TEST(Headless, ThreeClientsFollowOpsAKickANickChangeAndAQuit) {
    QtReactor reactor;
    NgircdServer server;
    Headless alice(server, "alice");
    Headless bob(server, "bob");
    Headless carl(server, "carl");
    const std::string loggedIn = kServerWindow + "\t12\tclStatus\tYou are now logged on as ";
    // Structured binding over pairs of client and nick, so each login is asserted in turn.
    for (auto [client, nick] : {std::pair{&alice, "alice"}, {&bob, "bob"}, {&carl, "carl"}})
        ASSERT_TRUE(client->waitFor(reactor, loggedIn + nick)) << client->process().output();
    const std::string names = "#crew\t@names\t";
    alice.type("/join #crew");
    ASSERT_TRUE(alice.waitFor(reactor, names + "@alice")) << alice.process().output();
    bob.type("/join #crew");
    ASSERT_TRUE(bob.waitFor(reactor, names + "@alice bob")) << bob.process().output();
    carl.type("/join #crew");
    // Waiting on alice's list, not carl's, shows that the other members learn of carl's join.
    ASSERT_TRUE(alice.waitFor(reactor, names + "@alice bob carl")) << alice.process().output();

    alice.type("/mode #crew +o bob");
    for (Headless* client : {&alice, &bob, &carl})
        EXPECT_TRUE(client->waitFor(reactor, names + "@alice @bob carl"))
            << client->process().output();
    // Two mode changes in one command take alice's operator status away and give her voice, shown
    // as +alice.
    bob.type("/mode #crew -o+v alice alice");
    for (Headless* client : {&alice, &bob, &carl})
        EXPECT_TRUE(client->waitFor(reactor, names + "@bob +alice carl"))
            << client->process().output();

    bob.type("/kick #crew carl out");
    // The kicked client reports the kick in its server window and then closes the channel window.
    EXPECT_TRUE(carl.waitFor(reactor, kServerWindow + "\t8\tclKick\tbob has kicked you from "
                                                      "#crew (out)"))
        << carl.process().output();
    EXPECT_TRUE(carl.waitFor(reactor, "#crew\t@close")) << carl.process().output();
    // The two remaining clients drop carl from the list.
    for (Headless* client : {&alice, &bob})
        EXPECT_TRUE(client->waitFor(reactor, names + "@bob +alice")) << client->process().output();

    bob.type("/nick bobby");
    // The new nick replaces the old one in alice's list and keeps bob's @.
    EXPECT_TRUE(alice.waitFor(reactor, names + "@bobby +alice")) << alice.process().output();
    EXPECT_TRUE(bob.waitFor(reactor, kServerWindow + "\t11\tclNick\tYou are now known as bobby"))
        << bob.process().output();
    bob.type("/quit bye");
    // Once bobby quits, alice is the only member; the quit line is then checked without a wait of
    // its own.
    EXPECT_TRUE(alice.waitFor(reactor, names + "+alice")) << alice.process().output();
    EXPECT_TRUE(hasLine(alice.output(), "#crew\t4\tclQuit\tbobby has quit IRC (\"bye\")"))
        << alice.process().output();
}

// The events file is edited while the client runs, and answers in the channel with what
// was said filled in as text. The bot answers a CTCP request on its own.
TEST(Headless, AnEventsFileAnswersInTheChannelAndAVersionRequestIsAnswered) {
    QtReactor reactor;
    NgircdServer server;
    // profileExtra adds a CTCP section to the bot's profile; its Version text is what the reply
    // below must carry.
    Headless bot(server, "bot", {}, "[CTCP]\nVersion=Kelrin bot 1.0\n");
    Headless bob(server, "bob");
    const std::string loggedIn = kServerWindow + "\t12\tclStatus\tYou are now logged on as ";
    ASSERT_TRUE(bot.waitFor(reactor, loggedIn + "bot")) << bot.process().output();
    ASSERT_TRUE(bob.waitFor(reactor, loggedIn + "bob")) << bob.process().output();
    // events.ini is written after both logins, while the bot runs; one level matches every address
    // and holds the two events.
    writeTextFile(bot.data() / "events.ini",
                  "[Levels]\nCount=1\nLevel1=Everyone\nEveryoneEnabled=1\n[Everyone]\n"
                  "UserCount=1\nUser1=*!*@*\nEventCount=2\n"
                  "Event1=ON TEXT:!ping:#:pong $nick\nEvent2=ON TEXT:say *:#:you said *2:-\n");
    bot.type("/join #bots");
    ASSERT_TRUE(bot.waitFor(reactor, "#bots\t2\tclJoin\tNow talking in #bots"))
        << bot.process().output();
    bob.type("/join #bots");
    ASSERT_TRUE(bob.waitFor(reactor, "#bots\t@names\t@bot bob")) << bob.process().output();

    // !ping fills $nick with the sender, so the bot answers pong bob.
    bob.type("!ping");
    EXPECT_TRUE(bob.waitFor(reactor, "#bots\t0\tclOutputFg\t<bot> pong bob"))
        << bob.process().output();
    // The answer repeats the pipe, /quit and $me literally, so text brought in through *2 is
    // neither run as commands nor expanded.
    bob.type("say hi | /quit $me");
    EXPECT_TRUE(bob.waitFor(reactor, "#bots\t0\tclOutputFg\t<bot> you said hi | /quit $me"))
        << bob.process().output();
    EXPECT_TRUE(hasLine(bot.output(), "#bots\t0\tclOutputFg\t<bob> !ping"))
        << bot.process().output();
    // The event ending in :- keeps bob's say line out of the bot's own output, while !ping, whose
    // event lacks it, is shown.
    EXPECT_FALSE(hasLine(bot.output(), "#bots\t0\tclOutputFg\t<bob> say hi | /quit $me"))
        << "the entry halts the display" << bot.process().output();

    // Bob's CTCP VERSION is answered with the profile text, and the bot logs the request in its
    // server window.
    bob.type("/ctcp bot version");
    EXPECT_TRUE(
        bob.waitFor(reactor, kServerWindow + "\t9\tclCtcp\t[bot VERSION Reply]:  Kelrin bot 1.0"))
        << bob.process().output();
    EXPECT_TRUE(
        bot.waitFor(reactor, kServerWindow + "\t9\tclCtcp\t[CTCP VERSION] bob (~bob@127.0.0.1)"))
        << bot.process().output();
}

TEST(Headless, EndOfInputLeavesInOrderWritingTheProfile) {
    QtReactor reactor;
    NgircdServer server;
    // --exit-on-eof lets closing stdin end the run.
    Headless client(server, "leaver", {"--exit-on-eof"}, "[Filters]\nChannel=*kept*\n");
    ASSERT_TRUE(client.waitFor(reactor, kServerWindow + "\t12\tclStatus\tEnd of MOTD"))
        << client.process().output();
    client.process().closeInput();
    EXPECT_EQ(client.process().waitForExit(5000), 0) << client.process().output();
    // The last line printed is the server window closing, so the windows are closed before exit.
    EXPECT_EQ(client.output().back(), kServerWindow + "\t@close");
    // Window positions and the profile's Layout section are written on the way out.
    EXPECT_NE(readTextFile(client.data() / "WinPos.ini").find("[ServerForm]"), std::string::npos);
    EXPECT_NE(readTextFile(client.data() / "default.kpf").find("[Layout]"), std::string::npos);
}

TEST(Headless, TerminationLeavesInOrder) {
    QtReactor reactor;
    NgircdServer server;
    Headless client(server, "stopped");
    ASSERT_TRUE(client.waitFor(reactor, kServerWindow + "\t12\tclStatus\tEnd of MOTD"))
        << client.process().output();
    ::kill(client.process().pid(), SIGTERM);
    // SIGTERM must likewise give status 0 within 5 s and close the server window last.
    EXPECT_EQ(client.process().waitForExit(5000), 0) << client.process().output();
    EXPECT_EQ(client.output().back(), kServerWindow + "\t@close");
}

TEST(Headless, MessageBoxesTakeTheGivenAnswersAndAreWrittenOut) {
    QtReactor reactor;
    NgircdServer server;
    // The popup path does not exist, so start-up raises a message box, which the run answers by
    // itself and prints as a @prompt line.
    Headless client(server, "asked", {"--answer", "fine", "--exit-on-eof"},
                    "[Popups]\nMain=no/such/folder/main.pop\n");
    client.process().closeInput();
    EXPECT_EQ(client.process().waitForExit(5000), 0) << client.process().output();
    // The expected path is the data folder joined with the relative path from the profile.
    const std::string file = (client.data() / "no/such/folder/main.pop").string();
    EXPECT_TRUE(
        hasLine(client.output(),
                "\t@prompt\tKelrin IRC\tCould not load MainMenu Popup File: " + file + "\tOK"))
        << client.process().output();
}

// No server is needed: the bad --format value stops the program with status 2, and its message is
// the first output line.
TEST(Headless, AMistypedCommandLineIsRefused) {
    TemporaryFolder folder;
    EXPECT_EQ(ChildProcess::run({KELRIN_HEADLESS, "--format", "fancy"}, folder / "out.txt"), 2);
    EXPECT_EQ(lines(readTextFile(folder / "out.txt")).front(),
              "--format is human or raw, not fancy");
}

} // namespace
} // namespace kelrin::test
