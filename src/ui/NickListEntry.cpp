/*
 * Builds an entry's shown text and maps between a member's statuses and the server's announced
 * symbols, scanning them from owner down to voice.
 */
#include "ui/NickListEntry.h"

#include <array>

namespace kelrin {

std::string NickDisplay::text() const {
    std::string text;
    text.reserve(size());
    // A zero prefix means none, so "bob" stays "bob", while with '@' it becomes "@bob".
    if (Prefix != 0)
        text += Prefix;
    text += Nick;
    return text;
}

namespace {

// Highest first.
std::array<std::pair<NickStatus, char>, 5> symbols(const TPrefixChars& prefixes) {
    return {{{NickStatus::Owner, prefixes.Owner},
             {NickStatus::Admin, prefixes.Admin},
             {NickStatus::Op, prefixes.Op},
             {NickStatus::HalfOp, prefixes.HalfOp},
             {NickStatus::Voice, prefixes.Voice}}};
}

} // namespace

char HighestPrefix(const TNickItem& item, const TPrefixChars& prefixes) {
    for (const auto& [status, symbol] : symbols(prefixes)) {
        // A status whose symbol is 0 was never announced and is skipped even when held, so the
        // scan falls through to the next held status.
        if (symbol != 0 && item.Has(status))
            return symbol;
    }
    return 0;
}

NickStatus StatusOfPrefix(char symbol, const TPrefixChars& prefixes) {
    for (const auto& [status, known] : symbols(prefixes)) {
        if (known != 0 && known == symbol)
            return status;
    }
    return NickStatus::Member;
}

} // namespace kelrin
