/*
 * Checks how TTextScroller turns mouse, wheel, scroll bar, font, border and resize input into
 * changes of its console model, and how the widget follows the model back. The ConsoleInput
 * fixture builds on ScrollerTest, whose scroller and console() give the widget and its model, and
 * whose press, move, release and segment helpers drive the mouse and find drawn text. Lines are
 * added with AddFg and read back from PaintLines(), where index 0 is the bottom drawn line and
 * higher indexes go up. Most checks compare the scroll bars with the model's Pos, Page, HorzOffset
 * and HorzRange, so the two cannot drift apart unnoticed.
 */
#include "ScrollerFixture.h"
#include "gui/FormattedClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

class ConsoleInput : public ScrollerTest {
protected:
    // The clipboard is emptied for each test so text left by an earlier test cannot satisfy the
    // clipboard checks.
    ConsoleInput() { QApplication::clipboard()->clear(); }

    static std::string clipboardText() {
        return QApplication::clipboard()->mimeData()->text().toStdString();
    }
    // Reads the bytes stored under kFormattedMimeType, which keep the formatting codes that the
    // plain text drops.
    static std::string clipboardFormatted() {
        return QApplication::clipboard()->mimeData()->data(kFormattedMimeType).toStdString();
    }
    // Sends one wheel event straight to the viewport at (50, 50) with a vertical angle delta; 120
    // is one full notch, so 60 is half of one.
    void wheel(int delta) {
        const QPointF at(50, 50);
        QWheelEvent event(at, scroller.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroller.viewport(), &event);
    }
    void addNumberedLines(int count) {
        for (int i = 0; i < count; ++i)
            console().AddFg(clWindowText, "line " + std::to_string(i));
    }
};

TEST_F(ConsoleInput, DragPutsPlainAndFormattedTextOnTheClipboard) {
    console().AddFg(clWindowText, "\x02"
                                  "bold\x02 and \x03"
                                  "04red");
    console().AddFg(clWindowText, "second line");
    // PaintLines is ordered from the bottom up: the line added first is at(1) and the newer one
    // at(0).
    const TPaintLine first = console().PaintLines().at(1);
    const TPaintLine second = console().PaintLines().at(0);
    // The drag runs from the start of the first line to a point past the end of the second, so
    // both lines are wholly selected.
    press({1, first.Top + 2});
    move({200, second.Top + 2}, Qt::LeftButton);
    release({400, second.Top + 2});

    // The plain copy drops the codes, the formatted copy keeps them, and both join lines with
    // CRLF.
    EXPECT_EQ(clipboardText(), "bold and red\r\nsecond line");
    EXPECT_EQ(clipboardFormatted(), "bold\x02 and \x03"
                                    "04red\r\nsecond line");
    // Releasing the button ends selection mode.
    EXPECT_FALSE(console().Selecting());
}

TEST_F(ConsoleInput, ClickWithoutDragLeavesTheClipboardAlone) {
    // A press and release at one point without movement must not replace what is already on the
    // clipboard.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    console().AddFg(clWindowText, "some text");
    const TPaintLine line = console().PaintLines().at(0);
    press({20, line.Top + 2});
    release({20, line.Top + 2});
    EXPECT_EQ(clipboardText(), "kept");
}

TEST_F(ConsoleInput, HandCursorOverLinksAndClickReportsTheWord) {
    std::vector<std::string> clicked;
    // OnLinkClick receives the word under the click, without the trailing space that belongs to
    // the drawn segment.
    console().OnLinkClick = [&](const std::string& word) { clicked.push_back(word); };
    console().SetUseHyperLinks(true);
    console().AddFg(clWindowText, "see https://example.org/a now");
    const Found link = segment("https://example.org/a ");
    const QPoint overLink(link.segment.X + 5, link.line.Top + 3);
    const QPoint overWord(segment("see ").segment.X + 5, link.line.Top + 3);

    // The cursor follows the pointer with no button down: a hand over the link, an arrow over
    // plain text.
    move(overLink, Qt::NoButton);
    EXPECT_EQ(scroller.viewport()->cursor().shape(), Qt::PointingHandCursor);
    move(overWord, Qt::NoButton);
    EXPECT_EQ(scroller.viewport()->cursor().shape(), Qt::ArrowCursor);
    // The pointer moves back over the link first, as a real pointer would, before the press and
    // release.
    move(overLink, Qt::NoButton);
    press(overLink);
    release(overLink);
    EXPECT_EQ(clicked, std::vector<std::string>{"https://example.org/a"});
}

TEST_F(ConsoleInput, WheelScrollsAWholeNotchAtATime) {
    addNumberedLines(30);
    const int lines = QApplication::wheelScrollLines();
    // With 30 lines Pos stands at the last index, 29.
    ASSERT_EQ(console().Pos(), 29);
    // One full notch scrolls wheelScrollLines lines; with 3 that moves Pos from 29 to 26.
    wheel(120);
    EXPECT_EQ(console().Pos(), 29 - lines);
    // A half notch is kept, not applied: Pos stays put until a second half completes the notch,
    // with 3 then reaching 23, and a full notch the other way returns to 26.
    wheel(60);
    EXPECT_EQ(console().Pos(), 29 - lines);
    wheel(60);
    EXPECT_EQ(console().Pos(), 29 - 2 * lines);
    wheel(-120);
    EXPECT_EQ(console().Pos(), 29 - lines);
    // The scroll bar is moved along with the model, not only the model.
    EXPECT_EQ(scroller.verticalScrollBar()->value(), 29 - lines);
}

TEST_F(ConsoleInput, ScrollBarsAndModelStayTogether) {
    addNumberedLines(30);
    QScrollBar* vertical = scroller.verticalScrollBar();
    EXPECT_EQ(vertical->minimum(), 0);
    // The range runs over line indexes 0 to 29, and one page step is one console page.
    EXPECT_EQ(vertical->maximum(), 29);
    EXPECT_EQ(vertical->value(), 29);
    EXPECT_EQ(vertical->pageStep(), console().Page());
    vertical->setValue(10);
    EXPECT_EQ(console().Pos(), 10);
    EXPECT_EQ(console().Items(static_cast<std::size_t>(console().PaintLines().at(0).Index)),
              "line 10");
    // Scroll bar actions reach the model: one step up is one line, one page down is Page lines.
    vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(console().Pos(), 9);
    const int page = console().Page();
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(console().Pos(), 9 + page);
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(console().Pos(), 29);
    EXPECT_EQ(vertical->value(), 29);

    // The horizontal bar is already shown before any long line is added.
    EXPECT_TRUE(scroller.horizontalScrollBar()->isVisible());
    console().AddFg(clWindowText, std::string(120, 'w'));
    QScrollBar* horizontal = scroller.horizontalScrollBar();
    EXPECT_EQ(horizontal->maximum(), console().HorzRange());
    const int before = segment(std::string(120, 'w')).segment.X;
    // Horizontal values are in pixels: at 96 every segment is drawn 96 pixels further left.
    horizontal->setValue(96);
    EXPECT_EQ(console().HorzOffset(), 96);
    EXPECT_EQ(segment(std::string(120, 'w')).segment.X, before - 96);
    horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page right is clamped at HorzRange rather than passing it.
    EXPECT_EQ(console().HorzOffset(), console().HorzRange()) << "a page right goes to the end";
    EXPECT_EQ(horizontal->value(), console().HorzRange());
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // A single horizontal step is 48 pixels.
    EXPECT_EQ(console().HorzOffset(), console().HorzRange() - 48);

    // With word wrap on there is nothing to scroll sideways, so the horizontal bar goes and the
    // client area grows to the full viewport height; processEvents lets the layout settle first.
    console().SetWordWrap(true);
    QApplication::processEvents();
    EXPECT_FALSE(scroller.horizontalScrollBar()->isVisible());
    EXPECT_EQ(console().ClientHeight(), scroller.viewport()->height());
}

TEST_F(ConsoleInput, FontChangesReachTheMeasurerBeforeTheLinesAreMeasuredAgain) {
    console().AddFg(clWindowText, "Kelrin");
    const Found before = segment("Kelrin");
    // The new font must reach the measurer before the line is laid out again, or the segment would
    // keep its old width.
    console().SetFont(TFontKind::Main, TFontSpec{"Arial", 18});
    const Found after = segment("Kelrin");
    EXPECT_EQ(after.segment.Width,
              scroller.measurer().metrics(TFontKind::Main, 0).horizontalAdvance("Kelrin"));
    // Going to 18 points makes the run more than one and a half times as wide and as tall as
    // before.
    EXPECT_GT(after.segment.Width, before.segment.Width * 3 / 2);
    EXPECT_GT(after.line.Height, before.line.Height * 3 / 2);
}

TEST_F(ConsoleInput, SingleBorderSinksTheClientArea) {
    const int width = console().ClientWidth();
    // A single border takes pixels from the viewport; the console's client width must follow the
    // viewport and come back once the border is removed.
    scroller.SetBorderStyle(TBorderStyle::bsSingle);
    QApplication::processEvents();
    EXPECT_EQ(scroller.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_LT(console().ClientWidth(), width);
    EXPECT_EQ(console().ClientWidth(), scroller.viewport()->width());
    scroller.SetBorderStyle(TBorderStyle::bsNone);
    QApplication::processEvents();
    EXPECT_EQ(console().ClientWidth(), width);
}

TEST_F(ConsoleInput, ResizingLaysTheLinesOutAgain) {
    console().SetWordWrap(true);
    console().AddFg(clWindowText, "words that wrap once the window is narrow");
    // At the fixture's size the sentence fits on one drawn line.
    EXPECT_EQ(console().DrawLineCount(), 1u);
    // Narrowing to 160 pixels must re-wrap the text into at least two drawn lines, each segment
    // ending within the client width.
    scroller.resize(160, 160);
    QApplication::processEvents();
    EXPECT_EQ(console().ClientWidth(), scroller.viewport()->width());
    EXPECT_GE(console().DrawLineCount(), 2u);
    for (const TPaintLine& line : console().PaintLines()) {
        for (const TPaintSegment& s : line.Segments)
            EXPECT_LE(s.X + s.Width, console().ClientWidth()) << s.Text;
    }
    // The vertical range is rebuilt from the new line count, up to MaxPos.
    EXPECT_EQ(scroller.verticalScrollBar()->maximum(), console().MaxPos());
}

} // namespace
} // namespace kelrin::test
