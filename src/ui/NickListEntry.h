#pragma once

#include "ui/NickPrefix.h"
#include "ui/TNickItem.h"

#include <string>
#include <string_view>

namespace kelrin {

// What an entry is ordered and shown by: at most one status symbol, then the nick.
struct NickDisplay {
    char Prefix = 0; // 0: none
    std::string_view Nick;

    std::size_t size() const { return Nick.size() + (Prefix != 0 ? 1 : 0); }
    char operator[](std::size_t i) const {
        return Prefix == 0 ? Nick[i] : i == 0 ? Prefix : Nick[i - 1];
    }
    std::string text() const;
};

// An entry of a channel's nick list: the member and the symbol shown before its nick. The
// display text is built when asked for, so a member costs one nick, not two.
struct NickListEntry {
    TNickItem Item;
    char Prefix = 0;

    NickDisplay Display() const { return {Prefix, Item.Nick}; }
    std::string DisplayText() const { return Display().text(); }
};

// The symbol of the highest status held whose symbol the server announced; 0 when none.
char HighestPrefix(const TNickItem& item, const TPrefixChars& prefixes);

// The status a symbol stands for among the server's five; Member for any other character.
NickStatus StatusOfPrefix(char symbol, const TPrefixChars& prefixes);

} // namespace kelrin
