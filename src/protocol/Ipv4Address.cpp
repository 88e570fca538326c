/*
 * Parses dotted IPv4 text as four decimal groups, each 0 to 255 and split by single dots, shifting
 * each group into the next byte of the result; a malformed group or leftover text gives nothing.
 */
#include "protocol/Ipv4Address.h"

namespace kelrin {

std::optional<std::uint32_t> parseIPv4(std::string_view text) {
    std::uint32_t address = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != '.')
                return std::nullopt;
            text.remove_prefix(1);
        }
        std::size_t digits = 0;
        unsigned value = 0;
        // At most three digits are read per group, so "0001.2.3.4" fails at the dot check and
        // "256" fails the range check.
        while (digits < text.size() && digits < 3 && text[digits] >= '0' && text[digits] <= '9')
            value = value * 10 + static_cast<unsigned>(text[digits++] - '0');
        if (digits == 0 || value > 255)
            return std::nullopt;
        text.remove_prefix(digits);
        address = (address << 8) | value;
    }
    if (!text.empty())
        return std::nullopt;
    return address;
}

} // namespace kelrin
