// Renders a channel window off screen into channel-window.png in the build folder, so the
// whole window can be looked at; checks that its parts are drawn where they belong.
#include "ChildWindowFixture.h"
#include "display/CustomConsole.h"

namespace kelrin::test {
namespace {

// Text is smoothed, so its colour shows as shades; a pixel counts when it is clearly that hue.
bool reddish(QRgb pixel) {
    // Thresholds for a strong red: the white-on-red background passes, while anti-aliased edges
    // blended toward the background mostly do not.
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}
bool greenish(QRgb pixel) {
    return qGreen(pixel) > 150 && qRed(pixel) < 100 && qBlue(pixel) < 100;
}

// QRect's right() and bottom() are inside the rectangle, so both loops include the last column and
// row.
int pixelsWhere(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

void fillChannel(ChildWindow& window, const TNamedColors& colors, const TPrefixChars& prefixes) {
    TChildForm& form = window.form();
    form.SetModeString("nt");
    // The \x02 pairs mark "#kelrin" as bold in the topic; the title check below expects them
    // removed.
    form.SetTopic("Welcome to \x02#kelrin\x02, the client's own channel");
    form.SetLabel("me on TestNet");
    TCustomConsole& console = window.scroller().console();
    const TColor fg = colors.Get(NamedColor::clOutputFg);
    console.AddBmp(2, colors.Get(NamedColor::clJoin), "Joins: alice (alice@example.org)");
    console.AddBmp(6, colors.Get(NamedColor::clTopic), "Topic: Welcome to #kelrin");
    // The literals are split after each \x03 because a C++ hex escape takes every following hex
    // digit, so "\x0304" would become a single character rather than \x03 followed by the colour
    // number 04.
    console.AddFg(fg, "<alice> colours: \x03"
                      "04red\x03 \x03"
                      "09green\x03 \x03"
                      "12blue\x03 and \x02"
                      "bold\x02 \x1Funderlined\x1F");
    console.AddFg(fg, "<bob> see https://kelrin.example for the \x16manual\x16 :)");
    console.AddBmp(1, colors.Get(NamedColor::clAction), "carl waves at everyone");
    console.AddFg(colors.Get(NamedColor::clMyText), "<me> \x03"
                                                    "0,4 white on red \x03 hello!");

    // Six names, four with a status prefix, give the "6 members" checked below; EndNames closes
    // the list.
    form.Nicks().AddNames("carl +bob %gina @alice ~frank @me", prefixes);
    form.Nicks().EndNames();
    form.LinkClick("<alice>");
    window.input().setText("Hello \x02"
                           "everyone");
}

TEST_F(ChildWindowTest, ChannelWindowPicture) {
    // The profile turns timestamps on, so console lines are drawn with them.
    ChildWindow& channel = open("#kelrin", TWindowKind::wtChannel, "[Layout]\r\nTimestamps=1\r\n");
    fillChannel(channel, colors, host.prefixes);
    channel.resize(720, 320);
    QApplication::processEvents();

    // Converting to RGB32 gives image.pixel() plain RGB values to test, whatever format grab()
    // returned.
    const QImage image = channel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString file = QStringLiteral(KELRIN_PICTURE_DIR "/channel-window.png");
    ASSERT_TRUE(image.save(file, "PNG")) << file.toStdString();

    EXPECT_EQ(channel.windowTitle(), "#kelrin [nt]: Welcome to #kelrin, the client's own channel");
    // The console's viewport is mapped into the window's coordinates so that it lines up with the
    // grabbed image.
    const QRect console = channel.scroller().viewport()->geometry().translated(
        channel.scroller().mapTo(&channel, QPoint()));
    EXPECT_GT(pixelsWhere(image, console, reddish), 100); // the white-on-red background
    EXPECT_GT(pixelsWhere(image, console, greenish), 5);  // the word in colour 9

    const QRect panel(channel.nickPanel().mapTo(&channel, QPoint()), channel.nickPanel().size());
    // The nick panel must sit wholly to the right of the console.
    EXPECT_GT(panel.left(), console.right());
    EXPECT_EQ(channel.nickPanel().memberCount().text(), "6 members");
    EXPECT_TRUE(channel.opsPanel().isVisible());
    const QRect input(channel.input().mapTo(&channel, QPoint()), channel.input().size());
    // The input line fills the bottom row of the window and is 21 pixels high at this size.
    EXPECT_EQ(input.bottom(), image.height() - 1);
    EXPECT_EQ(input.height(), 21);
}

} // namespace
} // namespace kelrin::test
