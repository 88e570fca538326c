// Wrapping raw lines into display lines, and placing the runs of a display line. Layout,
// painting and hit testing share these widths, so what is drawn is what is hit.
#include "display/CharacterEdges.h"
#include "display/CustomConsole.h"
#include "display/PictureSizes.h"
#include "display/TextMeasurer.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr int kLineStart = 2;
constexpr int kContinuedStart = 10;

std::uint16_t clampWidth(int width) {
    return static_cast<std::uint16_t>(std::clamp(width, 0, 0xFFFF));
}

DrawRecord continuedLine(std::uint32_t raw, std::uint32_t part, std::uint32_t begin) {
    DrawRecord line;
    line.raw = raw;
    line.firstPart = part;
    line.endPart = part;
    line.headBegin = begin;
    line.tailEnd = begin;
    line.flags = DrawRecord::kContinued;
    return line;
}

} // namespace

int TCustomConsole::lineHeight(TFontKind kind, TFontStyles style) const {
    int& slot = m_heights[static_cast<int>(kind) * 8 + (style & 7)];
    if (slot == 0)
        slot = std::max(1, m_measurer.textHeight(kind, style));
    return slot;
}

int TCustomConsole::spaceWidth() const {
    if (m_spaceWidth < 0)
        m_spaceWidth = m_measurer.textWidth(" ", TFontKind::Main, m_fonts[0].Style);
    return m_spaceWidth;
}

std::string TCustomConsole::timestampText(const StoredLine& raw) const {
    return raw.time().format(m_timestampFormat) + " ";
}

// The formatted time is measured, not the pattern, so a long pattern ("dddd") cannot push
// the text past what layout allowed for.
int TCustomConsole::timestampWidth(const StoredLine& raw) const {
    return m_measurer.textWidth(timestampText(raw), TFontKind::Main, m_fonts[0].Style);
}

// A run too wide for its record (a word of thousands of characters) is measured once and its
// width kept aside, not measured again on every paint and mouse move.
int TCustomConsole::partWidth(std::uint32_t seq, const StoredLine& raw, std::uint32_t part) const {
    const PartRecord record = raw.part(part);
    if (record.width != PartRecord::kWidthUnknown)
        return record.width;
    const std::uint64_t key = std::uint64_t{seq} << 32 | part;
    const auto found = m_wideWidths.find(key);
    if (found != m_wideWidths.end())
        return found->second;
    const int width = m_measurer.textWidth(raw.partText(part), record.fontKind(), record.style());
    m_wideWidths.emplace(key, width);
    return width;
}

int TCustomConsole::leadWidth(const PartRecord& part, int stampWidth) const {
    int width = (part.stamped() && m_timeStamps) ? stampWidth : 0;
    if (part.glyph > 0 && m_showGlyphs)
        width += kGlyphPictureWidth + spaceWidth();
    return width;
}

// A smiley shown as a picture takes the picture's width in place of its text's.
int TCustomConsole::bodyWidth(std::uint32_t seq, const StoredLine& raw, std::uint32_t part,
                              const PartRecord& record) const {
    return (record.glyph < 0 && m_showSmileys) ? kSmileyPictureSize : partWidth(seq, raw, part);
}

const StoredLine& TCustomConsole::rawAt(const DrawRecord& line) const {
    return m_entries[static_cast<std::uint32_t>(line.raw - m_firstSeq)];
}

// With word wrap on, a run that does not fit is broken by characters while the line is under
// 80 % full, else moved whole to a continued line; a run wider than a whole line is broken
// there too, so that nothing runs off the right edge. Pictures are never broken.
void TCustomConsole::layoutRaw(std::size_t rawIndex) {
    const std::size_t entry = m_linesOnly + rawIndex;
    const StoredLine& raw = m_entries[entry];
    const int stamp = (m_timeStamps && raw.part(0).stamped()) ? timestampWidth(raw) : 0;
    DrawRecord line;
    line.raw = m_firstSeq + static_cast<std::uint32_t>(entry);
    int x = kLineStart;
    for (std::uint32_t p = 0; p < raw.partCount(); ++p) {
        const PartRecord record = raw.part(p);
        const int lead = leadWidth(record, stamp);
        const int width = bodyWidth(line.raw, raw, p, record);
        if (m_wordWrap && x + lead + width > m_clientWidth) {
            const bool picture = record.glyph > 0 || (record.glyph < 0 && m_showSmileys);
            if (!picture && (x + lead) * 5 < m_clientWidth * 4) {
                x += lead;
                breakPart(line, x, raw, p);
                continue;
            }
            if (line.firstPart != line.endPart) {
                closeLine(line, x);
                line = continuedLine(line.raw, p, raw.partBegin(p));
                x = kContinuedStart;
            }
            if (!picture && x + lead + width > m_clientWidth) {
                x += lead;
                breakPart(line, x, raw, p);
                continue;
            }
        }
        putOnLine(line, p, raw.partBegin(p), record.end(), 0, false, record);
        x += lead + width;
    }
    closeLine(line, x);
}

// Breaks a run that does not fit by characters: as much as fits stays on the line, the rest
// goes onto continued lines; the last piece stays open for the runs that follow.
void TCustomConsole::breakPart(DrawRecord& line, int& x, const StoredLine& raw,
                               std::uint32_t part) {
    const PartRecord record = raw.part(part);
    const bool carriesLead = record.stamped() && m_timeStamps;
    const CharacterEdges chars(raw, record.begin, record.end(), m_measurer, record.fontKind(),
                               record.style());
    std::size_t first = 0;
    for (;;) {
        const bool lineEmpty = line.firstPart == line.endPart;
        const auto [last, width] = fitChars(raw, chars, first, x, lineEmpty, record);
        if (last > first || (first == 0 && carriesLead)) {
            const bool whole = first == 0 && last == chars.count();
            putOnLine(line, part, chars.offset(first), chars.offset(last), width, !whole, record);
            x += width;
        }
        if (last == chars.count())
            return;
        closeLine(line, x);
        line = continuedLine(line.raw, part, chars.offset(last));
        x = kContinuedStart;
        first = last;
    }
}

void TCustomConsole::putOnLine(DrawRecord& line, std::uint32_t part, std::uint32_t begin,
                               std::uint32_t end, int pieceWidth, bool piece,
                               const PartRecord& record) const {
    if (line.firstPart == line.endPart) {
        line.firstPart = part;
        line.headBegin = begin;
        if (piece) {
            line.flags |= DrawRecord::kHeadPiece;
            line.headWidth = clampWidth(pieceWidth);
        }
    } else if (piece) {
        line.flags |= DrawRecord::kTailPiece;
        line.tailWidth = clampWidth(pieceWidth);
    }
    line.endPart = part + 1;
    line.tailEnd = end;
    line.height =
        static_cast<std::uint16_t>(std::min(lineHeight(record.fontKind(), record.style()), 0xFFFF));
}

void TCustomConsole::closeLine(const DrawRecord& line, int x) {
    m_widest = std::max(m_widest, x);
    m_draw.push_back(line);
}

// The longest run of characters from `first` that keeps x + its width below the client
// width, at least one character when asked so that every line takes something, and its width.
// The edges find the cut; the piece is then measured whole, as it will be drawn, and gives
// back a character in the rare case that rounding pushed it over.
std::pair<std::size_t, int> TCustomConsole::fitChars(const StoredLine& raw,
                                                     const CharacterEdges& chars, std::size_t first,
                                                     int x, bool atLeastOne,
                                                     const PartRecord& record) const {
    const std::size_t least = (atLeastOne && first < chars.count()) ? first + 1 : first;
    std::size_t last = first;
    while (last < chars.count() && x + chars.x(last + 1) - chars.x(first) < m_clientWidth)
        ++last;
    last = std::max(last, least);
    for (;;) {
        const int width =
            last > first
                ? m_measurer.textWidth(raw.displayText(chars.offset(first), chars.offset(last)),
                                       record.fontKind(), record.style())
                : 0;
        if (last == least || x + width < m_clientWidth)
            return {last, width};
        --last;
    }
}

std::vector<TCustomConsole::Item> TCustomConsole::itemsOf(std::size_t drawIndex) const {
    const DrawRecord& line = m_draw[drawIndex];
    const StoredLine& raw = rawAt(line);
    const bool headContinues = line.continued() && drawIndex > 0 &&
                               m_draw[drawIndex - 1].raw == line.raw &&
                               m_draw[drawIndex - 1].endPart > line.firstPart;
    std::vector<Item> items;
    items.reserve(line.endPart - line.firstPart);
    int x = (line.continued() ? kContinuedStart : kLineStart) - m_horzOffset;
    for (std::uint32_t p = line.firstPart; p < line.endPart; ++p) {
        const PartRecord record = raw.part(p);
        Item item;
        item.part = p;
        item.begin = (p == line.firstPart) ? line.headBegin : raw.partBegin(p);
        item.end = (p + 1 == line.endPart) ? line.tailEnd : record.end();
        item.partStart = !(p == line.firstPart && headContinues);
        if (p == line.firstPart && (line.flags & DrawRecord::kHeadPiece))
            item.textWidth = line.headWidth;
        else if (p + 1 == line.endPart && (line.flags & DrawRecord::kTailPiece))
            item.textWidth = line.tailWidth;
        else
            item.textWidth = partWidth(line.raw, raw, p);
        if (item.partStart && record.stamped() && m_timeStamps)
            item.stampWidth = timestampWidth(raw);
        if (record.glyph > 0 && m_showGlyphs)
            item.glyphWidth = kGlyphPictureWidth + spaceWidth();
        item.bodyWidth = (record.glyph < 0 && m_showSmileys) ? kSmileyPictureSize : item.textWidth;
        item.x = x;
        x += item.stampWidth + item.glyphWidth + item.bodyWidth;
        items.push_back(item);
    }
    return items;
}

TDrawLine TCustomConsole::DrawLine(std::size_t index) const {
    const DrawRecord& line = m_draw[index];
    const StoredLine& raw = rawAt(line);
    TDrawLine out;
    out.Height = line.height;
    out.Continued = line.continued();
    out.Time = raw.time();
    for (const Item& item : itemsOf(index)) {
        const PartRecord record = raw.part(item.part);
        out.Parts.push_back(
            TPart{raw.fgOf(record), raw.bgOf(record), record.style(),
                  raw.displayText(item.begin, item.end), item.textWidth,
                  record.glyph > 0 ? raw.glyph() : record.glyph, item.partStart && record.stamped(),
                  item.partStart ? raw.codes(item.part) : std::string(), record.fontKind()});
    }
    return out;
}

std::string TCustomConsole::Items(std::size_t index) const {
    const DrawRecord& line = m_draw[index];
    const StoredLine& raw = rawAt(line);
    std::string out;
    for (const Item& item : itemsOf(index))
        out += raw.displayText(item.begin, item.end);
    return out;
}

} // namespace kelrin
