/*
 * Checks the server commands: the line each one sends or queues, the session state it sets, and
 * what it shows. Simple commands are CommandCase rows. The fixture tests cover quit messages,
 * request flags, channel listing, links, the WATCH and notify list stored in the profile, the send
 * queue, profile login and /server. /server parsing is a separate table of host, port and TLS
 * cases that checks the socket and the last connection attempt.
 */
#include "CommandFixture.h"
#include "config/IniFile.h"

namespace kelrin::test {
namespace {

class ServerCommands : public CommandCases {};

TEST_P(ServerCommands, SendAndShow) {
    runCase();
}

// With or without -S, /links drops the flag from the LINKS line and shows the loading status.
// /watch is queued while the others go out at once.
INSTANTIATE_TEST_SUITE_P(
    Lines, ServerCommands,
    testing::Values(CommandCase{"List", "", "/list >5", {"LIST >5"}},
                    CommandCase{"LinksForTheLinksWindow",
                                "",
                                "/links *.net",
                                {"LINKS *.net"},
                                {},
                                {"* 12 clStatus Loading links..."}},
                    CommandCase{"LinksForTheServerWindow",
                                "",
                                "/links -S *.net",
                                {"LINKS *.net"},
                                {},
                                {"* 12 clStatus Loading links..."}},
                    CommandCase{"Motd", "", "/motd", {"MOTD"}},
                    CommandCase{"Ison", "", "/ison bob carl", {"ISON bob carl"}},
                    CommandCase{"Userhost", "", "/userhost bob", {"USERHOST bob"}},
                    CommandCase{"WatchIsQueued", "", "/watch l", {}, {"WATCH l"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ServerCommandsTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Gives an empty /quit a known message to fall back on.
        session->Settings().Main.QuitMsg = "gone fishing";
    }
    // Reads the Notify section back from the profile file, so it checks what was saved and not
    // what is in memory.
    std::vector<std::string> storedNotify() const { return IniFile(profile).readList("Notify"); }
};

TEST_F(ServerCommandsTest, QuitWithAMessageAsTyped) {
    type("", "/quit  see you");
    // Only the one space after the command is removed, so the message starts with a space.
    EXPECT_EQ(sent(), (Lines{"QUIT : see you"}));
    EXPECT_EQ(session->FSock().State(), TSessionState::ssDisconnected);
}

TEST_F(ServerCommandsTest, QuitWithTheSettingsMessage) {
    type("", "/quit  ");
    EXPECT_EQ(sent(), (Lines{"QUIT :gone fishing"}));
}

TEST_F(ServerCommandsTest, RequestsAreMarkedSoTheirRepliesAreShown) {
    type("", "/motd");
    type("", "/ison bob");
    type("", "/userhost bob");
    EXPECT_TRUE(session->Data().MOTDRequested);
    EXPECT_EQ(session->Notify().ManualQueries(), 1);
    // The USERHOST request leaves a single empty string in PendingLookups.
    EXPECT_EQ(session->Data().PendingLookups, (Lines{""}));
}

TEST_F(ServerCommandsTest, OneChannelListingAtATime) {
    session->Data().ListedChannels = {"#old"};
    type("", "/list");
    // A bare /list sends "LIST " with a trailing space and clears the channels from the last
    // listing.
    EXPECT_EQ(sent(), (Lines{"LIST "}));
    EXPECT_TRUE(session->Data().ListedChannels.empty());
    session->Data().Listing = true;
    type("", "/list");
    // While Listing is set, a second /list sends nothing and only shows an error.
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(shownAll(), (Lines{"* 13 clError Channel list in progress...", "* 0 clOutputFg -"}));
}

TEST_F(ServerCommandsTest, LinksGoToTheLinksWindowUnlessItIsOpen) {
    type("", "/links");
    type("", "/links -s");
    EXPECT_EQ(main.calls, (Lines{"CollectLinks"}));
    main.linksOpen = true;
    type("", "/links x");
    // The three lines give one CollectLinks call and two "LINKS " lines, and the "x" mask is never
    // sent.
    EXPECT_EQ(sent(), (Lines{"LINKS ", "LINKS "}));
}

TEST_F(ServerCommandsTest, WatchKeepsTheStoredNotifyList) {
    writeProfile("[Notify]\nCount=2\n1=carl\n2=dave\n");
    type("", "/watch +bob -carl");
    EXPECT_EQ(queued(), (Lines{"WATCH +bob -carl"}));
    // The stored list loses carl and gains bob, and the settings hold the same list.
    EXPECT_EQ(storedNotify(), (Lines{"bob", "dave"}));
    EXPECT_EQ(session->Settings().NotifyEntries, (Lines{"bob", "dave"}));
    type("", "/watch C");
    type("", "/watch -DAVE +");
    // "-DAVE" removes dave even though the case differs, a lone "+" adds nothing, and "/watch C"
    // leaves the stored list as it is.
    EXPECT_EQ(storedNotify(), (Lines{"bob"}));
}

TEST_F(ServerCommandsTest, FlushEmptiesTheQueue) {
    type("#c", "/msg bob one");
    type("#c", "/msg bob two");
    shownAll();
    type("", "/flush");
    EXPECT_EQ(queued(), Lines{});
    EXPECT_EQ(shownAll(),
              (Lines{"* 5 clNotice Output flood buffer has been cleared", "* 0 clOutputFg -"}));
    // With an interval of zero, /flush shows nothing and leaves the line in the queue.
    session->Settings().Flood.Interval = 0;
    type("#c", "/msg bob three");
    shownAll();
    type("", "/flush");
    EXPECT_EQ(shownAll(), Lines{});
    EXPECT_EQ(queued(), (Lines{"PRIVMSG bob :three"}));
}

TEST_F(ServerCommandsTest, LoginOpensTheProfileFromTheDataFolder) {
    type("", "/login other.kpf");
    EXPECT_EQ(main.calls, (Lines{"OpenProfile other.kpf"}));
}

// One /server row: the parameters typed, and the host, port and TLS flag expected on the socket.
struct ServerCase {
    const char* name;
    std::string parameters;
    std::string host;
    int port;
    bool tls;
};

void PrintTo(const ServerCase& row, std::ostream* out) {
    *out << row.name;
}

class ServerCommand : public ServerCommandsTest, public testing::WithParamInterface<ServerCase> {};

TEST_P(ServerCommand, LeavesForTheNamedServer) {
    const ServerCase& row = GetParam();
    type("", "/server " + row.parameters);
    EXPECT_EQ(session->FSock().Host, row.host);
    EXPECT_EQ(session->FSock().Port, row.port);
    EXPECT_EQ(session->FSock().InterceptEnabled, row.tls);
    // The last attempt on the fake network must name the same host and port.
    EXPECT_EQ(network.attempts().back(), row.host + ":" + std::to_string(row.port));
}

// Traces: ":7000,7001" uses the first port, and a port that is not a number falls back to 6667. -S
// before the host or -s after it turns TLS on, with 6667 when no port is given. The "-s" inside
// "eu-server" is part of the host and not a flag.
INSTANTIATE_TEST_SUITE_P(
    Servers, ServerCommand,
    testing::Values(
        ServerCase{"HostAndPort", "irc.other.net 7000", "irc.other.net", 7000, false},
        ServerCase{"HostColonPorts", "irc.other.net:7000,7001", "irc.other.net", 7000, false},
        ServerCase{"PortThatIsNoNumber", "irc.other.net:x", "irc.other.net", 6667, false},
        ServerCase{"Tls", "-S irc.other.net 6697", "irc.other.net", 6697, true},
        ServerCase{"TlsAfterTheHost", "irc.other.net -s", "irc.other.net", 6667, true},
        ServerCase{"AHostWithDashS", "irc.eu-server.net", "irc.eu-server.net", 6667, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerCommandsTest, ServerSaysWhereItGoesAfterLeavingTheServerItWasOn) {
    type("", "/server irc.other.net 7000");
    // The old connection is reported as closed before the new host, port and local address are
    // shown.
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus *** Disconnected ***", "12 clStatus -",
                     "12 clStatus Connecting to irc.other.net on port 7000",
                     "12 clStatus Host is testhost (" + session->FSock().LocalIP() + ")"}));
}

TEST_F(ServerCommandsTest, ServerWithoutAHostStaysConnected) {
    type("", "/server");
    type("", "/server -s");
    // Without a host, neither line disconnects the session or shows anything.
    EXPECT_EQ(session->FSock().State(), TSessionState::ssLoggedIn);
    EXPECT_EQ(shownAll(), Lines{});
}

} // namespace
} // namespace kelrin::test
