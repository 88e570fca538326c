// A join flood through a whole session on the Qt loop (engine, handlers, the channel window,
// no view): a server on loopback sends the nick changes of many strangers, then many joins of
// clones, then a PING. Prints how long the joins held the PING's answer back: from the first
// of the joins handled to the PONG written.
//
//   kelrin_session_join_flood [--strangers N] [--joins N]   (100,000 and 5,000 unless given)
#include "DriverServices.h"
#include "FloodServer.h"
#include "NullViews.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"
#include "session/TServerForm.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeLimitMs = 600000;
// This is the answer sent for the payload's final "PING :after.flood"; seeing it written marks the
// end of the flood.
const std::string kPong = "PONG :after.flood";

// Scans name and value pairs, so a trailing name without a value is ignored. A value that is
// missing a number or is below 1 becomes 1: "--joins 0" gives 1.
std::size_t option(int argc, char** argv, const char* name, std::size_t fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return static_cast<std::size_t>(std::max(1L, std::atol(argv[i + 1])));
    }
    return fallback;
}

std::string payload(std::size_t strangers, std::size_t joins) {
    std::string bytes = ":irc.flood 001 me :Welcome\r\n:me!me@flood.example JOIN :#a\r\n";
    for (std::size_t i = 0; i < strangers; ++i) {
        const std::string n = std::to_string(i);
        bytes += ":s" + n + "!u@stranger" + n + ".example NICK :t" + n + "\r\n";
    }
    for (std::size_t i = 0; i < joins; ++i)
        bytes += ":j" + std::to_string(i) + "!u@clone.example JOIN :#a\r\n";
    return bytes + "PING :after.flood\r\n";
}

std::filesystem::path temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelrin-joins-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place. If it fails, an empty path is returned.
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::size_t strangers = option(argc, argv, "--strangers", 100000);
    const std::size_t joins = option(argc, argv, "--joins", 5000);
    kelrin::bench::FloodServer server(payload(strangers, joins));
    const std::filesystem::path data = temporaryFolder();

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::bench::NullChildWindows windows(reactor);
    kelrin::bench::DriverServices driver(reactor, network, data, windows);
    kelrin::TServerFormParams params;
    params.Profile = data / "default.kpf";
    params.Host = "127.0.0.1";
    params.Port = server.port();
    params.User = {"me", "me_", "", "Join flood", "me"};
    params.Network = "Flood";
    kelrin::bench::FixedMeasurer measurer;
    kelrin::TCustomConsole console(reactor, measurer);
    kelrin::bench::NullServerView view;
    kelrin::bench::NullInput input;
    kelrin::TServerForm session(driver.services, console, view, input, params);

    // These stay empty unless j0's join was handled and the PONG was written, which the failure
    // check relies on.
    std::optional<Clock::time_point> firstJoin;
    std::optional<Clock::time_point> pong;
    kelrin::TZeZI& sock = session.FSock();
    // Each wrapper keeps the session's own handler by value and calls it after taking the time, so
    // the session still handles every join and every send.
    sock.OnJoin = [&, handler = sock.OnJoin](const std::string& nick, const std::string& address,
                                             const std::string& channel) {
        // Only j0, the first clone, starts the clock. Its join follows every stranger's NICK line.
        if (!firstJoin && nick == "j0")
            firstJoin = Clock::now();
        handler(nick, address, channel);
    };
    sock.OnSend = [&, handler = sock.OnSend](const std::string& line) {
        if (line == kPong)
            pong = Clock::now();
        handler(line);
    };
    sock.ConnectAttempts = 1;
    sock.Connect();
    const bool done = reactor.waitUntil([&] { return pong.has_value(); }, kTimeLimitMs);
    // The address count is read before Disconnect.
    const std::size_t known = session.Addresses().Size();
    sock.Disconnect();
    std::filesystem::remove_all(data);
    if (!done || !firstJoin || !server.started()) {
        std::fprintf(stderr, "the PING after the flood was not answered within %d ms %s\n",
                     kTimeLimitMs, server.error().c_str());
        return 1;
    }
    std::printf("strangers: %zu\n", strangers);
    std::printf("joins: %zu\n", joins);
    std::printf("addresses_known: %zu\n", known);
    std::printf("flood_seconds: %.3f\n",
                std::chrono::duration<double>(*pong - server.firstByteTime()).count());
    std::printf("joins_to_pong_ms: %.1f\n",
                std::chrono::duration<double, std::milli>(*pong - *firstJoin).count());
    return 0;
}
