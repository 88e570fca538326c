#pragma once

#include "display/Color.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kelrin {

// One control code of a line with the arguments it takes. This is the only reading of the
// code grammar: splitting a line into runs, recovering the codes a run followed and stripping
// codes all go through readCode, so they cannot disagree on where a code ends.
struct CodeToken {
    char code = 0;
    std::size_t begin = 0; // the code byte
    std::size_t end = 0;   // just past the arguments the console takes with it

    // 0x03: palette numbers, -1 where no digits were given. `comma` tells that a comma came
    // directly after the code or its foreground digits; it is taken only with digits after it,
    // so a bare comma lies at `end`.
    int fgNumber = -1;
    int bgNumber = -1;
    bool comma = false;

    // 0x04: six hex digits, then optionally a comma and six more. Fewer than six reset the
    // colours, unless a comma follows them: then nothing changes and nothing is taken.
    enum class Hex { Reset, Unchanged, Foreground, Both };
    Hex hex = Hex::Reset;
    TColor fgColor = 0;
    TColor bgColor = 0;

    // ESC "[" A ";" B "m": everything up to the next "m" is the sequence. A number is -1 when
    // missing or unreadable; without an "m" the ESC is no sequence and takes nothing.
    bool ansiEnded = false;
    int ansiA = -1;
    int ansiB = -1;
};

// Reads the code at text[at], a byte for which isControlCode() holds.
CodeToken readCode(std::string_view text, std::size_t at);

// What a copied selection keeps of a code: the style codes and numbered colours with their
// digits, not links, 24-bit colours or ANSI sequences; 0x17 is kept as its twin 0x13.
void appendCopiedCode(const CodeToken& token, std::string_view text, std::string& out);

} // namespace kelrin
