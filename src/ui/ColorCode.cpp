/*
 * Builds the colour code that follows code 0x04: two upper-case hex digits for each of the
 * colour's low three bytes, low byte first; AppendColorCode puts it after the text.
 */
#include "ui/ColorCode.h"

#include "display/ControlCodes.h"

#include <cstdint>

namespace kelrin {

std::string HexColorCode(TColor color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto value = static_cast<std::uint32_t>(color);
    std::string code(1, code::kHexColor);
    // For example, value 0x00336699 takes bytes 0x99, 0x66 and 0x33 in turn, giving "996633".
    for (int shift : {0, 8, 16}) { // red is the low byte
        const unsigned byte = (value >> shift) & 0xFF;
        code += kDigits[byte >> 4];
        code += kDigits[byte & 0xF];
    }
    return code;
}

std::string AppendColorCode(const std::string& text, TColor color) {
    return text + HexColorCode(color);
}

} // namespace kelrin
