/*
 * Checks that a log opened in the log viewer shows its colour and bold codes as formatting instead
 * of text. The fixture writes a Logs folder holding an empty DCC log and a channel log whose
 * second line carries a colour code, a bold code and a colour pair, and it sets the output
 * palette. The test switches the filter and double-clicks the log. It then checks the console's
 * text and parts, and finally the grabbed pixels of each part, which boxOf locates.
 */
#include "gui/LogViewerWindow.h"

#include "FakeReactor.h"
#include "ScrollerFixture.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "display/NamedColors.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kOlive = 0xFF808000; // colour 7 of the viewer's palette (orange in the other)
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kPurple = 0xFF800080;

QStringList texts(const QListWidget& list) {
    QStringList out;
    for (int row = 0; row < list.count(); ++row)
        out << list.item(row)->text();
    return out;
}

// Sends press, release, double-click and release to the viewport, the order a real double-click
// produces, with the button held only on press and double-click; positions are viewport
// coordinates taken from the row's visual rectangle.
void doubleClick(QListWidget& list, int row) {
    QWidget* target = list.viewport();
    const QPointF at = list.visualItemRect(list.item(row)).center();
    const QPointF global = target->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

class LogViewerWindowTest : public testing::Test {
protected:
    LogViewerWindowTest() {
        std::filesystem::create_directories(temp / "Logs");
        EXPECT_TRUE(writeFileAtomically(temp / "Logs/bob.dcc", "").ok);
        EXPECT_TRUE(writeFileAtomically(temp / "Logs/#kelrin.log",
                                        "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                        "[12:00] \x03"
                                        "7olive\x03 \x02"
                                        "bold\x02 \x03"
                                        "0,2navy\r\n")
                        .ok);
        // A white background and black foreground give the pixel checks a known backdrop, and bold
        // is set to purple so its ink differs from plain text.
        colors.Set(NamedColor::clOutputBg, rgb(0xFF, 0xFF, 0xFF));
        colors.Set(NamedColor::clOutputFg, rgb(0, 0, 0));
        colors.Set(NamedColor::clBoldText, rgb(0x80, 0x00, 0x80));
    }

    // The segment drawing text on the bottom page, less a pixel at each side.
    static QRect boxOf(const TCustomConsole& console, const std::string& text) {
        for (const TPaintLine& line : console.PaintLines()) {
            for (const TPaintSegment& s : line.Segments) {
                // The first segment whose text matches wins; the one-pixel inset on each side
                // keeps the box off the edges next to neighbouring segments.
                if (s.Text == text)
                    return QRect(s.X + 1, line.Top, s.Width - 2, line.Height);
            }
        }
        // ADD_FAILURE marks the test failed but lets it go on with an empty rectangle.
        ADD_FAILURE() << "no segment \"" << text << "\"";
        return {};
    }

    FakeReactor reactor;
    TemporaryFolder temp;
    TNamedColors colors;
};

TEST_F(LogViewerWindowTest, DoubleClickedLogShowsItsCodesAsFormatting) {
    LogViewerWindow window(reactor, colors, temp / "Logs");
    window.resize(640, 240);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Log Viewer");
    EXPECT_EQ(window.openFolderButton().text(), "Open folder...");
    EXPECT_EQ(window.filterBox().currentText(), "DCC log files");
    // The filter starts on DCC logs, so only the empty bob.dcc is listed.
    EXPECT_EQ(texts(window.fileList()), QStringList{"bob.dcc"});

    window.filterBox().setCurrentIndex(1);
    ASSERT_EQ(texts(window.fileList()), QStringList{"#kelrin.log"});
    doubleClick(window.fileList(), 0);
    QApplication::processEvents();

    const TCustomConsole& console = window.scroller().console();
    // Two raw lines, the session header and the timestamped line, and the codes are gone from the
    // buffer text.
    ASSERT_EQ(console.RawLineCount(), 2u);
    EXPECT_EQ(console.BufferText(), "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                    "[12:00] olive bold navy");
    const TRawLine line = console.RawLine(1);
    // The line splits at each change of format into "[12:00] ", "olive", " ", "bold", " ", "navy".
    ASSERT_EQ(line.Parts.size(), 6u);
    EXPECT_EQ(line.Parts[1].Text, "olive");
    EXPECT_EQ(line.Parts[1].FgColor, rgb(0x80, 0x80, 0x00));
    EXPECT_EQ(line.Parts[3].Text, "bold");
    EXPECT_EQ(line.Parts[3].Style, fsBold);
    EXPECT_EQ(line.Parts[5].Text, "navy");
    EXPECT_EQ(line.Parts[5].BgColor, rgb(0x00, 0x00, 0x80));

    const QImage image =
        window.scroller().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(inkIn(image, boxOf(console, "olive"), kOlive, kWhite), 0.9);
    EXPECT_GT(inkIn(image, boxOf(console, "bold"), kPurple, kWhite), 0.9);
    const QRect navy = boxOf(console, "navy");
    // The colour pair makes navy the background, so the box's top-left pixel is navy and the text
    // ink is white.
    EXPECT_EQ(image.pixel(navy.topLeft()), kNavy);
    EXPECT_GT(inkIn(image, navy, kWhite, kNavy), 0.9);
}

} // namespace
} // namespace kelrin::test
