/*
 * Drives the console's mouse handling through the ConsoleTest fixture and checks what it reports
 * back: the word under the pointer on wrapped lines, link detection with the hand cursor and the
 * link-click callback, drag selection with its copy to the view's clipboard and its painting, and
 * plain handler dispatch. Each test feeds MouseDown, MouseMove and MouseUp in the order a pointer
 * would, then reads WordAt, LinkWord, SelectedText or PaintLines, or what the recording view and
 * the callbacks collected. The tests rely on the newest line sitting at the bottom of the client
 * area, so y 95 hits the last line and y 80 the line above it.
 */
#include "ConsoleFixture.h"

namespace kelrin::test {
namespace {

// A 100-pixel client with wrap on, so a 25-character line breaks onto a second row and the word
// lookup must reach across the break.
class WrappedWords : public ConsoleTest {
protected:
    WrappedWords() {
        console.SetClientSize(100, 100);
        console.SetWordWrap(true);
    }
};

TEST_F(WrappedWords, WordAtJoinsAWordAcrossLines) {
    console.AddFg(kDefaultFg, "aaaa " + std::string(20, 'b')); // "aaaa b..b" / "b..b"
    // The press lands on the continuation row, yet the whole word comes back from both rows.
    EXPECT_EQ(console.WordAt(12, 95), std::string(20, 'b'));
    EXPECT_EQ(console.WordAt(40, 80), std::string(20, 'b'));
    EXPECT_EQ(console.WordAt(5, 80), "aaaa ");
    // x 70 lies past the end of the short continuation row, so no word is found; the later checks
    // point left of the text, above it, or past the client's edge.
    EXPECT_EQ(console.WordAt(70, 95), "");
    EXPECT_EQ(console.WordAt(0, 80), "");
    EXPECT_EQ(console.WordAt(5, 0), "");
    EXPECT_EQ(console.WordAt(5, 101), "");
    EXPECT_EQ(console.WordAt(101, 95), "");
}

// Forty characters span three rows; from any of them the lookup follows the word over both breaks
// and keeps its trailing space.
TEST_F(WrappedWords, WordAtFollowsAWordOverThreeLines) {
    console.AddFg(kDefaultFg, std::string(40, 'c') + " d");
    EXPECT_EQ(console.WordAt(12, rowOf(2)), std::string(40, 'c') + " ");
    EXPECT_EQ(console.WordAt(12, rowOf(1)), std::string(40, 'c') + " ");
    EXPECT_EQ(console.WordAt(12, rowOf(0)), std::string(40, 'c') + " ");
    EXPECT_EQ(console.WordAt(78, rowOf(2)), "d");
}

// The wrap breaks after the space, so the first row ends in one and the lookup from the second row
// does not reach back across it.
TEST_F(WrappedWords, WordAtStopsAtALineEndingInASpace) {
    console.AddFg(kDefaultFg, std::string(12, 'a') + " bbbb");
    EXPECT_EQ(console.WordAt(12, rowOf(1)), "bbbb");
    EXPECT_EQ(console.WordAt(12, rowOf(0)), std::string(12, 'a') + " ");
}

class Links : public ConsoleTest {
protected:
    Links() {
        console.SetClientSize(400, 100);
        console.SetUseHyperLinks(true);
        // Link clicks and plain clicks are recorded apart, so a test can tell which path a click
        // took.
        console.OnLinkClick = [this](const std::string& word) { clicked.push_back(word); };
        console.OnClick = [this] { ++clicks; };
        // "<bob> " 2-38, "hi " 38-56, "HTTP://X.ORG " 56-134, "https://y.org " 134-218
        console.AddFg(kDefaultFg, "<bob> hi HTTP://X.ORG https://y.org <end>");
    }
    // Press and release at one spot with no move between, so no drag selection forms.
    void click(int x) {
        console.MouseDown(TMouseButton::Left, x, 95);
        console.MouseUp(TMouseButton::Left, x, 95);
    }

    std::vector<std::string> clicked;
    int clicks = 0;
};

// The link word keeps its brackets but not the space after it; the click goes only to OnLinkClick,
// so OnClick stays at zero and nothing is copied.
TEST_F(Links, NickInBracketsShowsTheHandAndClicksTrimmed) {
    console.MouseMove(10, 95, false);
    EXPECT_TRUE(console.HandCursor());
    EXPECT_EQ(console.LinkWord(), "<bob>");
    click(10);
    EXPECT_EQ(clicked, (std::vector<std::string>{"<bob>"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(view.clipboard, std::vector<std::string>{});
}

TEST_F(Links, PlainWordIsNoLink) {
    console.MouseMove(10, 95, false);
    console.MouseMove(40, 95, false);
    EXPECT_FALSE(console.HandCursor());
    EXPECT_EQ(console.LinkWord(), "");
    // The view records the hand turning on over the nick and off again over the plain word.
    EXPECT_EQ(view.cursors, (std::vector<bool>{true, false}));
    click(40);
    EXPECT_EQ(clicked, std::vector<std::string>{});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Links, WebPrefixesIgnoreCaseAndIncludeHttps) {
    console.MouseMove(60, 95, false);
    EXPECT_EQ(console.LinkWord(), "HTTP://X.ORG");
    console.MouseMove(140, 95, false);
    EXPECT_EQ(console.LinkWord(), "https://y.org");
    click(140);
    EXPECT_EQ(clicked, (std::vector<std::string>{"https://y.org"}));
}

// x 225 falls in "<end>", which closes the line with no trailing space, so unlike "<bob> " it
// shows no hand.
TEST_F(Links, NickAtTheLineEndHasNoSpaceAndIsNoLink) {
    console.MouseMove(225, 95, false);
    EXPECT_FALSE(console.HandCursor());
}

// With links off the move still reaches OnMouseMove, and a click on the nick counts as a plain
// click.
TEST_F(Links, OffWhenHyperlinksAreOff) {
    console.SetUseHyperLinks(false);
    int moves = 0;
    console.OnMouseMove = [&](int, int) { ++moves; };
    console.MouseMove(10, 95, false);
    EXPECT_FALSE(console.HandCursor());
    EXPECT_EQ(moves, 1);
    click(10);
    EXPECT_EQ(clicks, 1);
}

class Selection : public ConsoleTest {
protected:
    // Presses and moves with the button held but never releases, so the selection stays open for
    // the test to read.
    void drag(int x1, int y1, int x2, int y2) {
        console.MouseDown(TMouseButton::Left, x1, y1);
        console.MouseMove(x2, y2, true);
    }
};

// An end above the start leaves the selection empty, and the release copies nothing but still
// counts as a click.
TEST_F(Selection, UpwardDragSelectsNothing) {
    int clicks = 0;
    console.OnClick = [&] { ++clicks; };
    console.AddFg(kDefaultFg, "one");
    console.AddFg(kDefaultFg, "two");
    drag(5, 95, 30, 80);
    EXPECT_EQ(console.SelectedText(), "");
    console.MouseUp(TMouseButton::Left, 30, 80);
    EXPECT_EQ(view.clipboard, std::vector<std::string>{});
    EXPECT_EQ(clicks, 1);
    drag(30, 95, 10, 95); // leftwards on the same line
    EXPECT_EQ(console.SelectedText(), "");
}

TEST_F(Selection, CopiesTheCharactersBetweenPressAndRelease) {
    console.AddFg(kDefaultFg, "hello world");
    // Characters are 6 pixels wide from x 2, so x 9 falls in 'e' (8 to 14) and x 51 in 'r' (50 to
    // 56); both ends count, giving "ello wor".
    drag(9, 95, 51, 95);
    EXPECT_EQ(console.SelectedText(), "ello wor");
    console.MouseUp(TMouseButton::Left, 51, 95);
    EXPECT_EQ(view.clipboard, (std::vector<std::string>{"ello wor"}));
    EXPECT_FALSE(console.Selecting());
    EXPECT_EQ(console.SelectedText(), "");
}

// Codes before a line's first character are dropped while codes later in it are kept, and lines
// join with CRLF.
TEST_F(Selection, KeepsCodesFromTheSecondRunOfEachLine) {
    console.AddFg(kDefaultFg, "\x02one two\x02 three");
    console.AddFg(kDefaultFg, "\x1f"
                              "a \x03"
                              "4four");
    drag(1, 80, 199, 95);
    EXPECT_EQ(console.SelectedText(), "one two\x02 three\r\na \x03"
                                      "4four");
}

// The codes a copy keeps are read as the console read them: pasting the copy gives the same
// runs (from the second, whose codes a copy starts to keep).
TEST_F(Selection, CopiedCodesReadBackAsTheSameRuns) {
    const std::vector<std::string> lines = {"a \x03"
                                            "4,2red on navy \x03"
                                            "12,x comma \x03 reset",
                                            "a \x03"
                                            "123 third \x03,5bg \x03"
                                            "99wrap",
                                            "a \x02"
                                            "b\x1f"
                                            "u\x16i\x0f plain",
                                            "a \x11"
                                            "f\x12s\x17w\x13m\x19"
                                            "d",
                                            "a \x03"
                                            "4:) \x03"
                                            "8) \x02;)"};
    // A fresh pair of consoles per text; the 2000-pixel client keeps each line on one row and the
    // drag from x 1 to 1999 takes all of it. Each text starts with "a " so its codes lie in the
    // second run, where a copy keeps them.
    for (const std::string& text : lines) {
        TCustomConsole original{reactor, measurer};
        original.SetClientSize(2000, 100);
        original.AddFg(kDefaultFg, text);
        original.MouseDown(TMouseButton::Left, 1, 95);
        original.MouseMove(1999, 95, true);
        TCustomConsole pasted{reactor, measurer};
        pasted.AddFg(kDefaultFg, original.SelectedText());
        EXPECT_EQ(runsOf(pasted.RawLine(0)), runsOf(original.RawLine(0)))
            << original.SelectedText();
    }
}

TEST_F(Selection, PlainTextDropsTheCodesAndTheViewGetsBoth) {
    struct TwoFormatView : RecordingConsoleView {
        // Overriding the two-argument setClipboard delivers coded and plain text together, and the
        // one-argument record stays empty.
        void setClipboard(const std::string& text, const std::string& plainText) override {
            both.emplace_back(text, plainText);
        }
        std::vector<std::pair<std::string, std::string>> both;
    } twoFormats;
    console.SetView(&twoFormats);
    console.AddFg(kDefaultFg, "\x02one two\x02 three");
    console.AddFg(kDefaultFg, "\x1f"
                              "a \x03"
                              "4,2four \x0f"
                              "5");
    drag(1, 80, 199, 95);
    EXPECT_EQ(console.SelectedPlainText(), "one two three\r\na four 5");
    console.MouseUp(TMouseButton::Left, 199, 95);
    EXPECT_EQ(twoFormats.both,
              (std::vector<std::pair<std::string, std::string>>{{"one two\x02 three\r\na \x03"
                                                                 "4,2four \x0f"
                                                                 "5",
                                                                 "one two three\r\na four 5"}}));
    EXPECT_EQ(twoFormats.clipboard, std::vector<std::string>{});
}

TEST_F(Selection, JoinsContinuedLinesWithoutASeparator) {
    console.SetClientSize(100, 100);
    console.SetWordWrap(true);
    console.AddFg(kDefaultFg, "zero");
    console.AddFg(kDefaultFg, "aaaa " + std::string(20, 'b'));
    // Wrap splits the second line over two rows; the copy puts CRLF only between the two added
    // lines, not at the wrap.
    drag(1, 70, 99, 99);
    EXPECT_EQ(console.SelectedText(), "zero\r\naaaa " + std::string(20, 'b'));
}

TEST_F(Selection, PressAboveTheTextStartsAtTheFirstLine) {
    console.AddFg(kDefaultFg, "one");
    console.AddFg(kDefaultFg, "two");
    // A press at y 10, above both lines, still starts the selection on the first line.
    drag(50, 10, 199, 99);
    EXPECT_EQ(console.SelectedText(), "one\r\ntwo");
}

TEST_F(Selection, EndBelowTheWindowEndsOnTheBottomLine) {
    console.AddFg(kDefaultFg, "one");
    console.AddFg(kDefaultFg, "two");
    // y 150 clamps to the bottom line, and x 13 lies in its second character (8 to 14), giving
    // "tw".
    drag(1, 80, 13, 150);
    EXPECT_EQ(console.SelectedText(), "one\r\ntw");
}

// A line added mid-drag leaves Pos at 0; the buttonless move ends the selection without copying,
// and only then does Pos reach 1.
TEST_F(Selection, MoveWithoutTheButtonEndsWithoutCopying) {
    console.AddFg(kDefaultFg, "one");
    drag(1, 95, 199, 95);
    console.AddFg(kDefaultFg, "two");
    EXPECT_EQ(console.Pos(), 0);
    console.MouseMove(30, 95, false);
    EXPECT_FALSE(console.Selecting());
    EXPECT_EQ(view.clipboard, std::vector<std::string>{});
    EXPECT_EQ(console.Pos(), 1);
}

TEST_F(Selection, PaintsSelectedTextInComplementColours) {
    console.AddFg(kDefaultFg, "x1");
    console.AddFg(kDefaultFg, "\x03"
                              "0w2");
    console.AddFg(kDefaultFg, "x3");
    drag(1, 70, 7, 99); // the first line from x 1, the middle whole, the last to x 7
    const std::vector<TPaintLine> lines = console.PaintLines();
    // PaintLines lists the bottom line first, so lines[0] is "x3", cut after its 'x' at x 7, and
    // lines[2] is "x1", selected whole.
    ASSERT_EQ(lines.size(), 3u);
    const std::uint32_t fg = 0x302010;
    const std::uint32_t white = 0xFFFFFF;
    // A selected part becomes its own opaque segment with both colours complemented, while the
    // rest of the line keeps the plain colours.
    TPaintSegment selectedX;
    selectedX.X = 2;
    selectedX.Width = 6;
    selectedX.Text = "x";
    selectedX.FgRgb = complementRgb(fg);
    selectedX.BgRgb = complementRgb(white);
    selectedX.Opaque = true;
    selectedX.Selected = true;
    TPaintSegment rest;
    rest.X = 8;
    rest.Width = 6;
    rest.Text = "3";
    rest.FgRgb = fg;
    rest.BgRgb = white;
    EXPECT_EQ(lines[0].Segments, (std::vector<TPaintSegment>{selectedX, rest}));
    ASSERT_EQ(lines[1].Segments.size(), 1u);
    EXPECT_EQ(lines[1].Segments[0].FgRgb, white); // already the selection text colour
    // Here the background is a fixed value rather than the complement of white used on the other
    // lines.
    EXPECT_EQ(lines[1].Segments[0].BgRgb, 0x6A240Au);
    EXPECT_EQ(lines[2].Segments[0].FgRgb, complementRgb(fg));
    EXPECT_EQ(lines[2].Segments[0].BgRgb, complementRgb(white));
    EXPECT_EQ(lines[2].Segments[0].Text, "x1");
}

// A right press reaches OnMouseDown without starting a selection; both presses are recorded in
// order and the double click is counted once.
TEST_F(ConsoleTest, MouseEventsReachTheHandlers) {
    std::vector<TMouseButton> downs;
    int doubles = 0;
    console.OnMouseDown = [&](TMouseButton button, int, int) { downs.push_back(button); };
    console.OnDblClick = [&] { ++doubles; };
    console.MouseDown(TMouseButton::Right, 3, 4);
    EXPECT_FALSE(console.Selecting());
    console.MouseDown(TMouseButton::Left, 3, 4);
    console.DblClick();
    EXPECT_EQ(downs, (std::vector<TMouseButton>{TMouseButton::Right, TMouseButton::Left}));
    EXPECT_EQ(doubles, 1);
}

} // namespace
} // namespace kelrin::test
