#pragma once

#include "base/TextError.h"
#include "protocol/ParsedLine.h"

#include <string>
#include <string_view>

namespace kelrin {

// A reply field that should hold a number but does not.
class ConversionError : public TextError {
public:
    using TextError::TextError;
};

// The text of an idle reply (":srv 317 me <nick> <seconds> <sign-on> :seconds idle"):
// "<nick> has been idle <n> seconds, Signed on <time>", or for servers that send no sign-on
// time "<nick> has been idle <n> seconds, <their text>". Throws ConversionError when the
// sign-on time is not a number.
std::string idleText(const ParsedLine& reply);

} // namespace kelrin
