/*
 * Stores passwords XOR-scrambled by position, switching to a marked hex form when the scrambled
 * bytes could not sit on one INI line unchanged. Example: "a" at position 1 becomes "`".
 */
#include "config/Password.h"

#include "config/Hex.h"

namespace kelrin {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool survivesAnIniLine(std::string_view text) {
    if (text.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos)
        return false;
    // IniFile trims spaces and tabs from values, so these would be lost.
    if (!text.empty() && (isBlank(text.front()) || isBlank(text.back())))
        return false;
    return !text.starts_with(passwordHexMarker);
}

} // namespace

std::string scramble(std::string_view bytes) {
    std::string result(bytes);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(static_cast<unsigned char>(result[i]) ^ ((i + 1) & 0xFF));
    return result;
}

std::string encodePassword(std::string_view password) {
    std::string scrambled = scramble(password);
    if (survivesAnIniLine(scrambled))
        return scrambled;
    return std::string(passwordHexMarker) + encodeHex(scrambled);
}

std::string decodePassword(std::string_view stored) {
    // Unreadable hex after the marker falls through, so the whole stored text, marker included, is
    // unscrambled as plain.
    if (stored.starts_with(passwordHexMarker)) {
        if (auto bytes = decodeHex(stored.substr(passwordHexMarker.size())))
            return scramble(*bytes);
    }
    return scramble(stored);
}

} // namespace kelrin
