/*
 * Reads the text with parseDecimal and converts it with DateTime::fromUnixSeconds, which is
 * reached only for values from kFirstSecond to kLastSecond inclusive.
 */
#include "protocol/UnixTime.h"

#include "protocol/Decimal.h"

namespace kelrin {

namespace {
constexpr std::int64_t kFirstSecond = -62135596800; // 0001-01-01 00:00:00
constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59
} // namespace

std::optional<DateTime> parseUnixTime(std::string_view seconds) {
    const auto value = parseDecimal(seconds);
    if (!value || *value < kFirstSecond || *value > kLastSecond)
        return std::nullopt;
    return DateTime::fromUnixSeconds(*value);
}

} // namespace kelrin
