/*
 * Packs one display line into a single array of 32-bit words and reads it back. The array holds
 * seven header words (the time in milliseconds across two, the glyph, the part count, the byte
 * count, the UTF-8 flag, and both colour-table sizes in the low two bytes of one word), then each
 * PartRecord as three words, then the foreground and background colour tables, then the line's
 * bytes rounded up to whole words. StoredLineBuilder gathers parts after begin and folds their
 * colours into the tables as addPart is called. finish then sizes and fills the allocation once.
 * StoredLine's accessors find each section from the header values that finish wrote.
 */
#include "display/StoredLine.h"

#include "base/TextCodec.h"
#include "display/CodeToken.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kelrin {

namespace {

// An empty view may carry a null data pointer, and memcpy with a null pointer is undefined even
// for zero bytes, so the copy is skipped.
void copyBytes(void* to, std::string_view from) {
    if (!from.empty())
        std::memcpy(to, from.data(), from.size());
}

// Two words for the 64-bit time, then glyph, part count, byte count, UTF-8 flag and the packed
// colour counts.
constexpr std::size_t kHeaderWords = 7;
// 12 bytes over 4 gives 3 words a part.
constexpr std::size_t kPartWords = sizeof(PartRecord) / sizeof(std::uint32_t);
// Each colour count is stored in 8 bits of header word 6, so a table holds at most 255 entries,
// whose indices 0..254 fit a PartRecord's fg and bg bytes.
constexpr std::size_t kMaxColors = 0xFF;

} // namespace

// The word arithmetic needs a record of exactly three words, and the raw memcpy in and out needs a
// trivially copyable type.
static_assert(sizeof(PartRecord) == 12 && std::is_trivially_copyable_v<PartRecord>);

// Reads the fields back as raw native-order bytes, exactly as finish wrote them.
StoredLine::Header StoredLine::header() const {
    Header h{};
    std::memcpy(&h.timeMs, m_data.get(), 8);
    std::memcpy(&h.glyph, m_data.get() + 2, 4);
    h.partCount = m_data[3];
    h.bytesSize = m_data[4];
    h.utf8 = m_data[5] != 0;
    h.fgCount = static_cast<std::uint8_t>(m_data[6]);
    h.bgCount = static_cast<std::uint8_t>(m_data[6] >> 8);
    return h;
}

// Foreground colours start right after the parts; e.g. with 2 parts they start at word 7 + 2 * 3 =
// 13.
std::uint32_t* StoredLine::colors() const {
    return m_data.get() + kHeaderWords + m_data[3] * kPartWords;
}

// The text follows both tables; e.g. 2 parts, 2 foreground and 1 background colour put it at word
// 16, byte 64.
const char* StoredLine::chars() const {
    const Header h = header();
    return reinterpret_cast<const char*>(colors() + h.fgCount + h.bgCount);
}

// A default-constructed line has no allocation and gives empty bytes.
std::string_view StoredLine::bytes() const {
    if (!m_data)
        return {};
    return {chars(), header().bytesSize};
}

// begin must not exceed the byte count, or substr throws; the slice is decoded only when it is not
// already UTF-8.
std::string StoredLine::displayText(std::uint32_t begin, std::uint32_t end) const {
    const std::string_view slice = bytes().substr(begin, end - begin);
    return isUtf8() ? std::string(slice) : windows1252ToUtf8(slice);
}

// Windows-1252 has one byte a character, so the next character is simply one byte on.
std::uint32_t StoredLine::nextChar(std::uint32_t pos) const {
    return isUtf8() ? static_cast<std::uint32_t>(nextCharOffset(bytes(), pos)) : pos + 1;
}

// Only the parts' slices are joined, so the codes in the gaps between them are dropped; the join
// is decoded once at the end.
std::string StoredLine::plainText() const {
    std::string out;
    for (std::uint32_t p = 0; p < partCount(); ++p) {
        const PartRecord record = part(p);
        out += bytes().substr(record.begin, record.length);
    }
    return isUtf8() ? out : windows1252ToUtf8(out);
}

// The record is copied out of the words rather than cast in place, matching how finish stored it;
// index must be below partCount().
PartRecord StoredLine::part(std::uint32_t index) const {
    PartRecord record;
    std::memcpy(static_cast<void*>(&record), m_data.get() + kHeaderWords + index * kPartWords,
                sizeof record);
    return record;
}

std::string StoredLine::partText(std::uint32_t index) const {
    const PartRecord record = part(index);
    return displayText(record.begin, record.end());
}

TColor StoredLine::fgOf(const PartRecord& part) const {
    return static_cast<TColor>(colors()[part.fg]);
}

// The background table follows the foreground one, so its indices are offset by fgCount.
TColor StoredLine::bgOf(const PartRecord& part) const {
    return static_cast<TColor>(colors()[header().fgCount + part.bg]);
}

// The gap before a run holds exactly the codes and arguments the parser took.
std::string StoredLine::codes(std::uint32_t index) const {
    // The gap runs from the end of the previous part, or from byte 0 for the first; e.g. part 0
    // ending at 5 and part 1 beginning at 9 give bytes 5..8.
    const std::uint32_t from = index ? part(index - 1).end() : 0;
    const std::string_view gap = bytes().substr(from, part(index).begin - from);
    std::string out;
    for (std::size_t i = 0; i < gap.size();) {
        const CodeToken token = readCode(gap, i);
        appendCopiedCode(token, gap, out);
        i = token.end;
    }
    return out;
}

// Widths that are negative or do not fit 16 bits are stored as kWidthUnknown; e.g. 70000 becomes
// 0xFFFF. The record is written back in place.
void StoredLine::setWidth(std::uint32_t index, int width) {
    PartRecord record = part(index);
    record.width = static_cast<std::uint16_t>(
        (width >= 0 && width < PartRecord::kWidthUnknown) ? width : PartRecord::kWidthUnknown);
    std::memcpy(m_data.get() + kHeaderWords + index * kPartWords, &record, sizeof record);
}

// Only the background table changes, so every part pointing at a matching entry changes at once
// and no part record is touched.
void StoredLine::replaceBackground(TColor from, TColor to) {
    if (!m_data)
        return;
    const Header h = header();
    std::uint32_t* table = colors() + h.fgCount;
    for (std::uint32_t i = 0; i < h.bgCount; ++i) {
        if (static_cast<TColor>(table[i]) == from)
            table[i] = static_cast<std::uint32_t>(to);
    }
}

// Recomputes the word count that finish allocated; e.g. 2 parts, 2 + 1 colours and 10 bytes give 7
// + 6 + 3 + 3 = 19 words, 76 bytes.
std::size_t StoredLine::footprint() const {
    if (!m_data)
        return 0;
    const Header h = header();
    return (kHeaderWords + h.partCount * kPartWords + h.fgCount + h.bgCount +
            (h.bytesSize + 3) / 4) *
           sizeof(std::uint32_t);
}

// The new line has no parts and empty colour tables but keeps the time, glyph and bytes.
void StoredLine::dropDisplay() {
    if (!m_data)
        return;
    StoredLineBuilder builder;
    builder.begin(time(), glyph(), bytes(), true);
    *this = builder.finish(); // copies the bytes before the old allocation goes
}

// The vectors keep their capacity, so one builder reused for many lines avoids reallocating. Only
// a view of the bytes is kept, so they must stay alive until finish.
void StoredLineBuilder::begin(DateTime time, int glyph, std::string_view bytes, bool utf8) {
    m_time = time;
    m_glyph = glyph;
    m_bytes = bytes;
    m_utf8 = utf8;
    m_parts.clear();
    m_fg.clear();
    m_bg.clear();
}

// A line with more distinct colours than an index holds (hundreds of 24-bit codes, only
// possible in a long local line) gives its later runs the last colour kept.
std::uint8_t StoredLineBuilder::indexOf(std::vector<TColor>& table, TColor color) {
    // A linear search is enough, since a table never grows beyond kMaxColors entries.
    const auto found = std::find(table.begin(), table.end(), color);
    if (found != table.end())
        return static_cast<std::uint8_t>(found - table.begin());
    if (table.size() == kMaxColors)
        return kMaxColors - 1;
    table.push_back(color);
    return static_cast<std::uint8_t>(table.size() - 1);
}

// attrs packs the style into bits 0-2 and the font kind into bits 3-5; e.g. style 2 and kind 1
// give 0x0A, and stamped adds 0x40 for 0x4A.
void StoredLineBuilder::addPart(std::uint32_t begin, std::uint32_t length, TColor fg, TColor bg,
                                TFontStyles style, TFontKind kind, int glyph, bool stamped,
                                int width) {
    PartRecord record;
    record.begin = begin;
    record.length = static_cast<std::uint16_t>(length);
    record.fg = indexOf(m_fg, fg);
    record.bg = indexOf(m_bg, bg);
    record.attrs = static_cast<std::uint8_t>((style & 7) | (static_cast<int>(kind) & 7) << 3);
    if (stamped)
        record.attrs |= PartRecord::kStamped;
    record.glyph = static_cast<std::int8_t>(glyph);
    record.width = static_cast<std::uint16_t>(
        (width >= 0 && width < PartRecord::kWidthUnknown) ? width : PartRecord::kWidthUnknown);
    m_parts.push_back(record);
}

// One allocation sized to exactly the sections being written, in the order the accessors expect.
StoredLine StoredLineBuilder::finish() {
    const std::size_t words = kHeaderWords + m_parts.size() * kPartWords + m_fg.size() +
                              m_bg.size() + (m_bytes.size() + 3) / 4;
    StoredLine line;
    line.m_data = std::make_unique_for_overwrite<std::uint32_t[]>(words);
    std::uint32_t* out = line.m_data.get();
    const std::int64_t timeMs = m_time.millisecondsSince1970();
    const std::int32_t glyph = m_glyph;
    std::memcpy(out, &timeMs, 8);
    std::memcpy(out + 2, &glyph, 4);
    out[3] = static_cast<std::uint32_t>(m_parts.size());
    out[4] = static_cast<std::uint32_t>(m_bytes.size());
    out[5] = m_utf8 ? 1 : 0;
    // indexOf keeps each table at 255 entries or fewer, so the two counts never overlap in this
    // word.
    out[6] = static_cast<std::uint32_t>(m_fg.size() | m_bg.size() << 8);
    out += kHeaderWords;
    // Parts are copied as raw bytes; the static_assert guarantees they are whole words.
    copyBytes(out,
              {reinterpret_cast<const char*>(m_parts.data()), m_parts.size() * sizeof(PartRecord)});
    out += m_parts.size() * kPartWords;
    for (const TColor c : m_fg)
        *out++ = static_cast<std::uint32_t>(c);
    for (const TColor c : m_bg)
        *out++ = static_cast<std::uint32_t>(c);
    char* text = reinterpret_cast<char*>(out);
    copyBytes(text, m_bytes);
    return line;
}

} // namespace kelrin
