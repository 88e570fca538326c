#include "display/ControlCodes.h"

#include "display/CodeToken.h"

namespace kelrin {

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

// Numbered colours are read as the console reads them, except that a comma after the
// digits goes even when no digit follows it.
std::string StripCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        switch (c) {
        case code::kLink:
        case code::kBold:
        case '\x0C':
        case code::kPlain:
        case code::kSymbolFont:
        case code::kItalic:
        case code::kUnderline:
            ++i;
            break;
        case code::kColor: {
            const CodeToken token = readCode(text, i);
            i = token.end + (token.comma && token.bgNumber < 0 ? 1 : 0);
            break;
        }
        default:
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace kelrin
