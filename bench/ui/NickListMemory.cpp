// The heap a 100,000-member nick list holds, per member: filled by NAMES (no addresses), and
// by joins, each with a user@host address.
#include "ChannelMembers.h"
#include "ui/NickList.h"

#include <cstdio>
#include <malloc.h>

namespace {

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

} // namespace

int main() {
    using namespace kelrin;
    constexpr std::size_t kMembers = 100000;
    const std::vector<std::string> words = bench::channelNames(kMembers);
    const std::vector<std::string> replies = bench::namesReplies(words);

    std::size_t before = heapInUse();
    auto named = std::make_unique<NickList>();
    for (const std::string& reply : replies)
        named->AddNames(reply, bench::kServerPrefixes);
    named->EndNames();
    const std::size_t namesBytes = heapInUse() - before;
    named.reset();

    before = heapInUse();
    auto joined = std::make_unique<NickList>();
    for (const std::string& word : words)
        joined->Add(bench::plainNick(word), "~someuser@host-203-0-113-7.example.net", false, false);
    const std::size_t joinBytes = heapInUse() - before;

    std::printf("members: %zu\n", joined->Count());
    std::printf("joined_bytes_per_member: %zu\n", joinBytes / kMembers);
    std::printf("bytes_per_member: %zu\n", namesBytes / kMembers);
}
