// Whole-session throughput: a flood server on loopback sends 80-byte PRIVMSG lines for one
// joined channel over TCP into a TServerForm on the Qt loop (engine, handlers, templates,
// the channel window and its console, no log). Without --widgets nothing is shown; with it
// the server and channel windows are the Qt widgets, shown on the offscreen platform. Prints
// the time from the first byte sent to the last line shown in the channel, and
// lines_per_second last. The session reads its events file as the program does; with
// --events it is the benchmarks' file of 5 levels and 200 entries (bench::EventsShape::Mixed:
// every fifth entry an ON TEXT whose text pattern the flood never matches), otherwise there
// is none.
//
//   kelrin_session_flood [--widgets] [--events] [--lines N]
#include "BenchEventsFile.h"
#include "DriverServices.h"
#include "FloodServer.h"
#include "NullViews.h"
#include "base/AtomicFile.h"
#include "gui/QtChildWindows.h"
#include "gui/ServerWindow.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"
#include "session/TServerForm.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kTimeLimitMs = 120000;
constexpr std::size_t kLineBytes = 80;

// ":nick12!user@flood.example PRIVMSG #flood :" and text up to 80 bytes in all.
std::string floodLine(long index) {
    std::string line =
        ":nick" + std::to_string(index % 50) + "!user@flood.example PRIVMSG #flood :";
    static const std::string words = "the quick brown fox jumps over the lazy dog and keeps on "
                                     "running through the channel ";
    line += words.substr(0, kLineBytes - line.size());
    return line;
}

std::string floodPayload(long lines) {
    std::string payload = ":irc.flood 001 me :Welcome\r\n:me!me@flood.example JOIN :#flood\r\n";
    payload.reserve(payload.size() + static_cast<std::size_t>(lines) * (kLineBytes + 2));
    for (long i = 0; i < lines; ++i)
        payload.append(floodLine(i)).append("\r\n");
    return payload;
}

long lineCount(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") == 0)
            return std::max(1L, std::atol(argv[i + 1]));
    }
    return 100000;
}

bool hasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0)
            return true;
    }
    return false;
}

std::filesystem::path temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelrin-flood-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The last line the channel shows once the flood is through.
std::string lastShownLine(long lines) {
    const std::string last = floodLine(lines - 1);
    return "<nick" + std::to_string((lines - 1) % 50) + "> " + last.substr(last.find(" :") + 2);
}

struct Flood {
    long lines = 0;
    long shown = 0;
    std::string last;
    std::chrono::steady_clock::time_point lastLine;
    std::vector<kelrin::CallbackHook<int, kelrin::TColor, std::string_view>::Subscription> counters;

    // Counts the channel's lines; the first is the join's own.
    void watch(kelrin::TCustomConsole& console) {
        counters.push_back(
            console.OnLineAdded.attach([this](int, kelrin::TColor, std::string_view text) {
                if (++shown == lines + 1) {
                    lastLine = std::chrono::steady_clock::now();
                    last = text;
                }
            }));
    }
};

} // namespace

int main(int argc, char** argv) {
    const bool widgets = hasFlag(argc, argv, "--widgets");
    if (widgets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without widgets there is nothing to show, so no display is needed either.
    std::unique_ptr<QCoreApplication> application;
    if (widgets)
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    Flood flood;
    flood.lines = lineCount(argc, argv);
    const std::string payload = floodPayload(flood.lines);
    const std::filesystem::path data = temporaryFolder();
    const bool events = hasFlag(argc, argv, "--events");
    if (events && !kelrin::writeFileAtomically(
                      data / "events.ini",
                      kelrin::bench::benchEventsFile(kelrin::bench::EventsShape::Mixed))) {
        std::fprintf(stderr, "cannot write the events file\n");
        return 1;
    }
    kelrin::bench::FloodServer server(payload);

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::bench::NullChildWindows nullWindows(reactor);
    kelrin::QtChildWindows widgetWindows(reactor);
    kelrin::bench::WatchedChildWindows windows(
        widgets ? static_cast<kelrin::ChildWindowFactory&>(widgetWindows) : nullWindows,
        [&flood](kelrin::TCustomConsole& console) { flood.watch(console); });
    kelrin::bench::DriverServices driver(reactor, network, data, windows);
    const kelrin::SessionServices& services = driver.services;
    kelrin::TServerFormParams params;
    params.Profile = data / "default.kpf";
    params.Host = "127.0.0.1";
    params.Port = server.port();
    params.User = {"me", "me_", "", "Flood", "me"};
    params.Network = "Flood";

    kelrin::bench::FixedMeasurer measurer;
    kelrin::TCustomConsole console(reactor, measurer);
    kelrin::bench::NullServerView view;
    kelrin::bench::NullInput input;
    std::unique_ptr<kelrin::ServerWindow> serverWindow;
    std::unique_ptr<kelrin::TServerForm> bare;
    if (widgets) {
        serverWindow = std::make_unique<kelrin::ServerWindow>(services, params);
        serverWindow->resize(800, 600);
        serverWindow->show();
    } else {
        bare = std::make_unique<kelrin::TServerForm>(services, console, view, input, params);
    }
    kelrin::TServerForm& session = widgets ? serverWindow->form() : *bare;
    session.FSock().ConnectAttempts = 1;
    session.FSock().Connect();
    const bool done = reactor.waitUntil([&] { return flood.shown > flood.lines; }, kTimeLimitMs);
    session.FSock().Disconnect();
    serverWindow.reset();
    bare.reset();
    std::filesystem::remove_all(data);
    if (!done || !server.started()) {
        std::fprintf(stderr, "only %ld of %ld lines were shown within %d ms %s\n", flood.shown,
                     flood.lines, kTimeLimitMs, server.error().c_str());
        return 1;
    }
    if (flood.last != lastShownLine(flood.lines)) {
        std::fprintf(stderr, "the last line shown was \"%s\", not \"%s\"\n", flood.last.c_str(),
                     lastShownLine(flood.lines).c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(flood.lastLine - server.firstByteTime()).count();
    std::printf("view: %s\n", widgets ? "Qt widgets, offscreen" : "none");
    std::printf("events: %s\n", events ? "5 levels, 200 entries, none run" : "no file");
    std::printf("lines: %ld\n", flood.lines);
    std::printf("bytes: %zu\n", payload.size());
    std::printf("seconds: %.3f\n", seconds);
    std::printf("lines_per_second: %.0f\n", static_cast<double>(flood.lines) / seconds);
    return 0;
}
