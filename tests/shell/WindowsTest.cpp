/*
 * Tests how the main form lists and manages its windows. This covers the tree and tabs, tab
 * blinking, tab and tree clicks, closing, renaming the server entry, DCC chats and default bounds.
 * It also covers the Ctrl+Tab switcher, links, balloons, errors, printing, the links-window menu
 * and window commands. The fixture's profile names the network Test. openChannels joins #one and
 * #two and activates them in turn, leaving #two active.
 */
#include "MainFormFixture.h"
#include "config/IniFile.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

// One server window logged in as "me" with two channels joined.
class WindowsTest : public MainFormTest {
protected:
    WindowsTest() {
        // A test may overwrite this profile before calling openChannels, as the HighlightTabs test
        // does.
        writeData("default.kpf",
                  "[Main]\nServer=irc.test\nNick1=me\nAutoconnect=1\nNetwork=Test\n");
        writeData("autoconn.ini", "default.kpf\n");
        network.acceptConnections("irc.test", 6667);
    }

    void openChannels() {
        start();
        stream = &logIn(0, "me");
        stream->sendLine(":me!u@h JOIN :#one");
        stream->sendLine(":me!u@h JOIN :#two");
        reactor.runPending();
        session = &server().Session();
        one = session->FindWindow("#one");
        two = session->FindWindow("#two");
        ASSERT_NE(one, nullptr);
        ASSERT_NE(two, nullptr);
        // As the front ends do for windows shown normally.
        form->ActivateWindow(*one);
        form->ActivateWindow(*two);
        // This clears the calls made while setting up.
        view.take();
    }

    MemoryTcpStream* stream = nullptr;
    TServerForm* session = nullptr;
    TChildForm* one = nullptr;
    TChildForm* two = nullptr;
};

TEST_F(WindowsTest, TheTreeAndTabsListTheServerAndItsChannels) {
    openChannels();
    ASSERT_EQ(view.tree.size(), 1u);
    EXPECT_EQ(view.tree[0].Text, "Test");
    EXPECT_EQ(view.tree[0].Window, session);
    // The server node's first child holds its channels, and its third child holds DCC chats.
    const WindowTreeNode& channels = view.tree[0].Children[0];
    ASSERT_EQ(channels.Children.size(), 2u);
    EXPECT_EQ(channels.Children[0].Window, one);
    EXPECT_EQ(channels.Children[1].Text, "#two");
    // Tab image 0 marks the server window and 1 marks a channel.
    EXPECT_EQ(view.tabTexts(), (Lines{"Test:0", "#one:1", "#two:1"}));
    EXPECT_EQ(view.notify.size(), 1u);
    EXPECT_EQ(form->ActiveWindow(), two);
    EXPECT_EQ(view.selected, two);
}

TEST_F(WindowsTest, ActivityBlinksTheTabUntilTheWindowIsActivated) {
    openChannels();
    stream->sendLine(":bob!b@h PRIVMSG #one :hi");
    reactor.runPending();
    // Activity shows image 6 on the tab, which alternates with 4 every kBlinkMs.
    EXPECT_EQ(view.tabTexts(), (Lines{"Test:0", "#one:6", "#two:1"}));
    reactor.advance(TMainForm::kBlinkMs);
    EXPECT_EQ(view.tabTexts()[1], "#one:4");
    reactor.advance(TMainForm::kBlinkMs);
    EXPECT_EQ(view.tabTexts()[1], "#one:6");

    // The click activates #one, clears its activity and restores image 1, and the blinking stops.
    form->TabClicked(*one);
    EXPECT_EQ(form->ActiveWindow(), one);
    EXPECT_FALSE(one->Activity());
    EXPECT_EQ(view.tabTexts(), (Lines{"Test:0", "#one:1", "#two:1"}));
    const Lines before = view.tabTexts();
    reactor.advance(5 * TMainForm::kBlinkMs);
    EXPECT_EQ(view.tabTexts(), before);
}

TEST_F(WindowsTest, HighlightTabsOffLeavesTabsStill) {
    writeData("default.kpf", "[Main]\nServer=irc.test\nNick1=me\nAutoconnect=1\nNetwork=Test\n"
                             "[Layout]\nHighlightTabs=0\n");
    openChannels();
    stream->sendLine(":bob!b@h PRIVMSG #one :hi");
    reactor.runPending();
    EXPECT_TRUE(one->Activity());
    EXPECT_EQ(view.tabTexts()[1], "#one:1");
}

TEST_F(WindowsTest, TheActiveWindowsTabHidesItAndShowsItAgain) {
    openChannels();
    auto& channelView = windows.find("#two")->view;
    const int broughtToFront = channelView.broughtToFront;
    // Clicking the tab of the active window hides it. A second click shows it again and brings it
    // to the front exactly once.
    form->TabClicked(*two);
    EXPECT_TRUE(channelView.hidden);
    EXPECT_FALSE(two->Shown());
    form->TabClicked(*two);
    EXPECT_TRUE(two->Shown());
    EXPECT_EQ(channelView.broughtToFront, broughtToFront + 1);
    EXPECT_EQ(form->ActiveWindow(), two);
}

TEST_F(WindowsTest, ATreeNodeActivatesItsWindowAndTheServerNodeTheServer) {
    openChannels();
    const int broughtToFront = windows.find("#one")->view.broughtToFront;
    form->WindowNodeClicked(*one);
    EXPECT_EQ(form->ActiveWindow(), one);
    EXPECT_EQ(windows.find("#one")->view.broughtToFront, broughtToFront + 1);
    form->WindowNodeClicked(*session);
    EXPECT_EQ(form->ActiveWindow(), session);
    EXPECT_EQ(form->ActiveServer(), session);
}

TEST_F(WindowsTest, AClosedWindowLeavesTheListsAndItsNeighbourIsActive) {
    openChannels();
    // The widget closes the window it was told to close.
    two->PartChannel();
    EXPECT_EQ(windows.find("#two")->view.closeRequests, 1);
    two->Closing();
    reactor.runPending();
    EXPECT_EQ(view.tabTexts(), (Lines{"Test:0", "#one:1"}));
    EXPECT_EQ(form->ActiveWindow(), one);
    EXPECT_EQ(view.tree[0].Children[0].Children.size(), 1u);
}

TEST_F(WindowsTest, TheServerEntryFollowsTheNetworkAndNick) {
    openChannels();
    // The tree and tab text use the part of "Other:me2" before the colon.
    form->ServerEntryChanged(*session, "Other:me2");
    EXPECT_EQ(view.tree[0].Text, "Other");
    EXPECT_EQ(view.tabTexts()[0], "Other:0");
}

TEST_F(WindowsTest, DCCChatWindowsGoUnderDCCsAndAreFreedWhenClosed) {
    openChannels();
    TChildForm* chat = form->OpenDCCChatWindow(*session, "ann");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->Kind(), TWindowKind::wtDCCChat);
    EXPECT_EQ(chat->Caption(), "DCC-ann");
    EXPECT_EQ(chat->Label(), "DCC ann");
    const WindowTreeNode& dccs = view.tree[0].Children[2];
    ASSERT_EQ(dccs.Children.size(), 1u);
    EXPECT_EQ(dccs.Children[0].Text, "DCC-ann");
    EXPECT_EQ(dccs.Children[0].Window, chat);
    EXPECT_EQ(form->OpenDCCChats(*session), 1u);

    // The count and the tree drop the chat at once, but the window itself is freed only on the
    // next reactor turn.
    chat->Closing();
    EXPECT_EQ(form->OpenDCCChats(*session), 0u);
    EXPECT_TRUE(view.tree[0].Children[2].Children.empty());
    EXPECT_NE(windows.find("ann"), nullptr);
    reactor.runPending();
    EXPECT_EQ(windows.find("ann"), nullptr);
}

TEST_F(WindowsTest, WithDefWindowPosNewWindowsTakeItsBounds) {
    writeData("kelrin.ini", "[DefWindowPos]\nActive=1\nX=5\nY=6\nW=300\nH=100\n");
    start();
    // DefWindowPos bounds go to the server window at start and to each new channel. With a
    // maximised child, the new chat gets no bounds call.
    EXPECT_EQ(view.take().back(), "bounds 5,6 300x100");
    logIn(0, "me").sendLine(":me!u@h JOIN :#one");
    reactor.runPending();
    EXPECT_EQ(view.take(), (Lines{"bounds 5,6 300x100"}));
    view.maximized = true;
    form->OpenDCCChatWindow(server().Session(), "ann");
    EXPECT_EQ(view.take(), Lines{});
}

TEST_F(WindowsTest, CtrlTabCyclesTheOtherWindowsAndReleasingActivates) {
    openChannels();
    // The switcher lists every window except the active #two. Each key press moves the selection
    // and wraps: Test, then #one, then Test again.
    form->SwitcherKey();
    form->SwitcherKey();
    form->SwitcherKey();
    EXPECT_EQ(view.take(), (Lines{"switcher me on Test*,#one", "switcher me on Test,#one*",
                                  "switcher me on Test*,#one"}));
    form->SwitcherKey();
    // Release hides the switcher and activates the selection. A second release with no switcher
    // shown records nothing.
    form->SwitcherReleased();
    EXPECT_EQ(view.take(), (Lines{"switcher me on Test,#one*", "switcher hidden"}));
    EXPECT_EQ(form->ActiveWindow(), one);
    form->SwitcherReleased();
    EXPECT_EQ(view.take(), Lines{});
}

TEST_F(WindowsTest, ChannelLinksJoinOnTheActiveServerAndOthersGoToTheDesktop) {
    openChannels();
    stream->takeWrittenLines();
    // "#three:" sends a join to the active server once the reactor advances. The web link is both
    // opened by the shell and caught.
    form->OpenLink("#three:");
    form->OpenLink("http://example.org/");
    reactor.advance(1000);
    EXPECT_EQ(stream->takeWrittenLines(), (Lines{"join #three"}));
    EXPECT_EQ(shell.opened, (Lines{"http://example.org/"}));
    EXPECT_EQ(shell.caught, (Lines{"http://example.org/"}));

    // With Handler set to 2 the link is still opened but no longer caught.
    session->Settings().Hyperlinks.Handler = 2;
    form->OpenLink("www.example.org");
    EXPECT_EQ(shell.opened.back(), "www.example.org");
    EXPECT_EQ(shell.caught.size(), 1u);
}

TEST_F(WindowsTest, BalloonsTakeTheActiveServersPlaceAndTime) {
    openChannels();
    form->ShowBalloon("Kelrin", "bob said hi");
    // The default place is 1004,748 for 3000 ms. BalloonPos 4 uses the custom X and Y, and
    // BalloonTime 5 becomes 5000 ms.
    EXPECT_EQ(view.take(), (Lines{"balloon Kelrin|bob said hi at 1004,748 for 3000"}));
    session->Settings().Misc.BalloonPos = 4;
    session->Settings().Misc.BalloonCustomX = 12;
    session->Settings().Misc.BalloonCustomY = 34;
    session->Settings().Misc.BalloonTime = 5;
    form->ShowBalloon("Kelrin", "again");
    EXPECT_EQ(view.take(), (Lines{"balloon Kelrin|again at 12,34 for 5000"}));
}

TEST_F(WindowsTest, AnErrorThatEscapedAHandlerIsALineInTheActiveServerWindow) {
    openChannels();
    server().lines.take();
    form->ShowException("Access violation");
    form->ShowException("'' is not a valid integer value");
    // With a server window present, errors become lines in that window and no dialog is shown.
    EXPECT_EQ(server().lines.take(), (Lines{"13 clError Access violation", "0 clOutputFg -"}));
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(WindowsTest, WithoutAServerWindowAnErrorIsAMessageBox) {
    // An empty autoconn.ini leaves no server window, so the error goes to a message box instead.
    writeData("autoconn.ini", "");
    start();
    form->ShowException("Access violation");
    EXPECT_EQ(dialogs.errors, (Lines{"Access violation"}));
}

TEST_F(WindowsTest, PrintingTheActiveWindowPrintsEveryLineOnAsManyPagesAsItTakes) {
    openChannels();
    // Fixing the wall clock fixes the date in the printed header.
    reactor.setWallClock(DateTime::fromCivil(2024, 5, 1, 9, 30));
    for (const char* text : {"first", "\x02second\x02", "third"})
        stream->sendLine(std::string(":bob!b@h PRIVMSG #two :") + text);
    reactor.runPending();
    form->PrintActiveWindow();
    // While printerChosen is false the printer dialog counts as cancelled, and nothing is printed.
    EXPECT_TRUE(view.printed.empty());
    view.printerChosen = true;
    form->PrintActiveWindow();
    // A page of 100 holds the header, and from 110 below it, lines 20 apart within 90.
    EXPECT_EQ(view.printed, (Lines{"1:10 #two.log 2024-05-01 09:30", "2:10 Now talking in #two",
                                   "2:30 <bob> first", "2:50 <bob> second", "2:70 <bob> third"}));
}

TEST_F(WindowsTest, TheLinksWindowsNodeMenuWorksOnTheActiveServer) {
    openChannels();
    servers.sent.clear();
    form->LinkServerVersion("leaf.net");
    form->LinkServerMotd("leaf.net");
    reactor.advance(1000);
    // Both queries go to the active server and are checked after the reactor has advanced.
    EXPECT_EQ(servers.sent, (Lines{"irc.test: MOTD leaf.net", "irc.test: VERSION leaf.net"}));

    writeData("Servers.ini", "[Networks]\nCount=1\n1=Test\n[Test]\nCount=1\n1=irc.test:6667\n");
    // The dialog answers give network then server, twice. The second server differs only in case
    // and adds no second entry to the list.
    dialogs.texts = {std::string("Test"), std::string("leaf.net:6667"), std::string("Test"),
                     std::string("LEAF.net:6667")};
    form->LinkAddToServerList("leaf.net");
    form->LinkAddToServerList("leaf.net");
    EXPECT_EQ(dialogs.asked, (Lines{"Add server to network|Network ID:|Test",
                                    "Add server to network|Server:|leaf.net",
                                    "Add server to network|Network ID:|Test",
                                    "Add server to network|Server:|leaf.net"}));
    EXPECT_EQ(IniFile(folders.data() / "Servers.ini").readList("Test"),
              (Lines{"irc.test:6667", "leaf.net:6667"}));
}

// Commands typed in any session arrange, size and detach windows through the picture.
TEST_F(WindowsTest, WindowCommandsReachThePicture) {
    openChannels();
    for (const char* line : {"/tile", "/cascade", "/max #two", "/detach #one", "/detach -r #one"})
        session->Interpreter().Execute("#one", line, false);
    EXPECT_EQ(view.take(),
              (Lines{"tile", "cascade", "maximize #two", "detach #one", "attach #one"}));
}

TEST_F(WindowsTest, CommandsFindTheServersAChildOfAnyServerAndTheLinksWindow) {
    openChannels();
    EXPECT_EQ(form->ServerWindows(), (std::vector<TKelrinForm*>{session}));
    TChildForm* chat = form->OpenDCCChatWindow(*session, "zed");
    // The lookup matches "#ONE" to #one regardless of case, and finds the DCC chat by its nick.
    EXPECT_EQ(form->FindChildWindow("#ONE"), one);
    EXPECT_EQ(form->FindChildWindow("zed"), chat);
    EXPECT_EQ(form->FindChildWindow("nobody"), nullptr);
    EXPECT_FALSE(form->Links().Collecting());
    // /links starts the links window collecting.
    session->Interpreter().Execute("", "/links", false);
    EXPECT_TRUE(form->Links().Collecting());
}

} // namespace
} // namespace kelrin::test
