/*
 * Checks how TCustomConsole takes in added text. Each piece between CRLFs becomes a raw line and
 * goes to the OnLineAdded listeners. It then goes to the OnLogging listeners when logging is on,
 * and after that OnChange fires. Two stores are checked side by side: the displayed raw lines,
 * trimmed to MaxBuffer and to a byte bound, and Lines, the history of text as added, which keeps
 * far more under its own count and byte limits. Trimming of displayed lines is held back while the
 * view is scrolled back or a selection is in progress, and the tests trace how Pos and MaxPos
 * follow the kept text.
 */
#include "ConsoleFixture.h"

namespace kelrin::test {
namespace {

// Copies Lines, the history kept apart from the displayed lines, oldest first, so a test can
// compare it whole.
std::vector<std::string> linesOf(const TCustomConsole& console) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < console.LineCount(); ++i)
        out.emplace_back(console.Lines(i));
    return out;
}

// With a trailing CRLF, AddBmp yields two pieces, not three, because the empty tail adds nothing.
// The logged text carries "* " in front, which Lines and the raw line lack. OnChange fires once
// per piece, and BufferText joins the raw lines with CRLF and no trailing break.
TEST_F(ConsoleTest, CrLfAddsOneLinePerPieceAndLogsEachOnce) {
    std::vector<std::string> logged;
    int changes = 0;
    console.SetLogging(true);
    const auto logging =
        console.OnLogging.attach([&](const std::string& text) { logged.push_back(text); });
    console.OnChange = [&] { ++changes; };

    console.AddBmp(5, kDefaultFg, "one two\r\nthree\r\n");

    EXPECT_EQ(logged, (std::vector<std::string>{"* one two", "* three"}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(console.LastLine(), "three");
    ASSERT_EQ(console.RawLineCount(), 2u);
    EXPECT_EQ(console.RawLine(1).Parts[0].Glyph, 5);
    EXPECT_EQ(console.BufferText(), "one two\r\nthree");
}

// The first add runs with logging off, and the second after the only listener has been reset.
// Neither reaches the listener, yet both lines are stored.
TEST_F(ConsoleTest, LoggingOffOrUnassignedLogsNothing) {
    int logged = 0;
    auto logging = console.OnLogging.attach([&](const std::string&) { ++logged; });
    console.AddFg(kDefaultFg, "quiet");
    console.SetLogging(true);
    logging.reset();
    console.AddFg(kDefaultFg, "unassigned");
    EXPECT_EQ(logged, 0);
    EXPECT_EQ(console.RawLineCount(), 2u);
}

// Each attach returns its own handle, and resetting scriptHook detaches only that listener, so the
// window listener still gets "one".
TEST_F(ConsoleTest, LoggingListenersShareTheHookAndDetachOnlyThemselves) {
    std::vector<std::string> windowLog;
    std::vector<std::string> script;
    console.SetLogging(true);
    const auto log =
        console.OnLogging.attach([&](const std::string& text) { windowLog.push_back(text); });
    auto scriptHook =
        console.OnLogging.attach([&](const std::string& text) { script.push_back(text); });
    console.AddFg(kDefaultFg, "both");
    scriptHook.reset();
    console.AddFg(kDefaultFg, "one");
    EXPECT_EQ(windowLog, (std::vector<std::string>{"both", "one"}));
    EXPECT_EQ(script, (std::vector<std::string>{"both"}));
}

// With MaxBuffer 3 and the view at the bottom, adding "4" and "5" drops the oldest displayed
// lines. Lines keeps all five, and Pos and MaxPos are 2, the index of the last of three.
TEST_F(ConsoleTest, MaxBufferTrimsAtTheBottom) {
    console.SetMaxBuffer(3);
    for (const char* text : {"1", "2", "3", "4", "5"})
        console.AddFg(kDefaultFg, text);
    EXPECT_EQ(items(), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(console.RawLineCount(), 3u);
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(console.Pos(), 2);
    EXPECT_EQ(console.MaxPos(), 2);
}

// After two lines Pos is 1, and scrolling up one puts it at 0. The four adds then keep all six raw
// lines although MaxBuffer is 3. Once scrolled to the end, the next add trims straight down to
// three, leaving Pos at 2.
TEST_F(ConsoleTest, TrimmingWaitsWhileScrolledBack) {
    console.SetMaxBuffer(3);
    console.AddFg(kDefaultFg, "1");
    console.AddFg(kDefaultFg, "2");
    console.ScrollLinesUp(1);
    for (const char* text : {"3", "4", "5", "6"})
        console.AddFg(kDefaultFg, text);
    EXPECT_EQ(console.RawLineCount(), 6u);
    EXPECT_EQ(console.Pos(), 0); // the view stays where the user left it
    EXPECT_EQ(console.MaxPos(), 5);

    console.VerticalScroll(TScrollAction::ToEnd);
    console.AddFg(kDefaultFg, "7");
    EXPECT_EQ(items(), (std::vector<std::string>{"5", "6", "7"}));
    EXPECT_EQ(console.LineCount(), 7u);
    EXPECT_EQ(console.Pos(), 2);
}

// While scrolled back, the displayed lines may only grow to MaxBuffer plus kScrolledBackLines.
// Traced: 3 lines plus extra + 1 adds make 4 + extra, one over the bound, so "1" is dropped and
// Pos shifts from 1 to 0 to stay on "2". The further 2 * extra adds push out "2" as well, and Pos
// clamps to 0, the oldest kept line. Lines counts 3 + (extra + 1) + 2 * extra.
TEST_F(ConsoleTest, ScrolledBackTrimmingIsBoundedAndTheViewStaysOnItsText) {
    console.SetMaxBuffer(3);
    for (const char* text : {"1", "2", "3"})
        console.AddFg(kDefaultFg, text);
    console.ScrollLinesUp(1);
    ASSERT_EQ(console.Items(console.Pos()), "2");
    const std::size_t extra = TCustomConsole::kScrolledBackLines;
    for (std::size_t i = 0; i <= extra; ++i)
        console.AddFg(kDefaultFg, "a" + std::to_string(i));
    EXPECT_EQ(console.RawLineCount(), 3 + extra);
    EXPECT_EQ(console.Items(0), "2"); // "1" went
    EXPECT_EQ(console.Pos(), 0);
    EXPECT_EQ(console.Items(console.Pos()), "2");

    for (std::size_t i = 0; i < 2 * extra; ++i)
        console.AddFg(kDefaultFg, "b" + std::to_string(i));
    EXPECT_EQ(console.RawLineCount(), 3 + extra);
    EXPECT_EQ(console.DrawLineCount(), 3 + extra);
    EXPECT_EQ(console.Pos(), 0); // its text is gone too: the oldest line kept
    EXPECT_EQ(console.MaxPos(), static_cast<int>(2 + extra));
    EXPECT_EQ(console.LineCount(), 3 + 3 * extra + 1); // Lines keeps what was shown

    // Back at the bottom, the next add trims straight to MaxBuffer, however far over it the lines
    // had grown.
    console.VerticalScroll(TScrollAction::ToEnd);
    console.AddFg(kDefaultFg, "at the bottom");
    EXPECT_EQ(console.RawLineCount(), 3u);
    EXPECT_EQ(console.Items(2), "at the bottom");
}

TEST_F(ConsoleTest, ScrolledBackWithWrappedLinesKeepsTheSameDisplayLine) {
    console.SetClientSize(100, 100);
    console.SetWordWrap(true);
    console.SetMaxBuffer(3);
    console.AddFg(kDefaultFg, std::string(40, 'x')); // three display lines, trimmed first
    console.AddFg(kDefaultFg, "seen");
    console.AddFg(kDefaultFg, "last");
    console.ScrollLinesUp(1);
    ASSERT_EQ(console.Items(console.Pos()), "seen");
    for (std::size_t i = 0; i <= TCustomConsole::kScrolledBackLines; ++i)
        console.AddFg(kDefaultFg, "new");
    EXPECT_EQ(console.Items(0), "seen");
    EXPECT_EQ(console.Items(console.Pos()), "seen");
}

// total is kLinesLimit + 5, so the five oldest numbers, "0" to "4", leave Lines, while the
// displayed lines stay at the last three.
TEST_F(ConsoleTest, LinesKeepFarMoreThanMaxBufferUpToTheirOwnBound) {
    console.SetMaxBuffer(3);
    const std::size_t total = TCustomConsole::kLinesLimit + 5;
    for (std::size_t i = 0; i < total; ++i)
        console.AddFg(kDefaultFg, std::to_string(i));
    EXPECT_EQ(console.RawLineCount(), 3u);
    ASSERT_EQ(console.LineCount(), TCustomConsole::kLinesLimit);
    EXPECT_EQ(console.Lines(0), "5");
    EXPECT_EQ(console.Lines(console.LineCount() - 1), std::to_string(total - 1));
    EXPECT_EQ(items(),
              (std::vector<std::string>{std::to_string(total - 3), std::to_string(total - 2),
                                        std::to_string(total - 1)}));
}

TEST_F(ConsoleTest, LinesHaveAByteBudgetThatNeverTakesDisplayedLines) {
    const std::string kib(1024, 'k');
    // The expected count shows Lines charged by text bytes: of fit + 10 lines of 1024 bytes,
    // exactly kLinesByteLimit / 1024 stay.
    const std::size_t fit = TCustomConsole::kLinesByteLimit / kib.size();
    console.SetMaxBuffer(3);
    for (std::size_t i = 0; i < fit + 10; ++i)
        console.AddFg(kDefaultFg, kib);
    EXPECT_EQ(console.LineCount(), fit);

    // Without MaxBuffer the displayed lines are bounded by their own bytes, and Lines
    // still keeps every one of them.
    TCustomConsole unlimited{reactor, measurer};
    unlimited.SetMaxBuffer(0);
    for (std::size_t i = 0; i < fit + 10; ++i)
        unlimited.AddFg(kDefaultFg, kib);
    // Average raw bytes per line, taken from the console itself, so the expected count follows its
    // own accounting, including any cost beyond the text.
    const std::size_t perLine = unlimited.RawBytes() / unlimited.RawLineCount();
    EXPECT_EQ(unlimited.RawLineCount(), TCustomConsole::kRawByteLimit / perLine);
    EXPECT_EQ(unlimited.LineCount(), fit);
}

// Long lines of many runs cost far more than their count says: the displayed lines keep
// within their byte bound whatever MaxBuffer allows, scrolled back or not, and the newest
// line stays even when it alone is over it.
TEST_F(ConsoleTest, DisplayedLinesAreBoundedByBytesAsWellAsByCount) {
    // 8000 one-letter words make a 16000-byte line, long and split into many runs.
    std::string words;
    for (int i = 0; i < 8000; ++i)
        words += "w ";
    // 0 sets no count limit, and 10000 is far above 200, so in both runs only the byte bound can
    // trim. It does so even while scrolled back from "first".
    for (const int maxBuffer : {0, 10000}) {
        TCustomConsole bounded{reactor, measurer};
        bounded.SetMaxBuffer(maxBuffer);
        bounded.AddFg(kDefaultFg, "first");
        bounded.ScrollLinesUp(1);
        for (int i = 0; i < 200; ++i)
            bounded.AddFg(kDefaultFg, std::to_string(i) + " " + words);
        EXPECT_LE(bounded.RawBytes(), TCustomConsole::kRawByteLimit) << maxBuffer;
        EXPECT_LT(bounded.RawLineCount(), 200u) << maxBuffer;
        EXPECT_EQ(bounded.Lines(bounded.LineCount() - 1).substr(0, 4), "199 ") << maxBuffer;
        // Lines keeps "first" and all 200 added lines: 201.
        EXPECT_EQ(bounded.LineCount(), 201u) << maxBuffer;
    }
    TCustomConsole reading{reactor, measurer};
    reading.SetMaxBuffer(0);
    // A raw byte limit of 0 turns the byte bound off, so all 200 long lines stay.
    reading.SetRawByteLimit(0);
    for (int i = 0; i < 200; ++i)
        reading.AddFg(kDefaultFg, words);
    EXPECT_EQ(reading.RawLineCount(), 200u);

    console.SetMaxBuffer(0);
    const std::string huge(TCustomConsole::kRawByteLimit, 'h');
    console.AddFg(kDefaultFg, "before");
    // huge alone is kRawByteLimit bytes, so "before" has to go. The newest line is still kept
    // although it exceeds the bound by itself.
    console.AddFg(kDefaultFg, huge);
    EXPECT_EQ(console.RawLineCount(), 1u);
    EXPECT_GT(console.RawBytes(), TCustomConsole::kRawByteLimit);
    EXPECT_EQ(console.Lines(console.LineCount() - 1).size(), huge.size());
}

TEST_F(ConsoleTest, TrimmingWaitsWhileSelecting) {
    console.SetMaxBuffer(2);
    console.AddFg(kDefaultFg, "1");
    console.AddFg(kDefaultFg, "2");
    // y 95 falls on the bottom line "2" (rows 88 to 99 with 12-pixel lines). The selection started
    // there holds off trimming, and Pos stays on that line.
    console.MouseDown(TMouseButton::Left, 5, 95);
    console.AddFg(kDefaultFg, "3");
    console.AddFg(kDefaultFg, "4");
    EXPECT_EQ(console.RawLineCount(), 4u);
    EXPECT_EQ(console.Pos(), 1);

    console.MouseUp(TMouseButton::Left, 5, 95);
    EXPECT_EQ(console.Pos(), 3); // back to the bottom, where the selection started
    console.AddFg(kDefaultFg, "5");
    EXPECT_EQ(items(), (std::vector<std::string>{"4", "5"}));
}

// MaxBuffer 0 sets no count limit, and these 300 short lines are all kept.
TEST_F(ConsoleTest, NoMaxBufferKeepsEverything) {
    console.SetMaxBuffer(0);
    for (int i = 0; i < 300; ++i)
        console.AddFg(kDefaultFg, std::to_string(i));
    EXPECT_EQ(console.RawLineCount(), 300u);
    EXPECT_EQ(console.LineCount(), 300u);
}

// Clear empties the displayed lines and resets Pos and MaxPos, but Lines keeps both texts as
// added, control byte included.
TEST_F(ConsoleTest, ClearKeepsLines) {
    console.AddFg(kDefaultFg, "\x02one");
    console.AddFg(kDefaultFg, "two");
    console.Clear();
    EXPECT_EQ(console.RawLineCount(), 0u);
    EXPECT_EQ(console.DrawLineCount(), 0u);
    EXPECT_EQ(console.Pos(), 0);
    EXPECT_EQ(console.MaxPos(), 0);
    EXPECT_EQ(console.BufferText(), "");
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"\x02one", "two"}));

    console.AddFg(kDefaultFg, "three");
    EXPECT_EQ(items(), (std::vector<std::string>{"three"}));
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"\x02one", "two", "three"}));
}

// MaxBuffer does not apply to Lines: "old", cleared from the display, stays beside the two lines
// MaxBuffer allows.
TEST_F(ConsoleTest, ClearedLinesStayInLinesOutsideMaxBuffer) {
    console.SetMaxBuffer(2);
    console.AddFg(kDefaultFg, "old");
    console.Clear();
    console.AddFg(kDefaultFg, "a");
    console.AddFg(kDefaultFg, "b");
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"old", "a", "b"}));
    EXPECT_EQ(items(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ConsoleTest, ClearAllForgetsLinesToo) {
    console.SetMaxBuffer(2);
    for (const char* text : {"1", "2", "3"})
        console.AddFg(kDefaultFg, text);
    console.ClearAll();
    EXPECT_EQ(console.LineCount(), 0u);
    EXPECT_EQ(console.DrawLineCount(), 0u);
    console.AddFg(kDefaultFg, "fresh");
    EXPECT_EQ(linesOf(console), std::vector<std::string>{"fresh"});
    EXPECT_EQ(items(), std::vector<std::string>{"fresh"});
    EXPECT_EQ(console.RawLine(0).Parts[0].Text, "fresh");
}

TEST_F(ConsoleTest, Windows1252LinesAreShownConvertedAndKeptAsGiven) {
    std::vector<std::string> logged;
    console.SetLogging(true);
    const auto logging =
        console.OnLogging.attach([&](const std::string& text) { logged.push_back(text); });
    console.AddFg(kDefaultFg, "caf\xE9 \x93ok\x94");
    console.AddFg(kDefaultFg, "caf\xC3\xA9 \xE2\x82\xAC");

    EXPECT_EQ(linesOf(console),
              (std::vector<std::string>{"caf\xE9 \x93ok\x94", "caf\xC3\xA9 \xE2\x82\xAC"}));
    EXPECT_EQ(logged, linesOf(console));
    const TRawLine latin = console.RawLine(0);
    ASSERT_EQ(latin.Parts.size(), 2u);
    EXPECT_EQ(latin.Parts[0].Text, "caf\xC3\xA9 ");
    EXPECT_EQ(latin.Parts[0].Width, 5 * FixedWidthMeasurer::kCharWidth);
    EXPECT_EQ(latin.Parts[1].Text, "\xE2\x80\x9Cok\xE2\x80\x9D");
    EXPECT_EQ(console.RawLine(1).Parts[1].Text, "\xE2\x82\xAC");
    EXPECT_EQ(console.RawLine(1).Parts[1].Width, FixedWidthMeasurer::kCharWidth);
}

// The time comes from the reactor's wall clock when the line is added, and the display line
// carries the same value.
TEST_F(ConsoleTest, AddedLineTakesTheReactorClock) {
    reactor.setWallClock(DateTime::fromCivil(2025, 1, 2, 9, 5, 7));
    console.AddFg(kDefaultFg, "x");
    EXPECT_EQ(console.RawLine(0).Time, DateTime::fromCivil(2025, 1, 2, 9, 5, 7));
    EXPECT_EQ(console.DrawLine(0).Time, DateTime::fromCivil(2025, 1, 2, 9, 5, 7));
}

// While scrolled back, new text does not repaint. ScrollLinesDown(5) clamps Pos to the last index,
// 2, and repaints once.
TEST_F(ConsoleTest, NewTextRepaintsOnlyAtTheBottom) {
    console.AddFg(kDefaultFg, "1");
    console.AddFg(kDefaultFg, "2");
    console.ScrollLinesUp(1);
    const int before = view.repaints;
    console.AddFg(kDefaultFg, "3");
    EXPECT_EQ(view.repaints, before);
    console.ScrollLinesDown(5);
    EXPECT_EQ(console.Pos(), 2);
    EXPECT_EQ(view.repaints, before + 1);
}

// The handler adds a line while "first" is being logged. The expected order shows "first" already
// stored in both stores before the nested add appends after it.
TEST_F(ConsoleTest, HandlerThatAddsALineSeesAConsistentConsole) {
    console.SetLogging(true);
    const auto logging = console.OnLogging.attach([&](const std::string& text) {
        if (text == "first")
            console.AddFg(kDefaultFg, "from handler");
    });
    console.AddFg(kDefaultFg, "first");
    EXPECT_EQ(items(), (std::vector<std::string>{"first", "from handler"}));
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"first", "from handler"}));
}

// Each piece reaches every attached listener before its OnChange, and AddFg reports glyph 0. After
// second.reset(), only one record per piece remains.
TEST_F(ConsoleTest, EveryAddedPieceReachesItsListenersBeforeTheChange) {
    std::vector<std::string> added;
    auto record = [&](int glyph, TColor color, std::string_view text) {
        added.push_back(std::to_string(glyph) + " " + std::to_string(color) + " " +
                        std::string(text));
    };
    auto first = console.OnLineAdded.attach(record);
    auto second = console.OnLineAdded.attach(record);
    console.OnChange = [&] { added.emplace_back("change"); };
    console.AddBmp(12, 255, "one\r\ntwo");
    second.reset();
    console.AddFg(7, "three");
    EXPECT_EQ(added, (std::vector<std::string>{"12 255 one", "12 255 one", "change", "12 255 two",
                                               "12 255 two", "change", "0 7 three", "change"}));
}

} // namespace
} // namespace kelrin::test
