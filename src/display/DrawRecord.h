#pragma once

#include <cstdint>

namespace kelrin {

// One display line as stored: a range of its raw line's runs, the first and last of which may
// be pieces cut by character breaking.
struct DrawRecord {
    std::uint32_t raw = 0;       // sequence number of the raw line
    std::uint32_t firstPart = 0; // runs firstPart .. endPart - 1
    std::uint32_t endPart = 0;
    std::uint32_t headBegin = 0; // text offset where the first run starts on this line
    std::uint32_t tailEnd = 0;   // text offset where the last run ends on this line
    std::uint16_t headWidth = 0; // width of the first run when it is a piece
    std::uint16_t tailWidth = 0; // width of the last run when it is a piece
    std::uint16_t height = 0;
    std::uint8_t flags = 0;

    static constexpr std::uint8_t kContinued = 1;
    static constexpr std::uint8_t kHeadPiece = 2;
    static constexpr std::uint8_t kTailPiece = 4;
    bool continued() const { return flags & kContinued; }
};

} // namespace kelrin
