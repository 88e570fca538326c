#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelrin {

// A whole text read as a signed decimal number: an optional sign, then digits only.
std::optional<std::int64_t> parseDecimal(std::string_view text);
// The same, limited to the 32-bit range.
std::optional<int> parseInt32(std::string_view text);

} // namespace kelrin
