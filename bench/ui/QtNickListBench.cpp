// The nick list of a shown channel window: joins and parts in a 100,000-member channel and the
// whole NAMES listing, with the Qt model, the list view's layout and painting included.
#include "ChannelMembers.h"
#include "FakeChildHost.h"
#include "FakeDialogs.h"
#include "FakeMainWindow.h"
#include "FakeReactor.h"
#include "TemporaryFolder.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "gui/ChildWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace kelrin::bench {
namespace {

constexpr std::size_t kMembers = 100000;

// A shown channel window over the test fakes of its session and main window.
struct ShownChannel {
    // Order matters: formats get their defaults and the settings file is loaded before the window
    // is made. Events are processed after show, so the first layout and paint are done before any
    // timing starts.
    ShownChannel() {
        formats.SetDefaults();
        host.settings.Load(temp / "default.kpf");
        window =
            std::make_unique<ChildWindow>(reactor, host, services, "#big", TWindowKind::wtChannel);
        window->resize(640, 480);
        window->show();
        QApplication::processEvents();
    }
    // Processing events after EndNames lets queued view work run within the caller's measurement.
    void listNames(const std::vector<std::string>& replies) {
        for (const std::string& reply : replies)
            window->form().Nicks().AddNames(reply, kServerPrefixes);
        window->form().Nicks().EndNames();
        QApplication::processEvents();
    }

    // Members are built in declaration order: folders need temp, host needs folders, and services
    // need the fakes, colors, formats and logs above them. Window comes last and so is destroyed
    // first.
    test::TemporaryFolder temp;
    Folders folders{temp.path(), temp.path()};
    test::FakeReactor reactor;
    test::FakeMainWindow main;
    test::FakeDialogs dialogs;
    TNamedColors colors;
    TMessageFormats formats;
    LogFileTable logs{reactor};
    test::FakeChildHost host{folders};
    ChildWindowServices services{main, dialogs, dialogs, colors, formats, logs};
    std::unique_ptr<ChildWindow> window;
};

// Events are let through every 64 changes, as a busy connection's reads would.
void BM_NickListJoinPartQt(benchmark::State& state) {
    ShownChannel channel;
    channel.listNames(namesReplies(channelNames(kMembers)));
    NickList& nicks = channel.window->form().Nicks();
    const std::vector<std::string> joiners = channelNames(4096, 2);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string_view nick = plainNick(joiners[next++ % joiners.size()]);
        nicks.Add(nick, "user@host.example.net", false, false);
        nicks.Remove(nick);
        // next rises once per iteration, so events run after iterations 64, 128 and so on.
        if (next % 64 == 0)
            QApplication::processEvents();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}
BENCHMARK(BM_NickListJoinPartQt);

void BM_NickListNamesQt(benchmark::State& state) {
    const std::vector<std::string> replies = namesReplies(channelNames(kMembers));
    for (auto _ : state) {
        // Building and tearing down the window are paused out of the timing, so each of the three
        // iterations times only the listing and the events it triggers.
        state.PauseTiming();
        auto channel = std::make_unique<ShownChannel>();
        state.ResumeTiming();
        channel->listNames(replies);
        state.PauseTiming();
        channel.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kMembers));
}
BENCHMARK(BM_NickListNamesQt)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kelrin::bench

int main(int argc, char** argv) {
    // The offscreen platform is set only when the caller has chosen none, and it is set before
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
