/*
 * Reads a server's feature tokens up to the first one starting with ':' and applies PREFIX and
 * CHANMODES to the caller's prefix symbols and channel mode types. readPrefix stores symbols only
 * for the letters symbolOf knows, but keeps every letter as a status; readChanModes refills the
 * four parameter groups from scratch.
 */
#include "session/ServerFeatures.h"

#include "base/WordSplitter.h"
#include "session/ChannelModeTypes.h"
#include "ui/NickPrefix.h"

#include <array>
#include <string>

namespace kelrin {

namespace {

char* symbolOf(TPrefixChars& prefixes, char letter) {
    switch (letter) {
    case 'q':
        return &prefixes.Owner;
    case 'a':
        return &prefixes.Admin;
    case 'o':
        return &prefixes.Op;
    case 'h':
        return &prefixes.HalfOp;
    case 'v':
        return &prefixes.Voice;
    default:
        return nullptr;
    }
}

// "(qaohv)~&@%+"; an empty value is a server without statuses, anything else without the
// brackets is not understood and changes nothing.
void readPrefix(std::string_view value, TPrefixChars& prefixes, ChannelModeTypes& modes) {
    if (value.empty()) {
        modes.Statuses.clear();
        return;
    }
    const std::size_t close = value.find(')');
    if (value.front() != '(' || close == std::string_view::npos)
        return;
    // For "(qaohv)~&@%+" close is 6, letters are "qaohv" and symbols "~&@%+"; letters past the
    // last symbol get no symbol but still count as statuses.
    const std::string_view letters = value.substr(1, close - 1);
    const std::string_view symbols = value.substr(close + 1);
    for (std::size_t i = 0; i < letters.size() && i < symbols.size(); ++i) {
        if (char* symbol = symbolOf(prefixes, letters[i]))
            *symbol = symbols[i];
    }
    modes.Statuses = letters;
}

// "A,B,C,D": groups past the fourth are letters the client does not know how to read, so
// they take no parameter.
void readChanModes(std::string_view value, ChannelModeTypes& modes) {
    std::array<std::string*, 4> groups = {&modes.Lists, &modes.Settings, &modes.SetOnly,
                                          &modes.Flags};
    // Cleared first, so groups the value leaves out end up empty.
    for (std::string* group : groups)
        group->clear();
    std::size_t index = 0;
    while (true) {
        const std::size_t comma = value.find(',');
        const std::string_view group = value.substr(0, comma);
        (*groups[std::min(index, groups.size() - 1)]) += group;
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
        ++index;
    }
}

} // namespace

void ReadServerFeatures(std::string_view content, TPrefixChars& prefixes, ChannelModeTypes& modes) {
    WordSplitter words(content);
    for (std::string_view word = words.NextWord(); !word.empty(); word = words.NextWord()) {
        // A token starting with ':' begins the line's trailing text, which holds no features.
        if (word.front() == ':')
            break;
        if (word.starts_with("PREFIX="))
            readPrefix(word.substr(7), prefixes, modes);
        else if (word.starts_with("CHANMODES="))
            readChanModes(word.substr(10), modes);
    }
}

} // namespace kelrin
