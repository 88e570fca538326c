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

// One run as stored: 12 bytes. Its text is the line's display text from the previous run's
// end to its own end; colours are indices into the line's small colour tables.
struct PartRecord {
    std::uint32_t end = 0;
    std::uint16_t width = 0; // kWidthUnknown when the width does not fit
    std::uint16_t fg = 0;
    std::uint16_t bg = 0;
    std::uint8_t attrs = 0; // style bits 0-2, font kind bits 3-5, stamped 6, has codes 7
    std::int8_t glyph = 0;  // 0 text, 1 the line's glyph, -n smiley n

    static constexpr std::uint16_t kWidthUnknown = 0xFFFF;
    static constexpr std::uint8_t kStamped = 0x40;
    static constexpr std::uint8_t kHasCodes = 0x80;
    TFontStyles style() const { return attrs & 7; }
    TFontKind fontKind() const { return static_cast<TFontKind>((attrs >> 3) & 7); }
    bool stamped() const { return attrs & kStamped; }
    bool hasCodes() const { return attrs & kHasCodes; }
};

// One added line in a single allocation: the bytes as given (for Lines), the display text of
// its runs when it differs from them, the runs, their colours and their codes. About 12 bytes
// per word plus the text, so a buffer of thousands of lines stays small.
class StoredLine {
public:
    StoredLine() = default;

    DateTime time() const { return DateTime::fromMilliseconds(m_timeMs); }
    int glyph() const { return m_glyph; }
    std::string_view bytes() const;
    std::string_view text() const;
    bool hasDisplay() const { return m_partCount > 0; }

    std::uint32_t partCount() const { return m_partCount; }
    PartRecord part(std::uint32_t index) const;
    std::uint32_t partBegin(std::uint32_t index) const { return index ? part(index - 1).end : 0; }
    std::string_view partText(std::uint32_t index) const;
    TColor fgOf(const PartRecord& part) const { return color(m_partCount * 3 + part.fg); }
    TColor bgOf(const PartRecord& part) const;
    std::string_view codes(std::uint32_t index) const;

    void setWidth(std::uint32_t index, int width);
    // Gives every run whose background is `from` the background `to`.
    void replaceBackground(TColor from, TColor to);
    // Keeps only the bytes: the line stays in Lines but is no longer displayed.
    void dropDisplay();

private:
    friend class StoredLineBuilder;
    TColor color(std::uint32_t word) const;
    std::size_t charsOffset() const;

    std::unique_ptr<std::uint32_t[]> m_data; // parts, fg, bg, code entries, then the chars
    std::int64_t m_timeMs = 0;
    std::int32_t m_glyph = 0;
    std::uint32_t m_partCount = 0;
    std::uint32_t m_bytesSize = 0;
    std::uint32_t m_textSize = 0;
    std::uint32_t m_codesSize = 0;
    std::uint16_t m_fgCount = 0;
    std::uint16_t m_bgCount = 0;
    std::uint32_t m_codeEntries = 0;
    bool m_textIsBytes = false;
};

// Collects one line's runs in reusable buffers, then packs them into a StoredLine.
class StoredLineBuilder {
public:
    void begin(DateTime time, int glyph, std::string_view bytes, bool bytesAreText);
    void addPart(std::string_view text, TColor fg, TColor bg, TFontStyles style, TFontKind kind,
                 int glyph, bool stamped, std::string_view codes, int width);
    StoredLine finish();

private:
    std::uint16_t indexOf(std::vector<TColor>& table, TColor color);

    DateTime m_time;
    int m_glyph = 0;
    std::string_view m_bytes;
    bool m_bytesAreText = false;
    std::string m_text;
    std::string m_codes;
    std::vector<PartRecord> m_parts;
    std::vector<TColor> m_fg;
    std::vector<TColor> m_bg;
    std::vector<std::uint32_t> m_codeIndex; // part index, codes end; pairs
};

} // namespace kelrin
