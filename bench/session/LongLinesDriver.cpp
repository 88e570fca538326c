// Twelve channels, each sent lines of a mebibyte whose every word is a run of its own, through
// a whole session on the Qt loop (engine, handlers, the channel windows and their consoles,
// no view), from a server on loopback. Prints the resident memory the lines added and the
// time from the first byte to the last line shown.
//
//   kelrin_session_long_lines [--lines N]   (lines per channel, 135 unless given)
#include "DriverServices.h"
#include "FloodServer.h"
#include "NullViews.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtReactor.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kChannels = 12;
constexpr int kTimeLimitMs = 600000;
// The run counts as finished once this text is the last line in the final channel's console.
const std::string kLast = "<bob> the end";

// Pairs are scanned as in the other drivers. A value that is missing a number or is below 1
// becomes 1, and 135 is the default.
std::size_t linesPerChannel(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") == 0)
            return static_cast<std::size_t>(std::max(1L, std::atol(argv[i + 1])));
    }
    return 135;
}

std::string channel(int index) {
    return "#long" + std::to_string(index);
}

std::vector<kelrin::bench::FloodServer::Piece> payload(std::size_t lines) {
    std::string words;
    // "w " is two bytes and 1 MiB is even, so words ends at exactly 1,048,576 bytes, or 524,288
    // one-letter words.
    while (words.size() < 1024 * 1024)
        words += "w ";
    std::string welcome = ":irc.long 001 me :Welcome\r\n";
    for (int c = 0; c < kChannels; ++c)
        welcome += ":me!me@long.example JOIN :" + channel(c) + "\r\n";
    // Each channel's long line is one piece repeated `lines` times, so the full stream never has
    // to be built in memory. The default 135 × 12 gives 1,620 long lines, a little over 1.6 GB.
    std::vector<kelrin::bench::FloodServer::Piece> pieces{{welcome, 1}};
    for (int c = 0; c < kChannels; ++c)
        pieces.push_back(
            {":bob!b@long.example PRIVMSG " + channel(c) + " :" + words + "\r\n", lines});
    // Pieces are sent in order, so this last line reaches the final channel after all the long
    // lines.
    pieces.push_back(
        {":bob!b@long.example PRIVMSG " + channel(kChannels - 1) + " :the end\r\n", 1});
    return pieces;
}

std::filesystem::path temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelrin-long-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The second field of /proc/self/statm is resident pages, multiplied here by the page size. If the
// file cannot be read or parsed, the result is 0.
std::size_t residentBytes() {
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::size_t lines = linesPerChannel(argc, argv);
    kelrin::bench::FloodServer server(payload(lines));
    const std::filesystem::path data = temporaryFolder();

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::bench::NullChildWindows windows(reactor);
    kelrin::bench::DriverServices driver(reactor, network, data, windows);
    kelrin::TServerFormParams params;
    params.Profile = data / "default.kpf";
    params.Host = "127.0.0.1";
    params.Port = server.port();
    params.User = {"me", "me_", "", "Long lines", "me"};
    params.Network = "Long";
    kelrin::bench::FixedMeasurer measurer;
    kelrin::TCustomConsole console(reactor, measurer);
    kelrin::bench::NullServerView view;
    kelrin::bench::NullInput input;
    kelrin::TServerForm session(driver.services, console, view, input, params);

    // The baseline is taken after the session is built, so only the connection and the lines it
    // receives are counted.
    const std::size_t residentBefore = residentBytes();
    std::chrono::steady_clock::time_point shown;
    session.FSock().ConnectAttempts = 1;
    session.FSock().Connect();
    const bool done = reactor.waitUntil(
        [&] {
            // The predicate is checked as the loop runs, before the window may even exist, so a
            // missing window simply means keep waiting.
            const kelrin::TChildForm* last = session.FindWindow(channel(kChannels - 1));
            if (!last || last->Console().LastLine() != kLast)
                return false;
            shown = std::chrono::steady_clock::now();
            return true;
        },
        kTimeLimitMs);
    const std::size_t residentAfter = residentBytes();
    // The state is read before Disconnect, so a session that dropped during the flood counts as a
    // failure.
    const bool connected = session.FSock().State() != kelrin::TSessionState::ssDisconnected;
    session.FSock().Disconnect();
    std::filesystem::remove_all(data);
    if (!done || !connected || !server.started()) {
        std::fprintf(stderr, "the lines were not all shown within %d ms, or the session ended %s\n",
                     kTimeLimitMs, server.error().c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(shown - server.firstByteTime()).count();
    // Only the long lines are counted, not the welcome, the JOINs or the final line.
    std::printf("lines_received: %zu\n", lines * kChannels);
    std::printf("resident_added_mib: %.1f\n",
                static_cast<double>(residentAfter - residentBefore) / (1024.0 * 1024.0));
    std::printf("long_lines_seconds: %.3f\n", seconds);
    return 0;
}
