/*
 * Checks what mouse actions and links do in a child form: clicking nicks and links, right-clicking
 * the console, double-clicking the console or nick list, dropping files, and running popup items.
 * Each test opens one window through the fixture, fills the nick list with listNicks where it
 * needs one, and checks the calls recorded by the fake host, main window and view. The
 * rightClickOn helper finds the word by scanning the console row by pixel.
 */
#include "ChildFormFixture.h"
#include "FakeChat.h"
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;
using Selection = std::vector<std::size_t>;

class ChildMouseTest : public ChildFormTest {
protected:
    // Puts one line at the bottom of the console and right-clicks on the word.
    void rightClickOn(const std::string& line, const std::string& word) {
        // One line in a 400 by 60 console sits at the bottom, so a point 6 pixels above the bottom
        // edge is on that line.
        console.SetClientSize(400, 60);
        console.AddFg(0, line);
        const int y = console.ClientHeight() - 6;
        // Scans left to right and clicks the first x whose word starts with the given text. The
        // test fails if no such x is found.
        for (int x = 0; x < console.ClientWidth(); ++x) {
            if (console.WordAt(x, y).starts_with(word)) {
                console.MouseDown(TMouseButton::Right, x, y);
                return;
            }
        }
        FAIL() << "no word " << word;
    }
};

// The name in angle brackets matches a nick without regard to case and behind any status symbol,
// so "<bob>" selects "@Bob" at index 2. Each click replaces the selection, and an unknown nick
// leaves it as it was.
TEST_F(ChildMouseTest, ClickedNickInAngleBracketsSelectsItsEntryBehindAnyStatusSymbol) {
    open("#kelrin", TWindowKind::wtChannel);
    listNicks({"~frank", "&ann", "@Bob", "carl"});
    window->Nicks().Select(3);
    window->LinkClick("<bob>");
    EXPECT_EQ(window->Nicks().Selected(), Selection{2});
    window->LinkClick("<carl>");
    EXPECT_EQ(window->Nicks().Selected(), Selection{3});
    window->LinkClick("<ann>");
    EXPECT_EQ(window->Nicks().Selected(), Selection{1});
    window->LinkClick("<nobody>");
    EXPECT_EQ(window->Nicks().Selected(), Selection{1});
}

// The port is expected to default to 6667 and the path to become "#kelrin". The nick, password and
// profile come from this window's connection, and Connect is set.
TEST_F(ChildMouseTest, IrcLinkOpensAServerWindowWithThisConnectionsIdentity) {
    open("#kelrin", TWindowKind::wtChannel);
    window->LinkClick("irc://irc.example.net/kelrin");
    ASSERT_EQ(main.servers.size(), 1u);
    const ServerWindowRequest& request = main.servers[0];
    EXPECT_EQ(request.Host, "irc.example.net");
    EXPECT_EQ(request.Port, 6667);
    EXPECT_EQ(request.Channel, "#kelrin");
    EXPECT_EQ(request.Profile, profile);
    EXPECT_EQ(request.Identity.Nick, "me");
    EXPECT_EQ(request.Identity.Password, "secret");
    EXPECT_TRUE(request.Connect);
}

// The path after "nick/" goes into the notice exactly as written, $ and | included. A link with no
// path sends nothing.
TEST_F(ChildMouseTest, DccLinkAsksThatNicksFileServerForTheFileWithoutEvaluatingIt) {
    open("#kelrin", TWindowKind::wtChannel);
    window->LinkClick("dcc://bob/songs/tune.mp3");
    window->LinkClick("dcc://bob/$me |/quit");
    window->LinkClick("dcc://bob");
    EXPECT_EQ(host.calls, (Lines{"Execute #kelrin /notice bob !DCCSEND songs/tune.mp3",
                                 "Execute #kelrin /notice bob !DCCSEND $me |/quit"}));
}

// Web links and bare channel names both go to the main window's OpenLink in click order.
TEST_F(ChildMouseTest, OtherLinksGoToTheMainWindow) {
    open("#kelrin", TWindowKind::wtChannel);
    window->LinkClick("http://kelrin.example");
    window->LinkClick("#other");
    EXPECT_EQ(main.calls, (Lines{"OpenLink http://kelrin.example", "OpenLink #other"}));
}

// The clicked word "BOB" is the start of "+bobby", so index 1 becomes the only selection and the
// nick popup opens.
TEST_F(ChildMouseTest, RightClickOnTheStartOfANickOpensTheNickPopupOnIt) {
    open("#kelrin", TWindowKind::wtChannel);
    listNicks({"@alice", "+bobby", "carl"});
    window->Nicks().Select(0);
    window->Nicks().Select(2);
    rightClickOn("hello BOB there", "BOB");
    EXPECT_EQ(window->Nicks().Selected(), Selection{1});
    ASSERT_EQ(view.popups.size(), 1u);
    EXPECT_TRUE(view.popups[0].starts_with("NickList at "));
}

// A word that is not a nick opens the console popup. A message window has no console popup, so no
// popup opens there.
TEST_F(ChildMouseTest, RightClickElsewhereOpensTheConsolePopupWhereTheWindowHasOne) {
    open("#kelrin", TWindowKind::wtChannel);
    listNicks({"bob"});
    rightClickOn("hello there", "there");
    ASSERT_EQ(view.popups.size(), 1u);
    EXPECT_TRUE(view.popups[0].starts_with("Console at "));

    window.reset();
    view.popups.clear();
    open("Messages", TWindowKind::wtMessage);
    rightClickOn("hello there", "there");
    EXPECT_TRUE(view.popups.empty());
}

// Each kind runs its own Perform entry in the active window, and the empty DCCChat entry runs
// nothing.
TEST_F(ChildMouseTest, DoubleClickRunsThePerformCommandOfTheKind) {
    writeProfile("[Perform]\r\nChannel=/chanmode\r\nQuery=/whois $nick\r\nDCCChat=\r\n");
    open("#kelrin", TWindowKind::wtChannel);
    console.DblClick();
    window.reset();
    open("bob", TWindowKind::wtQuery);
    console.DblClick();
    window.reset();
    open("bob", TWindowKind::wtDCCChat);
    console.DblClick();
    EXPECT_EQ(host.calls,
              (Lines{"ExecuteInActiveWindow /chanmode", "ExecuteInActiveWindow /whois $nick"}));
}

TEST_F(ChildMouseTest, DoubleClickOnANickBringsItsQueryToTheFront) {
    open("#kelrin", TWindowKind::wtChannel);
    listNicks({"@bob"});
    // The host's queryFor returns this same window as the query, so bringing it forward can be
    // checked on the fixture's view and input.
    TChildForm* queryWindow = window.get(); // the fake session hands back this window
    host.queryFor = [&](const std::string&) { return queryWindow; };
    // The query opens for "bob" without the '@'. The window is then brought to the front once and
    // its input focused once.
    window->NickListDoubleClick(0);
    EXPECT_EQ(host.calls, Lines{"OpenQuery bob"});
    EXPECT_EQ(view.broughtToFront, 1);
    EXPECT_EQ(input.focused, 1);
}

TEST_F(ChildMouseTest, FilesDroppedOnAChannelAreOfferedToTheSelectedNick) {
    ASSERT_TRUE(writeFileAtomically(temp / "a b.txt", "x").ok);
    open("#kelrin", TWindowKind::wtChannel);
    listNicks({"@bob", "carl"});
    window->Nicks().Select(0);
    // Only the existing file is offered, by the exact path with its space unquoted. The missing
    // file and the folder are skipped.
    window->FilesDropped({temp / "a b.txt", temp / "missing.txt", temp.path()});
    EXPECT_EQ(host.calls, Lines{"Execute #kelrin /dcc send bob " + (temp / "a b.txt").string()});

    window->Nicks().Select(1);
    // With index 1 selected, a second drop adds no command.
    window->FilesDropped({temp / "a b.txt"});
    EXPECT_EQ(host.calls.size(), 1u);
}

// The console popup gets the channel as its parameter. The nick list popup gets the selected nicks
// without status symbols, and with nothing selected it runs nothing.
TEST_F(ChildMouseTest, PopupItemsRunWithTheWindowOrTheSelectedNicks) {
    open("#kelrin", TWindowKind::wtChannel);
    listNicks({"@bob", "+carl", "dave"});
    window->Nicks().Select(0);
    window->Nicks().Select(1);
    window->ConsolePopupCommand("/topic $1");
    window->NickListPopupCommand("/mode # -o $1");
    window->Nicks().ClearSelection();
    window->NickListPopupCommand("/whois $1");
    EXPECT_EQ(host.calls, (Lines{"ExecuteWithParams [#kelrin] #kelrin /topic $1",
                                 "ExecuteWithParams [bob carl] #kelrin /mode # -o $1"}));
}

// In a chat, plain popup text has $1 and $$1 both replaced by the partner's nick, and it is sent
// and echoed. A command instead runs with [bob] as its parameter and is not sent.
TEST_F(ChildMouseTest, ChatPopupTextIsSaidToThePartnerAndCommandsRun) {
    std::vector<std::string> sent;
    open("bob", TWindowKind::wtDCCChat);
    window->SetChatConnection(std::make_unique<FakeChat>(false, true, sent));
    window->ConsolePopupCommand("Hello $1, and $$1!");
    window->ConsolePopupCommand("/dcc send $1");
    EXPECT_EQ(sent, Lines{"Hello bob, and bob!\r\n"});
    EXPECT_EQ(consoleLines(), Lines{"<me> Hello bob, and bob!"});
    EXPECT_EQ(host.calls, Lines{"ExecuteWithParams [bob] bob /dcc send $1"});
}

} // namespace
} // namespace kelrin::test
