#pragma once

#include "base/DateTime.h"

#include <optional>
#include <string_view>

namespace kelrin {

// A decimal count of seconds since 1970-01-01 00:00 as a date-time, without time-zone
// adjustment; nothing when the text is not a number or lies outside the years 1 to 9999.
std::optional<DateTime> parseUnixTime(std::string_view seconds);

} // namespace kelrin
