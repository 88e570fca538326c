// kelrin-headless: the client as lines on stdout and typed lines on stdin.
#include "HeadlessClient.h"
#include "StdinLines.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"
#include "protocol/TZeZI.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelrin-headless"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral(
        "Kelrin IRC as text: type \"/server host[:port]\" (host:+port for TLS) to connect, "
        "then IRC commands; \"/quit [message]\" leaves."));
    options.addHelpOption();
    const QCommandLineOption nickOption(QStringLiteral("nick"),
                                        QStringLiteral("The nick to register with."),
                                        QStringLiteral("nick"), QStringLiteral("kelrin"));
    options.addOption(nickOption);
    options.process(application);

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::TZeZI engine(reactor, network);
    kelrin::HeadlessClient client(
        engine, [](const std::string& line) { std::cout << line << std::endl; },
        options.value(nickOption).toStdString());
    kelrin::StdinLines input(
        [&](const std::string& line) {
            if (client.typed(line))
                return true;
            QCoreApplication::quit();
            return false;
        },
        [&] {
            client.endOfInput();
            QCoreApplication::quit();
        });
    return QCoreApplication::exec();
}
