/*
 * Sorts alias-file entry names by their shape. A name in brackets is a script. A name made of a
 * modifier prefix, "F" and a key number from 1 to 12, or ESC, is a function key. Every other name
 * is a plain alias. functionKeyNames builds the same set that isFunctionKeyName accepts, leaving
 * out plain F1.
 */
#include "interpreter/AliasKind.h"

#include "base/AsciiCase.h"

#include <array>
#include <charconv>

namespace kelrin {

namespace {

// The modifier letters always come in the order A, C, S.
constexpr std::array<std::string_view, 8> kModifierPrefixes = {"",   "A",  "C",  "S",
                                                               "AC", "AS", "CS", "ACS"};
constexpr int kLastKey = 12;
constexpr std::string_view kEscape = "ESC";

// Gives 0 for anything that is not plain decimal digits without a leading zero, so "F01", "F" and
// "F2x" all fail the later 1..12 check.
int keyNumber(std::string_view text) {
    if (text.empty() || text.front() == '0')
        return 0;
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : 0;
}

} // namespace

bool isFunctionKeyName(std::string_view name) {
    if (equalsIgnoreCase(name, kEscape))
        return true;
    std::string upper = toUpperAscii(name);
    // The first 'F' splits the prefix from the number, because none of the modifier letters A, C
    // and S is an F; "acsf12" becomes "ACSF12", which gives prefix "ACS" and number 12.
    std::size_t f = upper.find('F');
    if (f == std::string::npos)
        return false;
    std::string_view prefix = std::string_view(upper).substr(0, f);
    int number = keyNumber(std::string_view(upper).substr(f + 1));
    bool knownPrefix = false;
    for (std::string_view known : kModifierPrefixes)
        knownPrefix = knownPrefix || prefix == known;
    return knownPrefix && number >= 1 && number <= kLastKey && !(prefix.empty() && number == 1);
}

std::vector<std::string> functionKeyNames() {
    std::vector<std::string> names;
    for (std::string_view prefix : kModifierPrefixes)
        for (int number = prefix.empty() ? 2 : 1; number <= kLastKey; ++number)
            names.push_back(std::string(prefix) + "F" + std::to_string(number));
    names.emplace_back(kEscape);
    return names;
}

AliasKind aliasKindOf(std::string_view name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return AliasKind::Script;
    if (isFunctionKeyName(name))
        return AliasKind::FunctionKey;
    return AliasKind::Alias;
}

} // namespace kelrin
