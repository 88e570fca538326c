// kelrin: the windowed client.
#include "TerminationSignals.h"
#include "gui/MainWindow.h"
#include "gui/WindowImages.h"
#include "platform/qt/ErrorReportingApplication.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"

#include <QApplication>

#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* kUsage =
    "Usage: kelrin [--data-dir DIR] "
    "[irc://host[:port]/channel | ircs://host[:port]/channel | chat file]";

// Error holds the last problem found; parsing goes on past it.
struct Options {
    std::optional<std::string> DataDir;
    std::string Argument;
    std::string Error;
};

// Qt has taken its own options (-platform, -style ...) out of the arguments by now.
Options parse(const QStringList& arguments) {
    Options options;
    // Index 0 is the program name. "--data-dir" as the final argument has no value to take, falls
    // to the "--" case and is reported as unknown.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i].toStdString();
        if (argument == "--data-dir" && i + 1 < arguments.size())
            options.DataDir = arguments[++i].toStdString();
        else if (argument.starts_with("--data-dir="))
            options.DataDir = argument.substr(11);
        else if (argument.starts_with("--"))
            options.Error = "Unknown option " + argument;
        else if (options.Argument.empty())
            options.Argument = argument;
        else
            options.Error = "Only one argument is taken, not " + argument;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Built before parsing, since QApplication::arguments needs the application object.
    kelrin::ErrorReportingApplication<QApplication> application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelrin IRC"));
    QApplication::setDesktopFileName(QStringLiteral("kelrin"));
    QApplication::setWindowIcon(kelrin::programIcon());
    const Options options = parse(QApplication::arguments());
    if (!options.Error.empty()) {
        std::cerr << options.Error << '\n' << kUsage << '\n';
        // Bad arguments exit with status 2 before any window or network is created.
        return 2;
    }
    const std::filesystem::path program = QApplication::applicationDirPath().toStdString();
    const kelrin::Folders folders = options.DataDir ? kelrin::Folders(program, *options.DataDir)
                                                    : kelrin::Folders::forProgram(program);

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::MainWindow window(reactor, network, folders);
    // Errors caught by the application are shown through the window's form.
    application.setReport(
        [&window](const std::string& message) { window.form().ShowException(message); });
    // A signal leaves as closing does, without the question about open chats.
    kelrin::TerminationSignals termination([&] {
        // Posted so closing runs from the loop, not from the signal notifier's handler.
        reactor.post([&] {
            window.form().Close();
            QApplication::quit();
        });
    });
    window.show();
    // Shown before FirstShow; an empty argument means nothing was given on the command line.
    window.form().FirstShow(options.Argument);
    return QApplication::exec();
}
