// A join of a channel of 100,000 members through a whole session: a server on loopback sends
// the welcome, the user's own JOIN and a NAMES reply of 512-byte 353 lines into a TServerForm
// on the Qt loop (engine, handlers, the channel window and its nick list, no view). Prints the
// time from the first byte to the end of the listing, and what the channel holds per member:
// the heap that closing its window gives back, and the resident memory the join added.
//
//   kelrin_session_names [--members N]
#include "ChannelMembers.h"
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
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kTimeLimitMs = 60000;
// 510 bytes plus CR LF makes 512, the IRC line limit.
constexpr std::size_t kLineBytes = 510; // without CR LF
const std::string kChannel = "#big";

// A value that is missing a number or is below 1 becomes 1.
std::size_t memberCount(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--members") == 0)
            return static_cast<std::size_t>(std::max(1L, std::atol(argv[i + 1])));
    }
    return 100000;
}

// Packs member names into 353 lines of at most kLineBytes, each word followed by a space. The head
// ":irc.names 353 me = #big :" is 26 bytes. At 505 bytes, a 5-byte word gives 505+5+1 = 511 > 510,
// so the line is flushed and the word starts a new one. lines reports how many 353 lines were
// written.
std::string namesPayload(const std::vector<std::string>& words, std::size_t& lines) {
    const std::string head = ":irc.names 353 me = " + kChannel + " :";
    std::string payload =
        ":irc.names 001 me :Welcome\r\n:me!me@names.example JOIN :" + kChannel + "\r\n";
    std::string line = head;
    lines = 0;
    for (const std::string& word : words) {
        if (line.size() + word.size() + 1 > kLineBytes) {
            payload.append(line).append("\r\n");
            line = head;
            ++lines;
        }
        line.append(word).append(" ");
    }
    // The last partial line is always written, so lines is at least 1 even with no names. The 366
    // reply that follows closes the listing.
    payload.append(line).append("\r\n");
    ++lines;
    return payload + ":irc.names 366 me " + kChannel + " :End of /NAMES list.\r\n";
}

std::filesystem::path temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelrin-names-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

std::size_t heapInUse() {
    // uordblks from glibc's mallinfo2 is the number of bytes malloc has handed out and not yet
    // freed.
    return mallinfo2().uordblks;
}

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
    const std::vector<std::string> words = kelrin::bench::channelNames(memberCount(argc, argv));
    std::size_t lines = 0;
    kelrin::bench::FloodServer server(namesPayload(words, lines));
    const std::filesystem::path data = temporaryFolder();

    kelrin::QtReactor reactor;
    kelrin::QtNetwork network;
    kelrin::bench::NullChildWindows windows(reactor);
    kelrin::bench::DriverServices driver(reactor, network, data, windows);
    const kelrin::SessionServices& services = driver.services;
    kelrin::TServerFormParams params;
    params.Profile = data / "default.kpf";
    params.Host = "127.0.0.1";
    params.Port = server.port();
    params.User = {"me", "me_", "", "Names", "me"};
    params.Network = "Names";
    kelrin::bench::FixedMeasurer measurer;
    kelrin::TCustomConsole console(reactor, measurer);
    kelrin::bench::NullServerView view;
    kelrin::bench::NullInput input;
    kelrin::TServerForm session(services, console, view, input, params);

    const std::size_t residentBefore = residentBytes();
    std::chrono::steady_clock::time_point listed;
    session.FSock().ConnectAttempts = 1;
    session.FSock().Connect();
    const bool done = reactor.waitUntil(
        [&] {
            // The listing counts as done once the channel window exists and NamesPending is empty.
            if (!session.FindWindow(kChannel) || !session.Data().NamesPending.empty())
                return false;
            listed = std::chrono::steady_clock::now();
            return true;
        },
        kTimeLimitMs);
    const std::size_t residentAfter = residentBytes();
    // The heap is sampled while the channel is still open; heapWithout below is taken after the
    // window is closed.
    const std::size_t heapWithChannel = heapInUse();
    kelrin::TChildForm* window = session.FindWindow(kChannel);
    // Members are counted before Close, since the window and its nick list go away.
    const std::size_t members = window ? window->Nicks().Count() : 0;
    if (window)
        window->Close();
    // The predicate is never true, so this just runs the event loop for 200 ms to let the close
    // complete before the heap is sampled again.
    reactor.waitUntil([] { return false; }, 200);
    const std::size_t heapWithout = heapInUse();
    session.FSock().Disconnect();
    std::filesystem::remove_all(data);
    // At least 99% of the names must be listed: 100,000 names need 99,000 members, using integer
    // division.
    if (!done || !server.started() || members < words.size() * 99 / 100) {
        std::fprintf(stderr,
                     "the listing of %zu members did not end within %d ms (%zu listed) %s\n",
                     words.size(), kTimeLimitMs, members, server.error().c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(listed - server.firstByteTime()).count();
    // Per-member figures divide by the members actually listed, not by the names sent.
    const double perMember = static_cast<double>(members);
    std::printf("members: %zu\n", members);
    std::printf("names_lines: %zu\n", lines);
    std::printf("resident_bytes_per_member: %.0f\n",
                static_cast<double>(residentAfter - residentBefore) / perMember);
    std::printf("channel_heap_bytes_per_member: %.0f\n",
                static_cast<double>(heapWithChannel - heapWithout) / perMember);
    std::printf("names_seconds: %.3f\n", seconds);
    return 0;
}
