// Whole-session throughput: a flood server on loopback sends 80-byte PRIVMSG lines for one
// joined channel over TCP into a TServerForm on the Qt loop (engine, handlers, templates,
// the channel window and its console, no log, no view). Prints the time from the first byte
// sent to the last line shown in the channel, and lines_per_second last.
//
//   kelrin_session_flood [--lines N]
#include "FloodServer.h"
#include "NullViews.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"
#include "session/TServerForm.h"

#include <QCoreApplication>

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

std::filesystem::path temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelrin-flood-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const long lines = lineCount(argc, argv);
    const std::string payload = floodPayload(lines);
    const std::filesystem::path data = temporaryFolder();
    kelrin::bench::FloodServer server(payload);

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::TNamedColors colors;
    kelrin::TMessageFormats formats;
    formats.SetDefaults();
    kelrin::LogFileTable logs(reactor);
    kelrin::bench::NullMainWindow main(reactor);
    kelrin::bench::NullDialogs dialogs;
    kelrin::bench::NullChildWindows windows(reactor);
    long shown = 0;
    std::chrono::steady_clock::time_point lastLine;
    std::string last;
    std::vector<kelrin::CallbackHook<int, kelrin::TColor, std::string_view>::Subscription> counters;
    windows.OnCreated = [&](kelrin::TCustomConsole& console) {
        counters.push_back(
            console.OnLineAdded.attach([&](int, kelrin::TColor, std::string_view text) {
                if (++shown == lines + 1) {
                    lastLine = std::chrono::steady_clock::now();
                    last = text;
                }
            }));
    };
    const kelrin::SessionServices services{reactor, network, kelrin::Folders(data, data),
                                           main,    dialogs, dialogs,
                                           colors,  formats, logs,
                                           windows, {},      {}};
    kelrin::bench::FixedMeasurer measurer;
    kelrin::TCustomConsole console(reactor, measurer);
    kelrin::bench::NullServerView view;
    kelrin::bench::NullInput input;
    kelrin::TServerFormParams params;
    params.Profile = data / "default.kpf";
    params.Host = "127.0.0.1";
    params.Port = server.port();
    params.User = {"me", "me_", "", "Flood", "me"};
    params.Network = "Flood";
    int status = 0;
    {
        kelrin::TServerForm session(services, console, view, input, params);
        session.FSock().ConnectAttempts = 1;
        session.FSock().Connect();
        if (!reactor.waitUntil([&] { return shown > lines; }, kTimeLimitMs) || !server.started()) {
            std::fprintf(stderr, "only %ld of %ld lines were shown within %d ms %s\n", shown, lines,
                         kTimeLimitMs, server.error().c_str());
            status = 1;
        }
        session.FSock().Disconnect();
    }
    std::filesystem::remove_all(data);
    const std::string expected = "<nick" + std::to_string((lines - 1) % 50) + "> " +
                                 floodLine(lines - 1).substr(floodLine(lines - 1).find(" :") + 2);
    if (status == 0 && last != expected) {
        std::fprintf(stderr, "the last line shown was \"%s\", not \"%s\"\n", last.c_str(),
                     expected.c_str());
        status = 1;
    }
    if (status != 0)
        return status;
    const double seconds = std::chrono::duration<double>(lastLine - server.firstByteTime()).count();
    std::printf("lines: %ld\n", lines);
    std::printf("bytes: %zu\n", payload.size());
    std::printf("seconds: %.3f\n", seconds);
    std::printf("lines_per_second: %.0f\n", static_cast<double>(lines) / seconds);
    return 0;
}
