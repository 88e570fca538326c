/*
 * Turns incoming line bytes into UTF-8: a line already valid as UTF-8 is kept as is, and any other
 * line is read byte by byte through windows1252ToUtf8. Helpers step to the next character and
 * append a character code.
 */
#include "base/TextCodec.h"

#include <array>
#include <cstdint>

namespace kelrin {

namespace {

// Code points of 0x80..0x9F; the five unassigned bytes keep their own value (C1 controls).
constexpr std::array<std::uint16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one, two or three bytes, enough for every value given here, which stay below 0x10000;
// 0xE9, for example, becomes 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the valid sequence at pos, or 0 when it is not valid (overlong forms, surrogates
// and code points above U+10FFFF are not).
std::size_t validSequenceLength(std::string_view s, std::size_t pos) {
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // The second byte's range shuts out overlong forms after 0xE0 and surrogates after 0xED;
        // E0 80 80 fails because 0x80 is below 0xA0.
        low = (c == 0xE0) ? 0xA0 : 0x80;
        high = (c == 0xED) ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = (c == 0xF0) ? 0x90 : 0x80;
        high = (c == 0xF4) ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, which also keeps the reads below in
    // bounds.
    if (pos + length > s.size())
        return 0;
    const auto second = static_cast<unsigned char>(s[pos + 1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[pos + i])))
            return 0;
    }
    return length;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t length = validSequenceLength(bytes, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Only 0x80..0x9F need the table; every other byte is taken as the code point of the same
        // value.
        if (c >= 0x80 && c <= 0x9F)
            appendUtf8(out, kHighTable[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string decodeLine(std::string_view bytes) {
    // The whole line is judged at once: one invalid byte sends every byte through the table,
    // including bytes that formed valid UTF-8.
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

std::size_t nextCharOffset(std::string_view utf8, std::size_t pos) {
    ++pos;
    // The position always moves at least one byte, even when it starts on a stray continuation
    // byte.
    while (pos < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[pos])))
        ++pos;
    return pos;
}

void appendCharCode(std::string& out, std::uint32_t code) {
    if (code < 0x100) {
        out += static_cast<char>(code);
    } else if (code < 0x10000) {
        appendUtf8(out, code);
    } else {
        // Values from 0x10000 up take the four-byte form, leading with 0xF0 plus the top three
        // bits.
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace kelrin
