/*
 * Converts between dotted IPv4 text and its long-IP decimal number. The parsers use
 * std::from_chars, so leading spaces and a plus sign are rejected. A failed encode comes back as
 * the returned error text, while a failed decode is thrown as a script runtime error.
 */
#include "scripting/LongIp.h"

#include "scripting/engine/ScriptError.h"

#include <charconv>

namespace kelrin {

std::string longIpText(std::string_view dotted) {
    std::uint32_t address = 0;
    std::size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (at >= dotted.size() || dotted[at] != '.')
                return "Invalid IP address.";
            ++at;
        }
        unsigned value = 0;
        const auto [stop, error] =
            std::from_chars(dotted.data() + at, dotted.data() + dotted.size(), value);
        if (error != std::errc() || value > 255)
            return "Invalid IP address.";
        // at moves just past the digits read, and nothing after the fourth part is ever looked at.
        at = static_cast<std::size_t>(stop - dotted.data());
        address = address * 256 + value;
    }
    return std::to_string(address);
}

std::string dottedAddress(std::int64_t number) {
    if (number < -2147483648LL || number > 4294967295LL)
        throw script::RuntimeError(std::to_string(number) + " is not an IPv4 address");
    // The cast wraps negatives modulo 2^32, so -1 becomes 4294967295 and prints as
    // 255.255.255.255.
    const auto address = static_cast<std::uint32_t>(number);
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

std::string dottedAddress(std::string_view number) {
    std::int64_t value = 0;
    // Only trailing spaces are trimmed. For all spaces, find_last_not_of gives npos, npos+1 wraps
    // to 0, and the empty result is rejected below.
    const std::string_view trimmed = number.substr(0, number.find_last_not_of(' ') + 1);
    const auto [stop, error] =
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The stop check rejects text like "12ab" that from_chars would partly accept.
    if (trimmed.empty() || error != std::errc() || stop != trimmed.data() + trimmed.size())
        throw script::RuntimeError("'" + std::string(number) + "' is not a valid integer value");
    return dottedAddress(value);
}

} // namespace kelrin
