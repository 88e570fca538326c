/*
 * The console's storage and layout side: adding lines, trimming, clearing and redoing layout when
 * a setting changes. m_entries holds every added line; its first m_linesOnly entries live only as
 * Lines and the rest are the raw lines, whose display lines sit in m_draw and name their raw line
 * by sequence number, m_firstSeq plus the entry index. Adding a line parses it into runs, appends
 * it, lays out only that line, trims, then scrolls and raises events. Settings that move text call
 * relayout, which rebuilds m_draw from every raw line; a font change calls remeasure first so the
 * new widths are used.
 */
#include "display/CustomConsole.h"

#include "base/TextCodec.h"
#include "display/ConsoleView.h"
#include "display/RunParser.h"
#include "display/TextMeasurer.h"
#include "platform/Reactor.h"

#include <algorithm>
#include <limits>

namespace kelrin {

namespace {

// The default table for system colours; SetSystemColors keeps only a pointer, so any table set
// there must outlive its use here.
const ClassicSystemColors kClassicColors;

} // namespace

TCustomConsole::TCustomConsole(Reactor& reactor, TextMeasurer& measurer)
    : m_reactor(reactor)
    , m_measurer(measurer)
    , m_system(&kClassicColors)
    , m_fonts{TFontSpec{"Arial"}, TFontSpec{"Courier New"}, TFontSpec{"Symbol"},
              TFontSpec{"Wingdings"}, TFontSpec{"Webdings"}}
    , m_palette(paletteOf(T4bitColor::mIRCColor)) {}

TCustomConsole::~TCustomConsole() = default;

void TCustomConsole::SetSystemColors(const SystemColors& colors) {
    m_system = &colors;
    repaint();
}

void TCustomConsole::AddBmp(int bmp, TColor fg, std::string_view text) {
    // Text without CR LF goes straight in, so an empty text still adds one empty line.
    if (text.find("\r\n") == std::string_view::npos) {
        addOneLine(bmp, fg, text);
        return;
    }
    // Splitting at each CR LF: "a\r\nb" adds "a" and then "b", while "a\r\n" adds only "a",
    // because start reaches the end before an empty piece is taken.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        addOneLine(bmp, fg, text.substr(start, end - start));
        start = end + 2;
    }
}

// Events are raised last, once the line is in place, so a handler that adds a line of its
// own (a logging error, say) finds the console consistent.
void TCustomConsole::addOneLine(int bmp, TColor fg, std::string_view text) {
    // Decided before the new line is laid out, since layout raises MaxPos and the old bottom would
    // no longer match.
    const bool follow = m_pos == MaxPos() && !m_selecting;
    m_entries.push_back(parseLine(bmp, fg, text));
    // Two separate byte counts: text bytes bound Lines, and run footprints bound the raw lines.
    m_entryBytes += text.size();
    m_rawBytes += m_entries.back().footprint();
    m_lastLine.assign(text);
    // Only the new line is laid out; its display lines join the end of m_draw.
    layoutRaw(RawLineCount() - 1);
    trim(follow);
    if (follow)
        m_pos = MaxPos();
    notifyScroll();
    if (follow)
        repaint();
    OnLineAdded(bmp, fg, text);
    if (m_logging)
        OnLogging(bmp != 0 ? "* " + m_lastLine : m_lastLine);
    if (OnChange)
        OnChange();
}

StoredLine TCustomConsole::parseLine(int bmp, TColor fg, std::string_view text) {
    // UTF-8 validity is checked once, and the builder and the parser both take the result.
    const bool utf8 = isValidUtf8(text);
    m_builder.begin(m_reactor.now(), bmp, text, utf8);
    const RunSettings settings{fg,       m_color,   m_linkColor, m_boldColor, m_italicColor,
                               &m_fonts, &m_palette};
    RunParser(settings, m_builder, m_measurer).parse(text, bmp, utf8);
    return m_builder.finish();
}

// A raw line past MaxBuffer leaves the display but stays in Lines. While the view is not
// following new text, that waits so nothing moves under the user, up to kScrolledBackLines
// more; past it, or past the raw byte limit, the oldest go anyway and Pos moves with them,
// keeping the view on its text.
void TCustomConsole::trim(bool follow) {
    // With MaxBuffer 256, 256 raw lines stay while following and 10256 while scrolled back;
    // MaxBuffer 0 or less keeps the current count, so only the byte limit trims.
    const std::size_t keep =
        m_maxBuffer > 0 ? static_cast<std::size_t>(m_maxBuffer) + (follow ? 0 : kScrolledBackLines)
                        : RawLineCount();
    int removed = 0;
    const std::size_t byteLimit =
        m_rawByteLimit > 0 ? m_rawByteLimit : std::numeric_limits<std::size_t>::max();
    // The RawLineCount() > 1 test keeps the newest line even when it alone is over the byte limit.
    while (RawLineCount() > keep || (RawLineCount() > 1 && m_rawBytes > byteLimit))
        removed += dropOldestRaw();
    if (!follow)
        m_pos = std::max(0, m_pos - removed);
    trimLines();
}

// Returns how many display lines went with it.
int TCustomConsole::dropOldestRaw() {
    // The oldest raw line comes right after the lines-only entries, so its sequence number is
    // m_firstSeq plus m_linesOnly.
    const std::uint32_t seq = m_firstSeq + static_cast<std::uint32_t>(m_linesOnly);
    int removed = 0;
    // Each raw line's display lines come in order, so the oldest one's lines are all at the front
    // of m_draw.
    while (!m_draw.empty() && m_draw.front().raw == seq) {
        m_draw.pop_front();
        ++removed;
    }
    m_rawBytes -= m_entries[m_linesOnly].footprint();
    m_entries[m_linesOnly].dropDisplay();
    ++m_linesOnly;
    if (!m_wideWidths.empty())
        std::erase_if(m_wideWidths, [seq](const auto& wide) { return wide.first >> 32 == seq; });
    return removed;
}

void TCustomConsole::trimLines() {
    // Only lines-only entries leave, so no line on display is lost; raising m_firstSeq keeps the
    // sequence numbers of the lines that stay.
    while (m_linesOnly > 0 && (m_entries.size() > kLinesLimit || m_entryBytes > kLinesByteLimit)) {
        m_entryBytes -= m_entries.front().bytes().size();
        m_entries.pop_front();
        --m_linesOnly;
        ++m_firstSeq;
    }
}

void TCustomConsole::Clear() {
    // Entries stay as Lines and m_entryBytes does not change; only their display data goes.
    for (std::size_t i = m_linesOnly; i < m_entries.size(); ++i)
        m_entries[i].dropDisplay();
    m_linesOnly = m_entries.size();
    m_rawBytes = 0;
    m_draw.clear();
    m_wideWidths.clear();
    m_pos = 0;
    notifyScroll();
    repaint();
}

void TCustomConsole::ClearAll() {
    // Sequence numbers keep counting from where they were instead of starting again at zero.
    m_firstSeq += static_cast<std::uint32_t>(m_entries.size());
    m_entries.clear();
    m_entryBytes = 0;
    m_rawBytes = 0;
    m_linesOnly = 0;
    m_draw.clear();
    m_wideWidths.clear();
    m_pos = 0;
    notifyScroll();
    repaint();
}

std::string TCustomConsole::BufferText() const {
    std::string out;
    for (std::size_t i = m_linesOnly; i < m_entries.size(); ++i) {
        // CR LF goes between lines, not after the last.
        if (i > m_linesOnly)
            out += "\r\n";
        out += m_entries[i].plainText();
    }
    return out;
}

TRawLine TCustomConsole::RawLine(std::size_t index) const {
    // The raw index counts from the first raw line, after the lines-only entries.
    const std::size_t entry = m_linesOnly + index;
    const StoredLine& raw = m_entries[entry];
    const std::uint32_t seq = m_firstSeq + static_cast<std::uint32_t>(entry);
    TRawLine line;
    line.Time = raw.time();
    for (std::uint32_t p = 0; p < raw.partCount(); ++p) {
        const PartRecord record = raw.part(p);
        line.Parts.push_back(TPart{raw.fgOf(record), raw.bgOf(record), record.style(),
                                   raw.partText(p), partWidth(seq, raw, p),
                                   record.glyph > 0 ? raw.glyph() : record.glyph, record.stamped(),
                                   raw.codes(p), record.fontKind()});
    }
    return line;
}

void TCustomConsole::relayout() {
    // Read before m_draw is cleared, so a view at the bottom stays there after rewrapping; any
    // other position is clamped to the new range.
    const bool atEnd = m_pos == MaxPos();
    m_draw.clear();
    m_widest = 0;
    for (std::size_t i = 0; i < RawLineCount(); ++i)
        layoutRaw(i);
    m_pos = atEnd ? MaxPos() : std::min(m_pos, MaxPos());
    // The widest line may shrink, so the horizontal offset is clamped to it.
    m_horzOffset = std::min(m_horzOffset, m_widest);
    notifyScroll();
    repaint();
}

void TCustomConsole::remeasure() {
    // Cached heights, the space width and wide widths all came from the old fonts, so they reset
    // and are measured again when needed.
    m_heights.fill(0);
    m_spaceWidth = -1;
    m_wideWidths.clear();
    for (std::size_t i = m_linesOnly; i < m_entries.size(); ++i) {
        StoredLine& raw = m_entries[i];
        for (std::uint32_t p = 0; p < raw.partCount(); ++p) {
            const PartRecord record = raw.part(p);
            const std::string text = raw.partText(p);
            // Empty runs get width 0 without asking the measurer.
            raw.setWidth(p, text.empty()
                                ? 0
                                : m_measurer.textWidth(text, record.fontKind(), record.style()));
        }
    }
}

void TCustomConsole::SetFont(TFontKind kind, const TFontSpec& font) {
    TFontSpec& slot = m_fonts[static_cast<int>(kind)];
    if (slot == font)
        return;
    slot = font;
    FontsChanged();
}

void TCustomConsole::FontsChanged() {
    // The view updates the measurer's fonts first, because the remeasure below reads widths from
    // it.
    if (m_view)
        m_view->fontsChanged();
    remeasure();
    relayout();
}

// Settings that change where things are drawn lay the lines out again, so wrapping and hit
// testing always match the picture.
void TCustomConsole::SetTimeStamps(bool on) {
    if (on != m_timeStamps) {
        m_timeStamps = on;
        relayout();
    }
}

void TCustomConsole::SetTimestampFormat(const std::string& format) {
    if (format != m_timestampFormat) {
        m_timestampFormat = format;
        relayout();
    }
}

void TCustomConsole::SetWordWrap(bool on) {
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    // Wrapped lines fit the client width, so no horizontal offset is left.
    if (on)
        m_horzOffset = 0;
    relayout();
}

void TCustomConsole::SetShowGlyphs(bool on) {
    if (on != m_showGlyphs) {
        m_showGlyphs = on;
        relayout();
    }
}

void TCustomConsole::SetShowSmileys(bool on) {
    if (on != m_showSmileys) {
        m_showSmileys = on;
        relayout();
    }
}

void TCustomConsole::SetFourBitColorTheme(T4bitColor theme) {
    m_theme = theme;
    // No relayout or repaint follows here.
    m_palette = paletteOf(theme);
}

void TCustomConsole::SetColor(TColor color) {
    if (color == m_color)
        return;
    // The old m_color is still the match here, so this must come before the assignment below.
    for (std::size_t i = m_linesOnly; i < m_entries.size(); ++i)
        m_entries[i].replaceBackground(m_color, color);
    m_color = color;
    relayout();
}

void TCustomConsole::SetBackgroundStyle(TBackgroundStyle style) {
    if (style != m_backgroundStyle) {
        m_backgroundStyle = style;
        repaint();
    }
}

void TCustomConsole::setAndRepaint(TColor& field, TColor value) {
    if (field != value) {
        field = value;
        repaint();
    }
}

void TCustomConsole::SetClientSize(int width, int height) {
    // Widths below 40 become 40, and negative heights become 0.
    width = std::max(width, 40);
    height = std::max(height, 0);
    // A height change or an unwrapped width change alters only the page, not where lines break, so
    // these skip relayout.
    const bool rewrap = m_wordWrap && width != m_clientWidth;
    m_clientWidth = width;
    m_clientHeight = height;
    if (rewrap) {
        relayout();
    } else {
        notifyScroll();
        repaint();
    }
}

void TCustomConsole::notifyScroll() {
    if (m_view)
        m_view->scrollBarsChanged();
}

void TCustomConsole::repaint() {
    if (m_view)
        m_view->invalidate();
}

std::uint32_t TCustomConsole::resolve(TColor color) const {
    // Colours are resolved through whichever system table is set now.
    return resolveColor(color, *m_system);
}

} // namespace kelrin
