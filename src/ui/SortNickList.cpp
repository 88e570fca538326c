/*
 * Orders nick list display texts by the rank of the first character, then by case-folded bytes,
 * then by exact bytes, then by the separate prefix, giving a strict order in which every entry has
 * one place.
 */
#include "ui/SortNickList.h"

#include "base/AsciiCase.h"

#include <algorithm>

namespace kelrin {

int NickRank(char first) {
    switch (first) {
    case '.':
    case '~':
        return 0;
    case '&':
        return 1;
    case '@':
        return 2;
    case '%':
        return 3;
    case '+':
        return 4;
    default:
        break;
    }
    // Only ASCII letters rank 6; digits, other punctuation and bytes above 127 rank 5, so "_bob"
    // sorts before "alice".
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    return letter ? 6 : 5;
}

namespace {

// Unsigned bytes, so that characters above 127 sort after ASCII ones.
int compareBytes(char a, char b) {
    return static_cast<int>(static_cast<unsigned char>(a)) -
           static_cast<int>(static_cast<unsigned char>(b));
}

int compareFolded(const NickDisplay& a, const NickDisplay& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Both sides are lowered before comparing, so "Bob" and "bob" tie here and fall to the
        // exact comparison.
        if (const int c = compareBytes(toLowerAscii(a[i]), toLowerAscii(b[i])))
            return c;
    }
    // When one text starts the other, the shorter comes first: "bo" before "bob".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int compareExact(const NickDisplay& a, const NickDisplay& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const int c = compareBytes(a[i], b[i]))
            return c;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace

bool SortNickList::operator()(const NickDisplay& a, const NickDisplay& b) const {
    // An empty text gets rank 5 without reading a character it does not have.
    const int rankA = a.size() == 0 ? 5 : NickRank(a[0]);
    const int rankB = b.size() == 0 ? 5 : NickRank(b[0]);
    if (rankA != rankB)
        return rankA < rankB;
    if (const int folded = compareFolded(a, b))
        return folded < 0;
    // Exact bytes put uppercase before lowercase, so "Bob" comes before "bob".
    if (const int exact = compareExact(a, b))
        return exact < 0;
    // One text split two ways ("@" + "bob" and "" + "@bob"): the symbol decides.
    return a.Prefix < b.Prefix;
}

} // namespace kelrin
