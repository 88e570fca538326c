// kelrin-console-demo: a window showing what the text console draws; with --png FILE it
// renders the window off screen into a PNG instead.
#include "ConsoleDemo.h"
#include "gui/TTextScroller.h"
#include "platform/qt/QtReactor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>

#include <iostream>
#include <string>
#include <string_view>

namespace {

// The platform is chosen before the options are parsed, so this looks for the option itself.
bool wantsPng(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--png" || arg.starts_with("--png="))
            return true;
    }
    return false;
}

int firstLineStarting(const kelrin::TCustomConsole& console, const std::string& text) {
    for (std::size_t i = 0; i < console.DrawLineCount(); ++i) {
        if (console.Items(i).starts_with(text))
            return static_cast<int>(i);
    }
    return -1;
}

// The middle row of display line `index` in client pixels, counted up from the bottom line.
int rowOf(const kelrin::TCustomConsole& console, int index) {
    int bottom = console.ClientHeight();
    for (int i = console.Pos(); i > index; --i)
        bottom -= console.DrawLine(static_cast<std::size_t>(i)).Height;
    return bottom - console.DrawLine(static_cast<std::size_t>(index)).Height / 2;
}

// A drag from the smileys into the wrapped line, so the picture shows a selection: partly
// selected lines on the complement of their background, the whole line between in the
// selection colour, and inverted smileys.
void selectSample(kelrin::TCustomConsole& console) {
    const int first = firstLineStarting(console, "<bob>");
    const int last = firstLineStarting(console, "<carol>") + 1;
    if (first < 0 || last <= first)
        return;
    console.MouseDown(kelrin::TMouseButton::Left, 300, rowOf(console, first));
    console.MouseMove(420, rowOf(console, last), true);
}

// Tall enough for every line, so the window opens on the whole tour.
int contentHeight(const kelrin::TCustomConsole& console) {
    int height = 0;
    for (std::size_t i = 0; i < console.DrawLineCount(); ++i)
        height += console.DrawLine(i).Height;
    return height + 4;
}

} // namespace

int main(int argc, char** argv) {
    if (wantsPng(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelrin-console-demo"));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Shows every colour, style, glyph and smiley of the text console."));
    options.addHelpOption();
    const QCommandLineOption pngOption(QStringLiteral("png"),
                                       QStringLiteral("Render off screen into this PNG file."),
                                       QStringLiteral("file"));
    options.addOption(pngOption);
    options.process(application);

    kelrin::QtReactor reactor;
    kelrin::TTextScroller scroller(reactor);
    scroller.setWindowTitle(QStringLiteral("Kelrin IRC console"));
    scroller.resize(780, 400);
    kelrin::fillConsoleDemo(scroller.console());
    scroller.resize(780, contentHeight(scroller.console()));
    scroller.show();
    if (!options.isSet(pngOption))
        return application.exec();
    QApplication::processEvents();
    selectSample(scroller.console());
    const QString file = options.value(pngOption);
    if (!scroller.grab().save(file, "PNG")) {
        std::cerr << "kelrin-console-demo: cannot write " << file.toStdString() << "\n";
        return 1;
    }
    return 0;
}
