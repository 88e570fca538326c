// Whole-engine throughput: a flood server on loopback sends IRC lines over TCP into a TZeZI on
// the Qt loop (QtTcpStream, line reader, ProcessLine, events with no-op handlers). Prints
// the time from the first byte sent to the last line dispatched, and lines_per_second last.
//
//   kelrin_engine_flood [--lines N]
#include "BusyChannelTraffic.h"
#include "FloodServer.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"
#include "protocol/TZeZI.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int timeLimitMs = 120000;

long expectedPings(long lines) {
    long pings = 0;
    const std::vector<std::string>& mix = kelrin::bench::busyChannelLines();
    for (long i = 0; i < lines; ++i)
        pings += mix[static_cast<std::size_t>(i) % mix.size()].starts_with("PING") ? 1 : 0;
    return pings;
}

std::string floodPayload(long lines) {
    std::string payload;
    payload.reserve(static_cast<std::size_t>(lines) * 72);
    const std::vector<std::string>& mix = kelrin::bench::busyChannelLines();
    for (long i = 0; i < lines; ++i)
        payload.append(mix[static_cast<std::size_t>(i) % mix.size()]).append("\r\n");
    return payload;
}

long lineCount(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") == 0)
            return std::max(1L, std::atol(argv[i + 1]));
    }
    return 1000000;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const long lines = lineCount(argc, argv);
    const std::string payload = floodPayload(lines);
    kelrin::bench::FloodServer server(payload);

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::TZeZI engine(reactor, network);
    engine.UserInfo.Nick = "me";
    engine.Host = "127.0.0.1";
    engine.Port = server.port();
    engine.ConnectAttempts = 1;
    kelrin::bench::assignNoOpHandlers(engine);
    long dispatched = 0;
    std::chrono::steady_clock::time_point lastLine;
    engine.OnRaw = [&](const std::string&) {
        if (++dispatched == lines)
            lastLine = std::chrono::steady_clock::now();
    };
    long pongs = 0;
    engine.OnSend = [&](const std::string& line) { pongs += line.starts_with("PONG ") ? 1 : 0; };
    engine.Connect();

    if (!reactor.waitUntil([&] { return dispatched >= lines; }, timeLimitMs) || !server.started()) {
        std::fprintf(stderr, "only %ld of %ld lines arrived within %d ms %s\n", dispatched, lines,
                     timeLimitMs, server.error().c_str());
        return 1;
    }
    engine.Disconnect();
    // Every PING of the mix must have been answered, or lines were not really handled.
    if (pongs != expectedPings(lines)) {
        std::fprintf(stderr, "%ld PONGs sent for %ld PINGs\n", pongs, expectedPings(lines));
        return 1;
    }

    const double seconds = std::chrono::duration<double>(lastLine - server.firstByteTime()).count();
    std::printf("lines: %ld\n", lines);
    std::printf("pongs_sent: %ld\n", pongs);
    std::printf("bytes: %zu\n", payload.size());
    std::printf("seconds: %.3f\n", seconds);
    std::printf("megabytes_per_second: %.1f\n",
                static_cast<double>(payload.size()) / seconds / 1e6);
    std::printf("lines_per_second: %.0f\n", static_cast<double>(lines) / seconds);
    return 0;
}
