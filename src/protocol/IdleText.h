#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelrin {

// A reply field that should hold a number but does not.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of an idle reply: "<nick> has been idle <n> seconds, Signed on <time>", or for
// servers that send no sign-on time "<nick> has been idle <n> seconds, <their text>".
// Throws ConversionError when the sign-on time is not a number.
std::string idleText(std::string_view content);

} // namespace kelrin
