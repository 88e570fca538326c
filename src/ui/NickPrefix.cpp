/*
 * Strips at most one leading status symbol, so "@@bob" keeps one "@".
 */
#include "ui/NickPrefix.h"

namespace kelrin {

std::string_view StripNickPrefix(std::string_view entry) {
    if (!entry.empty() && kNickPrefixes.find(entry.front()) != std::string_view::npos)
        entry.remove_prefix(1);
    return entry;
}

} // namespace kelrin
