/*
 * Checks what Enter and Tab do in a child form's input. Entered lines go through the host's ON
 * INPUT step and then to Execute, and they are stored in the window's history. Tab completes
 * channels from the server's list and nicks from the nick list. In a DCC chat, typed text is
 * echoed and sent to the FakeChat peer instead. The helpers set the input text and press a key,
 * and openChat attaches a FakeChat that records each sent line in sent.
 */
#include "ChildFormFixture.h"
#include "FakeChat.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

class ChildInputTest : public ChildFormTest {
protected:
    void enter(const std::string& text) {
        input.setText(text);
        window->Input().KeyDown(InputKey::Enter, false);
    }
    void tab(const std::string& text) {
        input.setText(text);
        window->Input().KeyDown(InputKey::Tab, false);
    }
    // listener and established go to FakeChat, which sets whether the chat listens and whether a
    // peer is connected.
    TChildForm& openChat(bool listener, bool established) {
        TChildForm& chat = open("bob!bob@10.0.0.1", TWindowKind::wtDCCChat);
        chat.SetChatConnection(std::make_unique<FakeChat>(listener, established, sent));
        return chat;
    }

    Lines sent;
};

// Enter with true adds a line break instead of sending. The plain Enter then sends both lines,
// each through ON INPUT and then Execute, stores them as one history entry joined by '\n' and
// empties the input.
TEST_F(ChildInputTest, TwoLinesEnteredAtOnceRunTwoCommandsEachThroughOnInput) {
    open("#kelrin", TWindowKind::wtChannel);
    input.type("/join #a");
    window->Input().KeyDown(InputKey::Enter, true);
    input.type("/join #b");
    window->Input().KeyDown(InputKey::Enter, false);

    EXPECT_EQ(host.calls, (Lines{"ON INPUT #kelrin /join #a", "Execute #kelrin /join #a",
                                 "ON INPUT #kelrin /join #b", "Execute #kelrin /join #b"}));
    EXPECT_EQ(window->History(), Lines{"/join #a\n/join #b"});
    EXPECT_EQ(input.value, "");
}

// ON INPUT is still reported for the halted line, but only that line skips Execute, and the next
// line goes on as usual.
TEST_F(ChildInputTest, AHaltingOnInputEntrySkipsOnlyItsLine) {
    host.haltInput.insert("secret");
    open("bob", TWindowKind::wtQuery);
    enter("secret\nhello");
    EXPECT_EQ(host.calls,
              (Lines{"ON INPUT bob secret", "ON INPUT bob hello", "Execute bob hello"}));
}

// Matching ignores case and takes the first hit in list order, so "#ke" becomes "#KElrin" in the
// server's spelling with the caret at the end. A prefix with no match leaves the text unchanged.
TEST_F(ChildInputTest, TabCompletesAChannelFromTheServersListInAnyCase) {
    host.listedChannels = {"#alpha", "#KElrin", "#kelrin-dev"};
    open("#kelrin", TWindowKind::wtChannel);
    tab("join #ke");
    EXPECT_EQ(input.value, "join #KElrin");
    EXPECT_EQ(input.caret, input.value.size());
    tab("join #zz");
    EXPECT_EQ(input.value, "join #zz");
}

// "bo" matches "@Bobby" before "+bob" because of list order. The status symbol is dropped and a
// space is added. A lone word at the start completes the same way, and "x" matches nothing.
TEST_F(ChildInputTest, TabCompletesANickBehindItsStatusSymbolWithASpace) {
    open("#kelrin", TWindowKind::wtChannel);
    listNicks({"~frank", "@Bobby", "+bob", "carl"});
    tab("hi bo");
    EXPECT_EQ(input.value, "hi Bobby ");
    tab("CA");
    EXPECT_EQ(input.value, "carl ");
    tab("hi x");
    EXPECT_EQ(input.value, "hi x");
}

// Each line is echoed as "<me> text" in the clMyText colour, and the URL is wrapped in \x01 in the
// echo only. Each line is sent with CRLF. No history is kept and the host gets no calls.
TEST_F(ChildInputTest, TypedTextInAChatIsEchoedAndSentWithCrLf) {
    colors.Set(NamedColor::clMyText, rgb(0, 0, 0xFF));
    openChat(false, true);
    enter("hi there\nhttp://kelrin.example");
    EXPECT_EQ(consoleLines(), (Lines{"<me> hi there", "<me> \x01http://kelrin.example\x01"}));
    EXPECT_EQ(console.RawLine(0).Parts[0].FgColor, rgb(0, 0, 0xFF));
    EXPECT_EQ(sent, (Lines{"hi there\r\n", "http://kelrin.example\r\n"}));
    EXPECT_TRUE(window->History().empty());
    EXPECT_TRUE(host.calls.empty()); // neither ON INPUT nor the interpreter
}

// HideOwnNick shortens the echo to "> ". Highlighting own text wraps it in the same colour codes
// in the echo and in the sent line.
TEST_F(ChildInputTest, OwnChatTextMayHideTheNickAndIsHighlightedAsSent) {
    writeProfile("[Layout]\r\nHideOwnNick=1\r\n[Highlight]\r\nEnabled=1\r\nOwn=1\r\n");
    openChat(true, true);
    enter("hello");
    EXPECT_EQ(consoleLines(), Lines{"> \x03"
                                    "04hello\x03"});
    EXPECT_EQ(sent, Lines{"\x03"
                          "04hello\x03\r\n"});
}

// A command runs in the active window through the host and is not sent to the peer.
TEST_F(ChildInputTest, ACommandInAChatRunsAndIsNotSentToThePeer) {
    openChat(false, true);
    enter("/join #kelrin");
    EXPECT_EQ(host.calls, Lines{"ExecuteInActiveWindow /join #kelrin"});
    EXPECT_TRUE(sent.empty());
}

// A listening chat with no peer connected neither echoes nor sends.
TEST_F(ChildInputTest, NothingIsShownOrSentBeforeThePeerConnects) {
    openChat(true, false);
    enter("anyone there?");
    EXPECT_TRUE(consoleLines().empty());
    EXPECT_TRUE(sent.empty());
}

// The message window fills its input with "/msg " on opening. ON INPUT gets the window name, but
// Execute gets an empty name, which is why "Execute  /msg" has two spaces. Afterwards the input is
// refilled with the caret at 5, the length of "/msg ".
TEST_F(ChildInputTest, MessageWindowRefillsItsInputAndRunsWhatWasTyped) {
    open("Messages", TWindowKind::wtMessage);
    EXPECT_EQ(input.value, "/msg ");
    input.type("bob hello");
    window->Input().KeyDown(InputKey::Enter, false);
    EXPECT_EQ(host.calls, (Lines{"ON INPUT Messages /msg bob hello", "Execute  /msg bob hello"}));
    EXPECT_EQ(window->History(), Lines{"/msg bob hello"});
    EXPECT_EQ(input.value, "/msg ");
    EXPECT_EQ(input.caret, 5u);
}

} // namespace
} // namespace kelrin::test
