// The selection and what a painter draws: visible lines bottom-up, each run placed, its colours
// resolved and the selection applied.
#include "display/CharacterEdges.h"
#include "display/CustomConsole.h"
#include "display/TextMeasurer.h"

#include <climits>

namespace kelrin {

namespace {

bool overlaps(int left, int right, int from, int to) {
    // The intervals are half-open, so two ranges that only touch at an edge do not overlap.
    return right > from && left < to;
}

} // namespace

std::vector<TCustomConsole::LineSelection>
TCustomConsole::selectionOf(const std::vector<VisibleLine>& visible) const {
    // One default entry is made per visible line, in the same bottom-up order as visible.
    std::vector<LineSelection> result(visible.size());
    if (!m_selecting || visible.empty())
        return result;
    // Because visible runs bottom-up, its last entry is the topmost line.
    const int topOfPage = visible.back().top;
    if (m_endY < topOfPage)
        return result;
    auto indexAt = [&](int y) {
        for (const VisibleLine& line : visible) {
            if (y >= line.top && y < line.bottom)
                return line.index;
        }
        return visible.front().index; // below the window: the bottom line
    };
    // A press above the first line starts the selection before it.
    const bool startAbove = m_startY < topOfPage;
    const int start = startAbove ? visible.back().index : indexAt(m_startY);
    const int end = indexAt(m_endY);
    if (end < start || (end == start && !startAbove && m_endX <= m_startX))
        return result;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const int index = visible[i].index;
        if (index < start || index > end)
            continue;
        // Lines strictly between start and end are selected whole. The start line runs from
        // m_startX to the far right and the end line from the far left to m_endX. When the start
        // and end fall on one line, both limits apply to it.
        const bool afterStart = index > start || startAbove;
        const bool beforeEnd = index < end;
        if (afterStart && beforeEnd)
            result[i].kind = LineSelection::Whole;
        else
            result[i] = {LineSelection::Partial, afterStart ? INT_MIN : m_startX,
                         beforeEnd ? INT_MAX : m_endX};
    }
    return result;
}

// The text offsets of the selected characters of an item: those whose box meets the
// selected x range.
std::pair<std::uint32_t, std::uint32_t>
TCustomConsole::selectedChars(const StoredLine& raw, const Item& item,
                              const LineSelection& selection) const {
    const std::pair none{item.begin, item.begin};
    const std::pair all{item.begin, item.end};
    if (selection.kind == LineSelection::None)
        return none;
    if (selection.kind == LineSelection::Whole)
        return all;
    const int left = item.bodyX();
    const int right = left + item.bodyWidth;
    const PartRecord record = raw.part(item.part);
    // A smiley picture is selected all or nothing.
    if (record.glyph < 0 && m_showSmileys)
        return overlaps(left, right, selection.from, selection.to) ? all : none;
    if (selection.to <= left || selection.from >= right)
        return none;
    // A range that covers the body on both sides takes everything without measuring the
    // characters.
    if (selection.from < left && selection.to > right)
        return all;
    const CharacterEdges chars(raw, item.begin, item.end, m_measurer, record.fontKind(),
                               record.style());
    std::size_t first = 0;
    // A character counts if its box meets the range. With edges 0, 8, 16, 24, left 10, from 20 and
    // to 30: char 0 ends at 18, which is not past 20, so first = 1. Chars 1 and 2 start at 18 and
    // 26, both below 30, so last = 3.
    while (first < chars.count() && left + chars.x(first + 1) <= selection.from)
        ++first;
    std::size_t last = first;
    while (last < chars.count() && left + chars.x(last) < selection.to)
        ++last;
    return first < last ? std::pair{chars.offset(first), chars.offset(last)} : none;
}

std::string TCustomConsole::SelectedText() const {
    return collectSelection(true);
}

std::string TCustomConsole::SelectedPlainText() const {
    return collectSelection(false);
}

std::string TCustomConsole::collectSelection(bool withCodes) const {
    const std::vector<VisibleLine> visible = visibleLines();
    const std::vector<LineSelection> selection = selectionOf(visible);
    std::string out;
    // Walking backwards over the bottom-up list produces the text top to bottom.
    for (std::size_t i = visible.size(); i-- > 0;) {
        if (selection[i].kind == LineSelection::None)
            continue;
        const DrawRecord& line = m_draw[visible[i].index];
        const StoredLine& raw = rawAt(line);
        // Each line that is not a continuation starts with CRLF, while wrapped pieces join
        // directly. The CRLF before the first line is removed at the end.
        if (!line.continued())
            out += "\r\n";
        bool first = true;
        for (const Item& item : itemsOf(visible[i].index)) {
            const auto [from, to] = selectedChars(raw, item, selection[i]);
            // A selected glyph keeps its item even when none of its text is selected.
            const bool glyphHit =
                item.glyphWidth > 0 && (selection[i].kind == LineSelection::Whole ||
                                        overlaps(item.x + item.stampWidth, item.bodyX(),
                                                 selection[i].from, selection[i].to));
            if (from == to && !glyphHit)
                continue;
            // With codes, each run start after the first kept item on the line is preceded by its
            // control codes.
            if (withCodes && !first && item.partStart)
                out += raw.codes(item.part);
            out += raw.displayText(from, to);
            first = false;
        }
    }
    if (out.starts_with("\r\n"))
        out.erase(0, 2);
    return out;
}

std::vector<TPaintLine> TCustomConsole::PaintLines() const {
    const std::vector<VisibleLine> visible = visibleLines();
    const std::vector<LineSelection> selection = selectionOf(visible);
    std::vector<TPaintLine> lines;
    lines.reserve(visible.size());
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const DrawRecord& record = m_draw[visible[i].index];
        TPaintLine line;
        line.Index = visible[i].index;
        line.Top = visible[i].top;
        line.Height = visible[i].bottom - visible[i].top;
        line.Continued = record.continued();
        for (const Item& item : itemsOf(visible[i].index))
            paintItem(line, rawAt(record), item, selection[i]);
        lines.push_back(std::move(line));
    }
    return lines;
}

void TCustomConsole::paintItem(TPaintLine& line, const StoredLine& raw, const Item& item,
                               const LineSelection& selection) const {
    const PartRecord record = raw.part(item.part);
    TPaintSegment base;
    base.FgRgb = resolve(raw.fgOf(record));
    base.BgRgb = resolve(raw.bgOf(record));
    // The background is drawn only where it differs from the console's own colour.
    base.Opaque = raw.bgOf(record) != m_color;
    base.Style = record.style();
    base.FontKind = record.fontKind();
    if (item.stampWidth > 0) {
        TPaintSegment stamp;
        stamp.Kind = TSegmentKind::Timestamp;
        stamp.X = item.x;
        stamp.Width = item.stampWidth;
        stamp.Text = timestampText(raw);
        stamp.FgRgb = resolve(m_timestampColor);
        stamp.Style = m_fonts[0].Style;
        line.Segments.push_back(std::move(stamp));
    }
    const bool whole = selection.kind == LineSelection::Whole;
    if (item.glyphWidth > 0) {
        TPaintSegment glyph = base;
        glyph.Kind = TSegmentKind::Glyph;
        glyph.X = item.x + item.stampWidth;
        glyph.Width = item.glyphWidth;
        glyph.Picture = raw.glyph();
        glyph.Selected =
            whole || (selection.kind == LineSelection::Partial &&
                      overlaps(glyph.X, glyph.X + glyph.Width, selection.from, selection.to));
        line.Segments.push_back(glyph);
    }
    const auto [from, to] = selectedChars(raw, item, selection);
    if (record.glyph < 0 && m_showSmileys) {
        TPaintSegment smiley = base;
        smiley.Kind = TSegmentKind::Smiley;
        smiley.X = item.bodyX();
        smiley.Width = item.bodyWidth;
        smiley.Text = raw.displayText(item.begin, item.end);
        smiley.Picture = record.glyph;
        smiley.Selected = from != to;
        line.Segments.push_back(smiley);
        return;
    }
    TPaintSegment selected = base;
    // The foreground is inverted unless it already equals the selection font colour.
    selected.FgRgb = base.FgRgb == resolve(m_selFontColor) ? base.FgRgb : complementRgb(base.FgRgb);
    // A wholly selected line uses the selection colour. A partly selected one inverts the run's
    // background.
    selected.BgRgb = whole ? resolve(m_selColor) : complementRgb(base.BgRgb);
    selected.Opaque = true;
    selected.Selected = true;
    // The bounds split the body into before, selected and after. With nothing selected they become
    // {begin, end, end, end}, giving one unselected segment.
    const std::uint32_t bounds[4] = {item.begin, from == to ? item.end : from,
                                     from == to ? item.end : to, item.end};
    int x = item.bodyX();
    for (int k = 0; k < 3; ++k) {
        if (bounds[k] == bounds[k + 1])
            continue;
        TPaintSegment segment = (k == 1) ? selected : base;
        segment.X = x;
        segment.Text = raw.displayText(bounds[k], bounds[k + 1]);
        // An unsplit body uses the width layout gave it. The last piece takes whatever remains up
        // to the body's right edge, so the pieces always add up to bodyWidth. Only the earlier
        // pieces are measured. For begin 0, from 3, to 6, end 10: 0..3 is measured, 3..6 is
        // measured, and 6..10 takes the rest.
        segment.Width = (bounds[k] == item.begin && bounds[k + 1] == item.end)
                            ? item.bodyWidth
                            : (bounds[k + 1] == item.end
                                   ? item.bodyX() + item.bodyWidth - x
                                   : m_measurer.textWidth(segment.Text, base.FontKind, base.Style));
        x += segment.Width;
        line.Segments.push_back(std::move(segment));
    }
}

} // namespace kelrin
