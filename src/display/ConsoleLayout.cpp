// Wrapping raw lines into display lines, and placing the runs of a display line. Layout,
// painting and hit testing share these widths, so what is drawn is what is hit.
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

int TCustomConsole::partWidth(const StoredLine& raw, std::uint32_t part) const {
    const PartRecord record = raw.part(part);
    if (record.width != PartRecord::kWidthUnknown)
        return record.width;
    return m_measurer.textWidth(raw.partText(part), record.fontKind(), record.style());
}

int TCustomConsole::leadWidth(const PartRecord& part, int stampWidth) const {
    int width = (part.stamped() && m_timeStamps) ? stampWidth : 0;
    if (part.glyph > 0 && m_showGlyphs)
        width += kGlyphPictureWidth + spaceWidth();
    return width;
}

// A smiley shown as a picture takes the picture's width in place of its text's.
int TCustomConsole::bodyWidth(const StoredLine& raw, std::uint32_t part,
                              const PartRecord& record) const {
    return (record.glyph < 0 && m_showSmileys) ? kSmileyPictureSize : partWidth(raw, part);
}

const StoredLine& TCustomConsole::rawAt(const DrawRecord& line) const {
    return m_entries[static_cast<std::uint32_t>(line.raw - m_firstSeq)];
}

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
        const int width = bodyWidth(raw, p, record);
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
    std::uint32_t pos = record.begin;
    for (;;) {
        const bool lineEmpty = line.firstPart == line.endPart;
        const std::uint32_t cut = fitChars(raw, pos, record.end(), x, lineEmpty, record);
        if (cut > pos || (pos == record.begin && carriesLead)) {
            const int width = cut > pos ? m_measurer.textWidth(raw.displayText(pos, cut),
                                                               record.fontKind(), record.style())
                                        : 0;
            const bool whole = pos == record.begin && cut == record.end();
            putOnLine(line, part, pos, cut, width, !whole, record);
            x += width;
        }
        if (cut == record.end())
            return;
        closeLine(line, x);
        line = continuedLine(line.raw, part, cut);
        x = kContinuedStart;
        pos = cut;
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

// The end of the longest run of characters from `from` that keeps x + width below the
// client width; at least one character when asked, so every line takes something.
std::uint32_t TCustomConsole::fitChars(const StoredLine& raw, std::uint32_t from, std::uint32_t end,
                                       int x, bool atLeastOne, const PartRecord& record) const {
    std::vector<std::uint32_t> ends;
    for (std::uint32_t pos = from; pos < end;) {
        pos = raw.nextChar(pos);
        ends.push_back(pos);
    }
    auto fits = [&](std::size_t count) {
        const std::string piece = raw.displayText(from, ends[count - 1]);
        return x + m_measurer.textWidth(piece, record.fontKind(), record.style()) < m_clientWidth;
    };
    std::size_t low = 0;
    std::size_t high = ends.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    if (low == 0)
        return (atLeastOne && !ends.empty()) ? ends[0] : from;
    return ends[low - 1];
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
            item.textWidth = partWidth(raw, p);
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
