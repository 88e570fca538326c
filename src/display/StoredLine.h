#pragma once

#include "base/DateTime.h"
#include "display/Color.h"
#include "display/ConsoleTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// One run as stored: 12 bytes. Its text is a slice of the line's bytes; the codes it followed
// lie in the gap before it.
struct PartRecord {
    std::uint32_t begin = 0;
    std::uint16_t length = 0;
    std::uint16_t width = 0; // kWidthUnknown when the width does not fit
    std::uint8_t fg = 0;     // indices into the line's small colour tables
    std::uint8_t bg = 0;
    std::uint8_t attrs = 0; // style bits 0-2, font kind bits 3-5, stamped 6
    std::int8_t glyph = 0;  // 0 text, 1 the line's glyph, -n smiley n

    static constexpr std::uint16_t kWidthUnknown = 0xFFFF;
    static constexpr std::uint32_t kMaxLength = 0xFFFF;
    static constexpr std::uint8_t kStamped = 0x40;
    std::uint32_t end() const { return begin + length; }
    TFontStyles style() const { return attrs & 7; }
    TFontKind fontKind() const { return static_cast<TFontKind>((attrs >> 3) & 7); }
    bool stamped() const { return attrs & kStamped; }
};

// One added line in a single allocation: a small header, the runs, their colours and the bytes
// as given (for Lines). A line that is not UTF-8 is Windows-1252, one byte a character, and
// is decoded where its text is shown. About 12 bytes a word plus the bytes, so a buffer of
// thousands of lines stays small.
class StoredLine {
public:
    StoredLine() = default;

    DateTime time() const { return DateTime::fromMilliseconds(header().timeMs); }
    int glyph() const { return header().glyph; }
    std::string_view bytes() const;
    bool isUtf8() const { return header().utf8; }
    // The UTF-8 text of bytes begin..end, which lie on character boundaries.
    std::string displayText(std::uint32_t begin, std::uint32_t end) const;
    // The offset of the character after the one at pos.
    std::uint32_t nextChar(std::uint32_t pos) const;
    // The runs' text joined: the line without its codes.
    std::string plainText() const;

    std::uint32_t partCount() const { return m_data ? header().partCount : 0; }
    PartRecord part(std::uint32_t index) const;
    std::uint32_t partBegin(std::uint32_t index) const { return part(index).begin; }
    std::string partText(std::uint32_t index) const;
    TColor fgOf(const PartRecord& part) const;
    TColor bgOf(const PartRecord& part) const;
    // The codes, with their colour digits, that preceded the run, as a copy keeps them.
    std::string codes(std::uint32_t index) const;

    void setWidth(std::uint32_t index, int width);
    // Gives every run whose background is `from` the background `to`.
    void replaceBackground(TColor from, TColor to);
    // Keeps only the bytes: the line stays in Lines but is no longer displayed.
    void dropDisplay();
    // The bytes its allocation holds.
    std::size_t footprint() const;

private:
    friend class StoredLineBuilder;
    struct Header {
        std::int64_t timeMs;
        std::int32_t glyph;
        std::uint32_t partCount;
        std::uint32_t bytesSize;
        bool utf8;
        std::uint8_t fgCount;
        std::uint8_t bgCount;
    };
    Header header() const;
    std::uint32_t* colors() const;
    const char* chars() const;

    std::unique_ptr<std::uint32_t[]> m_data;
};

// Collects one line's runs in reusable buffers, then packs them into a StoredLine.
class StoredLineBuilder {
public:
    void begin(DateTime time, int glyph, std::string_view bytes, bool utf8);
    void addPart(std::uint32_t begin, std::uint32_t length, TColor fg, TColor bg, TFontStyles style,
                 TFontKind kind, int glyph, bool stamped, int width);
    StoredLine finish();

private:
    std::uint8_t indexOf(std::vector<TColor>& table, TColor color);

    DateTime m_time;
    int m_glyph = 0;
    std::string_view m_bytes;
    bool m_utf8 = true;
    std::vector<PartRecord> m_parts;
    std::vector<TColor> m_fg;
    std::vector<TColor> m_bg;
};

} // namespace kelrin
