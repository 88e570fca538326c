#include "display/StoredLine.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kelrin {

namespace {

void copyBytes(void* to, std::string_view from) {
    if (!from.empty())
        std::memcpy(to, from.data(), from.size());
}

constexpr std::size_t kPartWords = sizeof(PartRecord) / sizeof(std::uint32_t);
static_assert(sizeof(PartRecord) == 12 && std::is_trivially_copyable_v<PartRecord>);

constexpr std::uint16_t kMaxColors = 0xFFFF;

} // namespace

std::size_t StoredLine::charsOffset() const {
    return (m_partCount * kPartWords + m_fgCount + m_bgCount + m_codeEntries * 2u) *
           sizeof(std::uint32_t);
}

std::string_view StoredLine::bytes() const {
    if (!m_data)
        return {};
    return {reinterpret_cast<const char*>(m_data.get()) + charsOffset(), m_bytesSize};
}

std::string_view StoredLine::text() const {
    if (m_textIsBytes)
        return bytes();
    return {reinterpret_cast<const char*>(m_data.get()) + charsOffset() + m_bytesSize, m_textSize};
}

PartRecord StoredLine::part(std::uint32_t index) const {
    PartRecord record;
    std::memcpy(static_cast<void*>(&record), m_data.get() + index * kPartWords, sizeof record);
    return record;
}

std::string_view StoredLine::partText(std::uint32_t index) const {
    const std::uint32_t begin = partBegin(index);
    return text().substr(begin, part(index).end - begin);
}

TColor StoredLine::color(std::uint32_t word) const {
    return static_cast<TColor>(m_data[word]);
}

TColor StoredLine::bgOf(const PartRecord& part) const {
    return color(m_partCount * 3 + m_fgCount + part.bg);
}

std::string_view StoredLine::codes(std::uint32_t index) const {
    if (!part(index).hasCodes())
        return {};
    const std::uint32_t* entries = m_data.get() + m_partCount * kPartWords + m_fgCount + m_bgCount;
    std::uint32_t begin = 0;
    for (std::uint32_t i = 0; i < m_codeEntries; ++i) {
        if (entries[2 * i] == index) {
            const char* chars = reinterpret_cast<const char*>(m_data.get()) + charsOffset() +
                                m_bytesSize + (m_textIsBytes ? 0 : m_textSize);
            return {chars + begin, entries[2 * i + 1] - begin};
        }
        begin = entries[2 * i + 1];
    }
    return {};
}

void StoredLine::setWidth(std::uint32_t index, int width) {
    PartRecord record = part(index);
    record.width = static_cast<std::uint16_t>(
        (width >= 0 && width < PartRecord::kWidthUnknown) ? width : PartRecord::kWidthUnknown);
    std::memcpy(m_data.get() + index * kPartWords, &record, sizeof record);
}

void StoredLine::replaceBackground(TColor from, TColor to) {
    std::uint32_t* table = m_data.get() + m_partCount * 3 + m_fgCount;
    for (std::uint32_t i = 0; i < m_bgCount; ++i) {
        if (static_cast<TColor>(table[i]) == from)
            table[i] = static_cast<std::uint32_t>(to);
    }
}

void StoredLine::dropDisplay() {
    const std::string_view kept = bytes();
    auto data = std::make_unique<std::uint32_t[]>((kept.size() + 3) / 4);
    copyBytes(data.get(), kept);
    m_data = std::move(data);
    m_partCount = 0;
    m_textSize = 0;
    m_codesSize = 0;
    m_fgCount = 0;
    m_bgCount = 0;
    m_codeEntries = 0;
    m_textIsBytes = false;
}

void StoredLineBuilder::begin(DateTime time, int glyph, std::string_view bytes, bool bytesAreText) {
    m_time = time;
    m_glyph = glyph;
    m_bytes = bytes;
    m_bytesAreText = bytesAreText;
    m_text.clear();
    m_codes.clear();
    m_parts.clear();
    m_fg.clear();
    m_bg.clear();
    m_codeIndex.clear();
}

// A line with more distinct colours than an index holds (only a pathological run of 24-bit
// codes) gives its later runs the last colour kept rather than failing.
std::uint16_t StoredLineBuilder::indexOf(std::vector<TColor>& table, TColor color) {
    const auto found = std::find(table.begin(), table.end(), color);
    if (found != table.end())
        return static_cast<std::uint16_t>(found - table.begin());
    if (table.size() == kMaxColors)
        return kMaxColors - 1;
    table.push_back(color);
    return static_cast<std::uint16_t>(table.size() - 1);
}

void StoredLineBuilder::addPart(std::string_view text, TColor fg, TColor bg, TFontStyles style,
                                TFontKind kind, int glyph, bool stamped, std::string_view codes,
                                int width) {
    m_text.append(text);
    PartRecord record;
    record.end = static_cast<std::uint32_t>(m_text.size());
    record.fg = indexOf(m_fg, fg);
    record.bg = indexOf(m_bg, bg);
    record.attrs = static_cast<std::uint8_t>((style & 7) | (static_cast<int>(kind) & 7) << 3);
    if (stamped)
        record.attrs |= PartRecord::kStamped;
    if (!codes.empty()) {
        record.attrs |= PartRecord::kHasCodes;
        m_codes.append(codes);
        m_codeIndex.push_back(static_cast<std::uint32_t>(m_parts.size()));
        m_codeIndex.push_back(static_cast<std::uint32_t>(m_codes.size()));
    }
    record.glyph = static_cast<std::int8_t>(glyph);
    record.width = static_cast<std::uint16_t>(
        (width >= 0 && width < PartRecord::kWidthUnknown) ? width : PartRecord::kWidthUnknown);
    m_parts.push_back(record);
}

StoredLine StoredLineBuilder::finish() {
    StoredLine line;
    line.m_timeMs = m_time.millisecondsSince1970();
    line.m_glyph = m_glyph;
    line.m_partCount = static_cast<std::uint32_t>(m_parts.size());
    line.m_bytesSize = static_cast<std::uint32_t>(m_bytes.size());
    line.m_textIsBytes = m_bytesAreText && m_text == m_bytes;
    line.m_textSize = static_cast<std::uint32_t>(m_text.size());
    line.m_codesSize = static_cast<std::uint32_t>(m_codes.size());
    line.m_fgCount = static_cast<std::uint16_t>(m_fg.size());
    line.m_bgCount = static_cast<std::uint16_t>(m_bg.size());
    line.m_codeEntries = static_cast<std::uint32_t>(m_codeIndex.size() / 2);

    const std::size_t words =
        m_parts.size() * kPartWords + m_fg.size() + m_bg.size() + m_codeIndex.size();
    const std::size_t chars =
        m_bytes.size() + (line.m_textIsBytes ? 0 : m_text.size()) + m_codes.size();
    line.m_data = std::make_unique_for_overwrite<std::uint32_t[]>(words + (chars + 3) / 4);
    std::uint32_t* out = line.m_data.get();
    copyBytes(out,
              {reinterpret_cast<const char*>(m_parts.data()), m_parts.size() * sizeof(PartRecord)});
    out += m_parts.size() * kPartWords;
    for (const TColor c : m_fg)
        *out++ = static_cast<std::uint32_t>(c);
    for (const TColor c : m_bg)
        *out++ = static_cast<std::uint32_t>(c);
    for (const std::uint32_t v : m_codeIndex)
        *out++ = v;
    char* text = reinterpret_cast<char*>(out);
    copyBytes(text, m_bytes);
    text += m_bytes.size();
    if (!line.m_textIsBytes) {
        copyBytes(text, m_text);
        text += m_text.size();
    }
    copyBytes(text, m_codes);
    return line;
}

} // namespace kelrin
