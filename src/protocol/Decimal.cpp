/*
 * Parses decimal text strictly, rejecting empty text, a bare sign, any non-digit and overflow
 * instead of clamping.
 */
#include "protocol/Decimal.h"

#include <limits>

namespace kelrin {

std::optional<std::int64_t> parseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        // Checks before multiplying: with value 922337203685477580, digit 7 still fits and gives
        // the maximum, but digit 8 is refused, so "-9223372036854775808" is refused too.
        if (value > (kLimit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<int> parseInt32(std::string_view text) {
    const auto value = parseDecimal(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace kelrin
