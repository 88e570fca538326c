#pragma once

#include "ui/NickListEntry.h"

namespace kelrin {

// The order of a channel's nick list: by the rank of the first character of the display
// text (owners first, plain nicks starting with a letter last), then by the whole display
// text without regard to ASCII case. Texts that differ only in case are then ordered by
// their bytes, so that every entry has exactly one place and can be found by binary search.
struct SortNickList {
    bool operator()(const NickDisplay& a, const NickDisplay& b) const;
    bool operator()(const NickListEntry& a, const NickListEntry& b) const {
        return (*this)(a.Display(), b.Display());
    }
};

// 0 for "." and "~", 1 "&", 2 "@", 3 "%", 4 "+", 5 any other non-letter, 6 ASCII letters.
int NickRank(char first);

} // namespace kelrin
