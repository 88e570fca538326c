// Whole-engine throughput: a flood server on loopback sends IRC lines over TCP into a TZeZI on
// the Qt loop (QtTcpStream, line reader, ProcessLine, events with no-op handlers). Prints
// the time from the first byte sent to the last line dispatched, and lines_per_second last.
//
//   kelrin_engine_flood [--lines N]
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

// Traffic of a busy channel: messages, joins, parts, quits, modes, CTCP, numerics, PING.
const std::vector<std::string> lineMix = {
    ":alice!~alice@host-81-2-69-142.example.net PRIVMSG #linux :anyone know how to fix grub?",
    ":bob!bob@user/bob PRIVMSG #linux :boot a live usb, chroot and run grub-install again",
    ":carol!~c@2001:db8::42 PRIVMSG #linux :or use the rescue entry in the firmware menu",
    ":erin!~erin@erin.users.example.org JOIN #linux",
    ":alice!~alice@host-81-2-69-142.example.net PRIVMSG #linux :\x01"
    "ACTION tries that\x01",
    ":frank!frank@203.0.113.9 PRIVMSG flooded :hi, got a minute?",
    ":bob!bob@user/bob NOTICE flooded :your build finished",
    ":gina!~gina@198.51.100.23 PART #linux :see you",
    ":ChanServ!ChanServ@services. MODE #linux +o erin",
    ":irc.example.net 353 flooded = #linux :@ChanServ +alice bob carol dave erin frank gina",
    ":irc.example.net 366 flooded #linux :End of /NAMES list.",
    ":irc.example.net 332 flooded #linux :Linux help | be patient | use a paste site",
    ":hank!hank@hank.example.com QUIT :Ping timeout: 240 seconds",
    ":frank!frank@203.0.113.9 PRIVMSG flooded :\x01VERSION\x01",
    ":irc.example.net 372 flooded :- Welcome to the example network, please read the rules",
    ":irc.example.net 311 flooded bob bob user/bob * :Bob Example",
    ":carol!~c@2001:db8::42 PRIVMSG #linux :try journalctl -b -1 to see the last boot",
    ":dave!dave@gateway/web/irccloud.com/x-abcdef PRIVMSG #linux :is wayland still broken?",
    ":irc.example.net 322 flooded #linux 1234 :Linux help",
    "PING :irc.example.net",
};

long expectedPings(long lines) {
    long pings = 0;
    for (long i = 0; i < lines; ++i)
        pings += lineMix[static_cast<std::size_t>(i) % lineMix.size()].starts_with("PING") ? 1 : 0;
    return pings;
}

std::string floodPayload(long lines) {
    std::string payload;
    payload.reserve(static_cast<std::size_t>(lines) * 72);
    for (long i = 0; i < lines; ++i)
        payload.append(lineMix[static_cast<std::size_t>(i) % lineMix.size()]).append("\r\n");
    return payload;
}

long lineCount(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") == 0)
            return std::max(1L, std::atol(argv[i + 1]));
    }
    return 1000000;
}

// Every event has a handler, so the cost of raising it is measured too.
void assignNoOpHandlers(kelrin::TZeZI& e) {
    using S = const std::string&;
    e.OnServerError = [](S) {};
    e.OnCallBack = [](S, bool&) {};
    e.OnPing = [](S) {};
    e.OnCommand = [](S, S, S, S) {};
    e.OnServerMsg = [](S) {};
    e.OnPrivMsg = [](S, S, S, S) {};
    e.OnNotice = [](S, S, S) {};
    e.OnAction = [](S, S, S, S) {};
    e.OnCTCPRequest = [](S, S, S, S) {};
    e.OnJoin = [](S, S, S) {};
    e.OnPart = [](S, S, S, S) {};
    e.OnQuit = [](S, S, S) {};
    e.OnChannelMode = [](S, S, S, S) {};
    e.OnNumeric = [](int, S, S, S) {};
    e.OnWhoIS = [](S) {};
    e.OnNames = [](S, S) {};
    e.OnNamesEnd = [](S, S) {};
    e.OnTopic = [](S, S) {};
    e.OnMOTD = [](S) {};
    e.OnList = [](S) {};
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
    engine.UserInfo.Nick = "flooded";
    engine.Host = "127.0.0.1";
    engine.Port = server.port();
    engine.ConnectAttempts = 1;
    assignNoOpHandlers(engine);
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
