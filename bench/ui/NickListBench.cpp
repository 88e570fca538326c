// A channel's nick list at the size of the largest networks' channels: joins and parts,
// status changes and the NAMES listing, without a view.
#include "ChannelMembers.h"
#include "ui/NickList.h"

#include <benchmark/benchmark.h>

namespace kelrin::bench {
namespace {

constexpr std::size_t kMembers = 100000;

void fill(NickList& list, const std::vector<std::string>& words) {
    for (const std::string& reply : namesReplies(words))
        list.AddNames(reply, kServerPrefixes);
    list.EndNames();
}

// Each iteration one member joins and one parts, at random places in the order.
void BM_NickListJoinPart(benchmark::State& state) {
    const auto members = static_cast<std::size_t>(state.range(0));
    NickList list;
    fill(list, channelNames(members));
    const std::vector<std::string> joiners = channelNames(4096, 2);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& nick = joiners[next++ % joiners.size()];
        const std::string_view plain = plainNick(nick);
        benchmark::DoNotOptimize(list.Add(plain, "user@host.example.net", false, false));
        list.Remove(plain);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}

// An op given and taken: the member moves to the operators and back.
void BM_NickListOpDeop(benchmark::State& state) {
    NickList list;
    const std::vector<std::string> words = channelNames(kMembers);
    fill(list, words);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string_view nick = plainNick(words[(next += 7919) % words.size()]);
        list.SetStatus(nick, NickStatus::Op, true, kServerPrefixes);
        list.SetStatus(nick, NickStatus::Op, false, kServerPrefixes);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}

// The whole listing of a channel, 353 by 353; items are members.
void BM_NickListNames(benchmark::State& state) {
    const std::vector<std::string> replies = namesReplies(channelNames(kMembers));
    for (auto _ : state) {
        NickList list;
        for (const std::string& reply : replies)
            list.AddNames(reply, kServerPrefixes);
        list.EndNames();
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kMembers));
}

BENCHMARK(BM_NickListJoinPart)->Arg(1000)->Arg(kMembers);
BENCHMARK(BM_NickListOpDeop);
BENCHMARK(BM_NickListNames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelrin::bench
