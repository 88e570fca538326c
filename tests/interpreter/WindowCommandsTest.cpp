/*
 * Checks the window commands: clearing, closing, sizing, arranging, detaching, minimising, custom
 * windows, filling the input line, broadcasting to every window or server, and /display. A name
 * given to a command picks the window. Without one, most commands act on the window typed in,
 * while /clear from the server window and /max act on main's active window. The recording windows
 * and main's call list show what reached the views, and a /display table checks colour codes and
 * targets.
 */
#include "CommandFixture.h"
#include "display/Color.h"
#include "display/CustomConsole.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class WindowCommandsTest : public CommandTest {
protected:
    // Dereferences the lookup, so the named frame must have been created.
    RecordingWindows::Frame& frame(const std::string& name) { return *windows.find(name); }
    std::size_t rawLines(const std::string& name) {
        return session->FindWindow(name)->Console().RawLineCount();
    }
};

TEST_F(WindowCommandsTest, ClearTheNamedWindowNotTheOneTypedIn) {
    session->OpenWindow("#other", TWindowKind::wtChannel)->Console().AddFg(0, "old");
    session->FindWindow("#c")->Console().AddFg(0, "kept");
    const std::size_t inC = rawLines("#c");
    type("#c", "/clear #other");
    EXPECT_EQ(rawLines("#other"), 0u);
    // Clearing another window, or one that does not exist, leaves the lines of the window typed in
    // alone.
    EXPECT_EQ(rawLines("#c"), inC);
    type("#c", "/clear #nowhere");
    EXPECT_EQ(rawLines("#c"), inC);
    main.active = session->FindWindow("#c");
    // From the server window with no name, the active window #c is cleared.
    type("", "/clear");
    EXPECT_EQ(rawLines("#c"), 0u);
    session->Console().AddFg(0, "server text");
    main.active = session.get();
    // With the server window active, a bare /clear typed in #c clears the server window.
    type("#c", "/clear");
    EXPECT_EQ(session->Console().RawLineCount(), 0u);
}

TEST_F(WindowCommandsTest, CloseTheNamedTheLinesOrTheActiveWindow) {
    type("#c", "/close BOB");
    EXPECT_EQ(frame("bob").view.closeRequests, 1);
    type("#c", "/close");
    EXPECT_EQ(frame("#c").view.closeRequests, 1);
    main.active = session->FindWindow("#a");
    type("", "/close");
    EXPECT_EQ(frame("#a").view.closeRequests, 1);
    main.active = session.get();
    type("", "/close");
    type("", "/close #nowhere");
    // With the server window active, neither close line adds a request, so the total stays 2.
    EXPECT_EQ(frame("#c").view.closeRequests + frame("bob").view.closeRequests, 2);
}

TEST_F(WindowCommandsTest, SizingArrangingAndDetachingGoThroughTheMainWindow) {
    main.active = session->FindWindow("#a");
    type("#c", "/max #c");
    type("#c", "/max");
    type("#c", "/cascade");
    type("#c", "/tile");
    type("#c", "/detach #c");
    type("#c", "/detach -R #c");
    type("#c", "/detach -r");
    type("#c", "/max #nowhere");
    // A bare /max maximises the active window #a and not #c. -R attaches, while a bare -r and a
    // window that does not exist add no call.
    EXPECT_EQ(main.calls,
              (Lines{"Maximize #c", "Maximize #a", "Cascade", "Tile", "Detach #c", "Attach #c"}));
}

TEST_F(WindowCommandsTest, MinimisingHidesTheWindow) {
    type("#a", "/min bob");
    EXPECT_TRUE(frame("bob").view.hidden);
    EXPECT_FALSE(session->FindWindow("bob")->Shown());
    EXPECT_FALSE(frame("#c").view.hidden);
}

TEST_F(WindowCommandsTest, NewWindowIsACustomWindow) {
    type("#c", "/newwindow notes");
    TChildForm* notes = session->FindWindow("notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Kind(), TWindowKind::wtNew);
    // Custom windows have no input line and no nick panel.
    EXPECT_FALSE(frame("notes").view.layout.Input);
    EXPECT_FALSE(frame("notes").view.layout.NickPanel);
    type("#c", "/newwindow bob");
    // The name of an existing query window still gets a window of the custom kind.
    EXPECT_EQ(session->FindWindow("bob")->Kind(), TWindowKind::wtNew);
    const std::size_t made = windows.created.size();
    type("#c", "/newwindow");
    EXPECT_EQ(windows.created.size(), made);
}

TEST_F(WindowCommandsTest, AutoTypeFillsTheInputLine) {
    // An unknown window is skipped, and the window typed in keeps its input empty.
    type("#a", "/autotype #c hello");
    type("#a", "/autotype #nowhere hello");
    EXPECT_EQ(frame("#c").input.value, "hello");
    EXPECT_EQ(frame("#a").input.value, "");
}

TEST_F(WindowCommandsTest, EveryChannelAndEveryConversationRunTheLine) {
    session->Settings().Output.DedicatedMessage = true;
    receive({":carl!c@h PRIVMSG me :psst"});
    type("", "/newwindow notes");
    shownAll();
    type("", "/achan hello all");
    // /achan goes only to the channels, and each message is queued.
    EXPECT_EQ(queued(), (Lines{"PRIVMSG #a :hello all", "PRIVMSG #c :hello all"}));
    type("", "/awin /say #");
    // /awin runs "/say #" in #a, #c and bob. The notes window and the message from carl add no
    // target.
    EXPECT_EQ(sent(), (Lines{"say #", "say #", "say #"}));
    type("", "/awin back soon");
    EXPECT_EQ(queued(),
              (Lines{"PRIVMSG #a :back soon", "PRIVMSG #c :back soon", "PRIVMSG bob :back soon"}));
    EXPECT_EQ(shownAll(), (Lines{"#a 0 clMyText <me> hello all", "#a 0 clMyText <me> back soon",
                                 "#c 0 clMyText <me> hello all", "#c 0 clMyText <me> back soon",
                                 "bob 0 clMyText <me> back soon"}));
}

TEST_F(WindowCommandsTest, EveryServerRunsTheLineInItsServerWindow) {
    type("#c", "/aserv //say $me");
    type("#c", "/aserv hello");
    // "//" fills $me before running, and plain text in a server window is refused.
    EXPECT_EQ(sent(), (Lines{"say me"}));
    EXPECT_EQ(shownAll(), (Lines{"* 13 clError Cannot talk in a status window!"}));
}

class DisplayTest : public WindowCommandsTest {};

TEST_F(DisplayTest, ToANamedWindowInAColour) {
    type("#a", "/display > #c \\4 alert");
    // A backslash with a digit sets the colour. The text goes to #c and nothing is sent or queued.
    EXPECT_EQ(shownAll(), (Lines{"#c 99 " + std::to_string(rgb(0xFF, 0, 0)) + " alert"}));
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(queued(), Lines{});
}

struct DisplayCase {
    const char* name;
    std::string line;
    Lines shown;
};

void PrintTo(const DisplayCase& row, std::ostream* out) {
    *out << row.name;
}

class DisplayCases : public DisplayTest, public testing::WithParamInterface<DisplayCase> {};

// Typed in #a while #c is the active window.
TEST_P(DisplayCases, PrintWhereAndHow) {
    main.active = session->FindWindow("#c");
    type("#a", GetParam().line);
    EXPECT_EQ(shownAll(), GetParam().shown);
}

// The expected colours, as the numbers that shown lines carry.
const std::string kSilver = std::to_string(rgb(0xC0, 0xC0, 0xC0));
const std::string kNavy = std::to_string(rgb(0, 0, 0x80));

// Traces: "\95" gives ten plus 5, which is the silver of 15, and "\17" goes past fifteen to the
// window text colour. Only one space after the code is dropped. A backslash with no digit is shown
// as it is, and a colour with no text shows nothing. A name that is neither a window nor the
// network stays in the text, which goes to #a where it was typed. Links are marked in the shown
// text.
INSTANTIATE_TEST_SUITE_P(
    Lines, DisplayCases,
    testing::Values(
        DisplayCase{"InTheActiveWindow", "/display hi there", {"#c 0 clOutputFg hi there"}},
        DisplayCase{
            "TheNetworkNamesTheServerWindow", "/display > testnet hi", {"* 0 clOutputFg hi"}},
        DisplayCase{"AnUnknownNameStaysInTheText",
                    "/display > nobody \\2 hi",
                    {"#a 0 clOutputFg > nobody \\2 hi"}},
        DisplayCase{"OneDigit", "/display \\2 navy", {"#c 99 " + kNavy + " navy"}},
        DisplayCase{"TwoDigitsAreTenAndTheSecond", "/display \\95 x", {"#c 99 " + kSilver + " x"}},
        DisplayCase{"BeyondFifteenIsTheWindowText",
                    "/display \\17 x",
                    {"#c 99 " + std::to_string(clWindowText) + " x"}},
        DisplayCase{"OnlyOneSpaceGoes", "/display \\2  x", {"#c 99 " + kNavy + "  x"}},
        DisplayCase{"NoSpaceNeeded", "/display \\2x", {"#c 99 " + kNavy + " x"}},
        DisplayCase{"NoDigitNoColour", "/display \\x", {"#c 0 clOutputFg \\x"}},
        DisplayCase{"NothingLeftPrintsNothing", "/display \\4 ", {}},
        DisplayCase{"LinksAreMarked",
                    "/display see http://kelrin.test",
                    {"#c 0 clOutputFg see \x01http://kelrin.test\x01"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin::test
