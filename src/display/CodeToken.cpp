/*
 * Parses one control code at a given offset into a CodeToken. readCode sets a one-byte span, then
 * the colour, hex colour and escape readers extend end over the arguments those codes take and
 * fill the matching fields. appendCopiedCode later uses that span to decide what a copied
 * selection keeps of the code.
 */
#include "display/CodeToken.h"

#include "display/ControlCodes.h"

namespace kelrin {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHex(char c) {
    return hexValue(c) >= 0;
}

// Counts matching characters from pos, stopping at `most`, at the end of the text, or at the first
// one that fails the test.
std::size_t countWhile(std::string_view text, std::size_t pos, std::size_t most,
                       bool (*test)(char)) {
    std::size_t n = 0;
    while (n < most && pos + n < text.size() && test(text[pos + n]))
        ++n;
    return n;
}

int number(std::string_view digits) {
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

TColor hexColor(std::string_view six) {
    // Each colour byte is two hex digits, high digit first; callers have already checked that all
    // six are hex.
    auto byte = [&](std::size_t at) { return hexValue(six[at]) * 16 + hexValue(six[at + 1]); };
    return rgb(byte(0), byte(2), byte(4));
}

// A decimal number of an ANSI sequence; anything else counts as -1.
int ansiNumber(std::string_view text) {
    // More than nine digits is refused, which keeps number within the int range.
    if (text.empty() || text.size() > 9)
        return -1;
    for (const char c : text) {
        if (!isDigit(c))
            return -1;
    }
    return number(text);
}

// Example: for 0x03 "4,12x", fgDigits is 1, the comma is seen and bgDigits is 2, giving fgNumber
// 4, bgNumber 12 and end 5. For 0x03 "4,x", the comma is flagged but not taken, so end is 2.
void readNumbered(std::string_view text, CodeToken& token) {
    const std::size_t from = token.begin + 1;
    const std::size_t fgDigits = countWhile(text, from, 2, isDigit);
    const std::size_t afterFg = from + fgDigits;
    token.comma = afterFg < text.size() && text[afterFg] == ',';
    const std::size_t bgDigits = token.comma ? countWhile(text, afterFg + 1, 2, isDigit) : 0;
    if (fgDigits > 0)
        token.fgNumber = number(text.substr(from, fgDigits));
    if (bgDigits > 0)
        token.bgNumber = number(text.substr(afterFg + 1, bgDigits));
    token.end = bgDigits > 0 ? afterFg + 1 + bgDigits : afterFg;
}

void readHex(std::string_view text, CodeToken& token) {
    const std::size_t from = token.begin + 1;
    token.end = from;
    const std::size_t digits = countWhile(text, from, 6, isHex);
    // Only the code byte is taken; the comma, if present, decides between resetting the colours
    // and leaving them unchanged.
    if (digits < 6) {
        const std::size_t after = from + digits;
        const bool comma = after < text.size() && text[after] == ',';
        token.hex = comma ? CodeToken::Hex::Unchanged : CodeToken::Hex::Reset;
        return;
    }
    token.fgColor = hexColor(text.substr(from, 6));
    token.hex = CodeToken::Hex::Foreground;
    token.end = from + 6;
    if (token.end < text.size() && text[token.end] == ',' &&
        countWhile(text, token.end + 1, 6, isHex) == 6) {
        token.bgColor = hexColor(text.substr(token.end + 1, 6));
        token.hex = CodeToken::Hex::Both;
        // Takes the comma and the six background digits.
        token.end += 7;
    }
}

// An ESC whose sequence never ends would hide the rest of the line, so it takes nothing.
void readAnsi(std::string_view text, CodeToken& token) {
    const std::size_t m = text.find('m', token.begin + 1);
    if (m == std::string_view::npos) {
        token.end = token.begin + 1;
        return;
    }
    token.ansiEnded = true;
    token.end = m + 1;
    // Example: ESC "[1;31m" gives the sequence "[1;31", which is trimmed to "1;31", so ansiA is 1
    // and ansiB is 31; ESC "[31m" sets only ansiB.
    std::string_view sequence = text.substr(token.begin + 1, m - token.begin - 1);
    if (!sequence.empty())
        sequence.remove_prefix(1); // the "["
    const std::size_t semicolon = sequence.find(';');
    if (semicolon == std::string_view::npos) {
        token.ansiB = ansiNumber(sequence);
        return;
    }
    token.ansiA = ansiNumber(sequence.substr(0, semicolon));
    token.ansiB = ansiNumber(sequence.substr(semicolon + 1));
}

} // namespace

CodeToken readCode(std::string_view text, std::size_t at) {
    CodeToken token;
    token.code = text[at];
    token.begin = at;
    // Codes that take no arguments keep this one-byte span.
    token.end = at + 1;
    switch (token.code) {
    case code::kColor:
        readNumbered(text, token);
        break;
    case code::kHexColor:
        readHex(text, token);
        break;
    case code::kEscape:
        readAnsi(text, token);
        break;
    default:
        break;
    }
    return token;
}

void appendCopiedCode(const CodeToken& token, std::string_view text, std::string& out) {
    switch (token.code) {
    case code::kLink:
    case code::kHexColor:
    case code::kEscape:
        break;
    case code::kWingdingFont2:
        out += code::kWingdingFont;
        break;
    default:
        // Everything else is copied byte for byte from begin to end, so a numbered colour keeps
        // its digits and comma.
        out += text.substr(token.begin, token.end - token.begin);
    }
}

} // namespace kelrin
