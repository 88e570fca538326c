/*
 * Tests what the main window does the first time it is shown, depending on its argument and the
 * data folder. The cases are an irc or ircs link, a chat file, autoconn.ini, and the default
 * profile's connection dialog. Every test starts from a default profile for home.test and a
 * listener on irc.test:6667. Each checks the server windows made, the connections tried and the
 * dialog proposals.
 */
#include "MainFormFixture.h"

namespace kelrin::test {
namespace {

class FirstShowTest : public MainFormTest {
protected:
    FirstShowTest() {
        writeData("default.kpf", "[Main]\nServer=home.test\nNick1=me\nNick2=me_\n"
                                 "RealName=Real\nEmail=ident\nNetwork=Home\n");
        network.acceptConnections("irc.test", 6667);
    }
};

TEST_F(FirstShowTest, AnIrcLinkOpensOneServerWindowOn6667AndJoinsItsChannel) {
    start("irc://irc.test/kelrin");
    ASSERT_EQ(servers.frames.size(), 1u);
    const TServerFormParams& params = servers.made[0];
    EXPECT_EQ(params.Host, "irc.test");
    EXPECT_EQ(params.Port, 6667);
    EXPECT_FALSE(params.Tls);
    EXPECT_EQ(params.Channel, "#kelrin");
    EXPECT_EQ(params.User.Nick, "me");
    // Empty, even though the profile names the network Home.
    EXPECT_EQ(params.Network, "");
    EXPECT_EQ(server().lines.take(), (Lines{"12 clStatus Connecting to irc.test on port 6667",
                                            "12 clStatus Local host is testhost (192.168.1.20)"}));
    MemoryTcpStream& stream = logIn(0, "me");
    reactor.advance(1000);
    EXPECT_EQ(stream.takeWrittenLines().back(), "join #kelrin");
}

TEST_F(FirstShowTest, AnIrcsLinkConnectsWithTlsOn6697UnlessItNamesAPort) {
    network.acceptConnections("irc.test", 6697);
    start("ircs://irc.test/#kelrin");
    // An ircs link without a port gives 6697, and that is the only attempt made.
    EXPECT_EQ(network.attempts(), (Lines{"irc.test:6697"}));
    EXPECT_TRUE(servers.made[0].Tls);
    reactor.runPending();
    EXPECT_TRUE(network.lastStream()->tlsRequested());

    // Destroying the form and clearing made lets start run a fresh first show.
    form.reset();
    servers.made.clear();
    start("ircs://irc.test:7000/kelrin");
    EXPECT_EQ(servers.made[0].Port, 7000);
    EXPECT_TRUE(servers.made[0].Tls);
}

TEST_F(FirstShowTest, AutoconnIniOpensEveryProfileItLists) {
    writeData("work.kpf", "[Main]\nServer=work.test\nPort=+7000\nNick1=worker\n"
                          "Autoconnect=1\nNetwork=Work\n");
    writeData("play.kpf", "[Main]\nServer=play.test\nNick1=player\n");
    // Lists a name relative to the data folder, a blank line, and an absolute path; the blank line
    // opens nothing, and both profiles open.
    writeData("autoconn.ini", "work.kpf\n\n" + (folders.data() / "play.kpf").string() + "\n");
    start();
    ASSERT_EQ(servers.made.size(), 2u);
    EXPECT_EQ(servers.made[0].Host, "work.test");
    EXPECT_EQ(servers.made[0].Port, 7000);
    // Port=+7000 gives port 7000 with TLS on.
    EXPECT_TRUE(servers.made[0].Tls);
    EXPECT_EQ(servers.made[0].Network, "Work");
    EXPECT_EQ(servers.made[1].Host, "play.test");
    EXPECT_EQ(servers.made[1].User.Nick, "player");
    // Only the profile with Autoconnect=1 connects; play.kpf just opens.
    EXPECT_EQ(network.attempts(), (Lines{"work.test:7000"}));
    EXPECT_EQ(server(0).view.caption, "Work");
    reactor.advance(1000);
    // Once a profile has opened, no connection dialog follows.
    EXPECT_TRUE(view.proposals.empty());
    // The last profile opened is the one kelrin.ini names for the next start.
    EXPECT_NE(readData("kelrin.ini").find("Profile=play.kpf"), std::string::npos);
}

TEST_F(FirstShowTest, AnEmptyAutoconnIniShowsTheConnectionDialogAfterTheTimer) {
    writeData("autoconn.ini", "\n");
    // The first scripted answer has no nickname and is refused with a message; the second, for
    // bob, is used.
    view.connections = {{"irc.test", "6667", "", ""}, {"irc.test", "6667", "bob", "bob_"}};
    start();
    EXPECT_TRUE(view.proposals.empty());
    reactor.advance(TMainForm::kConnectionDelayMs);
    EXPECT_EQ(view.proposals, (std::vector<ConnectionChoice>{{"home.test", "6667", "me", "me_"}}));
    EXPECT_EQ(view.take().back(), "refused: Please fill in the server and a nickname");
    ASSERT_EQ(servers.made.size(), 1u);
    EXPECT_EQ(servers.made[0].Host, "irc.test");
    EXPECT_EQ(servers.made[0].User.Nick, "bob");
    // UserName is Real, the profile's RealName value, since the dialog answers give only the
    // server, port and nicks.
    EXPECT_EQ(servers.made[0].User.UserName, "Real");
    EXPECT_EQ(network.attempts(), (Lines{"irc.test:6667"}));
}

TEST_F(FirstShowTest, WithoutAutoconnIniTheDialogOpensUnlessTheProfileSaysNot) {
    start();
    reactor.advance(TMainForm::kConnectionDelayMs);
    EXPECT_EQ(view.proposals.size(), 1u);
    // The dialog is shown, but no answer is scripted, so no server window is made.
    EXPECT_TRUE(servers.made.empty());

    form.reset();
    view.proposals.clear();
    // ShowDialog=0 turns the timed dialog off.
    writeData("default.kpf", "[Main]\nShowDialog=0\n");
    start();
    reactor.advance(TMainForm::kConnectionDelayMs);
    EXPECT_TRUE(view.proposals.empty());
}

TEST_F(FirstShowTest, AChatFileSetsTheCaptionServerPortAndChannel) {
    network.acceptConnections("chat.test", 7001);
    writeData("friday.chat", "TITLE=Friday chat\nSERVER=chat.test\nPORT=7001\nCHANNEL=friday\n");
    start((folders.data() / "friday.chat").string());
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "caption Friday chat"),
              view.calls.end());
    ASSERT_EQ(servers.made.size(), 1u);
    EXPECT_EQ(servers.made[0].Host, "chat.test");
    EXPECT_EQ(servers.made[0].Port, 7001);
    // CHANNEL=friday gains the # prefix.
    EXPECT_EQ(servers.made[0].Channel, "#friday");
    EXPECT_EQ(network.attempts(), (Lines{"chat.test:7001"}));
}

TEST_F(FirstShowTest, AMissingChatFileOpensNothing) {
    start((folders.data() / "missing.chat").string());
    reactor.advance(1000);
    EXPECT_TRUE(servers.made.empty());
    EXPECT_TRUE(view.proposals.empty());
}

TEST_F(FirstShowTest, ItHappensOnce) {
    start("irc://irc.test/a");
    form->FirstShow("irc://irc.test/b");
    // The second FirstShow call is ignored, so only the first link's window exists.
    EXPECT_EQ(servers.made.size(), 1u);
}

} // namespace
} // namespace kelrin::test
