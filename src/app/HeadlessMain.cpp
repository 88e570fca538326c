// kelrin-headless: the client as lines on stdout and typed lines on stdin.
#include "StdinLines.h"
#include "TerminationSignals.h"
#include "app/headless/HeadlessClient.h"
#include "platform/qt/ErrorReportingApplication.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Flushes after every line so a reader on a pipe sees each line at once rather than when the
// buffer fills.
void printLine(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const kelrin::ParsedOptions parsed = kelrin::ParseHeadlessOptions(arguments);
    // Help goes to stdout and exits 0; a parse error goes to stderr with the usage text and exits
    // 2.
    if (!parsed.Error.empty() || parsed.Options.Help) {
        (parsed.Options.Help ? std::cout : std::cerr)
            << parsed.Error << (parsed.Error.empty() ? "" : "\n") << kelrin::HeadlessOptions::kUsage
            << '\n';
        return parsed.Options.Help ? 0 : 2;
    }
    const kelrin::HeadlessOptions& options = parsed.Options;

    kelrin::ErrorReportingApplication<QCoreApplication> application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelrin-headless"));
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    // A --data-dir value overrides the folders derived from the program's own directory.
    kelrin::Folders folders = options.DataDir ? kelrin::Folders(program, *options.DataDir)
                                              : kelrin::Folders::forProgram(program);

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::HeadlessClient client(reactor, network, folders, options, printLine);
    // Leaving runs from the loop, never from inside a handler that is still at work.
    const auto leave = [&] {
        // Posting defers shutdown and quit to the loop; leave is shared by the client's close
        // event, the signals and end of input.
        reactor.post([&] {
            client.Shutdown();
            QCoreApplication::quit();
        });
    };
    client.OnClose = leave;
    // Once the client runs, errors are shown through its form; before that they go to stderr.
    application.setReport([&](const std::string& message) {
        if (client.Running())
            client.Form().ShowException(message);
        else
            std::cerr << message << '\n';
    });
    // Started before signals and stdin are watched, so no typed line can arrive before the form
    // exists.
    client.Start();
    kelrin::TerminationSignals termination(leave);
    kelrin::StdinLines input(
        [&](const std::string& line) {
            client.Typed(line);
            // Always true, so no single line stops stdin from being read.
            return true;
        },
        [&] {
            // Without ExitOnEof the client keeps running after stdin has ended.
            if (options.ExitOnEof)
                leave();
        });
    return QCoreApplication::exec();
}
