/*
 * Case-insensitive string helpers built on the header's per-character folding, which changes only
 * A-Z and a-z: whole-string conversion, equality, prefix and substring tests, and a strict order
 * for maps.
 */
#include "base/AsciiCase.h"

#include <algorithm>

namespace kelrin {

std::string toLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = toLowerAscii(c);
    return result;
}

std::string toUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = toUpperAscii(c);
    return result;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The size check comes first because the three-iterator std::equal reads as many bytes of b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return toLowerAscii(x) == toLowerAscii(y);
           });
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool containsIgnoreCase(std::string_view text, std::string_view part) {
    auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                             [](char x, char y) { return toLowerAscii(x) == toLowerAscii(y); });
    // std::search finds an empty part at text.begin(), which equals end() only when text is empty
    // too, so the extra test makes an empty part match every text.
    return found != text.end() || part.empty();
}

bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(toLowerAscii(x)) <
               static_cast<unsigned char>(toLowerAscii(y));
    });
}

} // namespace kelrin
