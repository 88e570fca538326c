#include "display/ControlCodes.h"

namespace kelrin {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos, std::size_t most) {
    for (std::size_t n = 0; n < most && pos < text.size() && isDigit(text[pos]); ++n)
        ++pos;
    return pos;
}

} // namespace

bool isControlCode(char c) {
    switch (c) {
    case code::kLink:
    case code::kBold:
    case code::kColor:
    case code::kHexColor:
    case code::kPlain:
    case code::kFixedFont:
    case code::kSymbolFont:
    case code::kWingdingFont:
    case code::kItalic:
    case code::kWingdingFont2:
    case code::kWebdingFont:
    case code::kEscape:
    case code::kUnderline:
        return true;
    default:
        return false;
    }
}

std::string StripCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        switch (c) {
        case code::kLink:
        case code::kBold:
        case '\x0C':
        case code::kPlain:
        case code::kSymbolFont:
        case code::kItalic:
        case code::kUnderline:
            break;
        case code::kColor:
            i = skipDigits(text, i, 2);
            if (i < text.size() && text[i] == ',')
                i = skipDigits(text, i + 1, 2);
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace kelrin
