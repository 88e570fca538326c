#pragma once

#include "base/AsciiCase.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelrin {

// Hashing and equality that agree with equalsIgnoreCase, for unordered containers keyed by
// name that are looked up with a string_view without building a key.
struct HashIgnoreCase {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        std::uint64_t hash = 14695981039346656037ull;
        for (char c : text)
            hash = (hash ^ static_cast<unsigned char>(toLowerAscii(c))) * 1099511628211ull;
        return static_cast<std::size_t>(hash);
    }
};

struct EqualIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoreCase(a, b); }
};

} // namespace kelrin
