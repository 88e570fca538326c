/*
 * Tests InputLine, which takes keys from a FakeInputLine view and hands entered text to OnEnter.
 * It also runs multi-line command text through OnInput and OnExecute, walks a history with Up and
 * Down, completes the last word through OnComplete, and scrolls a TCustomConsole with the page
 * keys. KeyDown returns whether it handled the key, and false leaves the key to the control.
 */
#include "ui/InputLine.h"

#include "FakeInputLine.h"
#include "FakeReactor.h"
#include "display/CustomConsole.h"
#include "display/TextMeasurer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

// Fixed text metrics, so console layout does not depend on installed fonts.
class TwelvePixelLines : public TextMeasurer {
public:
    int textWidth(std::string_view utf8, TFontKind, TFontStyles) const override {
        return static_cast<int>(utf8.size()) * 6;
    }
    int textHeight(TFontKind, TFontStyles) const override { return 12; }
};

class InputLineTest : public testing::Test {
protected:
    InputLineTest() {
        // Set here so that every test can see what Enter handed over.
        line.OnEnter = [this](const std::string& text) { entered.push_back(text); };
    }

    // Sets the text and presses the key, as the user would.
    bool press(InputKey key, bool ctrl = false) { return line.KeyDown(key, ctrl); }
    void withHistory(const Lines& entries) {
        for (const std::string& entry : entries)
            line.AddHistory(entry);
    }

    FakeReactor reactor;
    TwelvePixelLines measurer;
    TCustomConsole console{reactor, measurer};
    FakeInputLine view;
    InputLine line{view, console};
    Lines entered;
};

// Every '\r' is dropped, not only one before '\n', so "x\ry" becomes "xy". Empty lines vanish, and
// text with only line feeds gives no lines.
TEST(InputLinesTest, SplitsAtLineFeedsDroppingCarriageReturnsAndEmptyLines) {
    EXPECT_EQ(InputLines("one"), Lines{"one"});
    EXPECT_EQ(InputLines("/join #a\n/join #b"), (Lines{"/join #a", "/join #b"}));
    EXPECT_EQ(InputLines("a\r\n\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(InputLines("x\ry"), Lines{"xy"});
    EXPECT_EQ(InputLines("\n\n"), Lines{});
}

TEST_F(InputLineTest, EnterHandsOverTheTextAndClearsTheInput) {
    view.type("hello");
    EXPECT_TRUE(press(InputKey::Enter));
    EXPECT_EQ(entered, Lines{"hello"});
    EXPECT_EQ(view.value, "");

    // Enter on empty input still counts as handled, but OnEnter is not called.
    EXPECT_TRUE(press(InputKey::Enter)); // nothing to send: swallowed, nothing happens
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(InputLineTest, CtrlEnterStartsANewLineAtTheCaret) {
    view.type("/join #a");
    EXPECT_TRUE(press(InputKey::Enter, true));
    view.type("/join #b");
    EXPECT_EQ(view.value, "/join #a\n/join #b");
    EXPECT_TRUE(entered.empty());
}

TEST_F(InputLineTest, RunCommandsOffersEachLineToOnInputBeforeExecutingIt) {
    Lines calls;
    line.OnInput = [&](const std::string& text) {
        calls.push_back("input " + text);
        return text != "/halted";
    };
    line.OnExecute = [&](const std::string& text) { calls.push_back("execute " + text); };

    // The empty line never reaches OnInput. A false from OnInput skips only that line, and the
    // lines after it still run.
    line.RunCommands("/join #a\r\n\n/halted\n/join #b");

    EXPECT_EQ(calls, (Lines{"input /join #a", "execute /join #a", "input /halted", "input /join #b",
                            "execute /join #b"}));
    // The history keeps the whole text as one entry, unsplit, and the index moves past it.
    EXPECT_EQ(line.History(), Lines{"/join #a\r\n\n/halted\n/join #b"});
    EXPECT_EQ(line.HistoryIndex(), 1);
}

// Up starts at the newest entry and stays at index 0 once it reaches the oldest.
TEST_F(InputLineTest, UpAtTheFirstEntryKeepsShowingIt) {
    withHistory({"first", "second"});
    press(InputKey::Up);
    EXPECT_EQ(view.value, "second");
    press(InputKey::Up);
    EXPECT_EQ(view.value, "first");
    press(InputKey::Up);
    EXPECT_EQ(view.value, "first");
    EXPECT_EQ(line.HistoryIndex(), 0);
}

// Moving past the newest entry puts the index at the history size and empties the input.
TEST_F(InputLineTest, DownPastTheLastEntryClearsTheInput) {
    withHistory({"first", "second"});
    press(InputKey::Up);
    press(InputKey::Up);
    press(InputKey::Down);
    EXPECT_EQ(view.value, "second");
    press(InputKey::Down);
    EXPECT_EQ(view.value, "");
    EXPECT_EQ(line.HistoryIndex(), 2);
}

// Down at the end saves non-empty typed text as a new entry, so it can be reached again with Up.
TEST_F(InputLineTest, DownAtTheEndKeepsWhatWasTypedInTheHistory) {
    withHistory({"first"});
    view.type("draft");
    press(InputKey::Down);
    EXPECT_EQ(view.value, "");
    EXPECT_EQ(line.History(), (Lines{"first", "draft"}));

    press(InputKey::Down); // nothing typed: nothing added
    EXPECT_EQ(line.History().size(), 2u);
    press(InputKey::Up);
    EXPECT_EQ(view.value, "draft");
}

// Editing an entry and then moving away rewrites that entry in place instead of adding a new one.
TEST_F(InputLineTest, AnEntryEditedWhileWalkingKeepsTheEdit) {
    withHistory({"first", "second"});
    press(InputKey::Up);
    view.type(" edited");
    press(InputKey::Up);
    press(InputKey::Down);
    EXPECT_EQ(view.value, "second edited");
    EXPECT_EQ(line.History(), (Lines{"first", "second edited"}));
}

// Up is left to the control when the history is empty. In multi-line mode plain Up also goes to
// the control so it can move the caret, and Ctrl+Up walks the history instead.
TEST_F(InputLineTest, HistoryKeysAreTheControlsWhenThereIsNoHistoryOrSeveralLinesWithoutCtrl) {
    EXPECT_FALSE(press(InputKey::Up));
    withHistory({"first"});
    line.SetMultiLine(true);
    EXPECT_TRUE(view.multiLine);
    EXPECT_FALSE(press(InputKey::Up));
    EXPECT_EQ(view.value, "");
    EXPECT_TRUE(press(InputKey::Up, true));
    EXPECT_EQ(view.value, "first");
}

TEST_F(InputLineTest, TabReplacesTheLastWordWithItsCompletion) {
    std::vector<std::string> asked;
    line.OnComplete = [&](std::string_view word) -> std::optional<std::string> {
        asked.emplace_back(word);
        if (word == "bo")
            return "bob ";
        return std::nullopt;
    };
    // The completion replaces only the text after the last space, and the caret moves to the end.
    view.type("hi there bo");
    EXPECT_TRUE(press(InputKey::Tab));
    EXPECT_EQ(view.value, "hi there bob ");
    EXPECT_EQ(view.caret, view.value.size());

    // Text ending in a space gives an empty word, so OnComplete is not asked at all.
    press(InputKey::Tab); // after a space there is no word to complete
    view.setText("line one\nzz");
    press(InputKey::Tab); // the word starts after a line break too; no match leaves it
    EXPECT_EQ(view.value, "line one\nzz");
    view.setText("x " + std::string(25, 'a'));
    press(InputKey::Tab);
    // The 25-character word reaches OnComplete as 20 characters.
    EXPECT_EQ(asked, (Lines{"bo", "zz", std::string(20, 'a')}));
}

TEST_F(InputLineTest, PageKeysScrollTheConsoleThreeLines) {
    // Ten lines leave Pos at the last index, 9. PageUp moves it back three lines and PageDown
    // forward three.
    console.SetClientSize(200, 24);
    for (int i = 0; i < 10; ++i)
        console.AddFg(0, "line " + std::to_string(i));
    ASSERT_EQ(console.Pos(), 9);
    EXPECT_TRUE(press(InputKey::PageUp));
    EXPECT_EQ(console.Pos(), 6);
    EXPECT_TRUE(press(InputKey::PageDown));
    EXPECT_EQ(console.Pos(), 9);
}

} // namespace
} // namespace kelrin::test
