/*
 * Exercises the text inputs that let users type formatting codes, TInputMemo, TInputEdit and
 * TNumericEdit, plus copying from a console into a memo. Keys are sent with QTest and each test
 * reads the text back as bytes through bytesOf, so the control bytes that Ctrl keys insert compare
 * as literals. putOnClipboard and pure stand in for the clipboard contents and the colour dialog,
 * a ColorChooser being a function from a parent widget to an optional colour. The memo tests also
 * check which keys reach a window-level key handler and in what order.
 */
#include "ScrollerFixture.h"
#include "gui/FormattedClipboard.h"
#include "gui/TInputEdit.h"
#include "gui/TInputMemo.h"
#include "gui/TNumericEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

// TInputMemo hands its text back as a std::string, so codes compare byte for byte.
std::string bytesOf(const TInputMemo& memo) {
    return memo.text();
}

std::string bytesOf(const QLineEdit& edit) {
    return edit.text().toStdString();
}

using namespace std::string_literals;

// Fills in only the parts given, so either may be absent to test the fallback from formatted to
// plain text; the clipboard takes ownership of the QMimeData.
void putOnClipboard(const std::optional<std::string>& formatted,
                    const std::optional<std::string>& plain) {
    auto* data = new QMimeData;
    if (plain)
        data->setText(QString::fromStdString(*plain));
    if (formatted)
        data->setData(kFormattedMimeType, QByteArray::fromStdString(*formatted));
    QApplication::clipboard()->setMimeData(data);
}

// Returns a chooser that always picks color and, when asked is given, counts how often it was
// opened.
ColorChooser pure(QColor color, int* asked = nullptr) {
    return [color, asked](QWidget*) -> std::optional<QColor> {
        if (asked)
            ++*asked;
        return color;
    };
}

class InputMemoTest : public testing::Test {
protected:
    // The memo is shown and focused so QTest key clicks reach it.
    InputMemoTest() {
        memo.show();
        memo.setFocus();
    }
    void ctrl(Qt::Key key) { QTest::keyClick(&memo, key, Qt::ControlModifier); }

    TInputMemo memo;
};

TEST_F(InputMemoTest, CtrlKThenNumbersGiveAColourCode) {
    ctrl(Qt::Key_K);
    QTest::keyClicks(&memo, "4,8");
    EXPECT_EQ(bytesOf(memo), "\x03"
                             "4,8");
}

TEST_F(InputMemoTest, CtrlLettersPutTheirCodesIn) {
    for (Qt::Key key : {Qt::Key_B, Qt::Key_U, Qt::Key_O, Qt::Key_R, Qt::Key_N, Qt::Key_F, Qt::Key_S,
                        Qt::Key_W, Qt::Key_Y})
        ctrl(key);
    EXPECT_EQ(bytesOf(memo), "\x02\x1F\x0F\x16\x16\x11\x12\x13\x19");
}

TEST_F(InputMemoTest, PlainTabInsertsNothingAndCtrlIInsertsItalic) {
    QTest::keyClicks(&memo, "ab");
    // Tab is not inserted as a character.
    QTest::keyClick(&memo, Qt::Key_Tab);
    EXPECT_EQ(bytesOf(memo), "ab");
    ctrl(Qt::Key_I);
    EXPECT_EQ(bytesOf(memo), "ab\x16");
}

TEST_F(InputMemoTest, EnterNeverBreaksTheLineByItself) {
    QTest::keyClicks(&memo, "ab");
    // Neither Return, Ctrl+Return nor Ctrl+J adds a line break; breaks come only from paste,
    // below.
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ControlModifier);
    ctrl(Qt::Key_J);
    EXPECT_EQ(bytesOf(memo), "ab");
}

TEST_F(InputMemoTest, TheWindowSeesItsKeysFirst) {
    std::vector<std::string> keys;
    // The handler gets the key's InputKey value and whether Ctrl was held, and answers key != Up.
    memo.setKeyHandler([&](InputKey key, bool withCtrl) {
        keys.push_back(std::to_string(static_cast<int>(key)) + (withCtrl ? "+ctrl" : ""));
        return key != InputKey::Up;
    });
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Tab);
    QTest::keyClick(&memo, Qt::Key_Up);
    QTest::keyClick(&memo, Qt::Key_PageDown);
    // Ctrl+Tab never reaches the handler, so only four keys are recorded; Return, Tab, Up and
    // PageDown show as 0, 1, 2 and 5.
    QTest::keyClick(&memo, Qt::Key_Tab, Qt::ControlModifier); // the window switcher's
    EXPECT_EQ(keys, (std::vector<std::string>{"0+ctrl", "1", "2", "5"}));
}

TEST_F(InputMemoTest, ColourPickerAppendsTheCodeAtTheEndWhereverTheCaretIs) {
    int asked = 0;
    memo.setColorChooser(pure(QColor(255, 0, 0), &asked));
    QTest::keyClicks(&memo, "hello world");
    // Six Left presses put the caret before "world"; the code still goes after the last letter.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&memo, Qt::Key_Left);
    ctrl(Qt::Key_E);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bytesOf(memo), "hello world\x04"
                             "FF0000");
    // The caret ends after the inserted code: 11 letters, the code byte and six hex digits give
    // 18.
    EXPECT_EQ(memo.textCursor().position(), 18);

    memo.setColorChooser([](QWidget*) { return std::optional<QColor>(); });
    // Ctrl+M opens the same chooser.
    ctrl(Qt::Key_M); // cancelled: nothing changes
    EXPECT_EQ(bytesOf(memo), "hello world\x04"
                             "FF0000");
}

TEST_F(InputMemoTest, PastePrefersTheFormattedTextAndKeepsLineBreaks) {
    // The s suffix keeps the embedded NUL in the formatted bytes; the paste stops there, and CRLF
    // becomes LF.
    putOnClipboard("\x02"
                   "bold\x02\r\nnext\0ignored"s,
                   "bold\r\nnext");
    ctrl(Qt::Key_V);
    EXPECT_EQ(bytesOf(memo), "\x02"
                             "bold\x02\nnext");

    memo.clear();
    // Without a formatted part the plain text is pasted, again with CRLF turned into LF.
    putOnClipboard(std::nullopt, "plain\r\ntext");
    ctrl(Qt::Key_V);
    EXPECT_EQ(bytesOf(memo), "plain\ntext");
}

class CopyPasteTest : public ScrollerTest {};

TEST_F(CopyPasteTest, TextCopiedFromAConsoleKeepsItsCodesWhenPastedIntoAnInput) {
    console().AddFg(clWindowText, "say \x03"
                                  "04red\x03 and \x02"
                                  "bold");
    const TPaintLine line = console().PaintLines().at(0);
    // Selecting the whole line in the console puts its formatted copy on the clipboard for the
    // memo below.
    press({1, line.Top + 2});
    move({600, line.Top + 2}, Qt::LeftButton);
    release({600, line.Top + 2});

    TInputMemo memo;
    memo.show();
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.text(), "say \x03"
                           "04red\x03 and \x02"
                           "bold");
}

class InputEditTest : public testing::Test {
protected:
    // The line edit is only shown, not focused; QTest sends keys to it directly.
    InputEditTest() { edit.show(); }
    TInputEdit edit;
};

TEST_F(InputEditTest, CtrlKeysPutCodesInAndTabIsItalic) {
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClicks(&edit, "4,8");
    QTest::keyClick(&edit, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(edit), "\x03"
                             "4,8\x16\x1F");
}

TEST_F(InputEditTest, EnterInsertsNothingButStillReachesTheDialog) {
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);
    QTest::keyClicks(&edit, "topic");
    // Return inserts nothing, yet returnPressed still fires once, so the owning dialog still sees
    // it.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(bytesOf(edit), "topic");
    EXPECT_EQ(returned.count(), 1);
}

TEST_F(InputEditTest, ColourDialogAndFormattedPaste) {
    edit.setColorChooser(pure(QColor(0x12, 0xAB, 0x0C)));
    QTest::keyClicks(&edit, "name");
    QTest::keyClick(&edit, Qt::Key_Home);
    // With the caret at Home, Ctrl+E still appends the code after "name"; the caret then stands at
    // 11, the end: 4 letters, the code byte and six hex digits.
    QTest::keyClick(&edit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(edit), "name\x04"
                             "12AB0C");
    EXPECT_EQ(edit.cursorPosition(), 11);

    putOnClipboard("\x1F"
                   "under",
                   "under");
    // The formatted part wins over the plain one and goes in at the caret, which is at the end.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(edit), "name\x04"
                             "12AB0C\x1F"
                             "under");
}

TEST(NumericEditTest, TypingGivesDigitsAndMinusOnly) {
    TNumericEdit edit;
    edit.show();
    // Only digits and the minus sign survive typing: -12a 3.4x keeps -, 1, 2, 3 and 4.
    QTest::keyClicks(&edit, "-12a 3.4x");
    EXPECT_EQ(edit.text(), "-1234");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "-123");
    // paste() is expected to insert the clipboard text as it is, letters included.
    QApplication::clipboard()->setText(QStringLiteral("9z"));
    edit.paste();
    EXPECT_EQ(edit.text(), "-1239z");
}

} // namespace
} // namespace kelrin::test
